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
// Z are below 1/Q and the seventh-order series below leaves a relative error under 2^-56
// (measured against mpmath: the truncation falls as X^8, 4e-18 at X = 0.01 for R_F and 5e-18 at
// X = 0.0078 for R_D).
constexpr Ext RF_Q = 100;
constexpr Ext RD_Q = 128;

// sqrt(x) to extended precision from s, the library's square root of x rounded to double: one
// Newton step s + (x - s^2) / (2 s), where the correction, 2^-52 of s at most, needs 1/s only to
// single precision (the step's error is then below 2^-75 of s). The three roots of a pass are
// taken in double first, side by side, and corrected after.
inline Ext Refine(Ext x, double s) {
  const Ext se = s;
  if (s > 1e-30 && s < 1e30) return se + (x - se * se) * (0.5f / static_cast<float>(s));
  if (s == 0) return 0;
  return se + (x - se * se) / (2 * se);  // beyond the single range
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

// The passes until 4^-n qa < |A_n| and 4^-n qm < |M_n|, qa and qm being the factors times the
// largest initial deviation from the weighted mean A and the plain mean M (0 where a mean is not
// wanted); R_D's sum when with_sum is set.
Duplicated Duplicate(double x, double y, double z, Ext weight, Ext qa, Ext qm, bool with_sum) {
  Duplicated d{x, y, z, (Ext(x) + y + weight * z) / (2 + weight), (Ext(x) + y + z) / 3, 1, 0};
  const Ext spread_a = Max3(AbsExt(d.a - x), AbsExt(d.a - y), AbsExt(d.a - z)) * qa;
  const Ext spread_m = Max3(AbsExt(d.mean - x), AbsExt(d.mean - y), AbsExt(d.mean - z)) * qm;
  while (d.scale * spread_a >= AbsExt(d.a) || d.scale * spread_m >= AbsExt(d.mean)) {
    const double rx = Sqrt(static_cast<double>(d.x));
    const double ry = Sqrt(static_cast<double>(d.y));
    const double rz = Sqrt(static_cast<double>(d.z));
    const Ext sx = Refine(d.x, rx), sy = Refine(d.y, ry), sz = Refine(d.z, rz);
    const Ext l = sx * (sy + sz) + sy * sz;
    if (with_sum) d.sum += d.scale / (sz * (d.z + l));
    d.scale *= 0.25L;
    d.x = (d.x + l) * 0.25L;
    d.y = (d.y + l) * 0.25L;
    d.z = (d.z + l) * 0.25L;
    d.a = (d.a + l) * 0.25L;
    d.mean = (d.mean + l) * 0.25L;
  }
  return d;
}

// R_F from the passes: the series about the plain mean M_n in the scaled deviations
// X = (M_0 - x_0) 4^-n / M_n (and Y; Z = -X - Y), whose terms beyond the first are small
// enough for double.
Ext RfFrom(const Duplicated& d, double x, double y, double z) {
  const Ext m0 = (Ext(x) + y + z) / 3;
  const Ext f = d.scale / d.mean;
  const double X = static_cast<double>((m0 - x) * f);
  const double Y = static_cast<double>((m0 - y) * f);
  const double Z = -(X + Y);
  const double e2 = X * Y - Z * Z;
  const double e3 = X * Y * Z;
  const double tail = e2 * (-0.1 + e2 * (1.0 / 24 - 5 * e2 / 208 + e3 / 16) - 3 * e3 / 44) +
                      e3 * (1.0 / 14 + 3 * e3 / 104);
  return (1 + Ext(tail)) / Refine(d.mean, Sqrt(static_cast<double>(d.mean)));
}

// R_D from the passes: 3 times the sum plus 4^-n A_n^(-3/2) times the series about the weighted
// mean in X = (A_0 - x_0) 4^-n / A_n, Y likewise, Z = -(X + Y)/3.
Ext RdFrom(const Duplicated& d, double x, double y, double z) {
  const Ext a0 = (Ext(x) + y + 3 * Ext(z)) / 5;
  const Ext f = d.scale / d.a;
  const double X = static_cast<double>((a0 - x) * f);
  const double Y = static_cast<double>((a0 - y) * f);
  const double Z = -(X + Y) / 3;
  const double xy = X * Y;
  const double zz = Z * Z;
  const double e2 = xy - 6 * zz;
  const double e3 = (3 * xy - 8 * zz) * Z;
  const double e4 = 3 * (xy - zz) * zz;
  const double e5 = xy * zz * Z;
  const double tail = e2 * (-3.0 / 14 + e2 * (9.0 / 88 - e2 / 16 + 45 * e3 / 272) - 9 * e3 / 52 +
                            3 * e4 / 20 - 9 * e5 / 68) +
                      e3 * (1.0 / 6 + 3 * e3 / 40 - 9 * e4 / 68) - 3 * e4 / 22 + 3 * e5 / 26;
  return d.scale * (1 + Ext(tail)) / (d.a * Refine(d.a, Sqrt(static_cast<double>(d.a)))) +
         3 * d.sum;
}

}  // namespace

double CarlsonRF(double x, double y, double z) {
  const Duplicated d = Duplicate(x, y, z, 1, 0, RF_Q, false);
  return static_cast<double>(RfFrom(d, x, y, z));
}

double CarlsonRD(double x, double y, double z) {
  const Duplicated d = Duplicate(x, y, z, 3, RD_Q, 0, true);
  return static_cast<double>(RdFrom(d, x, y, z));
}

void CarlsonRFRD(double x, double y, double z, double* rf, double* rd) {
  const Duplicated d = Duplicate(x, y, z, 3, RD_Q, RF_Q, true);
  *rf = static_cast<double>(RfFrom(d, x, y, z));
  *rd = static_cast<double>(RdFrom(d, x, y, z));
}

}  // namespace sf
