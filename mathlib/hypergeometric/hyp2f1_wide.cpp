// 2F1(a, b; c; x) for |x| < 1 with large parameters, where the terms of every power series of
// the function grow far beyond its value before they decay (up to 2^240 times it for a, b, c in
// [-100, 100]): the series summed in double-double or in a binary floating-point format of 192,
// 256 or 320 bits, the narrowest that holds the cancellation a narrower sum (or the survey of
// the terms) measured, in the form (among the series in x, Euler's transformation and Pfaff's
// two transformations) of fewest terms among those whose largest term is nearly the smallest.
#include <cstdint>

#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/double_double.h"
#include "foundations/fp.h"
#include "hypergeometric/hyp2f1_internal.h"

namespace sf {

namespace {

using dd::DoubleDouble;

// ---- A binary floating-point number of LIMBS 64-bit words ------------------------------------
// value = (-1)^negative * 0.m[0] m[1] ... * 2^exponent, with the top bit of m[0] set unless the
// value is zero (every word zero). Products and sums truncate to the format (relative error
// below 2^(2 - 64 LIMBS) each).

template <int LIMBS>
struct Wide {
  uint64_t m[LIMBS];
  int64_t exponent;
  bool negative;
};

using u128 = unsigned __int128;

template <int LIMBS>
bool IsZero(const Wide<LIMBS>& v) {
  return v.m[0] == 0;
}

template <int LIMBS>
Wide<LIMBS> WideZero() {
  Wide<LIMBS> v{};
  return v;
}

// A double, exactly.
template <int LIMBS>
Wide<LIMBS> FromDouble(double x) {
  Wide<LIMBS> v = WideZero<LIMBS>();
  if (x == 0) return v;
  int e = 0;
  const double f = Frexp(Abs(x), &e);  // f in [1/2, 1)
  v.m[0] = static_cast<uint64_t>(Ldexp(f, 64));
  v.exponent = e;
  v.negative = x < 0;
  return v;
}

// The nearest double to the top 64 bits, as a fraction in [1/2, 1) (or 0) and a power of two.
template <int LIMBS>
double Fraction(const Wide<LIMBS>& v, int64_t* exponent) {
  *exponent = v.exponent;
  if (IsZero(v)) return 0;
  const double f = Ldexp(static_cast<double>(v.m[0]), -64);
  return v.negative ? -f : f;
}

// The nearest double (for parameters of moderate size: no overflow).
template <int LIMBS>
double ToDouble(const Wide<LIMBS>& v) {
  int64_t e = 0;
  const double f = Fraction(v, &e);
  return Ldexp(f, static_cast<int>(e));
}

// The product, truncated; words of b that are zero are skipped (the factors a + k, c + k, k + 1
// and x hold one or two words).
template <int LIMBS>
inline __attribute__((always_inline)) Wide<LIMBS> Mul(const Wide<LIMBS>& a, const Wide<LIMBS>& b) {
  if (IsZero(a) || IsZero(b)) return WideZero<LIMBS>();
  uint64_t full[2 * LIMBS] = {};
  // a's trailing zero words contribute nothing either.
  int last = LIMBS - 1;
  while (last > 0 && a.m[last] == 0) --last;
  for (int j = LIMBS - 1; j >= 0; --j) {
    if (b.m[j] == 0) continue;
    uint64_t carry = 0;
    for (int i = last; i >= 0; --i) {
      const u128 t = static_cast<u128>(a.m[i]) * b.m[j] + full[i + j + 1] + carry;
      full[i + j + 1] = static_cast<uint64_t>(t);
      carry = static_cast<uint64_t>(t >> 64);
    }
    full[j] += carry;
  }
  Wide<LIMBS> r;
  r.negative = a.negative != b.negative;
  r.exponent = a.exponent + b.exponent;
  // The product of two fractions in [1/2, 1) lies in [1/4, 1): at most one leading zero bit,
  // shifted out without a branch (which half the products would mispredict).
  const uint64_t zero_bit = (full[0] >> 63) ^ 1;
  const uint64_t carry_mask = 0 - zero_bit;
  for (int i = 0; i < LIMBS; ++i)
    r.m[i] = (full[i] << zero_bit) | ((full[i + 1] >> 63) & carry_mask);
  r.exponent -= static_cast<int64_t>(zero_bit);
  return r;
}

// |a| >= |b|.
template <int LIMBS>
inline __attribute__((always_inline)) bool LargerMagnitude(const Wide<LIMBS>& a,
                                                           const Wide<LIMBS>& b) {
  if (IsZero(b)) return true;
  if (IsZero(a)) return false;
  if (a.exponent != b.exponent) return a.exponent > b.exponent;
  for (int i = 0; i < LIMBS; ++i)
    if (a.m[i] != b.m[i]) return a.m[i] > b.m[i];
  return true;
}

// The sum, with one guard word below the format.
template <int LIMBS>
inline __attribute__((always_inline)) Wide<LIMBS> Add(const Wide<LIMBS>& x, const Wide<LIMBS>& y) {
  if (IsZero(y)) return x;
  if (IsZero(x)) return y;
  const bool swap = !LargerMagnitude(x, y);
  const Wide<LIMBS>& a = swap ? y : x;
  const Wide<LIMBS>& b = swap ? x : y;
  const int64_t shift = a.exponent - b.exponent;
  if (shift >= 64 * LIMBS + 64) return a;
  // b's words shifted right by `shift` bits into LIMBS + 1 words.
  uint64_t s[LIMBS + 1] = {};
  const int words = static_cast<int>(shift / 64);
  const int bits = static_cast<int>(shift % 64);
  for (int i = 0; i < LIMBS + 1; ++i) {
    const int src = i - words;
    uint64_t w = 0;
    if (src >= 0 && src < LIMBS) w = b.m[src] >> bits;
    if (bits > 0 && src - 1 >= 0 && src - 1 < LIMBS) w |= b.m[src - 1] << (64 - bits);
    s[i] = w;
  }
  uint64_t r[LIMBS + 2] = {};  // r[0] takes a carry
  if (a.negative == b.negative) {
    uint64_t carry = 0;
    for (int i = LIMBS; i >= 0; --i) {
      const uint64_t av = i < LIMBS ? a.m[i] : 0;
      const u128 t = static_cast<u128>(av) + s[i] + carry;
      r[i + 1] = static_cast<uint64_t>(t);
      carry = static_cast<uint64_t>(t >> 64);
    }
    r[0] = carry;
  } else {
    uint64_t borrow = 0;
    for (int i = LIMBS; i >= 0; --i) {
      const uint64_t av = i < LIMBS ? a.m[i] : 0;
      const u128 t = static_cast<u128>(av) - s[i] - borrow;
      r[i + 1] = static_cast<uint64_t>(t);
      borrow = (t >> 64) != 0 ? 1 : 0;
    }
  }
  Wide<LIMBS> out;
  out.negative = a.negative;
  out.exponent = a.exponent + 64;
  // Normalise the LIMBS + 2 words, then keep the top LIMBS.
  int lead = 0;
  while (lead < LIMBS + 2 && r[lead] == 0) ++lead;
  if (lead == LIMBS + 2) return WideZero<LIMBS>();
  const int z = __builtin_clzll(r[lead]);
  out.exponent -= 64 * lead + z;
  for (int i = 0; i < LIMBS; ++i) {
    const int p = lead + i;
    uint64_t w = p < LIMBS + 2 ? r[p] << z : 0;
    if (z > 0 && p + 1 < LIMBS + 2) w |= r[p + 1] >> (64 - z);
    out.m[i] = w;
  }
  return out;
}

template <int LIMBS>
Wide<LIMBS> AddDouble(const Wide<LIMBS>& x, double y) {
  return Add(x, FromDouble<LIMBS>(y));
}

// Parameters a + k as fixed-point integers of 2^-105 (exact while |a + k| < 2^21 and a has no
// bits below 2^-105): a step of k costs an integer addition, not a wide sum.
constexpr int FIXED_SCALE = 105;
using i128 = __int128;

template <int LIMBS>
bool ToFixed(const Wide<LIMBS>& w, i128* out) {
  *out = 0;
  if (IsZero(w)) return true;
  for (int i = 2; i < LIMBS; ++i)
    if (w.m[i] != 0) return false;
  // value 2^105 = M 2^shift with M the top two words.
  const int64_t shift = w.exponent + FIXED_SCALE - 128;
  if (shift > -3 || shift < -127) return false;
  const u128 m = (static_cast<u128>(w.m[0]) << 64) | w.m[1];
  const int r = static_cast<int>(-shift);
  if ((m & ((static_cast<u128>(1) << r) - 1)) != 0) return false;
  const i128 v = static_cast<i128>(m >> r);
  *out = w.negative ? -v : v;
  return true;
}

template <int LIMBS>
inline __attribute__((always_inline)) Wide<LIMBS> FromFixed(i128 v) {
  Wide<LIMBS> w = WideZero<LIMBS>();
  if (v == 0) return w;
  w.negative = v < 0;
  u128 m = v < 0 ? static_cast<u128>(-v) : static_cast<u128>(v);
  const uint64_t top = static_cast<uint64_t>(m >> 64);
  const int lz = top != 0 ? __builtin_clzll(top) : 64 + __builtin_clzll(static_cast<uint64_t>(m));
  m <<= lz;
  w.m[0] = static_cast<uint64_t>(m >> 64);
  w.m[1] = static_cast<uint64_t>(m);
  w.exponent = 128 - lz - FIXED_SCALE;
  return w;
}

// v + 1, through the fixed-point form where it holds.
template <int LIMBS>
Wide<LIMBS> Increment(const Wide<LIMBS>& v, bool fixed, i128* f) {
  if (!fixed) return AddDouble(v, 1.0);
  *f += static_cast<i128>(1) << FIXED_SCALE;
  return FromFixed<LIMBS>(*f);
}

// ---- The series ---------------------------------------------------------------------------

// The most terms of one sum: about 0.15 us each in 320 bits (the slowest call, 4000 terms that
// do not settle and the connection formula after them, takes about 0.6 ms).
constexpr int MAX_TERMS = 4000;

// The terms of 2F1(a, b; c; z) in double precision: log2 of the largest, the number of terms
// until the sum settles (every later term ratio below 1 and the term 2^-120 below the largest, or
// a factor a + k, b + k zero), and the sum in units of the largest term (*sum_rel, held to about
// 2^-40 with the terms' rounding: it tells the cancellation the sum undergoes where that is
// small). Returns false when settling takes more than MAX_TERMS terms.
bool Survey(double a, double b, double c, double z, double* log2_largest, int* terms,
            double* sum_rel) {
  // The term as t 2^te, the largest |term| and the sum in units of 2^se: each scale moves only
  // where its numbers leave the doubles' middle range (powers of two, exact), so that most terms
  // cost no rescaling.
  double t = 1;
  int64_t te = 0;
  double largest = 1;
  double sum = 1;
  int64_t se = 0;
  const double az = Abs(z);
  auto finish = [&](int count) {
    *terms = count;
    *log2_largest = Log(largest) * LOG2_E + static_cast<double>(se);
    *sum_rel = sum / largest;
    return true;
  };
  for (int k = 0; k < MAX_TERMS; ++k) {
    const double kd = k;
    const double num = (a + kd) * (b + kd);
    if (num == 0) return finish(k + 1);
    t = t * (num * z / ((c + kd) * (kd + 1)));
    const double at = Abs(t);
    if ((at > 0x1p500 || at < 0x1p-500) && at != 0 && IsFinite(at)) {
      int shift = 0;
      Frexp(at, &shift);
      t = Ldexp(t, -shift);
      te += shift;
    }
    // The term in units of 2^se; where it lies far above them, the sum's units move to it.
    double ts = t;
    if (te != se) {
      if (te - se > 500) {
        const int down = static_cast<int>(se - te > -2000 ? se - te : -2000);
        largest = Ldexp(largest, down);
        sum = Ldexp(sum, down);
        se = te;
      } else {
        ts = te - se > -1100 ? Ldexp(t, static_cast<int>(te - se)) : 0;
      }
    }
    const double ats = Abs(ts);
    if (ats > largest) largest = ats;
    sum += ts;
    if (c + kd + 1 > 0 && az * (Abs(a) + kd + 1) * (Abs(b) + kd + 1) < (c + kd + 1) * (kd + 2) &&
        ats < 0x1p-120 * largest)
      return finish(k + 2);
  }
  return false;
}

struct WideSum {
  double fraction;  // the sum as fraction 2^exponent
  int64_t exponent;
  double err;    // relative error estimate
  bool settled;  // false when the sum did not settle within MAX_TERMS terms
  int terms;     // the terms summed
  // log2 of the largest term over the sum where the sum measured it (within its format), else -1.
  double cancellation;
};

// sum_k (a)_k (b)_k z^k / ((c)_k k!) with the parameters as wide numbers (exact sums and
// differences of doubles) and z a double-double pair, as P/D with D = prod (c+j)(j+1) and
// P_(k+1) = P_k (c+k)(k+1) + N_(k+1), N = prod (a+j)(b+j) z: no division until the end. The sum
// stops once every later term ratio is below f < 1 (the bound
// |z| (|a|+k) (|b|+k) / ((c+k) (k+1)) with c + k > 0) and the tail f/(1-f) |t_k| is below 2^-64
// of the sum, or at a zero factor. err: 2^(10 - 64 L) (terms + 4) times the largest term over the
// sum, plus 2^-62; 1 when it does not settle within MAX_TERMS terms (settled false) or when the
// largest term passes the sum by more than the format holds.
template <int L>
WideSum Sum(Wide<L> a, Wide<L> b, Wide<L> c, DoubleDouble z) {
  const double a_abs = Abs(ToDouble(a));
  const double b_abs = Abs(ToDouble(b));
  const double c_approx = ToDouble(c);
  const double az = Abs(z.hi);
  Wide<L> zw = Add(FromDouble<L>(z.hi), FromDouble<L>(z.lo));
  Wide<L> n = FromDouble<L>(1);
  Wide<L> d = FromDouble<L>(1);
  Wide<L> p = FromDouble<L>(1);
  // The largest |term| as largest_f 2^largest_e, largest_f in [1/2, 1).
  double largest_f = 0.5;
  int64_t largest_e = 1;
  WideSum out{0, 0, 1, true, 0, -1};
  // The estimate from the largest term against the sum's fraction fs 2^es.
  auto estimate = [&](double fs, int64_t es, double terms) {
    int shift = 0;
    const double ratio = Frexp(largest_f / Abs(fs), &shift);
    const int64_t growth = largest_e - es + shift;
    if (growth > 64 * L - 30) return 1.0;
    out.cancellation = static_cast<double>(growth);
    return Ldexp(terms * ratio, static_cast<int>(growth) - (64 * L - 10)) + 0x1p-62;
  };
  i128 fa, fb, fc;
  const bool a_fixed = ToFixed(a, &fa), b_fixed = ToFixed(b, &fb), c_fixed = ToFixed(c, &fc);
  for (int k = 0; k < MAX_TERMS; ++k) {
    const double kd = k;
    const Wide<L> factor_n = Mul(Mul(a, b), zw);
    const Wide<L> factor_d = Mul(c, FromDouble<L>(kd + 1));
    n = Mul(n, factor_n);
    d = Mul(d, factor_d);
    p = Add(Mul(p, factor_d), n);
    a = Increment(a, a_fixed, &fa);
    b = Increment(b, b_fixed, &fb);
    c = Increment(c, c_fixed, &fc);
    int64_t en, ed, ep;
    const double fn = Fraction(n, &en);
    const double fd = Fraction(d, &ed);
    const double fp = Fraction(p, &ep);
    if (fp == 0) return out;  // a sum of exactly zero: no relative estimate
    // The sum as fs 2^es.
    int shift = 0;
    const double fs = Frexp(fp / fd, &shift);
    const int64_t es = ep - ed + shift;
    out.fraction = fs;
    out.exponent = es;
    out.terms = k + 1;
    if (fn == 0) {  // a factor a + k or b + k is zero: the series ends
      out.err = estimate(fs, es, kd + 4);
      return out;
    }
    // The term as ft 2^et.
    const double ft = Frexp(Abs(fn / fd), &shift);
    const int64_t et = en - ed + shift;
    if (et > largest_e || (et == largest_e && ft > largest_f)) {
      largest_f = ft;
      largest_e = et;
    }
    const double ck1 = c_approx + kd + 1;
    if (ck1 > 0 && et < es - 60) {
      const double num_f = az * (a_abs + kd + 1) * (b_abs + kd + 1);
      const double den_f = ck1 * (kd + 2);
      // f = num_f / den_f below 1 and the tail f/(1-f) |t| below 2^-64 |sum|.
      if (num_f < den_f &&
          Ldexp(ft * num_f, static_cast<int>(et - es)) < 0x1p-64 * Abs(fs) * (den_f - num_f)) {
        out.err = estimate(fs, es, kd + 4);
        return out;
      }
    }
  }
  out.err = 1;
  out.settled = false;
  return out;
}

// v^p for v = hi + lo > 0 and p a pair, as fraction 2^exponent (the power may lie beyond the
// doubles while the value does not): p is halved until each piece of hi^p stays in range, the
// low parts as the factor e^(p lo/hi + p_lo log hi).
double PowerParts(DoubleDouble v, DoubleDouble p, int64_t* exponent) {
  const double log_v = Log(v.hi);
  double piece = p.hi;
  int halvings = 0;
  while (Abs(piece * log_v) > 600) {
    // Past 2^8 pieces (|p log v| above 153600) the value is out of reach: a NaN, the total loss.
    if (++halvings > 8) return NAN_VALUE;
    piece = piece * 0.5;
  }
  double fraction = 1;
  int64_t e = 0;
  const double base = Pow(v.hi, piece);
  for (int i = 0; i < (1 << halvings); ++i) {
    int shift = 0;
    fraction = Frexp(fraction * base, &shift);
    e += shift;
  }
  const double t = p.hi * (v.lo / v.hi) + p.lo * log_v;
  fraction = fraction * (Abs(t) > 0x1p-30 ? Exp(t) : 1 + t);
  int shift = 0;
  fraction = Frexp(fraction, &shift);
  *exponent = e + shift;
  return fraction;
}

template <int L>
Wide<L> Difference(double c, double a) {
  return Add(FromDouble<L>(c), FromDouble<L>(-a));
}

// The series of form 0 (in x), 1 (Euler's), 2 or 3 (Pfaff's, with (1-x)^-a or (1-x)^-b) in L
// words, without its power of 1 - x.
template <int L>
WideSum SumForm(int form, double a, double b, double c, double x) {
  if (form <= 1) {
    const DoubleDouble z{x, 0};
    if (form == 0) return Sum(FromDouble<L>(a), FromDouble<L>(b), FromDouble<L>(c), z);
    return Sum(Difference<L>(c, a), Difference<L>(c, b), FromDouble<L>(c), z);
  }
  const DoubleDouble w = dd::Div(DoubleDouble{x, 0}, dd::TwoSum(x, -1));
  if (form == 2) return Sum(FromDouble<L>(a), Difference<L>(c, b), FromDouble<L>(c), w);
  return Sum(Difference<L>(c, a), FromDouble<L>(b), FromDouble<L>(c), w);
}

// SumForm in double-double (Hyp2F1SeriesDD), its estimate as the wide sums'.
WideSum SumFormPair(int form, double a, double b, double c, double x) {
  const DoubleDouble pa{a, 0}, pb{b, 0}, pc{c, 0};
  double err = 1;
  DoubleDouble y{0, 0};
  if (form <= 1) {
    const DoubleDouble z{x, 0};
    y = form == 0 ? Hyp2F1SeriesDD(pa, pb, pc, z, &err)
                  : Hyp2F1SeriesDD(dd::TwoSum(c, -a), dd::TwoSum(c, -b), pc, z, &err);
  } else {
    const DoubleDouble w = dd::Div(DoubleDouble{x, 0}, dd::TwoSum(x, -1));
    y = form == 2 ? Hyp2F1SeriesDD(pa, dd::TwoSum(c, -b), pc, w, &err)
                  : Hyp2F1SeriesDD(dd::TwoSum(c, -a), pb, pc, w, &err);
  }
  WideSum out{0, 0, 1, true, 0, -1};
  const double v = dd::ToDouble(y);
  if (!IsFinite(v) || v == 0) return out;
  int shift = 0;
  out.fraction = Frexp(v, &shift);
  out.exponent = shift;
  out.err = err;
  // (The estimate is 2^-104 (terms + 5) times the cancellation: log2 err + 104 bounds it.)
  if (err < 1) out.cancellation = Log(err) * LOG2_E + 104;
  return out;
}

// The most terms of a 192-bit sum that is summed again in 256 or 320 bits (so that no call sums
// more than about 1.5 MAX_TERMS terms in all).
constexpr int RETRY_TERMS = 2000;

// The estimate under which a sum stands.
constexpr double WIDE_ENOUGH = 1e-16;

// The format of L words holds a sum whose cancellation (log2 of its largest term over the sum)
// is below 64 L - 64 - log2(terms + 4): its estimate, 2^(10 - 64 L) (terms + 4) times the
// cancellation, is then below WIDE_ENOUGH.
bool Holds(int limbs, double cancellation, int terms) {
  return cancellation + Log(terms + 4.0) * LOG2_E < 64.0 * limbs - 64;
}

}  // namespace

// Of the forms whose largest term (after its power of 1 - x) is nearly the least, the one of
// fewest terms, summed in the narrowest format that holds its cancellation. err: the relative
// error estimate (1 where no form settles within MAX_TERMS terms).
double Hyp2F1Wide(double a, double b, double c, double x, double* err, int pair_form,
                  double pair_err) {
  *err = 1;
  const DoubleDouble s = dd::TwoSum(1, -x);  // 1 - x, exactly
  const double log2_s = Log(s.hi) * LOG2_E;
  const DoubleDouble d = dd::Sub(dd::TwoSum(c, -a), DoubleDouble{b, 0});  // c - a - b
  const double ca = c - a, cb = c - b;
  // The forms: 0 the series in x, 1 Euler's, 2 and 3 Pfaff's with (1-x)^-a and (1-x)^-b.
  int best = -1;
  double best_log2 = 0;
  double sizes[4] = {};
  double log2_powers[4] = {};
  double sums[4] = {};  // the surveyed sums in units of their largest terms
  int counts[4] = {};   // 0 where the form does not settle
  // Below x = -1/2 Pfaff's forms, in w = x/(x-1) of modulus below 1/2, first; the forms in x
  // only where neither settles.
  const int order[4] = {2, 3, 0, 1};
  for (int i = 0; i < 4; ++i) {
    const int form = x < -0.5 ? order[i] : i;
    if (form >= 2 && x >= 0) break;
    if (x < -0.5 && form <= 1 && (counts[2] > 0 || counts[3] > 0)) break;
    double log2_largest = 0, sum_rel = 0;
    int terms = 0;
    bool ok = false;
    double log2_power = 0;
    const double w = form >= 2 ? x / (x - 1) : x;
    switch (form) {
      case 0:
        ok = Survey(a, b, c, x, &log2_largest, &terms, &sum_rel);
        break;
      case 1:
        ok = Survey(ca, cb, c, x, &log2_largest, &terms, &sum_rel);
        log2_power = d.hi * log2_s;
        break;
      case 2:
        ok = Survey(a, cb, c, w, &log2_largest, &terms, &sum_rel);
        log2_power = -a * log2_s;
        break;
      default:
        ok = Survey(ca, b, c, w, &log2_largest, &terms, &sum_rel);
        log2_power = -b * log2_s;
        break;
    }
    if (!ok) continue;
    sizes[form] = log2_largest + log2_power;
    log2_powers[form] = log2_power;
    sums[form] = sum_rel;
    counts[form] = terms;
    if (best < 0 || sizes[form] < best_log2) {
      best = form;
      best_log2 = sizes[form];
    }
  }
  if (best < 0) return NAN_VALUE;
  // The form of fewest terms among those whose largest term is within 24 bits of the least (the
  // wide sum absorbs that much more cancellation).
  for (int form = 0; form < 4; ++form) {
    if (counts[form] > 0 && sizes[form] <= best_log2 + 24 && counts[form] < counts[best])
      best = form;
  }
  // By the largest term against the first (log2 g): double-double below g = 2^48 (its estimate
  // holds: the rounding of its terms and of their sum), else by the cancellation measured.
  WideSum sum{0, 0, 1, true, 0, -1};
  const double growth = sizes[best] - log2_powers[best];
  // (Not with a parameter below 2^-900, whose products in pairs would pass into the subnormals.)
  const bool tiny = (a != 0 && Abs(a) < 0x1p-900) || (b != 0 && Abs(b) < 0x1p-900) ||
                    (c != 0 && Abs(c) < 0x1p-900);
  // Where the surveyed sum is within 2^-36 of its largest term (its rounding, about 2^-53 times
  // the terms, below that), the sum cancels by less than double-double holds for most sums (2^-104
  // times the terms and the cancellation): that first, whatever the growth; where it falls
  // short, its estimate measures the cancellation for the wider formats.
  // (Not where a term or the sum left the doubles in the survey, nor with a tiny parameter.)
  const bool sum_known = !tiny && IsFinite(sums[best]);
  const bool small_cancellation = sum_known && Abs(sums[best]) > 0x1p-36;
  if (best == pair_form && pair_err < 1) {
    // The caller's double-double sum of this form fell short: its estimate measured the
    // cancellation.
    sum.cancellation = Log(pair_err) * LOG2_E + 104;
  } else if ((growth < 48 || small_cancellation) && !tiny) {
    sum = SumFormPair(best, a, b, c, x);
  }
  // Then the narrowest of 192, 256 and 320 bits that holds the cancellation the last sum
  // measured: 192 bits first where none did (most sums of the sample that reach them cancel by
  // less than 2^120), and after them, by what they measured, 256 or 320 bits. (Not 192 bits
  // first for a long sum of large growth, which could not be summed again.)
  const int count = counts[best];
  const bool unmeasured = sum.cancellation < 0 && (growth < 110 || count <= RETRY_TERMS);
  if (sum.err > WIDE_ENOUGH &&
      (unmeasured || (sum.cancellation >= 0 && Holds(3, sum.cancellation, count))))
    sum = SumForm<3>(best, a, b, c, x);
  if (sum.err > WIDE_ENOUGH && sum.settled && sum.terms <= RETRY_TERMS) {
    if (sum.cancellation >= 0 && Holds(4, sum.cancellation, sum.terms))
      sum = SumForm<4>(best, a, b, c, x);
    else
      sum = SumForm<5>(best, a, b, c, x);
  }

  double power = 1;
  int64_t power_exponent = 0;
  if (best == 1) power = PowerParts(s, d, &power_exponent);
  if (best == 2) power = PowerParts(s, DoubleDouble{-a, 0}, &power_exponent);
  if (best == 3) power = PowerParts(s, DoubleDouble{-b, 0}, &power_exponent);
  *err = IsNan(power) ? 1 : sum.err;
  if (sum.fraction == 0 || IsNan(power)) return sum.fraction * power;
  // fraction 2^exponent times the power, brought back into the doubles in one step.
  int shift = 0;
  const double f = Frexp(sum.fraction * power, &shift);
  const int64_t e = sum.exponent + power_exponent + shift;
  // (The sign apart from the scaling, which would lose it where the value overflows.)
  if (e > 1024) return f * INF_VALUE;
  if (e < -1100) return f * 0.0;
  const double magnitude = Ldexp(Abs(f), static_cast<int>(e));
  return f < 0 ? -magnitude : magnitude;
}

}  // namespace sf
