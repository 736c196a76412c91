// The ascending series of the Struve function summed in double-double.
//
// H_v(x) = (x/2)^(v+1) sum_k (-1)^k (x/2)^(2k) / (Gamma(k + 3/2) Gamma(k + v + 3/2)). For x
// large against the order the terms grow to about e^x / x times the sum before they fall, and
// cancel: summed in pairs of doubles (about 2^-104 of the largest term) the sum keeps the full
// double precision up to x = 35 (e^35 ~ 2^50). The prefactor (x/2)^(v+1) / Gamma(v + 3/2) and
// 1/Gamma(3/2) are formed in double, directly where they stay in range, otherwise in logarithms.
#include "bessel/struve_internal.h"

#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/double_double.h"
#include "foundations/fp.h"
#include "gamma/gamma.h"

namespace sf {

double StruveSeriesDD(double v, double x, double* err) {
  using dd::DoubleDouble;
  double s;
  double largest = 1;
  if (x < 8 && v > -1) {
    // Below 8 the terms exceed the sum by less than e^8 / 8 (2^8.5) for such orders: extended
    // precision (2^-64) is enough, and much cheaper than pairs.
    using ld = long double;
    const ld z = 0.25L * x * x;
    const ld c = static_cast<ld>(v) + 0.5L;
    ld term = 1;
    ld sum = 1;
    for (int k = 1; k <= 1200; ++k) {
      term = -term * z / ((k + 0.5L) * (k + c));
      sum = sum + term;
      const ld at = (term < 0) ? -term : term;
      if (at > largest) largest = static_cast<double>(at);
      if (k > x && at < 0x1p-66L * ((sum < 0) ? -sum : sum)) break;
    }
    s = static_cast<double>(sum);
    largest = largest * 0x1p41;  // its rounding, in the pairs' scale 2^-103 below
  } else {
    // The pairs' operations in their cheapest forms that keep every term and the sum within a few
    // units of 2^-104 of the largest term, the scale of the estimate below: the ratio of
    // consecutive terms -z / ((k + 1/2)(k + v + 1/2)) does not depend on the terms, so its
    // division runs beside the chain of products, and the sum is added without renormalising its
    // low parts first (their rounding is 2^-106 of the larger operand, never of the sum alone).
    const DoubleDouble mz = dd::Neg(dd::Mul(dd::TwoProd(x, x), 0.25));  // -x^2 / 4, exact
    const DoubleDouble c = dd::TwoSum(v, 0.5);                          // v + 1/2
    DoubleDouble term{1, 0};
    DoubleDouble sum{1, 0};
    int k = 1;
    for (; k <= 1200; ++k) {
      // (k + v + 1/2)(k + 1/2), then the ratio with one correction of its quotient.
      const DoubleDouble sk = dd::TwoSum(c.hi, static_cast<double>(k));
      const DoubleDouble den = dd::Mul(dd::FastTwoSum(sk.hi, sk.lo + c.lo), k + 0.5);
      const double q1 = mz.hi / den.hi;
      const DoubleDouble p = dd::TwoProd(den.hi, q1);
      const double q2 = (((mz.hi - p.hi) - p.lo) + (mz.lo - q1 * den.lo)) / den.hi;
      const DoubleDouble ratio = dd::FastTwoSum(q1, q2);
      term = dd::Mul(term, ratio);
      const DoubleDouble s0 = dd::TwoSum(sum.hi, term.hi);
      sum = dd::FastTwoSum(s0.hi, s0.lo + (sum.lo + term.lo));
      if (Abs(term.hi) > largest) largest = Abs(term.hi);
      // Past the largest terms (k > x) and past the factors k + v + 1/2 near 0 (k > -v), where
      // the terms of a negative order grow again, the terms below 2^-24 of the sum are summed in
      // double: their rounding is below 2^-77 of it.
      if (k > x && k > -v && Abs(term.hi) < 0x1p-24 * Abs(sum.hi)) break;
    }
    double t = term.hi;
    double tail = 0;
    for (++k; k <= 1200; ++k) {
      t = t * (mz.hi / ((k + 0.5) * (k + c.hi)));
      tail = tail + t;
      if (Abs(t) < 0x1p-60 * Abs(sum.hi)) break;
    }
    const int terms = k;
    s = dd::ToDouble(dd::Add(sum, tail));
    // Beyond 35 the terms carry the rounding of every step before them, which the largest
    // term's alone understates (by a factor of 100 near x = 150, measured against mpmath).
    if (x > 35) largest = largest * terms;
  }
  // Relative to the sum: the rounding of the largest term (in the pairs' 2^-103), and a few ulps
  // of the prefactor.
  const double relative = (0x1p-103 * largest + 0x1p-51 * Abs(s)) / Abs(s);
  // 1/Gamma(3/2) = 2/sqrt(pi).
  constexpr double INV_GAMMA_3_2 = 1.1283791670955126;
  const double h = 0.5 * x;
  const double g = v + 1.5;
  if (g > -170 && g < 170) {
    // Far below 1, the rounding of v + 1 would be |ln(x/2)| times an ulp of it: h h^v instead.
    const double p = (x < 0x1p-60 && (v + 1) - 1 != v) ? h * Pow(h, v) : Pow(h, v + 1);
    const double r = p / Gamma(g);
    if (IsFinite(p) && r != 0 && Abs(r) > 0x1p-1000) {
      const double h1 = INV_GAMMA_3_2 * r * s;
      *err = relative * Abs(h1);
      return h1;
    }
    const double gamma = Gamma(g);
    if (p >= 0x1p-1022 && IsFinite(p) && Abs(gamma) >= 0x1p-1022 && IsFinite(gamma)) {
      // Both parts normal doubles, their quotient near or below the least normal one: scaled by
      // 2^200 until the last product, which rounds once into the subnormals.
      const double h1 = (INV_GAMMA_3_2 * ((p * 0x1p200) / gamma) * s) * 0x1p-200;
      *err = relative * Abs(h1);
      return h1;
    }
  }
  const double lp = (v + 1) * Log(h);
  const double lg = LogGamma(g);
  const double t = lp - lg;
  const int sign = gamma_sign;
  if (t < -745.2) {
    *err = 0;
    return 0;
  }
  // The exponent's rounding: an ulp of each logarithm, which may be far larger than t.
  const double h1 = sign * (INV_GAMMA_3_2 * Exp(t)) * s;
  *err = (relative + 0x1p-52 * (Abs(lp) + Abs(lg))) * Abs(h1);
  return h1;
}

}  // namespace sf
