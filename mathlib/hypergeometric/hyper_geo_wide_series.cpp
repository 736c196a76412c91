// The power series of 1F1(c; b; y) in long double for parameters of large magnitude whose sign
// changes lie far ahead: c or b below -10^4, or |y| beyond the reach of the ordinary series.
#include <cmath>
#include <initializer_list>

#include "elementary/elementary.h"

#include "foundations/constants.h"
#include "foundations/fp.h"
#include "gamma/gamma.h"
#include "hypergeometric/hyper_geo_internal.h"

namespace sf {

using dd::DoubleDouble;

namespace {

long double AbsL(long double v) {
  return v < 0 ? -v : v;
}

// ln |t_m / t_n| = sum over k = n .. m-1 of ln |(c+k) y / ((b+k) (k+1))|, from log-gamma
// values: good to about 1e-9 absolute for arguments up to 1e7, enough to compare with 2^-66.
double LogTermRatio(double c, double b, double log_y, double n, double m) {
  return (LogGamma(c + m) - LogGamma(c + n)) - (LogGamma(b + m) - LogGamma(b + n)) -
         (LogGamma(m + 1) - LogGamma(n + 1)) + (m - n) * log_y;
}

// The integers m > n where |t_m| may peak: where the term ratio |(c+m) y / ((b+m)(m+1))|
// crosses 1 (a root of m^2 + (b + 1 - s y) m + b - s c y with s = +-1, one sign for each
// region of fixed signs of c + m and b + m), and just past the sign change of b + m, where it is
// largest. Between these points the ratio stays on one side of 1, so the largest term over
// [n, end] is at one of them or at end.
struct Candidates {
  double m[16];
  int count = 0;
  void Add(double v, double n, double end) {
    v = Floor(v);
    for (double w : {v, v + 1, v + 2}) {
      if (w > n && w < end && count < 16) m[count++] = w;
    }
  }
};

// Whether every term after t_n (|t_n| = |sum| e^log_rel) is negligible: the largest of them,
// times their number up to the index `end` past every sign change and every crossing, stays
// below 2^-70 of the sum, and beyond end they fall geometrically below it.
bool PolesNegligible(DoubleDouble cc, double b, double y, int n, double log_rel) {
  // Log-gamma values resolve neither parameters beyond 1e15 nor a c whose leading part is an
  // integer (its fraction below the double's resolution there).
  const double c = cc.hi;
  if (!(Abs(c) < 1e15 && Abs(b) < 1e15) || (cc.lo != 0 && Floor(c) == c)) return false;
  const double log_y = Log(Abs(y));
  double end = n + 2.0;
  if (-b + 2 > end) end = Floor(-b) + 3;
  if (-c + 2 > end) end = Floor(-c) + 3;
  Candidates cand;
  // end also past the points where the ratio falls to 1/2 (s y replaced by 2 s y), and for
  // c < b past 2 |y|, so that beyond end the ratio stays below 1/2.
  for (double s : {2.0, -2.0, 1.0, -1.0}) {
    const double p = b + 1 - s * y;
    const double q = b - s * c * y;
    const double disc = p * p - 4 * q;
    if (!(disc >= 0)) continue;
    const double r = Sqrt(disc);
    for (double root : {(-p - r) / 2, (-p + r) / 2}) {
      if (root + 3 > end && root < 1e16) end = Floor(root) + 3;
    }
  }
  if (c < b && 2 * Abs(y) + 2 > end) end = Floor(2 * Abs(y)) + 3;
  if (!(end < 1e16)) return false;
  for (double s : {1.0, -1.0}) {
    const double p = b + 1 - s * y;
    const double q = b - s * c * y;
    const double disc = p * p - 4 * q;
    if (!(disc >= 0)) continue;
    const double r = Sqrt(disc);
    cand.Add((-p - r) / 2, n, end);
    cand.Add((-p + r) / 2, n, end);
  }
  if (-b > n) cand.Add(-b, n, end);
  cand.m[cand.count++] = end;
  const double log_count = Log(end - n);
  constexpr double LOG_TAIL = -48.5;  // about ln 2^-70
  // A c that is a non-positive integer ends the series at -c: no terms past it.
  const bool ends = c <= 0 && Floor(c) == c;
  for (int i = 0; i < cand.count; ++i) {
    if (ends && cand.m[i] > -c) continue;
    if (LogTermRatio(c, b, log_y, n, cand.m[i]) + log_rel + log_count > LOG_TAIL) return false;
  }
  if (ends) return true;
  // Past end the ratio is below 1 and falls (or stays below y / (m + 1) < 1).
  const double r_end = Abs((c + end) * y / ((b + end) * (end + 1)));
  const double bound = (c >= b ? r_end : Abs(y) / (end + 1));
  if (!(bound < 0.5)) return false;
  return LogTermRatio(c, b, log_y, n, end) + log_rel < LOG_TAIL;
}

}  // namespace

HyperGeoSum HyperGeoSeriesFar(DoubleDouble c, double b, double y, int max_terms, int shift) {
  long double cn = static_cast<long double>(c.hi) + c.lo;  // c + n - 1
  long double bn = b;                                      // b + n - 1
  long double t = std::ldexp(1.0L, -shift);                // exact
  long double r = cn * y / bn;
  HyperGeoSum s{t, 0, t, 0, false};
  // A sign change beyond the term limit that PolesNegligible cannot pass: no sum settles.
  const bool far_poles = -c.hi > max_terms || -b > max_terms;
  if (far_poles && (!(Abs(c.hi) < 1e15 && Abs(b) < 1e15) || (c.lo != 0 && Floor(c.hi) == c.hi))) {
    return s;
  }
  int next_check = 0;
  for (int n = 1; n <= max_terms; ++n) {
    if (cn == 0) {
      s.settled = true;
      return s;
    }
    t = t * r;
    s.value += t;
    s.moment += n * t;
    s.magnitude += AbsL(t);
    s.terms = n;
    cn += 1;
    bn += 1;
    r = cn * y / (bn * (n + 1));
    const long double at = AbsL(t), av = AbsL(s.value);
    if (n > -c.hi && n > -b) {
      // past every sign change: the ratio bounds the rest as in the ordinary series
      long double q = c.hi >= b ? AbsL(r) : AbsL(y) / (n + 1);
      // Where |y| passes the term limit, y / (n + 1) never falls below 1: every later ratio is
      // also at most |y| / (b + n) max(1, (c + n) / (n + 1)) (the first factor falls, the
      // second moves towards 1), with room for the roundings of c + n and b + n.
      if (c.hi < b && AbsL(y) >= max_terms + 1) {
        const long double f = cn > n + 1 ? cn / (n + 1) : 1;
        const long double alt = AbsL(y) / bn * f * (1 + 0x1p-50L);
        if (alt < q) q = alt;
      }
      if (q < 1 && at * q <= 0x1p-66L * av * (1 - q)) {
        s.settled = true;
        return s;
      }
    } else if (n >= next_check && AbsL(r) < 1 && at <= 0x1p-66L * av && at > 0) {
      // ln(|t_n| / |sum|), at least -690 (a larger term only makes the test stricter)
      const long double rel = at / av;
      const double log_rel = rel > 1e-300L ? Log(static_cast<double>(rel)) : -690.0;
      if (PolesNegligible(c, b, y, n, log_rel)) {
        s.settled = true;
        return s;
      }
      next_check = n + 64 + n / 4;  // each check costs some 20 log-gamma values
    }
    if (!(s.magnitude <= 1e4900L)) break;  // no finite sum
  }
  return s;
}

}  // namespace sf
