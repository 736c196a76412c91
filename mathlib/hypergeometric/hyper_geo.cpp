// Confluent hypergeometric function 1F1(a; b; x) (Kummer's function M(a, b, x)).
//
// Accuracy, measured against mpmath (ulp of the true value, or near the zeros in x of the
// scale max(|1F1|, |x d1F1/dx|)), with no report on these ranges:
//   a, b in [-10, 10] (b off the non-positive integers), x in [-300, 300]: 6.4 ulp, b, a or
//     b - a near a pole of Gamma included; |x| up to 1e5: 4.2 ulp;
//   a in (0, 10], b in [2^-30, 10], 0 <= x <= 300: 131 ulp (the double-precision series);
//   a, b in (0, 300] with x >= 0, and with x < 0 where b >= a: 11.3 ulp;
//   a, b in [10, 100], x in [-100, 100]: 1.06 ulp of the scale. In the oscillating region (a
//     above b for x < 0, a below 0 for x > 0) the series cancels by up to 2^135 there and is
//     summed in 256 bits: 0.5 ulp; with parameters and argument up to 300, in 512 bits, a few
//     points reported;
//   |x| <= 2^-9 (a, b in [-10, 10]): 0.57 ulp.
//   a, b, x of magnitude log-uniform on [1e-3, 1e6], both signs (normal values): 99.2 % within
//     450 units of the scale, the rest reported (partial loss within 1e-8, or total loss).
// Elsewhere the extended-precision paths carry an error bound: no report while it is within
// 300 ulp of the scale (8 ulp for the recurrence in the series' first parameter), the
// partial-loss report up to 1e-8, beyond that (or where no method settles) the total-loss
// report and NAN_VALUE. A true value beyond the double range gives the overflow report and
// +-NUM_MAX.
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
// The most terms of the sum in 256 bits: about 50 ns each (that in 512 bits, about 150 ns a
// term, is kept to 2500 terms).
constexpr int MAX_WIDE_TERMS = 4000;
// The most terms of the series for large parameters or argument (HyperGeoSeriesFar): 0.3 ms.
constexpr int MAX_FAR_TERMS = 20000;

// The long double sum is kept when its error bound is within this many ulp of the scale.
constexpr double EXTENDED_ENOUGH = 8 * MACH_EPS;
// Above this bound (in units of the scale) a result carries the partial-loss report.
constexpr double REPORT_FROM = 300 * MACH_EPS;
// The same for the values of the recurrence in the series' first parameter (the oscillating
// region, HyperGeoBesselRecurrence): with bounds of up to 150 ulp it measured errors of up to
// 115, so its values stand without a report only where the bound is within 8 ulp.
constexpr double RECURRENCE_REPORT_FROM = EXTENDED_ENOUGH;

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

// The last step: the reports for a value with the error bound err (relative to the scale), a
// value of the recurrence where by_recurrence is set.
double Finish(long double value, double err, bool by_recurrence = false) {
  if (IsNan(static_cast<double>(value)) || !(err <= 1e-8)) {
    MathError("hyperg", TLOSS);
    return NAN_VALUE;
  }
  if (value > NUM_MAX || value < -NUM_MAX) {
    MathError("hyperg", OVERFLOW);
    return value > 0 ? NUM_MAX : -NUM_MAX;
  }
  if (err > (by_recurrence ? RECURRENCE_REPORT_FROM : REPORT_FROM)) MathError("hyperg", PLOSS);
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
// taken in place of *value where its bound is smaller (returns whether it was).
bool Recurrence(double a, double b, double x, long double* value, double* err) {
  long double v;
  double e;
  if (!Clean([&] {
        if (x > 0) return HyperGeoBesselRecurrence(dd::DoubleDouble{a, 0}, b, x, 0, 0, &v, &e);
        return HyperGeoBesselRecurrence(dd::TwoSum(b, -a), b, -x, x, x, &v, &e);
      })) {
    return false;
  }
  if (!(e < *err)) return false;
  *value = v;
  *err = e;
  return true;
}

// For |x| <= 2^-9 where the terms fall by a factor of 2^-6 or more from the first on: every
// ratio |(a+n) x / ((b+n) (n+1))| is at most max(|a|, 1) |x| / d, d the distance of b from the
// non-positive integers. 1 plus the sum T of the terms in double: |T| <= 2^-5.9, its roundings
// (two in the first term, which outweighs the rest by 2^6) below 2^-57.7, so the result is
// within 0.55 ulp. Returns false (value unset) elsewhere.
bool SmallArgument(double a, double b, double x, double* value) {
  if (!(Abs(x) <= 0x1p-9)) return false;
  const double below = b - Floor(b), above = Ceil(b) - b;
  const double d = b > 0 ? b : (below < above ? below : above);
  // (|a| up to 2^60, so that a ratio x / ((b + n) (n + 1)) in the subnormals makes a term below
  // 2^-900)
  if (!(Abs(a) <= 0x1p60 && (Abs(a) > 1 ? Abs(a) : 1) * Abs(x) <= 0x1p-6 * d)) return false;
  double t = 1, sum = 0;
  for (int n = 0; n < 64; ++n) {
    // x / ((b + n) (n + 1)) first: at most 2^-6, a normal double wherever the term counts
    // (a x alone may fall into the subnormals with b)
    t = t * ((a + n) * (x / ((b + n) * (n + 1))));
    sum = sum + t;
    if (!(Abs(t) > 0x1p-60)) break;  // the rest below 2^-66
  }
  *value = 1 + sum;
  return true;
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
//   - elsewhere, |x| <= 2^-9 with terms that fall by 2^-6 or more from the first on: the series
//     in double (SmallArgument). Otherwise, for x < 0 Kummer's transformation
//     M(a, b, x) = e^x M(b-a, b, -x) (b - a held exactly as a double-double), so that past its
//     first |b - a| terms the series does not alternate; a polynomial (a a non-positive
//     integer) is summed as it stands. For |x| >= 40 the leading term of the asymptotic
//     expansion, where it reaches 2^-60; otherwise the power series in long double, and again
//     in double-double where that cancels beyond 8 ulp of the scale, or in 256 or 512 bits
//     where it cancels beyond what double-double resolves (HyperGeoSeriesWide).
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
// scale (8 ulp for the recurrence); total loss (NAN_VALUE) where it exceeds 1e-8 or no method
// settles.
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
  double small;
  if (SmallArgument(a, b, x, &small)) return small;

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
  // A b - a next to a non-positive integer -k, closer than its rounding to a long double can
  // resolve (b tiny against a): the factor c + k of the extended sum is then mostly rounding
  // error, which its error bound does not see; only the pairs carry c + k exactly. The long
  // double sums for large parameters or argument below count it: that factor's relative error
  // rho = rounding / |c + k| in every term past it, rho times their magnitude at most.
  bool needs_pairs = false;
  long double rho = 0;
  if (kummer && c.hi <= 0.5) {
    const long double rounding = AbsLong((static_cast<long double>(c.hi) + c.lo - c.hi) - c.lo);
    const dd::DoubleDouble near = dd::TwoSum(c.hi - Round(c.hi), c.lo);
    const long double distance = AbsLong(static_cast<long double>(near.hi) + near.lo);
    needs_pairs = rounding > 0x1p-60L * distance;
    if (needs_pairs) rho = distance > 0 ? rounding / distance : INF_VALUE;
  }
  auto rounding_err = [rho](const HyperGeoSum& sum, long double scale) {
    return rho > 0 ? static_cast<double>(rho * sum.magnitude / scale) : 0.0;
  };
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
          err = SeriesError(scaled, scale_of(scaled), y, 0x1p-64L) + 4 * MACH_EPS +
                rounding_err(scaled, scale_of(scaled));
          if (err < far_err) {
            far_err = err;
            far_value = ExpTimesPowerOfTwo(x, shift) * scaled.value;
          }
        }
      }
      Direct(a, b, x, &far_value, &far_err);
      const bool by_recurrence =
          !(far_err <= REPORT_FROM) && Recurrence(a, b, x, &far_value, &far_err);
      return Finish(far_value, far_err, by_recurrence);
    }
    if (!Clean([&] {
          s = HyperGeoSeriesFar(c, b, y, MAX_FAR_TERMS);
          return true;
        })) {
      s.settled = false;
    }
    err = s.settled
              ? SeriesError(s, scale_of(s), kummer ? y : 0, 0x1p-64L) + rounding_err(s, scale_of(s))
              : INF_VALUE;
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
    const bool by_recurrence = !(err <= REPORT_FROM) && Recurrence(a, b, x, &value, &err);
    return Finish(value, err, by_recurrence);
  }
  s = HyperGeoSeriesExtended(c, b, y, MAX_EXTENDED_TERMS);
  err = s.settled ? SeriesError(s, scale_of(s), kummer ? y : 0, 0x1p-64L) : INF_VALUE;
  // Where the long double sum cancels beyond what its double-double form resolves (the same
  // terms, the bound 2^-36 times as large: still above EXTENDED_ENOUGH, or no bound where the
  // cancellation left nothing of the scale), the sum in 256 or 512 bits first, in place of
  // the double-double sum wherever it settles (its terms then pass the sum by more than the
  // double-double sum could resolve); where the double-double sum falls short, after it. Its
  // bound is relative to |M|, at least its relative bound against the scale.
  const bool beyond_pairs = !needs_pairs && !(err * 0x1p-36 <= EXTENDED_ENOUGH);
  long double w_value = 0;
  double w_err = INF_VALUE;
  bool w_settled = false;
  auto wide = [&] {
    long double v;
    double e;
    if (s.terms <= MAX_WIDE_TERMS && HyperGeoSeriesWide(c, b, y, MAX_WIDE_TERMS, &v, &e)) {
      w_settled = true;
      w_value = kummer ? ExpLong(x) * v : v;
      w_err = kummer ? e + 0x1p-61 : e;
    }
  };
  if (beyond_pairs) wide();
  if (w_settled) {
    value = w_value;
    err = w_err;
  } else {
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
    if (!beyond_pairs && !(err <= EXTENDED_ENOUGH)) wide();
    if (w_err < err || (IsFinite(w_err) && IsNan(static_cast<double>(value)))) {
      value = w_value;
      err = w_err;
    }
  }
  // Where the series would carry a report, the expansion with parameters beyond the range of
  // Gamma may do better.
  long double wide_value;
  double wide_err;
  bool by_recurrence = false;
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
    by_recurrence = !(err <= REPORT_FROM) && Recurrence(a, b, x, &value, &err);
  }
  return Finish(value, err, by_recurrence);
}

}  // namespace sf
