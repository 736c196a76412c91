// Confluent hypergeometric function 1F1(a; b; x) (Kummer's function M(a, b, x)).
//
// Accuracy, measured against mpmath (ulp of the true value, or near the zeros in x of the
// scale max(|1F1|, |x d1F1/dx|)), with no report on these ranges:
//   a, b in [-10, 10] (b off the non-positive integers), x in [-300, 300]: 6.4 ulp, b, a or
//     b - a near a pole of Gamma included; |x| up to 1e5: 4.2 ulp;
//   a in (0, 10], b in [2^-30, 10], 0 <= x <= 300: 131 ulp (the double-precision series);
//   a, b in (0, 300] with x >= 0, and with x < 0 where b >= a: 11.3 ulp. For x < 0 with
//     a > b and parameters of tens or more, the series after Kummer's transformation cancels
//     beyond double-double: mostly the total-loss report.
//   a, b, x of magnitude log-uniform on [1e-3, 1e6], both signs (normal values): 98.9 % within
//     450 units of the scale, the rest reported (partial loss within 1e-8, or total loss).
// Elsewhere the extended-precision paths carry an error bound: no report while it is within
// 300 ulp of the scale, the partial-loss report up to 1e-8, beyond that (or where no method
// settles) the total-loss report and NAN_VALUE. A true value beyond the double range gives the
// overflow report and +-NUM_MAX.
#include <cmath>

#include "foundations/constants.h"
#include "foundations/double_double.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"
#include "hypergeometric/hyper_geo_internal.h"
#include "hypergeometric/hypergeometric.h"
#include "hypergeometric/hypergeometric_internal.h"

namespace sf {

namespace {

// The most terms of a series: about 15 ns each in long double, 40 ns in double-double.
constexpr int MAX_EXTENDED_TERMS = 10000;
constexpr int MAX_DOUBLE_DOUBLE_TERMS = 4000;
// The most terms of the series for large parameters or argument (HyperGeoSeriesFar): 0.3 ms.
constexpr int MAX_FAR_TERMS = 20000;

// The long double sum is kept when its error bound is within this many ulp of the scale.
constexpr double EXTENDED_ENOUGH = 8 * MACH_EPS;
// Above this bound (in units of the scale) a result carries the partial-loss report.
constexpr double REPORT_FROM = 300 * MACH_EPS;

long double AbsLong(long double v) {
  return v < 0 ? -v : v;
}

bool IsNonPositiveInteger(double v) {
  return v <= 0 && Floor(v) == v;
}

// The power series, and the asymptotic form where the series' estimate is not already as good
// as it gets; the value with the smaller estimate is kept. Used as it stands for a in (0, 10],
// b in [2^-30, 10] and 0 <= x <= 300 away from b = a, where it measures 131 ulp.
double SeriesOrAsymptotic(double a, double b, double x) {
  double series_err = -1;  // stays negative when the series meets its singularity
  double y = HyperGeoPowerSeries(a, b, x, &series_err);
  if (series_err < 0) return NUM_MAX;
  if (series_err >= 1e-15) {
    double asymptotic_err;
    const double asymptotic = HyperGeoAsymptotic(a, b, x, &asymptotic_err);
    if (asymptotic_err < series_err) {
      y = asymptotic;
      series_err = asymptotic_err;
    }
  }
  if (series_err > 1e-12) MathError("hyperg", PLOSS);
  return y;
}

// The last step: the reports for a value with the error bound err (relative to the scale).
double Finish(long double value, double err) {
  if (IsNan(static_cast<double>(value)) || !(err <= 1e-8)) {
    MathError("hyperg", TLOSS);
    return NAN_VALUE;
  }
  if (value > NUM_MAX || value < -NUM_MAX) {
    MathError("hyperg", OVERFLOW);
    return value > 0 ? NUM_MAX : -NUM_MAX;
  }
  if (err > REPORT_FROM) MathError("hyperg", PLOSS);
  return static_cast<double>(value);
}

// Error bound of a series sum relative to the scale max(|M|, |y M'(y)|) (scale_of): three
// roundings of the given unit per term, against the cancellation magnitude / scale. The scale is
// computed from the same sums and carries up to (terms + y) times their error (y: the argument
// after Kummer's transformation, 0 without): where that leaves nothing of it, the bound is
// infinite.
double SeriesError(const HyperGeoSum& s, long double scale, double y, long double unit) {
  const long double error = (3 * s.terms + 4) * unit * s.magnitude;
  const long double reliable = scale - (s.terms + 1 + Abs(y)) * error;
  if (!(reliable > 0)) return INF_VALUE;
  return static_cast<double>(error / reliable);
}

// Runs one of the methods for large parameters: a report that a routine inside it left (an
// argument past that routine's range) discards its result. A report already pending at the call
// cannot be told apart and stays.
template <typename Method>
bool Clean(Method method) {
  if (math_error_text[0] != '\0') return method();
  const bool ok = method();
  if (math_error_text[0] == '\0') return ok;
  math_error_text[0] = '\0';
  return false;
}

// The expansion in Bessel functions for the series' first parameter (a, or b - a after
// Kummer's transformation for x < 0) far below b/2.
bool Bessel(double a, double b, double x, long double* value, double* err) {
  long double v;
  double e;
  if (!Clean([&] {
        if (x > 0) return HyperGeoBessel(dd::DoubleDouble{a, 0}, b, x, 0, &v, &e);
        return HyperGeoBessel(dd::TwoSum(b, -a), b, -x, x, &v, &e);
      })) {
    return false;
  }
  *value = v;
  *err = e;
  return true;
}

// A sum of HyperGeoSeriesFar that cancels, summed again in double-double over the same terms:
// its end was found against a sum that the long double bound puts within a quarter of the truth
// (the terms left out then stay below 2^-64 of it, counted in the bound). Returns false where
// that does not hold or the terms are too many (over MAX_DOUBLE_DOUBLE_TERMS).
bool FarPairs(dd::DoubleDouble c, double b, double y, const HyperGeoSum& s, double s_err,
              HyperGeoSum* pairs) {
  if (!s.settled || !(s_err < 0.25) || s.terms > MAX_DOUBLE_DOUBLE_TERMS) return false;
  *pairs = HyperGeoSeriesDoubleDouble(c, b, y, s.terms);
  return IsFinite(static_cast<double>(pairs->magnitude)) &&
         IsFinite(static_cast<double>(pairs->value));
}

// For x < 0 the series without Kummer's transformation, where its terms fall from the start
// (b far below 0 or far above |a x|): taken in place of *value when its bound is smaller.
void Direct(double a, double b, double x, long double* value, double* err) {
  HyperGeoSum d;
  if (!Clean([&] {
        d = HyperGeoSeriesFar(dd::DoubleDouble{a, 0}, b, x, MAX_FAR_TERMS);
        return true;
      }) ||
      !d.settled) {
    return;
  }
  const long double m = AbsLong(d.moment), v = AbsLong(d.value);
  const double d_err = SeriesError(d, v > m ? v : m, 0, 0x1p-64L);
  if (d_err < *err) {
    *value = d.value;
    *err = d_err;
  }
  // Where the result would still carry a report: the same terms in double-double.
  HyperGeoSum pairs;
  if (!(*err <= REPORT_FROM) && FarPairs(dd::DoubleDouble{a, 0}, b, x, d, d_err, &pairs)) {
    const long double pm = AbsLong(pairs.moment), pv = AbsLong(pairs.value);
    const double p_err = SeriesError(pairs, pv > pm ? pv : pm, 0, 0x1p-100L) + 0x1p-60;
    if (p_err < *err) {
      *value = pairs.value;
      *err = p_err;
    }
  }
}

// The oscillating region: the expansion in Bessel functions far below the series' first
// parameter (a, or b - a after Kummer's transformation for x < 0) and the recurrence from there;
// taken in place of *value where its bound is smaller.
void Recurrence(double a, double b, double x, long double* value, double* err) {
  long double v;
  double e;
  if (!Clean([&] {
        if (x > 0) return HyperGeoBesselRecurrence(dd::DoubleDouble{a, 0}, b, x, 0, 0, &v, &e);
        return HyperGeoBesselRecurrence(dd::TwoSum(b, -a), b, -x, x, x, &v, &e);
      })) {
    return;
  }
  if (e < *err) {
    *value = v;
    *err = e;
  }
}

bool LargeArgumentWide(double a, double b, double x, long double* value, double* err) {
  long double v;
  double e;
  if (!(Abs(x) >= 40) || !Clean([&] { return HyperGeoLargeArgumentWide(a, b, x, &v, &e); })) {
    return false;
  }
  *value = v;
  *err = e;
  return true;
}

}  // namespace

// M(a, b, x) = sum (a)_n x^n / ((b)_n n!).
//   - a in (0, 10], b in [2^-30, 10], 0 <= x <= 300, b not within 0.1 % of a (Kummer's
//     transformation there cancels): the double-precision series, or
//     where it has not converged the asymptotic form (SeriesOrAsymptotic).
//   - elsewhere, for x < 0 Kummer's transformation M(a, b, x) = e^x M(b-a, b, -x) (b - a held
//     exactly as a double-double), so that past its first |b - a| terms the series does not
//     alternate; a polynomial (a a non-positive integer) is summed as it stands. For |x| >= 40
//     the leading term of the asymptotic expansion, where it reaches 2^-60; otherwise the power
//     series in long double, and again in double-double where that cancels beyond 8 ulp of the
//     scale.
//   - where the series as above would end in a report, or lies beyond its term limits (c or b
//     below -10^4, |x| above 8000): the leading term of the large-argument expansion with its
//     prefactor in logarithms (parameters past the range of Gamma); for the series' first
//     parameter far below b/2 the expansion in Bessel functions J_(b-1+n); and the series run
//     only up to the terms that matter, which may end long before the sign changes of c + n and
//     b + n (HyperGeoSeriesFar). The one with the smallest error bound is kept. Where that
//     would still carry a report, in the oscillating region (the series' first parameter far
//     below 0, the argument comparable to it): the Bessel expansion further below and the
//     recurrence in that parameter from there (HyperGeoBesselRecurrence).
// Reports: "hyperg" singularity where b is a non-positive integer that the series reaches
// (NUM_MAX); overflow (+-NUM_MAX); partial loss where the error bound exceeds 300 ulp of the
// scale; total loss (NAN_VALUE) where it exceeds 1e-8 or no method settles.
double HyperGeo(double a, double b, double x) {
  if (IsNan(a) || IsNan(b) || IsNan(x)) return a + b + x;
  if (x == 0 && b != 0) return 1;
  if (a > 0 && a <= 10 && b >= 0x1p-30 && b <= 10 && x >= 0 && x <= 300 &&
      !(0.001 * a > std::fabs(b - a))) {
    return SeriesOrAsymptotic(a, b, x);
  }

  const bool polynomial = IsNonPositiveInteger(a);
  // b a pole that the series reaches before it ends (b = 0 included, at x = 0 as well)
  if (IsNonPositiveInteger(b) && !(polynomial && a > b)) {
    MathError("hyperg", SING);
    return NUM_MAX;
  }
  if (a == 0) return 1;
  if (!IsFinite(a) || !IsFinite(b) || !IsFinite(x)) {
    MathError("hyperg", TLOSS);
    return NAN_VALUE;
  }

  long double value;
  double err;
  HyperGeoSum s;
  if (Abs(x) >= 40 && !polynomial && HyperGeoLargeArgument(a, b, x, &value, &err)) {
    return Finish(value, err);
  }

  // Past the reach of the series: a polynomial of too high a degree, or an argument whose
  // terms peak beyond the term limit. For a >= b > 0 the terms are at least those of e^x.
  if (x > LOG_MAX + 1 && a >= b && b > 0) {
    MathError("hyperg", OVERFLOW);
    return NUM_MAX;
  }
  const bool kummer = x < 0 && !polynomial;
  const dd::DoubleDouble c = kummer ? dd::TwoSum(b, -a) : dd::DoubleDouble{a, 0};
  // ... or parameters whose signs alternate past it.
  const double y = kummer ? -x : x;
  // The scale of M(a, b, x) = e^x S(y) in units of e^x: max(|S|, |x S - y S'|) after the
  // transformation, max(|S|, |y S'|) without it.
  auto scale_of = [kummer, y](const HyperGeoSum& sum) {
    const long double d = kummer ? AbsLong(sum.moment - y * sum.value) : AbsLong(sum.moment);
    const long double v = AbsLong(sum.value);
    return v > d ? v : d;
  };
  if (polynomial ? -a > MAX_EXTENDED_TERMS
                 : (Abs(x) > 0.8 * MAX_EXTENDED_TERMS || -c.hi > MAX_EXTENDED_TERMS ||
                    -b > MAX_EXTENDED_TERMS)) {
    if (polynomial) {
      MathError("hyperg", TLOSS);
      return NAN_VALUE;
    }
    // Large parameters or argument: the series summed up to the terms that matter, which may
    // end long before the sign changes of c + n and b + n; e^x stays within the long double
    // range.
    long double far_value = 0;
    double far_err = INF_VALUE;
    if (LargeArgumentWide(a, b, x, &far_value, &far_err) && far_err <= EXTENDED_ENOUGH) {
      return Finish(far_value, far_err);
    }
    long double bessel_value;
    if (Bessel(a, b, x, &bessel_value, &err) && err < far_err) {
      far_value = bessel_value;
      far_err = err;
      if (far_err <= EXTENDED_ENOUGH) return Finish(far_value, far_err);
    }
    if (kummer && x < -10000) {
      // Terms near e^-x pass the long double range: the sums scaled by 2^-shift, so that they
      // stay below 2^8000 (and t_0 = 2^-shift above the least normal long double).
      if (x > -16000) {
        const int shift = static_cast<int>(-x / LN_2) - 8000;
        HyperGeoSum scaled;
        if (Clean([&] {
              scaled = HyperGeoSeriesFar(c, b, y, MAX_FAR_TERMS, shift);
              return true;
            }) &&
            scaled.settled) {
          err = SeriesError(scaled, scale_of(scaled), y, 0x1p-64L) + 4 * MACH_EPS;
          if (err < far_err) {
            far_err = err;
            far_value = ExpTimesPowerOfTwo(x, shift) * scaled.value;
          }
        }
      }
      Direct(a, b, x, &far_value, &far_err);
      if (!(far_err <= REPORT_FROM)) Recurrence(a, b, x, &far_value, &far_err);
      return Finish(far_value, far_err);
    }
    if (!Clean([&] {
          s = HyperGeoSeriesFar(c, b, y, MAX_FAR_TERMS);
          return true;
        })) {
      s.settled = false;
    }
    err = s.settled ? SeriesError(s, scale_of(s), kummer ? y : 0, 0x1p-64L) : INF_VALUE;
    const double s_err = err;
    value = kummer ? HyperGeoExp(x) * s.value : s.value;
    if (kummer) err = err + 2 * MACH_EPS;
    if (far_err < err) {
      value = far_value;
      err = far_err;
    }
    if (kummer && !(err <= EXTENDED_ENOUGH)) Direct(a, b, x, &value, &err);
    HyperGeoSum pairs;
    if (!(err <= REPORT_FROM) && FarPairs(c, b, y, s, s_err, &pairs)) {
      double p_err = SeriesError(pairs, scale_of(pairs), kummer ? y : 0, 0x1p-100L) + 0x1p-60;
      if (kummer) p_err = p_err + 2 * MACH_EPS;
      if (p_err < err) {
        value = kummer ? HyperGeoExp(x) * pairs.value : pairs.value;
        err = p_err;
      }
    }
    if (!(err <= REPORT_FROM)) Recurrence(a, b, x, &value, &err);
    return Finish(value, err);
  }
  s = HyperGeoSeriesExtended(c, b, y, MAX_EXTENDED_TERMS);
  err = s.settled ? SeriesError(s, scale_of(s), kummer ? y : 0, 0x1p-64L) : INF_VALUE;
  // A b - a next to a non-positive integer -k, closer than its rounding to a long double can
  // resolve (b tiny against a): the factor c + k of the extended sum is then mostly rounding
  // error, which its error bound does not see; only the pairs carry c + k exactly.
  bool needs_pairs = false;
  if (kummer && c.hi <= 0.5) {
    const long double rounding = AbsLong((static_cast<long double>(c.hi) + c.lo - c.hi) - c.lo);
    const dd::DoubleDouble near = dd::TwoSum(c.hi - Round(c.hi), c.lo);
    needs_pairs = rounding > 0x1p-60L * AbsLong(static_cast<long double>(near.hi) + near.lo);
  }
  if ((needs_pairs || !(err <= EXTENDED_ENOUGH)) && s.terms <= MAX_DOUBLE_DOUBLE_TERMS) {
    const HyperGeoSum d = HyperGeoSeriesDoubleDouble(c, b, y, MAX_DOUBLE_DOUBLE_TERMS);
    const double d_err =
        d.settled ? SeriesError(d, scale_of(d), kummer ? y : 0, 0x1p-100L) : INF_VALUE;
    if (needs_pairs || d_err < err) {
      s = d;
      err = d_err;
    }
  }
  value = kummer ? HyperGeoExp(x) * s.value : s.value;
  if (kummer) err = err + 2 * MACH_EPS;
  // Where the series would carry a report, the expansion with parameters beyond the range of
  // Gamma may do better.
  long double wide_value;
  double wide_err;
  if (!(err <= REPORT_FROM) && !polynomial) {
    if (LargeArgumentWide(a, b, x, &wide_value, &wide_err) && wide_err < err) {
      value = wide_value;
      err = wide_err;
    }
    if (Bessel(a, b, x, &wide_value, &wide_err) && wide_err < err) {
      value = wide_value;
      err = wide_err;
    }
    if (kummer && !(err <= EXTENDED_ENOUGH)) Direct(a, b, x, &value, &err);
    if (!(err <= REPORT_FROM)) Recurrence(a, b, x, &value, &err);
  }
  return Finish(value, err);
}

}  // namespace sf
