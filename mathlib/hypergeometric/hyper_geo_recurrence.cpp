// 1F1(c; b; z) in the oscillating region (c far below 0, z > 0 comparable to b/2 - c), where
// the power series cancels beyond any precision and the expansion in Bessel functions cancels
// too: that expansion where it converges fast, at c - N, and the recurrence in c from there.
#include <cmath>
#include <initializer_list>

#include "foundations/constants.h"
#include "foundations/fp.h"
#include "hypergeometric/hyper_geo_internal.h"

namespace sf {

namespace {

long double AbsL(long double v) {
  return v < 0 ? -v : v;
}

// The most steps of the recurrence: about 10 ns each (three solutions in long double and one in
// double), next to the two expansions' 20 to 100 us.
constexpr int MAX_STEPS = 16000;

// With M_k = M(c0 + k, b, z), c0 = c - N:
//   M_(k+1) = ((2 c_k - b + z) M_k + (b - c_k) M_(k-1)) / c_k,  c_k = c0 + k,
// from M_(-1) and M_0 given by HyperGeoBessel (each with an absolute bound e_i = err_i size_i).
// Where both solutions oscillate (4 kappa z - z^2 > (b-1)^2 for kappa = b/2 - c_k, which holds
// for every k once it holds at c) the recurrence is neutral both ways, and where it is not its
// growth shows: the start bounds are carried by the two solutions P, Q that start from (1, 0)
// and (0, 1), exactly (the recurrence is linear): e_(-1) |P_N| + e_0 |Q_N|. The roundings: the
// same recurrence run in double from the same start (scaled to 1) differs from the long double
// run by its own roundings, 2^11 times those of the long double run; their bound is 16 times
// that difference (at the last two indices), and not less than 2^-60 of the largest value seen
// times the larger growth of P and Q.
bool RecurrenceFrom(dd::DoubleDouble c, double b, double z, double log_extra, double x,
                    long double ratio, long double* value, double* err) {
  const long double cl = static_cast<long double>(c.hi) + c.lo;
  const long double kappa = 0.5L * b - cl;
  if (!(z > 0) || !(c.hi < -10) || !(kappa > 0) || !(Abs(b) < 1e15) || !(z < 1e7)) return false;
  // The region where both solutions oscillate, which the recurrence's stability needs.
  const long double nu = b - 1.0L;
  if (!(4 * kappa * z - static_cast<long double>(z) * z > nu * nu + 1)) return false;
  const long double target = ratio * z > kappa ? ratio * z : kappa;
  const long double steps = std::ceil(target - kappa);
  if (!(steps >= 1 && steps <= MAX_STEPS)) return false;
  const int n = static_cast<int>(steps);
  const dd::DoubleDouble c0 = dd::Add(c, static_cast<double>(-n));
  const dd::DoubleDouble cm = dd::Add(c, static_cast<double>(-n - 1));
  long double m0, mm, s0, sm;
  double e0, em;
  if (!HyperGeoBessel(c0, b, z, log_extra, &m0, &e0, &s0) ||
      !HyperGeoBessel(cm, b, z, log_extra, &mm, &em, &sm)) {
    return false;
  }
  if (!(e0 < 1e-6) || !(em < 1e-6)) return false;
  const long double start = AbsL(m0) > AbsL(mm) ? AbsL(m0) : AbsL(mm);
  if (!(start > 0) || !(start < 1e4900L)) return false;

  // y: the values; p, q: the solutions from (1, 0) and (0, 1), in double times 2^pq_exp (they
  // only measure growth); d: the values in double, scaled by 1/start times 2^d_exp.
  long double y_prev = mm, y = m0;
  double p_prev = 1, p = 0, q_prev = 0, q = 1;
  double d_prev = static_cast<double>(mm / start), d = static_cast<double>(m0 / start);
  int pq_exp = 0, d_exp = 0;
  // One step beyond c as well: z dM/dz = c (M(c + 1) - M(c)) gives the scale.
  long double y_next = 0;
  double d_next = 0;
  const long double z_minus_b = static_cast<long double>(z) - b;
  for (int k = 0; k <= n; ++k) {
    const long double ck = static_cast<long double>(c0.hi) + k + c0.lo;
    // 1/ck from the double reciprocal by one Newton step (2^-104 before rounding)
    const double inv_d = 1.0 / static_cast<double>(ck);
    const long double inv = inv_d * (2 - ck * inv_d);
    const long double u = 2 + z_minus_b * inv, v = b * inv - 1;
    const long double y_new = u * y + v * y_prev;
    const double du = static_cast<double>(u), dv = static_cast<double>(v);
    const double d_new = du * d + dv * d_prev;
    if (k == n) {
      y_next = y_new;
      d_next = d_new;
      break;
    }
    const double p_new = du * p + dv * p_prev;
    const double q_new = du * q + dv * q_prev;
    y_prev = y;
    y = y_new;
    p_prev = p;
    p = p_new;
    q_prev = q;
    q = q_new;
    d_prev = d;
    d = d_new;
    if ((k & 31) == 31) {
      if (!(AbsL(y) < 1e4900L) || !IsFinite(d) || !IsFinite(p + q)) return false;
      int e = 0;
      std::frexp(Abs(p) + Abs(q) + Abs(p_prev) + Abs(q_prev), &e);
      if (e > 600 || e < -600) {
        p = std::ldexp(p, -e);
        q = std::ldexp(q, -e);
        p_prev = std::ldexp(p_prev, -e);
        q_prev = std::ldexp(q_prev, -e);
        pq_exp += e;
      }
      std::frexp(Abs(d) + Abs(d_prev), &e);
      if (e > 600 || e < -600) {
        d = std::ldexp(d, -e);
        d_prev = std::ldexp(d_prev, -e);
        d_exp += e;
      }
    }
  }
  if (!(AbsL(y) < 1e4900L) || !(AbsL(y_next) < 1e4900L) || !IsFinite(d_next) ||
      !IsFinite(p + q + p_prev + q_prev)) {
    return false;
  }
  const long double pq_scale = std::ldexp(1.0L, pq_exp);
  const long double d_scale = std::ldexp(1.0L, d_exp) * start;
  // The value at c is y (k = n - 1 was the last update: c0 + n = c), y_next at c + 1.
  const long double ap = Abs(p) * pq_scale, aq = Abs(q) * pq_scale;
  const long double ap_prev = Abs(p_prev) * pq_scale, aq_prev = Abs(q_prev) * pq_scale;
  const long double growth = (ap > aq ? ap : aq) + (ap_prev > aq_prev ? ap_prev : aq_prev);
  // The expansion's own bounds, measured up to twice too small where w = 2 sqrt(kappa z) is in
  // the thousands, taken 16 times.
  const long double start_err = 16 * (static_cast<long double>(em) * sm * (ap + ap_prev) +
                                      static_cast<long double>(e0) * s0 * (aq + aq_prev));
  const long double diff1 = AbsL(d * d_scale - y);
  const long double diff2 = AbsL(d_next * d_scale - y_next);
  const long double round_err =
      16 * 0x1p-11L * (diff1 > diff2 ? diff1 : diff2) + 0x1p-60L * start * growth * (n + 2);
  const long double abs_err = start_err + round_err;
  // The scale max(|F|, |x F'|): x F' = x F + c (M(c + 1) - M(c)).
  const long double deriv = AbsL(x * y + cl * (y_next - y));
  const long double scale = AbsL(y) > deriv ? AbsL(y) : deriv;
  const long double reliable = scale - (2 * AbsL(cl) + Abs(x) + 2) * abs_err;
  if (!(reliable > 0)) return false;
  *value = y;
  *err = static_cast<double>(abs_err / reliable);
  return true;
}

}  // namespace

// The expansion in Bessel functions converges fast where z is small beside b/2 - c, the more
// so the larger z: the start at b/2 - c = 16 z, and where its bound is still above 8 ulp at
// 64 z and 256 z, within the step limit.
bool HyperGeoBesselRecurrence(dd::DoubleDouble c, double b, double z, double log_extra, double x,
                              long double* value, double* err) {
  bool found = false;
  for (long double ratio : {16.0L, 64.0L, 256.0L}) {
    long double v;
    double e;
    if (RecurrenceFrom(c, b, z, log_extra, x, ratio, &v, &e) && (!found || e < *err)) {
      *value = v;
      *err = e;
      found = true;
      if (e <= 64 * MACH_EPS) break;
    }
    if (4 * ratio * z > MAX_STEPS) break;
  }
  return found;
}

}  // namespace sf
