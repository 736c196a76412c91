// Carlson's symmetric elliptic integrals R_F and R_D by the duplication theorem, for the
// incomplete integrals at parameters outside [0, 1].
#include "elementary/elementary.h"
#include "elliptic/elliptic_internal.h"
#include "foundations/fp.h"

namespace sf {

namespace {

using Ext = long double;

// The duplication theorem replaces (x, y, z) by ((x + l)/4, (y + l)/4, (z + l)/4) with
// l = sqrt(x) sqrt(y) + sqrt(y) sqrt(z) + sqrt(z) sqrt(x), which leaves R_F and R_D (with the
// sum below) unchanged and shrinks the deviations of the arguments from their mean A_n by 4 at
// each pass. The passes run in extended precision, where their roundings stay far below 2^-53
// (in double, each pass adds about half an ulp and fifteen of them cost 5 ulp). They stop once
// 4^-n times the largest initial deviation is below |A_n| / Q: then the scaled deviations X, Y,
// Z are below 1/Q, and the series below, through the terms of total degree 11 in X, Y, Z for R_F
// and 10 for R_D, leaves a relative error under 2^-56 (measured against mpmath at the extreme
// deviations: 2.2e-18 at X = 1/20 for R_F, 1.3e-18 at X = 1/32 for R_D). A longer series with
// fewer passes is the cheaper trade: one pass costs three square roots.
constexpr Ext RF_Q = 20;
constexpr Ext RD_Q = 32;

// 1/sqrt(x) to extended precision for x > 0, without a division: Newton's iteration
// y <- y (3 - x y^2) / 2, whose relative error e becomes (3/2) e^2 at each step, from a seed read
// off the bits of the double: subtracting half its bit pattern from a constant halves and negates
// the exponent and roughly the fraction (the constant is the one whose seed is off by at most
// 3.44e-2 over the whole binade pair, measured over every fraction). Three steps in double bring
// that to 3.2e-11, one in extended precision to the rounding of that format: within 2.2e-19 of
// 1/sqrt(x) (measured over 2e7 arguments). Outside the range where the seed holds (x y^2 would
// overflow or the double be subnormal), the same steps on x scaled by an even power of two.
// 0 and infinities are the caller's to avoid.
inline Ext RSqrt(Ext x) {
  double xd = static_cast<double>(x);
  Ext unscale = 1;
  if (!(xd > 0x1p-1000 && xd < 0x1p1000)) {
    const Ext f = xd < 1 ? 0x1p600L : 0x1p-600L;  // x times f^2 is back in range
    x *= f * f;
    xd = static_cast<double>(x);
    unscale = f;
  }
  double y = bits::FromBits(0x5fe6eb50c7b537a9u - (bits::ToBits(xd) >> 1));
  const double h = 0.5 * xd;
  y *= 1.5 - h * y * y;
  y *= 1.5 - h * y * y;
  y *= 1.5 - h * y * y;
  const Ext ye = y;
  return ye * (1.5L - 0.5L * x * ye * ye) * unscale;
}

// sqrt(x) from 1/sqrt(x) for x >= 0 (0 for 0).
inline Ext SqrtExt(Ext x, Ext* rsqrt) {
  if (x == 0) {
    *rsqrt = 0;
    return 0;
  }
  *rsqrt = RSqrt(x);
  return x * *rsqrt;
}

Ext AbsExt(Ext x) {
  return x < 0 ? -x : x;
}

Ext Max3(Ext a, Ext b, Ext c) {
  const Ext m = a > b ? a : b;
  return m > c ? m : c;
}

struct Duplicated {
  Ext x, y, z;  // the arguments after n passes
  Ext a;        // their mean weighted (x + y + w z) / (2 + w) (w = 3 for R_D)
  Ext mean;     // their plain mean (x + y + z) / 3 (for R_F)
  Ext scale;    // 4^-n
  Ext sum;      // R_D's sum of 4^-k / (sqrt(z_k) (z_k + l_k)), k < n
};

// The passes until 4^-n qa < |A_n| (kWeighted) and 4^-n qm < |M_n| (kPlain), qa and qm being the
// factors times the largest initial deviation from the weighted mean A and the plain mean M; R_D's
// sum when kSum is set. The means and the sum not asked for are left as they start.
template <bool kWeighted, bool kPlain, bool kSum>
Duplicated Duplicate(double x, double y, double z, Ext weight, Ext qa, Ext qm) {
  Duplicated d{x, y, z, (Ext(x) + y + weight * z) / (2 + weight), (Ext(x) + y + z) / 3, 1, 0};
  const Ext spread_a = Max3(AbsExt(d.a - x), AbsExt(d.a - y), AbsExt(d.a - z)) * qa;
  const Ext spread_m = Max3(AbsExt(d.mean - x), AbsExt(d.mean - y), AbsExt(d.mean - z)) * qm;
  while ((kWeighted && d.scale * spread_a >= AbsExt(d.a)) ||
         (kPlain && d.scale * spread_m >= AbsExt(d.mean))) {
    Ext rx, ry, rz;
    const Ext sx = SqrtExt(d.x, &rx), sy = SqrtExt(d.y, &ry), sz = SqrtExt(d.z, &rz);
    const Ext l = sx * (sy + sz) + sy * sz;
    if (kSum) d.sum += d.scale * rz / (d.z + l);
    d.scale *= 0.25L;
    d.x = (d.x + l) * 0.25L;
    d.y = (d.y + l) * 0.25L;
    d.z = (d.z + l) * 0.25L;
    if (kWeighted) d.a = (d.a + l) * 0.25L;
    if (kPlain) d.mean = (d.mean + l) * 0.25L;
  }
  return d;
}

// R_F from the passes: M_n^(-1/2) times the sum over N of [t^N] (1 + e2 t^2 - e3 t^3)^(-1/2)
// / (2N + 1), the expansion of R_F about the plain mean M_n, in the elementary symmetric
// functions e2, e3 of the scaled deviations X = (M_0 - x_0) 4^-n / M_n (and Y; Z = -X - Y),
// whose terms beyond the first are small enough for double.
Ext RfFrom(const Duplicated& d, double x, double y, double z) {
  const Ext m0 = (Ext(x) + y + z) / 3;
  const Ext r = RSqrt(d.mean);
  const Ext f = d.scale * (r * r);  // 4^-n / M_n
  const double X = static_cast<double>((m0 - x) * f);
  const double Y = static_cast<double>((m0 - y) * f);
  const double Z = -(X + Y);
  const double e2 = X * Y - Z * Z;
  const double e3 = X * Y * Z;
  const double tail =
      e2 * (-0.1 + e2 * (1.0 / 24 + e2 * (-5.0 / 208 + e2 * (35.0 / 2176 - 3 * e2 / 256)))) +
      e3 * (1.0 / 14 + e3 * (3.0 / 104 + 5 * e3 / 304)) +
      e2 * e3 *
          (-3.0 / 44 + e2 * (1.0 / 16 + e2 * (-35.0 / 608 + 315 * e2 / 5888)) +
           e3 * (-15.0 / 272 + 5 * e2 / 64 - 35 * e3 / 736));
  return (1 + Ext(tail)) * r;
}

// R_D from the passes: 3 times the sum plus 4^-n A_n^(-3/2) times the sum over N of
// 3/(2N + 3) [t^N] (1 + e2 t^2 - e3 t^3 + e4 t^4 - e5 t^5)^(-1/2), the expansion about the
// weighted mean in the elementary symmetric functions of (X, Y, Z, Z, Z), where
// X = (A_0 - x_0) 4^-n / A_n, Y likewise, Z = -(X + Y)/3.
Ext RdFrom(const Duplicated& d, double x, double y, double z) {
  const Ext a0 = (Ext(x) + y + 3 * Ext(z)) / 5;
  const Ext r = RSqrt(d.a);
  const Ext f = d.scale * (r * r);  // 4^-n / A_n
  const double X = static_cast<double>((a0 - x) * f);
  const double Y = static_cast<double>((a0 - y) * f);
  const double Z = -(X + Y) / 3;
  const double xy = X * Y;
  const double zz = Z * Z;
  const double e2 = xy - 6 * zz;
  const double e3 = (3 * xy - 8 * zz) * Z;
  const double e4 = 3 * (xy - zz) * zz;
  const double e5 = xy * zz * Z;
  const double tail =
      e2 *
          (-3.0 / 14 + e2 * (9.0 / 88 + e2 * (-1.0 / 16 + e2 * (105.0 / 2432 - 189 * e2 / 5888)))) +
      e3 * (1.0 / 6 + e2 * (-9.0 / 52 + e2 * (45.0 / 272 - 5 * e2 / 32)) +
            e3 * (3.0 / 40 + e2 * (-45.0 / 304 + 315 * e2 / 1472) + 5 * e3 / 112 - 45 * e4 / 368) +
            e4 * (-9.0 / 68 + 15 * e2 / 56) + e5 * (9.0 / 76 - 45 * e2 / 184)) +
      e4 * (-3.0 / 22 + e2 * (3.0 / 20 + e2 * (-45.0 / 304 + 105 * e2 / 736)) +
            e4 * (9.0 / 152 - 45 * e2 / 368) - 3 * e5 / 28) +
      e5 * (3.0 / 26 + e2 * (-9.0 / 68 + 15 * e2 / 112) + 9 * e5 / 184);
  return d.scale * (1 + Ext(tail)) * (r * r * r) + 3 * d.sum;
}

}  // namespace

double CarlsonRF(double x, double y, double z) {
  const Duplicated d = Duplicate<false, true, false>(x, y, z, 1, 0, RF_Q);
  return static_cast<double>(RfFrom(d, x, y, z));
}

double CarlsonRD(double x, double y, double z) {
  const Duplicated d = Duplicate<true, false, true>(x, y, z, 3, RD_Q, 0);
  return static_cast<double>(RdFrom(d, x, y, z));
}

void CarlsonRFRD(double x, double y, double z, double* rf, double* rd) {
  const Duplicated d = Duplicate<true, true, true>(x, y, z, 3, RD_Q, RF_Q);
  *rf = static_cast<double>(RfFrom(d, x, y, z));
  *rd = static_cast<double>(RdFrom(d, x, y, z));
}

}  // namespace sf
