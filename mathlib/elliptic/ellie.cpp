// Incomplete elliptic integral of the second kind E(phi | m) = integral over [0, phi] of
// (1 - m sin^2 t)^(1/2) dt.
#include "elliptic/elliptic.h"

#include "elementary/elementary.h"
#include "elliptic/elliptic_internal.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"

namespace sf {

// E(phi | m) for every real m. For 0 <= m <= 1, the descending Landen iteration, whose error is
// largest for small amplitudes, where the Landen sum keeps an absolute error of about 1e-17. For m
// < 0 and m > 1, EllieBeyondUnit (Carlson's R_F and R_D) over the real range |phi| <=
// asin(1/sqrt(m)) for m > 1; beyond that range the domain error and NAN_VALUE. An infinite m: the
// domain error, NAN_VALUE. Accuracy: the report's figures (docs/accuracy/figures.tsv).
double Ellie(double phi, double m) {
  if (m == 0) return phi;
  if (IsNan(m)) return m;
  if (m < 0 || m > 1) {
    if (!IsFinite(m)) {
      MathError("ellie", DOMAIN);
      return NAN_VALUE;
    }
    return EllieBeyondUnit(phi, m);
  }
  // phi = q pi/2 + r with q even and r in [-pi/2, pi/2): each half period adds 2E.
  int q = 0;
  if (!EllipticQuarterPeriods(phi, &q)) {
    if (IsNan(phi)) return phi;
    MathError("ellie", TLOSS);  // too many periods to count
    return NAN_VALUE;
  }
  double p = phi - q * PI_2;
  int sign = 1;
  if (p < 0) {
    p = -p;
    sign = -1;
  }
  const double a = 1 - m;
  const double E = Ellpe(a);
  double temp;
  if (a == 0) {
    temp = Sin(p);  // m = 1: the integrand is cos t
  } else {
    const double t = Tan(p);
    const double b = Sqrt(a);
    // Near pi/2: E(phi) = E + m sin(phi) sin(psi) - E(psi) with tan(psi) = 1/(sqrt(1 - m) tan(phi)).
    if (Abs(t) > 10 && Abs(1 / (b * t)) < 10) {
      const double psi = ATan(1 / (b * t));
      temp = (E + m * Sin(p) * Sin(psi)) - Ellie(psi, m);
    } else {
      double sigma = 0;
      const double F = EllipticAmplitudeAgm(p, t, m, &sigma);
      temp = (E / Ellpk(1 - m)) * F + sigma;
    }
  }
  if (sign < 0) temp = -temp;
  return temp + q * E;
}

}  // namespace sf
