// The incomplete elliptic integrals F(phi | m) and E(phi | m) at parameters m < 0 and m > 1, in
// Carlson's symmetric forms.
#include <cmath>

#include "elementary/elementary.h"
#include "elliptic/elliptic_internal.h"
#include "foundations/constants.h"
#include "foundations/double_double.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"

namespace sf {

namespace {

// pi in three parts for the reduction of the amplitude by half periods: P1 and P2 have their low
// 30 and 32 fraction bits clear, so n P1 and n P2 are exact in extended precision for every count
// n below 2^31. P1 + P2 + P3 = pi - 1.7e-31.
constexpr double P1 = 3.141592502593994;       // 0x400921FB40000000
constexpr double P2 = 1.5099578831723193e-07;  // 0x3E84442D00000000
constexpr double P3 = 1.0780605716316238e-14;  // 0x3D08469898CC5170

constexpr double PI_2_LOW = 6.123233995736766e-17;  // pi/2 - PI_2

// |phi| - n pi in extended precision, rounded once: n P1 and n P2 are exact, so the error is the
// last rounding and n 1.7e-31 (below 4e-22 for n < 2^31).
double ReduceByHalfPeriods(double a, double n) {
  const long double nl = n;
  return static_cast<double>(((a - nl * P1) - nl * P2) - nl * P3);
}

// -1/((2k)(2k+1)), the ratio of the k-th Taylor term of sin x to the one before over x^2, as a
// double-double: hi rounded, lo the exact remainder 1 - hi n (by fma) divided by n.
struct SineRatios {
  dd::DoubleDouble r[20];
  SineRatios() {
    for (int k = 1; k < 20; ++k) {
      const double n = -static_cast<double>((2 * k) * (2 * k + 1));
      const double hi = 1 / n;
      r[k] = {hi, std::fma(-hi, n, 1.0) / n};
    }
  }
};

// sin x for |x| <= pi/4 given as a double-double, to a few units of 2^-104: the Taylor series,
// its terms in double-double while they exceed 2^-50 of the sum, then in double (their own
// rounding is then below 2^-103 of the sum) until they fall below 2^-106 of it, after at most
// 14 terms in all.
dd::DoubleDouble SineDD(dd::DoubleDouble x) {
  static const SineRatios ratios;
  const dd::DoubleDouble xx = dd::Mul(x, x);
  dd::DoubleDouble term = x;
  dd::DoubleDouble sum = x;
  int k = 1;
  for (; k < 20; ++k) {
    term = dd::Mul(dd::Mul(term, xx), ratios.r[k]);
    sum = dd::Add(sum, term);
    if (Abs(term.hi) < 0x1p-50 * Abs(sum.hi)) break;
  }
  double t = term.hi;
  double tail = 0;
  for (++k; k < 20; ++k) {
    t *= xx.hi * ratios.r[k].hi;
    tail += t;
    if (Abs(t) < 0x1p-106 * Abs(sum.hi)) break;
  }
  return dd::Add(sum, tail);
}

// The amplitude a = |phi| of m > 1 within the real range: s = sin a, ss = sin^2 a,
// cc = cos^2 a and delta2 = 1 - m ss = cc - (m - 1) ss >= 0 (the second form keeps the relative
// accuracy of cc as m -> 1); false beyond (or for a NaN), where the integral is not real. Near
// the branch point sin a = 1/sqrt(m) the two terms cancel, and F and E carry half the relative
// error of the difference: where it is below half their sum (cc < 3 (m - 1) ss, judged on
// estimates of cc and ss, which only moves the border a little), all four are taken in
// double-double instead, from the Taylor series of sin a (m >= 2 or a <= pi/4) or of
// cos a = sin(pi/2 - a) with the exact m - 1 (1 < m < 2).
struct Amplitude {
  double s, ss, cc, delta2;
};

bool AmplitudeAbove(double a, double m, Amplitude* p) {
  if (!(a <= PI_2)) return false;  // asin(1/sqrt(m)) < pi/2; infinities and NaN too
  bool near_branch;
  if (m >= 2 && a <= PI_2 / 2) {
    // The path is chosen on sin^2 a = a^2 - a^4/3 + 2 a^6/45 (to 8e-4), and cc is 1 - ss, as
    // accurate as the square of the cosine where ss <= 1/2.
    const double aa = a * a;
    const double est = aa * (1 - aa * (1.0 / 3 - aa * (2.0 / 45)));
    near_branch = 3 * ((m - 1) * est) > 1 - est;
    if (!near_branch) {
      p->s = Sin(a);
      p->ss = p->s * p->s;
      p->cc = 1 - p->ss;
      p->delta2 = p->cc - (m - 1) * p->ss;
    }
  } else {
    p->s = Sin(a);
    p->ss = p->s * p->s;
    const double t = (m - 1) * p->ss;
    near_branch = 3 * t > 1 - p->ss;
    if (!near_branch) {
      const double c = Cos(a);
      p->cc = c * c;
      p->delta2 = p->cc - t;
    }
  }
  if (near_branch) {
    if (m >= 2 || a <= PI_2 / 2) {
      const dd::DoubleDouble sa = SineDD({a, 0});
      const dd::DoubleDouble ss = dd::Mul(sa, sa);
      p->delta2 = dd::ToDouble(dd::Add(dd::Neg(dd::Mul(ss, m)), 1.0));
      p->s = dd::ToDouble(sa);
      p->ss = dd::ToDouble(ss);
      p->cc = dd::ToDouble(dd::Add(dd::Neg(ss), 1.0));
    } else {
      const dd::DoubleDouble ca = SineDD(dd::FastTwoSum(PI_2 - a, PI_2_LOW));  // PI_2 - a exact
      const dd::DoubleDouble cc = dd::Mul(ca, ca);
      p->delta2 = dd::ToDouble(dd::Add(dd::Mul(cc, m), -(m - 1)));
      p->cc = dd::ToDouble(cc);
      p->ss = dd::ToDouble(dd::Add(dd::Neg(cc), 1.0));
    }
  }
  return p->delta2 >= 0;
}

// |phi| = n pi + r with r in [-pi/2, pi/2] and n a whole count of half periods (each adds 2K or
// 2E), for m < 0. False, with nothing written, when the count does not fit the reduction
// (|phi| above about 3.4e9, as for 0 <= m <= 1) or a is not finite.
bool HalfPeriods(double a, double* n, double* r) {
  int q;
  if (!EllipticQuarterPeriods(a, &q)) return false;
  if (a <= PI_2 / 2) {
    *n = 0;
    *r = a;
    return true;
  }
  *n = Floor(a / PI + 0.5);
  *r = ReduceByHalfPeriods(a, *n);
  return true;
}

}  // namespace

// F(phi | m) = sin(phi) R_F(cos^2 phi, 1 - m sin^2 phi, 1). For m < 0 this is the imaginary-
// modulus transformation F(phi | m) = F(theta | mu) / sqrt(1 - m), mu = -m / (1 - m),
// tan(theta) = sqrt(1 - m) tan(phi), carried through the homogeneity of R_F, so that theta is
// never rounded; each half period of the amplitude adds 2K(m) = 2 R_F(0, 1 - m, 1). For m > 1
// likewise the reciprocal-modulus transformation F(phi | m) = F(beta | 1/m) / sqrt(m),
// sin(beta) = sqrt(m) sin(phi), real for |phi| <= asin(1/sqrt(m)) only.
double EllikBeyondUnit(double phi, double m) {
  const double a = Abs(phi);
  double value;
  if (m > 1) {
    Amplitude p;
    if (!AmplitudeAbove(a, m, &p)) {
      if (IsNan(phi)) return phi;
      MathError("ellik", DOMAIN);
      return NAN_VALUE;
    }
    value = p.s * CarlsonRF(p.cc, p.delta2, 1);
  } else {
    double n, r;
    if (!HalfPeriods(a, &n, &r)) {
      if (IsNan(phi)) return phi;
      MathError("ellik", TLOSS);
      return NAN_VALUE;
    }
    const double s = Sin(r);
    const double c = Cos(r);
    value = s * CarlsonRF(c * c, 1 - m * (s * s), 1);
    if (n != 0) value += 2 * n * CarlsonRF(0, 1 - m, 1);
  }
  return phi < 0 ? -value : value;
}

// E(phi | m) for m < 0: sin(phi) R_F(c^2, d^2, 1) - (m/3) sin^3(phi) R_D(c^2, d^2, 1) with
// c = cos(phi), d^2 = 1 - m sin^2 phi, a sum of two positive terms (the imaginary-modulus
// transformation's E(theta | mu) - mu sin(theta) cos(theta) / sqrt(1 - mu sin^2 theta), which
// cancels, is sqrt(1 - m) (1 - mu) times the integral of (1 - mu sin^2)^(-3/2), this sum);
// each half period adds 2E(m). For m > 1, with the reciprocal modulus mu = 1/m and
// sin(beta) = sqrt(m) sin(phi): E(phi | m) = (F(beta | mu) - D(beta | mu)) / sqrt(m), the
// integral of cos^2 / sqrt(1 - mu sin^2) over [0, beta], which in R_D is
// sin(phi) d / c + ((m - 1)/3) sin^3(phi) R_D(d^2, 1, c^2): positive terms again.
double EllieBeyondUnit(double phi, double m) {
  const double a = Abs(phi);
  double value;
  if (m > 1) {
    Amplitude p;
    if (!AmplitudeAbove(a, m, &p)) {
      if (IsNan(phi)) return phi;
      MathError("ellie", DOMAIN);
      return NAN_VALUE;
    }
    // In extended precision: the two terms and the powers of s round once.
    const long double rd = CarlsonRD(p.delta2, 1, p.cc);
    const long double s = p.s;
    value = static_cast<double>(s * Sqrt(p.delta2 / p.cc) + (m - 1.0L) / 3 * (s * p.ss) * rd);
  } else {
    double n, r;
    if (!HalfPeriods(a, &n, &r)) {
      if (IsNan(phi)) return phi;
      MathError("ellie", TLOSS);
      return NAN_VALUE;
    }
    const double s = Sin(r);
    const double c = Cos(r);
    double rf, rd;
    CarlsonRFRD(c * c, 1 - m * (s * s), 1, &rf, &rd);
    const long double se = s;
    long double sum = se * rf - m / 3.0L * (se * se * se) * rd;
    if (n != 0) {
      CarlsonRFRD(0, 1 - m, 1, &rf, &rd);
      sum += 2 * n * (rf - m / 3.0L * rd);
    }
    value = static_cast<double>(sum);
  }
  return phi < 0 ? -value : value;
}

}  // namespace sf
