// The power series of the Gauss hypergeometric function 2F1(a, b; c; x) in double-double, with
// an estimate of its rounding error.
#include "foundations/double_double.h"
#include "foundations/fp.h"
#include "hypergeometric/hyp2f1_internal.h"

// With the fused multiply-add as an instruction where the processor has one (TwoProd's std::fma
// is otherwise a call): the same operations, each rounded once, so the same bits.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define HYP2F1_CLONES [[gnu::target_clones("fma", "default")]]
#else
#define HYP2F1_CLONES
#endif

namespace sf {

namespace {

// n / d with one correction of the quotient (relative error a few units of 2^-104): q1 from
// the reciprocal of d's high part, the residual n - q1 d exactly through TwoProd, then
// q2 = residual / d the same way.
inline dd::DoubleDouble Quotient(dd::DoubleDouble n, dd::DoubleDouble d) {
  const double inverse = 1 / d.hi;
  const double q1 = n.hi * inverse;
  const dd::DoubleDouble p = dd::TwoProd(d.hi, q1);
  const double r = (((n.hi - p.hi) - p.lo) + n.lo) - q1 * d.lo;
  return dd::FastTwoSum(q1, r * inverse);
}

}  // namespace

// u_(k+1) = u_k (a+k) (b+k) z / ((c+k) (k+1)), every factor and the sum in double-double. The
// sum stops once k + c > 0 (no small denominator lies ahead), the bound
// f = |z| (|a|+k) (|b|+k) / ((c+k) (k+1)) on the later term ratios is below 1, and the tail the
// bound allows, |u_k| f / (1 - f), is below 2^-60 of the sum. A near-zero factor a+k therefore
// does not end the sum early. err: 2^-104 (terms + 4) sum |u_k| / |sum|, or 1.0 when the sum
// has not settled after 5000 terms.
HYP2F1_CLONES dd::DoubleDouble Hyp2F1SeriesDD(dd::DoubleDouble a, dd::DoubleDouble b,
                                              dd::DoubleDouble c, dd::DoubleDouble z, double* err) {
  using dd::DoubleDouble;
  DoubleDouble sum{1, 0};
  DoubleDouble u{1, 0};
  double magnitude = 1;
  const double az = Abs(z.hi);
  const double aa = Abs(a.hi);
  const double ab = Abs(b.hi);
  DoubleDouble ak = a;
  DoubleDouble bk = b;
  DoubleDouble ck = c;
  int k = 0;
  for (; k < 5000; ++k) {
    const double kd = k;
    if (k > 0) {
      ak = dd::Add(ak, 1.0);
      bk = dd::Add(bk, 1.0);
      ck = dd::Add(ck, 1.0);
    }
    const DoubleDouble num = dd::Mul(dd::Mul(ak, bk), z);
    const DoubleDouble den = dd::Mul(ck, kd + 1);
    u = Quotient(dd::Mul(u, num), den);
    sum = dd::Add(sum, u);
    const double au = Abs(u.hi);
    magnitude += au;
    if (u.hi == 0) break;   // a factor a+k or b+k is zero: the series ends exactly
    if (!IsFinite(u.hi)) {  // the terms overflow
      *err = 1.0;
      return sum;
    }
    // f = num / den below 1 and |u| f < 2^-60 (1 - f) |sum|, without dividing.
    const double ck1 = ck.hi + 1;
    if (ck1 > 0) {
      const double num_f = az * (aa + kd + 1) * (ab + kd + 1);
      const double den_f = ck1 * (kd + 2);
      if (num_f < den_f && au * num_f < 0x1p-60 * (den_f - num_f) * Abs(sum.hi)) {
        *err = 0x1p-104 * (kd + 5) * magnitude / Abs(sum.hi);
        return sum;
      }
    }
  }
  *err = (u.hi == 0 && sum.hi != 0) ? 0x1p-104 * (k + 5) * magnitude / Abs(sum.hi) : 1.0;
  return sum;
}

}  // namespace sf
