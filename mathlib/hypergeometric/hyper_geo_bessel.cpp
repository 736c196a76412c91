// 1F1(c; b; z) for a large negative first parameter by its expansion in Bessel functions of the
// first kind: the oscillating region, where the power series cancels beyond any precision.
#include "bessel/bessel.h"
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "gamma/gamma.h"
#include "hypergeometric/hyper_geo_internal.h"

namespace sf {

namespace {

double Square(double v) {
  return v * v;
}

long double AbsL(long double v) {
  return v < 0 ? -v : v;
}

constexpr int MAX_BESSEL_TERMS = 400;

// ln J_nu(w) for nu >= 2000 and nu >= 1.25 w by Debye's expansion with w = nu sech(alpha):
//   J_nu(w) ~ e^(nu (tanh alpha - alpha)) / sqrt(2 pi nu tanh alpha) sum u_k(coth alpha) / nu^k,
// to u_4 (the next term below 1e-16 there).
long double LogJDebye(double nu, double w) {
  const long double s = static_cast<long double>(w) / nu;  // sech alpha
  const long double s2 = s * s;
  const long double th0 = Sqrt(static_cast<double>(1 - s2));
  const long double th = th0 + ((1 - s2) - th0 * th0) / (2 * th0);  // tanh alpha, one Newton step
  const long double alpha = 0.5L * LogLong((1 + th) * (1 + th) / s2);  // (1 + th) / (1 - th)
  const long double t = 1 / th, t2 = t * t;
  const long double u1 = t * (3 - 5 * t2) / 24;
  const long double u2 = t2 * (81 + t2 * (-462 + t2 * 385)) / 1152;
  const long double u3 = t2 * t * (30375 + t2 * (-369603 + t2 * (765765 - t2 * 425425))) / 414720;
  const long double u4 =
      t2 * t2 *
      (4465125 + t2 * (-94121676 + t2 * (349922430 + t2 * (-446185740 + t2 * 185910725)))) /
      39813120;
  const long double inv = 1.0L / nu;
  const long double corr = 1 + inv * (u1 + inv * (u2 + inv * (u3 + inv * u4)));
  return nu * (th - alpha) - 0.5L * LogLong(2 * PI * nu * th) + LogLong(corr);
}

}  // namespace

// The terms T_n = C_n J_(nu+n)(w), nu = b - 1, w = 2 sqrt(kappa z), C_n = A_n h^n with
// h = (z/2) / sqrt(kappa z): C_(n+1) = ((n+b-1) h^2 C_(n-1) - 2 kappa h^3 C_(n-2)) / (n+1). The
// sum ends where three C_n in a row fall below 2^-66 of the Bessel amplitude (|J_mu(w)| <= 1
// bounds every later Bessel factor, mu >= 0 or |mu| well below w). The Bessel values come from
// J at the two highest orders by the recurrence J_(mu-1) = (2 mu / w) J_mu - J_(mu+1), run
// downwards: stable where J decreases with the order, neutral where it oscillates.
bool HyperGeoBessel(dd::DoubleDouble c, double b, double z, double log_extra, long double* value,
                    double* err, long double* size) {
  const long double cl = static_cast<long double>(c.hi) + c.lo;
  const long double kappa = 0.5L * b - cl;
  if (!(z > 0) || !(kappa > 0)) return false;
  const long double kz = kappa * z;
  const double w = static_cast<double>(2 * Sqrt(static_cast<double>(kz)));
  const double nu = b - 1;
  // w within the reach of Jv's large-argument forms, kappa and b where their logarithms hold.
  if (!(w >= 1 && w <= 1e8 && kappa < 1e15L && Abs(b) < 1e15) || (nu < 0 && !(w >= -nu + 10))) {
    return false;
  }
  const long double h = 0.5L * z / Sqrt(static_cast<double>(kz));
  // The size of J_nu(w) against which the error counts: the modulus sqrt(J^2 + Y^2) where it
  // oscillates (w > nu), |J_nu(w)| where it falls monotonically with the order.
  // Where J_nu(w) is below the double range (nu far above w), its logarithm from Debye's
  // expansion, and the sum of the ratios J_(nu+n)/J_nu (amplitude 1).
  double j_nu = Jv(nu, w);
  double amplitude = w > nu ? Sqrt(j_nu * j_nu + Square(Yv(nu, w))) : Abs(j_nu);
  long double log_j = 0;
  const bool debye = !(amplitude > 1e-290) && nu >= 2000 && nu >= 1.25 * w;
  if (debye) {
    log_j = LogJDebye(nu, w);
    j_nu = 1;
    amplitude = 1;
  }
  if (!(amplitude > 0) || !(amplitude < 1e300)) return false;

  long double coef[MAX_BESSEL_TERMS + 1];
  coef[0] = 1;
  coef[1] = 0;
  coef[2] = 0.5L * b * h * h;
  int n_end = -1;
  const long double h2 = h * h, h3 = h2 * h;
  const double log_half_w = Log(0.5 * w);
  const long double tiny = 0x1p-70L * amplitude;
  int small = 0;
  for (int n = 2; n < MAX_BESSEL_TERMS; ++n) {
    coef[n + 1] = ((n + nu) * h2 * coef[n - 1] - 2 * kappa * h3 * coef[n - 2]) / (n + 1);
    if (!(AbsL(coef[n + 1]) < 1e300L)) return false;
    // |J_mu(w)| <= min(1, (w/2)^mu / Gamma(mu + 1)) for mu >= 0
    const double mu = nu + n + 1;
    double bound = 1;
    if (mu > w && !debye) {  // (with Debye's form the ratios to J_nu, at most 1, are summed)
      const double log_bound = mu * log_half_w - LogGamma(mu + 1);
      bound = log_bound < 0 ? Exp(log_bound) : 1;
    }
    small = AbsL(coef[n + 1]) * bound < tiny ? small + 1 : 0;
    if (n >= 4 && small >= 3) {
      n_end = n + 1;
      break;
    }
  }
  if (n_end < 0) return false;

  // Miller's algorithm: r_mu from 0 and 1 above the last order, downwards by
  // r_(mu-1) = (2 mu / w) r_mu - r_(mu+1), stable where J decreases with the order and neutral
  // where it oscillates; then scaled to J_nu and J_(nu+1), the larger of the two weighing most.
  // Where J at the highest order is still a normal double, the two highest orders start the
  // recurrence themselves (no scaling); Miller's start is only good from where J has fallen
  // far, which its underflow shows.
  long double upper = Jv(nu + n_end + 1, w), current = Jv(nu + n_end, w);
  const bool exact_start = !debye && AbsL(current) > 1e-280L;
  if (!exact_start) {
    upper = 0;
    current = 0x1p-1000L;
  }
  long double sum = coef[n_end] * current, magnitude = AbsL(sum);
  long double r1 = 0;
  for (int n = n_end; n > 0; --n) {
    const long double lower = 2 * (nu + n) / w * current - upper;
    upper = current;
    current = lower;
    if (n == 1) r1 = upper;
    sum += coef[n - 1] * current;
    magnitude += AbsL(coef[n - 1] * current);
    if (AbsL(current) > 1e4000L) {  // rescale, keeping the ratios
      upper *= 1e-4000L;
      current *= 1e-4000L;
      sum *= 1e-4000L;
      magnitude *= 1e-4000L;
    }
  }
  if (n_end == 0) r1 = upper;
  if (!exact_start) {
    const long double r0 = current;
    long double scale;
    if (debye) {
      if (!(AbsL(r0) > 0)) return false;
      scale = 1 / r0;  // J_nu itself is e^log_j
    } else {
      const long double j0 = j_nu, j1 = Jv(nu + 1, w);
      const long double norm = r0 * r0 + r1 * r1;
      if (!(norm > 0) || !(norm < 1e4900L)) return false;
      scale = (j0 * r0 + j1 * r1) / norm;
    }
    sum *= scale;
    magnitude *= AbsL(scale);
  }

  // Gamma(b) e^(z/2) (kappa z)^((1-b)/2) e^log_extra in logarithms.
  int sign = 1;
  long double gamma_err = 0;
  const long double lg = LogGammaLong(b, &sign, &gamma_err);
  const long double lk = LogLong(kz);
  const long double power = 0.5L * (1 - b) * lk;
  const long double l = lg + 0.5L * z + power + log_extra + log_j;
  if (!(l < 11000 && l > -11000)) return false;
  const long double pref_err =
      gamma_err + 0x1p-61L * (AbsL(lg) + 0.5L * z + AbsL(power) + Abs(log_extra) + AbsL(l)) +
      (debye ? 0x1p-60L * AbsL(log_j) + 1e-16L : 0);
  const long double prefactor = ExpLong(l);
  *value = sign * prefactor * sum;
  if (size != nullptr) *size = prefactor * amplitude;
  // The Bessel values: a few ulp of the amplitude each, and the recurrence's roundings.
  const double bessel_err =
      static_cast<double>(magnitude / amplitude) * (16 + 2 * n_end) * MACH_EPS;
  *err = bessel_err + static_cast<double>(pref_err) + 4 * MACH_EPS;
  return true;
}

}  // namespace sf
