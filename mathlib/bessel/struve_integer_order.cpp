// The Struve function at small integer orders: H_0, H_1 and H_-1 from Chebyshev expansions and
// series, the other orders from the recurrence
//   H_(n+1)(x) = (2n/x) H_n(x) - H_(n-1)(x) + (x/2)^n / (sqrt(pi) Gamma(n + 3/2)),
// run up from H_0 and H_1 while n is at most 3x/4, and down to the negative orders at any x.
//
// H_0 and H_1 (and H_-1 = 2/pi - H_1, whose difference would cancel): below 2 the expansions of
// H0(x)/x and H1(x)/x^2 in x^2; on [2, 8] the ascending series in extended precision; beyond 8,
// H_n = Y_n + K_n with Y_n in Hankel's form
//   Y_n(x) = sqrt(2/(pi x)) (P_n(x) sin chi + Q_n(x) cos chi), chi = x - (n/2 + 1/4) pi,
// P_n and x Q_n expanded in 64/x^2, sin chi and cos chi from sin x and cos x, and K_n = H_n - Y_n
// (smooth: x K_0 and x^2 (K_1 - 2/pi) tend to 2/pi) expanded in 1/x on [8, 16] and in 1/x^2
// beyond. Every table is fitted by tools/chebfit.py (tools/chebdata/struve.py).
//
// The recurrence carries the rounding of its steps as solutions J_n and Y_n, no larger than the
// oscillation of the result while n < x; down to the negative orders H_n grows like Y_n at every
// x. Measured against mpmath (ulps of max(|H_n|, M_n/2), M_n the Bessel modulus, where x > |n|,
// else of |H_n|), for |n| <= 10 with x from 2^-10 to 2^20, and for orders up to 30 (from x = 3
// below the order -10): within 6.
#include "bessel/struve_internal.h"

#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"

namespace sf {

namespace {

constexpr long double PI_L = 3.14159265358979323846264338327950288L;

// H0(x) / x, 0 <= x <= 2, in w = x^2 - 2; 10 terms, fitted by tools/chebfit.py.
constexpr double STRUVE_H0_BELOW_2[10] = {
    -2.8384049404168826e-18,
    1.0200416339831672e-15,
    -2.9316976531906593e-13,
    6.551071130510281e-11,
    -1.0974077197375302e-08,
    1.3124196528286194e-06,
    -0.00010459570601579656,
    0.005004464151603714,
    -0.12049056712638054,
    1.0220376438480927,
};

// H1(x) / x^2, 0 <= x <= 2, in w = x^2 - 2; 10 terms, fitted by tools/chebfit.py.
constexpr double STRUVE_H1_BELOW_2[10] = {
    -1.3569794046018516e-19,
    5.394292147528878e-17,
    -1.7346533231307522e-14,
    4.399646195731084e-12,
    -8.522449788032296e-10,
    1.2085085862523792e-07,
    -1.183470888463904e-05,
    0.000734937712039061,
    -0.02524599379800466,
    0.37242740572548955,
};

// P0(x), x >= 8, in w = 256/x^2 - 2; 16 terms, fitted by tools/chebfit.py.
constexpr double STRUVE_P0[16] = {
    -1.1062036496829717e-19,
    5.468082783259038e-19,
    -2.880866169482871e-18,
    1.6305919233744186e-17,
    -1.0011513723467786e-16,
    6.748072215733873e-16,
    -5.069034095935236e-15,
    4.3265957431549404e-14,
    -4.3045788699253914e-13,
    5.168262387349193e-12,
    -7.86409137723707e-11,
    1.6306464635151382e-09,
    -5.1705945376060975e-08,
    3.0751847875194745e-06,
    -0.0005365220468132117,
    1.9989206986950374,
};

// x Q0(x), x >= 8, in w = 256/x^2 - 2; 16 terms, fitted by tools/chebfit.py.
constexpr double STRUVE_Q0[16] = {
    1.0473158973776097e-18,
    -4.952892629886516e-18,
    2.4865952389390515e-17,
    -1.3348852171502517e-16,
    7.729703176242605e-16,
    -4.87994410531204e-15,
    3.4041800321963686e-14,
    -2.6690625482579414e-13,
    2.404916100281365e-12,
    -2.565397936797308e-11,
    3.376097523734991e-10,
    -5.817532749493056e-09,
    1.4377965798375193e-07,
    -5.9315987288485175e-06,
    0.0005470815954089319,
    -0.24889367368539214,
};

// P1(x), x >= 8, in w = 256/x^2 - 2; 16 terms, fitted by tools/chebfit.py.
constexpr double STRUVE_P1[16] = {
    1.165057175571149e-19,
    -5.772421654987453e-19,
    3.0492991197665872e-18,
    -1.7312313216116335e-17,
    1.0667689114335412e-16,
    -7.221180842274018e-16,
    5.452674896044717e-15,
    -4.6842237839904895e-14,
    4.699195515230542e-13,
    -5.704863640395645e-12,
    8.816898659582339e-11,
    -1.8718907491063067e-09,
    6.177633960644299e-08,
    -3.987284300488908e-06,
    0.0008989898330859408,
    2.0018060817200274,
};

// x Q1(x), x >= 8, in w = 256/x^2 - 2; 16 terms, fitted by tools/chebfit.py.
constexpr double STRUVE_Q1[16] = {
    -1.101261718787959e-18,
    5.2192649196714085e-18,
    -2.626761589838529e-17,
    1.4141084390211833e-16,
    -8.215318025458595e-16,
    5.206626366226707e-15,
    -3.649001916061838e-14,
    2.8774212663332235e-13,
    -2.61145253946232e-12,
    2.8121750359748866e-11,
    -3.749090950541556e-10,
    6.583354662120443e-09,
    -1.676782510726674e-07,
    7.3108922063643636e-06,
    -0.0007702178839325664,
    0.7484445931125652,
};

// x (H0(x) - Y0(x)), 8 <= x <= 16, in w = 64/x - 6; 16 terms, fitted by tools/chebfit.py.
constexpr double STRUVE_K0_8_TO_16[16] = {
    -8.170257528803759e-20,
    8.0092399137812475e-19,
    -4.4979934079274496e-18,
    -2.6503192732197942e-17,
    1.2310485421433325e-15,
    -2.1039892522961736e-14,
    2.2268598886747436e-13,
    -6.485595474371604e-13,
    -3.5183268523081174e-11,
    9.830108606004237e-10,
    -1.3146147420043198e-08,
    -3.511478641709353e-08,
    7.661233128982907e-06,
    -0.00021146108991650163,
    -0.0032477267709542035,
    1.262369105043732,
};

// x^2 (H1(x) - Y1(x) - 2/pi), 8 <= x <= 16, in w = 64/x - 6; 16 terms, fitted by tools/chebfit.py.
constexpr double STRUVE_K1_8_TO_16[16] = {
    -7.448074369843555e-19,
    4.825353791166971e-18,
    2.417064073761296e-18,
    -6.801476256578318e-16,
    1.281279377218037e-14,
    -1.5116129671683117e-13,
    9.89589616490653e-13,
    5.847487142485685e-12,
    -3.098259289342026e-10,
    5.404686316543982e-09,
    -4.400941907871662e-08,
    -5.596386140672175e-07,
    2.9705583633162494e-05,
    -0.0004971460564011311,
    -0.008987958571015298,
    1.2421741372716892,
};

// x (H0(x) - Y0(x)), x >= 16, in w = 1024/x^2 - 2; 16 terms, fitted by tools/chebfit.py.
constexpr double STRUVE_K0_ABOVE_16[16] = {
    -7.697745732461313e-19,
    3.7218974610065576e-18,
    -1.9142125716311954e-17,
    1.0551807880073936e-16,
    -6.291669831707427e-16,
    4.104198847529926e-15,
    -2.970894760896314e-14,
    2.4302097003087707e-13,
    -2.3006783431557054e-12,
    2.6031567929602594e-11,
    -3.682331288113458e-10,
    6.9557936400681995e-09,
    -1.9445832462348895e-07,
    9.600738859567026e-06,
    -0.0012031233456837004,
    1.2708136929441536,
};

// x^2 (H1(x) - Y1(x) - 2/pi), x >= 16, in w = 1024/x^2 - 2; 16 terms, fitted by tools/chebfit.py.
constexpr double STRUVE_K1_ABOVE_16[16] = {
    -1.5192464924167686e-17,
    7.041909882088468e-17,
    -3.45927064072361e-16,
    1.813471763038324e-15,
    -1.0230453037471753e-14,
    6.274521611407109e-14,
    -4.2374501035316e-13,
    3.202559370819377e-12,
    -2.766230122605305e-11,
    2.808392633977565e-10,
    -3.4833779063014187e-09,
    5.580466669501026e-08,
    -1.256713050188935e-06,
    4.577468962452875e-05,
    -0.0035347931308478716,
    1.266075776467622,
};

// The Chebyshev sums c0/2 + sum c_k T_k(w/2) of two tables of the same length at once, by
// Clenshaw's recurrence with c_k - b_(k+2) formed before the product (the product is the only
// step that waits for the previous one).
template <int N>
inline void ChebPair(double w, const double (&a)[N], const double (&b)[N], double* ra, double* rb) {
  double a0 = a[0], a1 = 0, a2 = 0;
  double b0 = b[0], b1 = 0, b2 = 0;
  for (int i = 1; i < N; ++i) {
    a2 = a1;
    a1 = a0;
    a0 = w * a1 + (a[i] - a2);
    b2 = b1;
    b1 = b0;
    b0 = w * b1 + (b[i] - b2);
  }
  *ra = (a0 - a2) / 2;
  *rb = (b0 - b2) / 2;
}

// H_0(x), H_1(x) and H_-1(x) = 2/pi - H_1(x) for x > 0, each from its own form: H_1 tends to 2/pi
// while H_-1 falls like x^-1/2.
struct StruveLowOrders {
  double h0, h1, hm1;
};
StruveLowOrders StruveH0H1(double x) {
  if (x <= 2) {
    double a, b;
    ChebPair(x * x - 2, STRUVE_H0_BELOW_2, STRUVE_H1_BELOW_2, &a, &b);
    const double h1 = b * (x * x);
    return {a * x, h1, 2 / PI - h1};
  }
  if (x <= 8) {
    // The ascending series of the three orders in extended precision,
    //   H_n(x) = (x/2)^(n+1) / (Gamma(3/2) Gamma(n + 3/2))
    //            sum_k (-x^2/4)^k / ((3/2)_k (n + 3/2)_k),
    // whose terms exceed the sums by at most e^8 / 8 (2^8.5): the sums keep 2^-55 of them.
    using ld = long double;
    const ld z = -0.25L * (static_cast<ld>(x) * x);
    ld t0 = 1, t1 = 1, tm = 1;
    ld s0 = 1, s1 = 1, sm = 1;
    for (int k = 1; k <= 60; ++k) {
      const ld a = k + 0.5L;
      t0 = t0 * (z / (a * a));
      t1 = t1 * (z / (a * (a + 1)));
      tm = tm * (z / (a * (a - 1)));
      s0 = s0 + t0;
      s1 = s1 + t1;
      sm = sm + tm;
      const ld at = (tm < 0) ? -tm : tm;
      if (k > x && at < 0x1p-66L) break;  // the sums are at least 2^-9 of the largest terms
    }
    // (x/2)^(n+1) / (Gamma(3/2) Gamma(n + 3/2)): 2x/pi, 2x^2/(3 pi) and 2/pi.
    const ld f = 2 / PI_L;
    return {static_cast<double>(f * x * s0),
            static_cast<double>(f * (static_cast<ld>(x) * x / 3) * s1),
            static_cast<double>(f * sm)};
  }
  const double w = 256 / (x * x) - 2;
  double p0, q0, p1, q1, k0, k1;
  ChebPair(w, STRUVE_P0, STRUVE_P1, &p0, &p1);
  ChebPair(w, STRUVE_Q0, STRUVE_Q1, &q0, &q1);
  if (x < 16) {
    ChebPair(64 / x - 6, STRUVE_K0_8_TO_16, STRUVE_K1_8_TO_16, &k0, &k1);
  } else {
    ChebPair(4 * w + 6, STRUVE_K0_ABOVE_16, STRUVE_K1_ABOVE_16, &k0, &k1);
  }
  q0 = q0 / x;
  q1 = q1 / x;
  k0 = k0 / x;
  k1 = k1 / (x * x);  // K_1 - 2/pi
  // sqrt(2) sin(x - pi/4) = s - c, sqrt(2) cos(x - pi/4) = s + c; the phase of order 1 is a
  // quarter turn behind.
  const double s = Sin(x);
  const double c = Cos(x);
  const double d = s - c;
  const double e = s + c;
  const double r = Sqrt(1 / (PI * x));
  const double y0 = r * (p0 * d + q0 * e);
  const double y1 = r * (q1 * d - p1 * e);
  return {y0 + k0, (y1 + k1) + 2 / PI, -(y1 + k1)};
}

}  // namespace

double StruveIntegerOrder(int n, double x) {
  const StruveLowOrders low = StruveH0H1(x);
  if (n == 0) return low.h0;
  if (n == 1) return low.h1;
  if (n == -1) return low.hm1;
  // The steps in extended precision: their rounding, a few units of 2^-64 of the largest part
  // each, stays far below that of the starting values.
  using ld = long double;
  const ld lx = x;
  const ld h = 0.5L * lx;
  if (n > 1) {
    // c_m = (x/2)^m / (sqrt(pi) Gamma(m + 3/2)), from c_1 = 2x / (3 pi).
    ld c = h * (4 / (3 * PI_L));
    ld previous = low.h0;
    ld current = low.h1;
    for (int m = 1; m < n; ++m) {
      const ld next = ((2 * m) / lx) * current - previous + c;
      previous = current;
      current = next;
      c = c * (h / (m + 1.5L));
    }
    return static_cast<double>(current);
  }
  // Down from H_0 and H_-1 with c_-1 = 2/(pi x), c_(m-1) = c_m (m + 1/2) / (x/2).
  ld c = 2 / (PI_L * lx);
  ld previous = low.h0;
  ld current = low.hm1;
  for (int m = -1; m > n; --m) {
    const ld next = ((2 * m) / lx) * current - previous + c;
    previous = current;
    current = next;
    c = c * ((m + 0.5L) / h);
  }
  return static_cast<double>(current);
}

}  // namespace sf
