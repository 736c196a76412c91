// The large-argument Chebyshev series of K0 and K1, shared by K0, K1 and Kn's recurrence, which
// takes K0 and K1 together.
#pragma once

#include "elementary/elementary.h"

namespace sf {

// e^x sqrt(x) K0(x), x > 2, in w = 8/x - 2; 25 terms, fitted by tools/chebfit.py. K0 measured
// 2.9 ulp on (2, 700].
inline constexpr double KB0[25] = {
    5.300433772686263e-18,   -1.6475805939842632e-17, 5.2103917776435543e-17,
    -1.6782311257549006e-16, 5.5120559994043335e-16,  -1.848593377920907e-15,
    6.340076476276646e-15,   -2.2275133267462965e-14, 8.032890775068375e-14,
    -2.9800969231481784e-13, 1.1403405882073441e-12,  -4.514597883374519e-12,
    1.8559491149549264e-11,  -7.957489244477396e-11,  3.5773972814003283e-10,
    -1.6975345093890614e-09, 8.574034017414225e-09,   -4.660489897687948e-08,
    2.766813639445015e-07,   -1.8317555227191195e-06, 1.39498137188765e-05,
    -0.00012849549581627802, 0.0015698838857300533,   -0.0314481013119645,
    2.4403030820659555,
};

// e^x sqrt(x) K1(x), x > 2, in w = 8/x - 2; 25 terms, fitted by tools/chebfit.py. K1 measured
// 3.7 ulp on (2, 700].
inline constexpr double KB1[25] = {
    -5.756744483665017e-18,  1.7940510478863572e-17,  -5.689462849193648e-17,
    1.8380935752430455e-16,  -6.057047270643018e-16,  2.038703166239861e-15,
    -7.0198370892147685e-15, 2.4771544242195988e-14,  -8.976705182010146e-14,
    3.348419666052243e-13,   -1.2891739609498229e-12, 5.139639673482343e-12,
    -2.129967838427791e-11,  9.218315187605315e-11,   -4.1903547593419254e-10,
    2.0150497551970347e-09,  -1.0345762465678097e-08, 5.7410841254500495e-08,
    -3.5019606030878126e-07, 2.406484947837217e-06,   -1.936197974166083e-05,
    0.00019521551847135162,  -0.002857816859622779,   0.10392373657681724,
    2.7206261904844427,
};

// K0(x) and K1(x) for x > 2, bit for bit those of K0 and K1: the same sums, with the common
// factors e^-x, 8/x - 2 and sqrt(x) computed once and the two recurrences interleaved, which
// overlaps their chains of dependent operations.
struct K0K1Values {
  double k0;
  double k1;
};
inline K0K1Values K0K1Large(double x) {
  const double e = Exp(-x);
  const double w = 8 / x - 2;
  const double root = Sqrt(x);
  // ChebEval's recurrence for both tables at once.
  double a0 = KB0[0];
  double a1 = 0.0;
  double a2 = 0.0;
  double b0 = KB1[0];
  double b1 = 0.0;
  double b2 = 0.0;
  for (int i = 1; i < 25; ++i) {
    a2 = a1;
    a1 = a0;
    a0 = w * a1 - a2 + KB0[i];
    b2 = b1;
    b1 = b0;
    b0 = w * b1 - b2 + KB1[i];
  }
  return {e * ((a0 - a2) / 2) / root, e * ((b0 - b2) / 2) / root};
}

}  // namespace sf
