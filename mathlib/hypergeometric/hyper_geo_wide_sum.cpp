// The power series of 1F1(c; b; y) summed in a binary format of 256 or 512 bits, for the
// oscillating region of moderate size (c below 0 with y of its size, or a above b for x < 0
// after Kummer's transformation), where the terms grow up to 2^190 times the sum before they
// fall and long double and double-double sums keep nothing of it.
#include <cmath>
#include <cstdint>

#include "foundations/fp.h"
#include "hypergeometric/hyper_geo_internal.h"

namespace sf {

namespace {

using u64 = uint64_t;
using u128 = unsigned __int128;
using i128 = __int128;

// value = (-1)^negative * M * 2^(exponent - 64 L), M the integer of the words m[0] (most
// significant) .. m[L-1], the top bit of m[0] set unless every word is 0 (the value 0).
template <int L>
struct Wide {
  u64 m[L];
  int64_t exponent;
  bool negative;
};

template <int L>
Wide<L> One() {
  Wide<L> w{};
  w.m[0] = u64{1} << 63;
  w.exponent = 1;
  return w;
}

// The words r[0] .. r[n-1] of an integer R (r[0] most significant, not all 0) normalised into
// w's words: w's integer is the top 64 L bits of R; returns bit_length(R) - 64 n.
template <int L, int N>
inline __attribute__((always_inline)) int Normalise(const u64 (&r)[N], Wide<L>* w) {
  int lead = 0;
  while (r[lead] == 0) ++lead;
  const int z = __builtin_clzll(r[lead]);
  for (int i = 0; i < L; ++i) {
    const int p = lead + i;
    u64 v = p < N ? r[p] << z : 0;
    if (z > 0 && p + 1 < N) v |= r[p + 1] >> (64 - z);
    w->m[i] = v;
  }
  return -64 * lead - z;
}

// |w| f 2^shift for an integer 0 < f < 2^128, truncated to L words (relative error below
// 2^(1 - 64 L)); the sign stays w's.
template <int L>
inline __attribute__((always_inline)) Wide<L> MulInt(const Wide<L>& w, u128 f, int64_t shift) {
  if (w.m[0] == 0) return w;
  const u64 f_hi = static_cast<u64>(f >> 64), f_lo = static_cast<u64>(f);
  u64 r[L + 2];
  u64 carry = 0;
  for (int i = L - 1; i >= 0; --i) {
    const u128 t = static_cast<u128>(w.m[i]) * f_lo + carry;
    r[i + 2] = static_cast<u64>(t);
    carry = static_cast<u64>(t >> 64);
  }
  r[1] = carry;
  r[0] = 0;
  if (f_hi != 0) {
    carry = 0;
    for (int i = L - 1; i >= 0; --i) {
      const u128 t = static_cast<u128>(w.m[i]) * f_hi + r[i + 1] + carry;
      r[i + 1] = static_cast<u64>(t);
      carry = static_cast<u64>(t >> 64);
    }
    r[0] = carry;
  }
  Wide<L> out;
  out.negative = w.negative;
  // value = R 2^(exponent - 64 L + shift), R of L + 2 words
  out.exponent = w.exponent + shift + 128 + Normalise(r, &out);
  return out;
}

template <int L>
inline __attribute__((always_inline)) bool AtLeast(const Wide<L>& a, const Wide<L>& b) {
  if (a.exponent != b.exponent) return a.exponent > b.exponent;
  for (int i = 0; i < L; ++i)
    if (a.m[i] != b.m[i]) return a.m[i] > b.m[i];
  return true;
}

// x + y, with a guard word below the smaller operand's shifted words (error below
// 2^(1 - 64 L) of the result plus 2^-(64 L + 63) of the larger operand).
template <int L>
inline __attribute__((always_inline)) Wide<L> Add(const Wide<L>& x, const Wide<L>& y) {
  if (y.m[0] == 0) return x;
  if (x.m[0] == 0) return y;
  const bool swap = !AtLeast(x, y);
  const Wide<L>& a = swap ? y : x;
  const Wide<L>& b = swap ? x : y;
  const int64_t shift = a.exponent - b.exponent;
  if (shift >= 64 * (L + 1)) return a;
  u64 s[L + 1];  // b's words shifted right by `shift` bits, the last one a guard word
  const int words = static_cast<int>(shift / 64), bits = static_cast<int>(shift % 64);
  for (int i = 0; i <= L; ++i) {
    const int src = i - words;
    u64 v = 0;
    if (src >= 0 && src < L) v = b.m[src] >> bits;
    if (bits > 0 && src >= 1 && src - 1 < L) v |= b.m[src - 1] << (64 - bits);
    s[i] = v;
  }
  u64 r[L + 2];  // r[0]: the carry word; value = R 2^(a.exponent - 64 L - 64)
  if (a.negative == b.negative) {
    u64 carry = 0;
    for (int i = L; i >= 0; --i) {
      const u128 t = static_cast<u128>(i < L ? a.m[i] : 0) + s[i] + carry;
      r[i + 1] = static_cast<u64>(t);
      carry = static_cast<u64>(t >> 64);
    }
    r[0] = carry;
  } else {
    u64 borrow = 0;
    for (int i = L; i >= 0; --i) {
      const u128 t = static_cast<u128>(i < L ? a.m[i] : 0) - s[i] - borrow;
      r[i + 1] = static_cast<u64>(t);
      borrow = (t >> 64) != 0 ? 1 : 0;
    }
    r[0] = 0;
  }
  bool zero = true;
  for (int i = 0; i < L + 2; ++i) zero = zero && r[i] == 0;
  if (zero) return Wide<L>{};
  Wide<L> out;
  out.negative = a.negative;
  out.exponent = a.exponent + 64 + Normalise(r, &out);
  return out;
}

// |w| as f 2^e with f in [1/2, 1) (0 for the value 0).
template <int L>
long double Top(const Wide<L>& w, int64_t* e) {
  *e = w.exponent;
  return std::ldexp(static_cast<long double>(w.m[0]), -64);
}

// |w| / (d 2^d_exp) in long double.
template <int L>
long double Quotient(const Wide<L>& w, long double d, int64_t d_exp) {
  int64_t e = 0;
  const long double f = Top(w, &e);
  return std::ldexp(f / d, static_cast<int>(e - d_exp));
}

// A finite double v != 0 as the integer |v| 2^s with s = 53 - (the exponent of frexp).
int ScaleOf(double v) {
  int e = 0;
  Frexp(v, &e);
  return 53 - e;
}

// v 2^s as an integer (exact where v's lowest bit is at least 2^-s and |v| 2^s < 2^126).
i128 Scaled(double v, int s) {
  if (v == 0) return 0;
  int e = 0;
  const double f = Frexp(Abs(v), &e);
  const i128 mant = static_cast<i128>(Ldexp(f, 53));  // exact: 53 bits
  const int up = s - (53 - e);                        // >= 0 by the choice of s
  const i128 r = mant << up;
  return v < 0 ? -r : r;
}

u128 Magnitude(i128 v) {
  return v < 0 ? static_cast<u128>(-v) : static_cast<u128>(v);
}

// The terms t_k = N_k / D_k with N_(k+1) = N_k (c + k) y sign(b + k) in L words and
// D_(k+1) = D_k |b + k| (k + 1) in long double (its own exponent), and the sum P_k / D_k with
// P_(k+1) = P_k |b + k| (k + 1) + N_(k+1) in L words: exact factors (c + k and b + k as
// integers of 2^-s), no division until the end.
template <int L>
bool Sum(dd::DoubleDouble c, double b, double y, int max_terms, long double* value, double* err,
         long double* cancellation, int* terms) {
  // Scales that hold c = c.hi + c.lo, b and y as integers, with room for k up to max_terms.
  const int sc = ScaleOf(c.lo != 0 ? c.lo : c.hi);
  const int sb = ScaleOf(b);
  int ey = 0;
  const double fy = Frexp(Abs(y), &ey);
  const u64 y_int = static_cast<u64>(Ldexp(fy, 53));
  const int64_t y_shift = ey - 53;
  const double top = Abs(c.hi) + Abs(b) + max_terms + 2;
  int et = 0;
  Frexp(top, &et);
  if (!(sc >= 0 && sb >= 0 && sc + et <= 120 && sb + 2 * et <= 125)) return false;
  if (c.lo != 0 && ScaleOf(c.hi) > sc) return false;  // c.hi's lowest bit below c.lo's
  i128 ck = Scaled(c.hi, sc) + Scaled(c.lo, sc);      // (c + k) 2^sc
  i128 bk = Scaled(b, sb);                            // (b + k) 2^sb
  const i128 c_step = static_cast<i128>(1) << sc, b_step = static_cast<i128>(1) << sb;
  const long double c_approx = static_cast<long double>(c.hi) + c.lo;
  const long double ay = Abs(y);

  Wide<L> n = One<L>(), p = One<L>();
  long double d = 1;  // D = d 2^d_exp
  int64_t d_exp = 0;
  // |t_k| by its ratios in double (within 2^-40 over 4000 terms), their sum, and a bound of the
  // terms left out relative to the sum
  long double term = 1, magnitude = 1, tail = 0;
  long double sum = 1;  // |P / D| where the end is tested
  int k = 0;
  bool settled = false;
  for (; k < max_terms; ++k) {
    if (ck == 0) {  // c a non-positive integer: the series ends
      settled = true;
      break;
    }
    if (bk == 0) return false;  // a pole that the series reaches
    const u128 f = Magnitude(bk) * static_cast<u128>(k + 1);
    // (c + k) y as one integer where it fits in 128 bits (|c + k| 2^sc below 2^75)
    const u128 ck_abs = Magnitude(ck);
    if ((ck_abs >> 75) == 0) {
      n = MulInt(n, ck_abs * y_int, y_shift - sc);
    } else {
      n = MulInt(n, ck_abs, -sc);
      n = MulInt(n, static_cast<u128>(y_int), y_shift);
    }
    n.negative = n.negative != (((ck < 0) != (y < 0)) != (bk < 0));
    p = Add(MulInt(p, f, -sb), n);
    const long double ckl = c_approx + k, bkl = static_cast<long double>(b) + k;
    d *= (bkl < 0 ? -bkl : bkl) * (k + 1);  // two roundings of 2^-64
    if (d > 0x1p8000L) {                    // exact rescaling, far inside the long double range
      d *= 0x1p-8000L;
      d_exp += 8000;
    }
    // (where c + k is near 0, its long double value may have lost c.lo: the term from the
    // words then)
    if (ckl > -1 && ckl < 1) {
      term = Quotient(n, d, d_exp);
    } else {
      term *= Abs(static_cast<double>(ckl) * y / (static_cast<double>(bkl) * (k + 1)));
    }
    magnitude += term;
    if (!(magnitude < 1e4000L)) return false;
    ck += c_step;
    bk += b_step;
    // Past every sign change of c + j and b + j the ratio of the next term to this one, q,
    // bounds every later ratio (c >= b), or (c < b) y / (k + 2) does, and so does
    // y / (b + k + 1) max(1, (c + k + 1) / (k + 2)) (the first factor falls, the second moves
    // towards 1); the terms left out are at most term q / (1 - q).
    if (ckl + 1 > 0 && bkl + 1 > 0) {
      long double q = c_approx >= b ? (ckl + 1) * ay / ((bkl + 1) * (k + 2)) : ay / (k + 2);
      if (c_approx < b) {
        const long double toward_one = ckl + 1 > k + 2 ? (ckl + 1) / (k + 2) : 1;
        const long double alt = ay / (bkl + 1) * toward_one * (1 + 0x1p-50L);
        if (alt < q) q = alt;
      }
      if (q < 1) {
        const long double left = term * q / (1 - q);
        const long double floor = 0x1p-72L * magnitude * std::ldexp(1.0L, -64 * L);
        if (left <= floor || left <= 0x1p-72L * (sum = Quotient(p, d, d_exp))) {
          tail = left;
          ++k;
          settled = true;
          break;
        }
      }
    }
  }
  if (!settled || p.m[0] == 0) return false;
  const long double v = Quotient(p, d, d_exp);
  if (!(v > 0)) return false;
  *value = p.negative ? -v : v;
  *cancellation = magnitude / v;
  *terms = k;
  tail /= v;
  // The words: each step's products and sum truncate below 2^(1 - 64 L) of |S_(k-1)|, |S_k|
  // and |t_k| (in units of D_k), all at most the magnitude, and N_k carries up to 3k such
  // errors: at most 10 (k + 1) 2^(-64 L) of the magnitude, taken 16 times for its estimate.
  // The long double parts: D's 2 (k + 1) roundings, the quotient and the top word, doubled.
  const long double words = 16 * (k + 1) * std::ldexp(1.0L, -64 * L) * *cancellation;
  *err = static_cast<double>(words + tail + (k + 4) * 0x1p-62L);
  return true;
}

// The most terms of a sum in 512 bits: about 150 ns each.
constexpr int MAX_TERMS_512 = 2500;

}  // namespace

bool HyperGeoSeriesWide(dd::DoubleDouble c, double b, double y, int max_terms, long double* value,
                        double* err) {
  long double cancellation = 0;
  int terms = 0;
  if (!Sum<4>(c, b, y, max_terms, value, err, &cancellation, &terms)) return false;
  // Beyond the 256 bits' reach (the terms more than about 2^190 times the sum): 512 bits, for
  // up to MAX_TERMS_512 terms.
  if (*err > 0x1p-52 && cancellation < 0x1p440L && terms <= MAX_TERMS_512) {
    long double v = 0;
    double e = 0;
    if (Sum<8>(c, b, y, max_terms, &v, &e, &cancellation, &terms) && e < *err) {
      *value = v;
      *err = e;
    }
  }
  return true;
}

}  // namespace sf
