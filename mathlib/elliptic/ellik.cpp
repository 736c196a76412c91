// Incomplete elliptic integral of the first kind F(phi | m) = integral over [0, phi] of
// (1 - m sin^2 t)^(-1/2) dt.
#include "elliptic/elliptic.h"

#include "elementary/elementary.h"
#include "elliptic/elliptic_internal.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"

namespace sf {

// F(phi | m) for every real m. For 0 <= m <= 1, the descending Landen iteration. Beyond the first
// quarter period with m close to 1 the reduced amplitude carries the rounding of q pi/2, which
// the integrand (1 - m sin^2)^(-1/2) magnifies near its poles: there the error is of the order of
// phi F'(phi), the size of the change that one ulp of phi makes. For m < 0 and m > 1,
// EllikBeyondUnit (Carlson's R_F) over the real range |phi| <= asin(1/sqrt(m)) for m > 1; beyond
// that range the domain error and NAN_VALUE. An infinite m: the domain error, NAN_VALUE.
// Accuracy: the report's figures (docs/accuracy/figures.tsv).
double Ellik(double phi, double m) {
  if (m == 0) return phi;
  if (IsNan(m)) return m;
  if (m < 0 || m > 1) {
    if (!IsFinite(m)) {
      MathError("ellik", DOMAIN);
      return NAN_VALUE;
    }
    return EllikBeyondUnit(phi, m);
  }
  const double a = 1 - m;
  if (a == 0) {
    // m = 1: F = ln tan(pi/4 + phi/2), infinite at the first quarter period. Taken as
    // asinh(tan phi), the same function: the logarithm of tan(pi/4 + phi/2) is the log of a
    // number near 1, which loses phi entirely once phi is below 2^-53, and the sum pi/2 + phi
    // loses phi's last bits near the pole.
    if (Abs(phi) >= PI_2) {
      MathError("ellik", SING);
      return NUM_MAX;
    }
    return ASinh(Tan(phi));
  }
  // phi = q pi/2 + r with q even and r in [-pi/2, pi/2): each half period adds 2K.
  int q = 0;
  if (!EllipticQuarterPeriods(phi, &q)) {
    if (IsNan(phi)) return phi;
    MathError("ellik", TLOSS);  // too many periods to count
    return NAN_VALUE;
  }
  double K = 0;
  if (q != 0) {
    K = Ellpk(a);
    phi = phi - q * PI_2;
  }
  bool negative = false;
  if (phi < 0) {
    phi = -phi;
    negative = true;
  }
  const double b = Sqrt(a);
  const double t = Tan(phi);
  // Near pi/2 (tan phi > 10, unless m is so close to 1 that the complement is no better):
  // F(phi) = K - F(psi) with tan(psi) = 1/(sqrt(1 - m) tan(phi)), a small amplitude on which the
  // iteration starts from a modest tangent.
  double temp;
  if (Abs(t) > 10 && Abs(1 / (b * t)) < 10) {
    const double psi = ATan(1 / (b * t));
    if (q == 0) K = Ellpk(a);
    temp = K - Ellik(psi, m);
  } else {
    temp = EllipticAmplitudeAgm(phi, t, m, nullptr);
  }
  if (negative) temp = -temp;
  return temp + q * K;
}

}  // namespace sf
