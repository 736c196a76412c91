// Pow(x, y): a double raised to a double power, in base 2 with a table of sixteenths.
#include <array>
#include <cmath>
#include <cstdint>

#include "elementary/elementary.h"
#include "elementary/pow_internal.h"
#include "foundations/bits.h"
#include "foundations/constants.h"
#include "foundations/double_double.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"
#include "foundations/series.h"

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define POW_CLONES [[gnu::target_clones("fma", "default")]]
#else
#define POW_CLONES
#endif

namespace sf {

namespace {

// T[k] = 2^(-k/16) rounded to double, k = 0..16 (tools/exact_tables.py pow_T).
constexpr double T[] = {
    1.0,
    0.9576032806985737,
    0.9170040432046712,
    0.8781260801866497,
    0.8408964152537145,
    0.8052451659746271,
    0.7711054127039704,
    0.7384130729697497,
    0.7071067811865476,
    0.6771277734684463,
    0.6484197773255048,
    0.620928906036742,
    0.5946035575013605,
    0.5693943173783458,
    0.5452538663326288,
    0.5221368912137069,
    0.5,
};

// U[j] = 2^(-j/8) - T[2j] rounded to double: the low part of the even entries
// (tools/exact_tables.py pow_U).
constexpr double U[] = {
    0.0,
    1.6415536121228136e-17,
    4.099505010290748e-17,
    3.9749174048488104e-17,
    -4.833646656726457e-17,
    1.2691251397444157e-17,
    1.991007615732823e-17,
    -1.5233910399062356e-17,
    0.0,
};

// log(1 + v) = v - v^2/2 + v^3 P(v) / Q(v), |v| < 0.045; relative error of the form 7.3e-21.
// Coefficients as given with the method, not generated here.
constexpr double POW_P[] = {
    0.4977782958716963,
    3.7333677606328686,
    7.6999416272691255,
    4.666518067743585,
};
constexpr double POW_Q[] = {
    9.333409164166962,
    27.99998866063284,
    33.59949053423044,
    13.999554203230755,
};

// 2^h - 1 = h R(h), -1/16 < h <= 0; error of the form 1.5e-18 relative to 2^h.
// Coefficients as given with the method, not generated here.
constexpr double POW_R[] = {
    1.496641084337293e-05,
    0.0001540107627927719,
    0.0013333547696409772,
    0.009618129084765543,
    0.05550410866458323,
    0.24022650695909978,
    0.6931471805599453,
};

constexpr double LOG2E_MINUS_1 =
    0.4426950408889634;  // log2(e) - 1: w log2(e) = w + w (log2(e) - 1)

// log2(e) = LOG2E_HI + LOG2E_LO to 2^-106.
constexpr double LOG2E_HI = 0x1.71547652b82fep+0;   // 1.4426950408889634
constexpr double LOG2E_LO = 0x1.777d0ffda0d24p-56;  // 2.0355273740931033e-17

// Factors of the binomial series of (1 + d)^y; 1/720 in extended precision.
constexpr long double ONE_OVER_720 = 1.0L / 720;  // 0.001388888888888889...
constexpr double ONE_OVER_120 = 0.008333333333333333;
constexpr double ONE_OVER_24 = 0.041666666666666664;
constexpr double ONE_OVER_6 = 0.16666666666666666;

constexpr double NEAR_ONE = 0.001;    // |x - 1| (or |(x - 1) y|) below which the series is taken
constexpr double POWI_LIMIT = 32768;  // integer powers of integers below it go to Powi
constexpr double MAX_SIXTEENTHS = 16383;   // 2^(16383/16) is just below 2^1024
constexpr double MIN_SIXTEENTHS = -17184;  // 2^(-17184/16) = 2^-1074, the least subnormal
constexpr double HUGE_POWER = 0x1p64;      // an even integer, and far out of range for any x != 1

// |y| below which E y1 and t1h + E y1 are exact in Pow: |16 E| < 2^15 and |16 y1| < 2^38 make
// E y1 a multiple of 1/256 below 2^44.1, and |t1h| < 0.07 |y| + 70 keeps the sum below 2^45.
constexpr double EXACT_SPLIT_LIMIT = 0x1p34;
constexpr double SIXTEENTHS[] = {0.0, 0.0625, 0.125};           // k/16, k = 0, 1, 2
constexpr double SIGNED_SIXTEENTHS[] = {-0.0625, 0.0, 0.0625};  // k/16, k = -1, 0, 1

// |y (E + v log2(e))| (within 2.3% of |y log2 x|) from which log2 x is carried as a pair. The
// double path's error grows with |y z| (z = log2 x - E, all of log2 x for x near 1) from the
// roundings of v and z, up to 1.4 |y z| ulp: below the limit it measured at most 350 ulp (1e6
// points with x near 1), above it 420 ulp at 270 and 880 ulp at 640.
constexpr double PAIR_LIMIT = 0x1p8;

// The even index i with f close to T[i] for 0.5 <= f < 1, by a search of three comparisons:
// i is 0 for f >= T[1], 2 for T[3] < f < T[1], and j + 1 for T[j + 2] < f <= T[j]
// (j = 3, 5, ..., 15, with T[17] read as 0).
constexpr int SearchIndex(double f) {
  int j = 1;
  if (f <= T[9]) j = 9;
  if (f <= T[j + 4]) j += 4;
  if (f <= T[j + 2]) j += 2;
  if (f >= T[1]) j = -1;
  return j + 1;
}

// The same index without the chain of comparisons, which mispredict on random f: the top four
// fraction bits of f pick one of 16 buckets of width 1/32, each holding at most one of the odd
// boundaries T[j] (they are 0.04 to 0.08 apart). f takes the bucket's index, or the index + 2
// when its bits are at most the bucket's limit.
struct IndexBucket {
  std::uint64_t limit;  // bits of the largest f of the bucket below its boundary; 0 for none
  int index;            // the index of the top of the bucket
};

constexpr int BucketOf(std::uint64_t f_bits) {
  return static_cast<int>((f_bits >> 48) & 0xF);
}

constexpr std::array<IndexBucket, 16> MakeIndexBuckets() {
  std::array<IndexBucket, 16> buckets{};
  for (int m = 0; m < 16; ++m) {
    const std::uint64_t top = bits::ToBits(0.5 + (m + 1) / 32.0) - 1;
    buckets[m] = {0, SearchIndex(bits::FromBits(top))};
  }
  for (int j = 1; j < 16; j += 2) {
    const std::uint64_t boundary = bits::ToBits(T[j]);
    // f = T[1] itself takes index 0; f = T[j] for j >= 3 takes j + 1.
    buckets[BucketOf(boundary)].limit = (j == 1) ? boundary - 1 : boundary;
  }
  return buckets;
}

constexpr bool OneBoundaryPerBucket() {
  for (int j = 1; j < 16; j += 2)
    for (int k = j + 2; k < 16; k += 2)
      if (BucketOf(bits::ToBits(T[j])) == BucketOf(bits::ToBits(T[k]))) return false;
  return true;
}
static_assert(OneBoundaryPerBucket());

constexpr std::array<IndexBucket, 16> INDEX_BUCKETS = MakeIndexBuckets();

inline int TableIndex(double f) {
  const std::uint64_t f_bits = bits::ToBits(f);
  const IndexBucket& bucket = INDEX_BUCKETS[BucketOf(f_bits)];
  return bucket.index + 2 * (f_bits <= bucket.limit);
}

// FloorToSixteenth of |t| < 2^47. t + 1.5 2^48 lies in [2^48, 2^49), where doubles are 1/16
// apart: adding it rounds t to a multiple of 1/16, removing it again is exact, and r - 1/16
// (exact) is the floor when that multiple r is above t. A zero comes out +0, as from the Ldexp
// form. The adjustment goes through the bits: the compiler turns a select into a branch, which
// mispredicts on these values.
[[gnu::always_inline]] inline double SmallSixteenths(double t) {
  constexpr double SHIFT = 0x1.8p48;
  const double r = (t + SHIFT) - SHIFT;
  const std::uint64_t above = -static_cast<std::uint64_t>(r > t);
  return r - bits::FromBits(bits::ToBits(0.0625) & above);
}

// FloorToSixteenth, inlined into Pow.
[[gnu::always_inline]] inline double Sixteenths(double t) {
  if (Abs(t) < 0x1p47) return SmallSixteenths(t);
  return Ldexp(Floor(Ldexp(t, 4)), -4);
}

// y log2 x = N/16 + t as PowOfPositive uses it: N an integer count of sixteenths, t in [0, 1/16]
// (up to rounding), t_ceil = 1 when t > 0.
struct Exponent {
  double N;
  int t_ceil;
  double t;
};

// The exponent from log2 x carried as a pair, past PAIR_LIMIT. f, i, v, s = v^2 and cubic are
// PowOfPositive's, E = e - i/16. log2 x is good to about 2^-61 relative and multiplied by y
// exactly: Pow measured 1.8 ulp where it takes this path.
[[gnu::always_inline]] inline Exponent PairExponent(double f, int i, double v, double s,
                                                    double cubic, double E, double y) {
  // v = (f - 2^(-i/16)) / 2^(-i/16) with 2^(-i/16) = T[i] + U[i/2]: v is the rounded quotient
  // of the rounded numerator. f - T[i] is exact and either 0 or at least 2^-53 > |U|, so the
  // exact numerator is the pair numerator; the remainder numerator.hi - v T[i] is exact, and
  // the low part of the quotient takes it, numerator.lo and -v U over T[i] (1/T[i] = 2 T[16 - i]
  // to a few ulp is plenty for a part below 2^-53 v).
  const dd::DoubleDouble numerator = dd::FastTwoSum(f - T[i], -U[i / 2]);
  const double remainder = std::fma(-v, T[i], numerator.hi);
  const double v_lo = ((remainder + numerator.lo) - v * U[i / 2]) * (2 * T[16 - i]);

  // log(1 + v + v_lo) = v - v^2/2 + cubic + v_lo (1 - v), to 2^-61.5 relative: the rounding of
  // cubic (at most v^2/3 of the value, a few ulp of its own) dominates. v^2/2 is exact as a
  // pair, and the sums that cancel are exact.
  const dd::DoubleDouble square = dd::TwoProd(v, v);                   // square.hi is s
  const dd::DoubleDouble quadratic = dd::FastTwoSum(-0.5 * s, cubic);  // |cubic| < |s|/40
  const dd::DoubleDouble log1p = dd::FastTwoSum(v, quadratic.hi);      // |v| > 40 |s/2|
  const double log1p_lo = log1p.lo + (quadratic.lo + (v_lo * (1 - v) - 0.5 * square.lo));

  // log2 x = E + log(1 + v) log2(e): E, a multiple of 1/8, is 0 or above |z| < 0.07, so the
  // last sum is exact in two parts.
  const dd::DoubleDouble z = dd::TwoProd(log1p.hi, LOG2E_HI);
  const double z_lo = z.lo + (log1p.hi * LOG2E_LO + log1p_lo * LOG2E_HI);
  const dd::DoubleDouble log2x = dd::FastTwoSum(E, z.hi);
  const double log2x_lo = log2x.lo + z_lo;

  // y log2 x = p.hi + p_lo: the product of the high parts is exact, and |p_lo| < 2^-40 where
  // the result is in range (|p.hi| < 1100). p.hi splits exactly into sixteenths; the remainder
  // plus p_lo lies in [-2^-40, 1/16 + 2^-40].
  const dd::DoubleDouble p = dd::TwoProd(y, log2x.hi);
  const double p_lo = p.lo + y * log2x_lo;
  const double ph = Sixteenths(p.hi);
  const double fraction = (p.hi - ph) + p_lo;
  const int floor_index = (fraction >= 0) + (fraction >= 0.0625);  // the floor in sixteenths + 1
  const int ceil_index = (fraction > 0) + (fraction > 0.0625);     // the ceiling in sixteenths
  return {ph * 16 + (floor_index - 1),
          ceil_index - floor_index + 1,
          fraction - SIGNED_SIXTEENTHS[floor_index]};
}

// x^y for 0 < x <= NUM_MAX and finite y, the special cases settled; the result negated when
// negative_result is set.
[[gnu::always_inline]] inline double PowOfPositive(double x, double y, bool negative_result) {
  double r;
  const double d = x - 1;
  if ((Abs(d) <= NEAR_ONE && Abs(y) <= 1) || (Abs(d * y) <= NEAR_ONE && Abs(y) >= 1)) {
    // (1 + d)^y through the d^6 term of the binomial series, inside out.
    const double u = d * y;
    double t = (y - 5) * d * ONE_OVER_720;
    t = (t + ONE_OVER_120) * d * (y - 4);
    t = (t + ONE_OVER_24) * d * (y - 3);
    t = (t + ONE_OVER_6) * d * (y - 2);
    t = (t + 0.5) * d * (y - 1);
    r = t * u + u + 1;
  } else {
    // |y| >= 2^64 and x != 1 put |y log2 x| above 2900 (|log2 x| >= 2^-52.5): the result is out
    // of range. Decided here because the products below would overflow for |y| near NUM_MAX,
    // and an infinite product leaves no finite split into sixteenths.
    if (Abs(y) >= HUGE_POWER) return ((x > 1) == (y > 0)) ? INF_VALUE : 0.0;

    int e = 0;
    const double f = Frexp(x, &e);  // x = f 2^e, 0.5 <= f < 1

    // The even index i with f close to T[i].
    const int i = TableIndex(f);

    // f = 2^(-i/16) (1 + v), the difference taken against the table value in two parts.
    const double v = ((f - T[i]) - U[i / 2]) / T[i];

    // log(1 + v) = v + w, w = cubic - v^2/2.
    const double s = v * v;
    const double cubic = v * (s * PolyEval(v, POW_P, 3) / PolyEval1(v, POW_Q, 4));
    const double E = -i * 0.0625 + e;  // log2 x = E + log2(1 + v), E exact

    // y log2 x = N/16 + t, N an integer count of sixteenths and t in [0, 1/16] (up to the
    // rounding of the last sum); the result is 2^(n/16 + h), n = N + (t > 0), h = t - (t > 0)/16,
    // computed below from N, the floor and ceiling of t in sixteenths and t itself. The path is
    // chosen by y (E + v log2(e)), within 2.3% of y log2 x (v log2(e) against log2(1 + v)).
    double N;
    int t_ceil;
    double t;
    if (Abs(y * (E + LOG2E_HI * v)) < PAIR_LIMIT) {
      // log2 x = E + z, z = (v + w) log2(e) with the small parts first.
      double w = cubic - s * 0.5;
      w = w + LOG2E_MINUS_1 * w;
      double z = LOG2E_MINUS_1 * v + w;
      z = z + v;

      // The products that carry E keep their sixteenths exact.
      double t1l;
      double t2h;
      double t2l;
      if (Abs(y) < EXACT_SPLIT_LIMIT) {
        // Here |y|, |t1| < 0.07 |y| + 70 and |E y1| stay below 2^47. E y1 (a multiple of 1/256
        // below 2^44.1) and t2 = t1h + E y1 are exact, so t2 splits as t1h plus the split of
        // E y1, which need not wait for t1.
        const double y1 = SmallSixteenths(y);
        const double y2 = y - y1;
        const double t1 = z * y + E * y2;
        const double t1h = SmallSixteenths(t1);
        t1l = t1 - t1h;
        const double ey1 = E * y1;
        const double ey1h = SmallSixteenths(ey1);
        t2h = t1h + ey1h;
        t2l = ey1 - ey1h;
      } else {
        const double y1 = Sixteenths(y);
        const double y2 = y - y1;
        const double t1 = z * y + E * y2;
        const double t1h = Sixteenths(t1);
        t1l = t1 - t1h;
        const double t2 = t1h + E * y1;
        t2h = Sixteenths(t2);
        t2l = t2 - t2h;
      }
      // t1l and t2l lie in [0, 1/16] (1/16 reached by rounding), so t3 lies in [0, 1/8]: its
      // floor and ceiling in sixteenths come from two comparisons each.
      const double t3 = t1l + t2l;
      const int t3_floor = (t3 >= 0.0625) + (t3 >= 0.125);
      N = (t2h + SIXTEENTHS[t3_floor]) * 16;
      t_ceil = (t3 > 0) + (t3 > 0.0625) - t3_floor;
      t = t3 - SIXTEENTHS[t3_floor];  // exact
    } else {
      const Exponent pair = PairExponent(f, i, v, s, cubic, E, y);
      N = pair.N;
      t_ceil = pair.t_ceil;
      t = pair.t;
    }

    if (N > MAX_SIXTEENTHS) return negative_result ? -INF_VALUE : INF_VALUE;
    if (N < MIN_SIXTEENTHS) return negative_result ? NEG_ZERO : 0.0;

    // 2^(n/16 + h) with -1/16 < h <= 0: a t above 0 counts one sixteenth more, and h = t - 1/16.
    const int n = static_cast<int>(N) + t_ceil;
    const double h = t - SIXTEENTHS[t_ceil];
    const double q = h * PolyEval(h, POW_R, 6);  // 2^h - 1

    // 2^(n/16) = 2^m T[k], n = 16m - k, 0 <= k <= 16.
    const int m = n / 16 + (n >= 0 ? 1 : 0);
    const int k = 16 * m - n;
    const double scaled = T[k] * q + T[k];  // in [0.47, 1]: exponent field 1021 to 1023
    // For -1020 <= m <= 1023 the result is normal, and Ldexp's exact scaling is a product by 2^m,
    // which need not wait for the exponent field of the value.
    if (m >= -1020 && m <= 1023) {
      r = scaled * bits::FromBits(static_cast<std::uint64_t>(m + 1023) << 52);
    } else {
      r = Ldexp(scaled, m);
    }
  }

  // r >= +0: the negation (-0 for a zero) is the sign bit set, without a branch that
  // mispredicts on exponents of either parity.
  return bits::FromBits(bits::ToBits(r) | (static_cast<std::uint64_t>(negative_result) << 63));
}

}  // namespace

// The largest multiple of 1/16 not above t.
double FloorToSixteenth(double t) {
  return Sixteenths(t);
}

// x^y. Reports "Pow" DOMAIN (and gives NAN_VALUE) for x < 0 with y not an integer and for x = +-1
// with y infinite; overflow and underflow on its own paths give +-infinity and +-0 silently.
// Max error measured: 0.88 ulp on the binomial series (x near 1); on the main path 2.0 ulp for
// x in (0, 4] and |y| <= 20, 5.1 ulp for x in [1e-3, 1e3] and |y| <= 100, 54 ulp for |log2 x|
// near 1000 and small |y| (the rounding of E y2). Below |y log2 x| = 256 v and z are rounded to
// double, so the error grows with |y z|, up to 350 ulp near the limit; from there on, results
// near overflow and underflow included, log2 x is a pair and the error 1.8 ulp. Integer powers
// of integers go to Powi (21 ulp, 108 ulp below 2^-1015).
//
// GCC compiles it twice on x86-64, the second time for processors with fma, where the exact
// products of the pair path are two instructions each; elsewhere std::fma is a library call. The
// results are the same bits either way.
POW_CLONES double Pow(double x, double y) {
  // The common case in one test: 0 < x <= NUM_MAX with x != 1, and 0 < |y| < NUM_MAX with
  // y != 1, unless both are integers with |y| < 32768. None of the special cases below holds
  // then, the base is positive, and the main path or the series decides.
  {
    const std::uint64_t x_bits = bits::ToBits(x);
    const std::uint64_t y_magnitude = bits::ToBits(y) & ~bits::SIGN_MASK;
    constexpr std::uint64_t NUM_MAX_BITS = bits::ToBits(NUM_MAX);
    // For |y| < 2^52, adding and removing 2^52 rounds |y| to an integer: |y| is an integer
    // exactly when that changes nothing. An integer x with an integer |y| below POWI_LIMIT
    // leaves this path (for Powi); the bit tests leave out x <= 0, x infinite or NaN, y = 0,
    // y infinite or NaN, and |y| = NUM_MAX.
    const double ay = bits::FromBits(y_magnitude);
    if (x_bits - 1 < NUM_MAX_BITS && y_magnitude - 1 < NUM_MAX_BITS - 1 && x != 1 && y != 1 &&
        !(ay < POWI_LIMIT && (ay + 0x1p52) - 0x1p52 == ay && Floor(x) == x))
      return PowOfPositive(x, y, false);
    // A finite negative base with an integer exponent other than 0 and 1, below 2^52 in
    // magnitude: none of the special cases below holds either, and they end in Powi or in the
    // power of |x| with the sign of an odd y, as here. The parity is the low bit of |y|.
    if (x < 0 && x > -INF_VALUE && ay < 0x1p52 && (ay + 0x1p52) - 0x1p52 == ay && y != 0 &&
        y != 1) {
      const bool y_odd = (static_cast<std::int64_t>(ay) & 1) != 0;
      if (ay < POWI_LIMIT && Floor(x) == x) return Powi(x, static_cast<int>(y));
      return PowOfPositive(-x, y, y_odd);
    }
  }
  if (y == 0) return 1.0;
  if (IsNan(x)) return x;
  if (IsNan(y)) return y;
  if (y == 1) return x;
  if (!IsFinite(y) && (x == 1 || x == -1)) {
    MathError("Pow", DOMAIN);
    return NAN_VALUE;
  }
  if (x == 1) return 1.0;

  // An exponent of magnitude NUM_MAX counts as infinite.
  if (y >= NUM_MAX) {
    if (x > 1) return INF_VALUE;
    if (x > 0 && x < 1) return 0.0;
    if (x < -1) return INF_VALUE;
    if (x > -1 && x < 0) return 0.0;
  }
  if (y <= -NUM_MAX) {
    if (x > 1) return 0.0;
    if (x > 0 && x < 1) return INF_VALUE;
    if (x < -1) return 0.0;
    if (x > -1 && x < 0) return INF_VALUE;
  }
  if (x == INF_VALUE) return (y > 0) ? INF_VALUE : 0.0;

  // An infinite y counts as an even integer.
  const bool y_integer = Floor(y) == y;
  const bool y_odd = y_integer && Floor(0.5 * Abs(y)) != 0.5 * Abs(Floor(y));

  if (x == -INF_VALUE) {
    if (y > 0) return y_odd ? -INF_VALUE : INF_VALUE;
    return y_odd ? NEG_ZERO : 0.0;
  }
  if (x == 0) {
    const bool odd_negative_zero = Signbit(x) && y_odd;
    if (y < 0) return odd_negative_zero ? -INF_VALUE : INF_VALUE;
    return odd_negative_zero ? NEG_ZERO : 0.0;
  }

  bool negative_base = false;
  if (x < 0) {
    if (!y_integer) {
      MathError("Pow", DOMAIN);
      return NAN_VALUE;
    }
    negative_base = true;
  }
  if (y_integer && Floor(x) == x && Abs(y) < POWI_LIMIT) return Powi(x, static_cast<int>(y));
  if (negative_base) x = Abs(x);

  return PowOfPositive(x, y, negative_base && y_odd);
}

}  // namespace sf
