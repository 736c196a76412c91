// Bessel function J_n(x) of large order in the transition region |x - n| <= 0.7 n^(1/3).
//
// J_n(n + z n^(1/3)) ~ 2^(1/3) Ai(-2^(1/3) z) / n^(1/3) sum F_k(z) / n^(2k/3)
//                    + 4^(1/3) Ai'(-2^(1/3) z) / n sum G_k(z) / n^(2k/3),
// with the polynomials F_0 ... F_4 and G_0 ... G_3 in z. Accuracy: see Jv.
#include "bessel/airy_internal.h"
#include "bessel/jv_kernels_internal.h"

#include "elementary/elementary.h"
#include "foundations/series.h"

namespace sf {

namespace {

// Polynomial parts of the transition terms, in z^3 (the factor of z or z^2 applied by the
// caller): F_2 = TF2 z^2, F_3 = TF3, F_4 = TF4 z, G_1 = TG1, G_2 = TG2 z, G_3 = TG3 z^2.
constexpr double TF2[] = {-0.09, 0.08571428571428572};
constexpr double TF3[] = {0.1367142857142857, -0.05492063492063492, -0.0044444444444444444};
constexpr double TF4[] = {0.00135, -0.16036054421768708, 0.04259018759018759, 0.002733044733044733};
constexpr double TG1[] = {-0.24285714285714285, 0.014285714285714285};
constexpr double TG2[] = {-0.009, 0.19396825396825396, -0.011746031746031746};
constexpr double TG3[] = {0.019607142857142858, -0.15983694083694083, 0.006383838383838384};

// 1/5 in extended precision, so that F_1 = -z/5 takes a single rounding.
constexpr long double ONE_FIFTH = 0.2L;

}  // namespace

double JvTransition(double n, double x) {
  const double c = Cbrt(n);
  const double z = (x - n) / c;
  const double c2 = Cbrt(2);
  double ai, aip, bi, bip;
  Airy(-c2 * z, &ai, &aip, &bi, &bip);

  const double zz = z * z;
  const double z3 = zz * z;
  const double f[5] = {
      1,
      static_cast<double>(-z * ONE_FIFTH),
      PolyEval(z3, TF2, 1) * zz,
      PolyEval(z3, TF3, 2),
      PolyEval(z3, TF4, 3) * z,
  };
  const double g[4] = {
      0.3 * zz,
      PolyEval(z3, TG1, 1),
      PolyEval(z3, TG2, 2) * z,
      PolyEval(z3, TG3, 2) * zz,
  };

  // Both sums in powers of n^(-2/3).
  const double h = Cbrt(n * n);
  double fs = 0;
  double gs = 0;
  double e = 1;
  for (int k = 0; k <= 4; ++k) {
    fs = fs + f[k] * e;
    if (k <= 3) gs = gs + g[k] * e;
    e = e / h;
  }
  return Cbrt(4) * aip * gs / n + c2 * ai * fs / c;
}

}  // namespace sf
