// Bessel function J_n(x) of large order (n >= 500): Olver's uniform asymptotic expansion.
//
// With z = x/n and zeta(z) from (2/3) zeta^(3/2) = ln((1 + sqrt(1 - z^2))/z) - sqrt(1 - z^2)
// (continued to z > 1 through the arc cosine),
// J_n(n z) ~ (4 zeta / (1 - z^2))^(1/4) (Ai(n^(2/3) zeta) / n^(1/3) sum A_k(zeta) / n^(2k)
//                                     + Ai'(n^(2/3) zeta) / n^(5/3) sum B_k(zeta) / n^(2k)),
// where A_k and B_k are built from the coefficients lambda_i, mu_i and Debye's polynomials
// u_0 ... u_7, k = 0 ... 3. Each sum stops at its smallest term. Within 0.7 n^(1/3) of x = n the
// expansion is replaced by the transition-region form. Accuracy: see Jv.
#include "bessel/airy_internal.h"
#include "bessel/jv_kernels_internal.h"

#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/series.h"

namespace sf {

namespace {

// Coefficients of the expansion of the Airy terms: lambda_i for B (which multiplies Ai'), mu_i
// for A (which multiplies Ai).
constexpr double LAMBDA[] = {
    1.0,
    0.10416666666666667,
    0.08355034722222222,
    0.12822657455632716,
    0.29184902646414046,
    0.8816272674437576,
    3.3214082818627677,
    14.995762986862555,
};
constexpr double MU[] = {
    1.0,
    -0.14583333333333334,
    -0.09874131944444445,
    -0.14331205391589505,
    -0.31722720267841353,
    -0.9424291479571203,
    -3.5112030408263544,
};

// Numerators of Debye's polynomials u_1 ... u_7, in w = 1/(1 - z^2).
constexpr double U1[] = {-0.20833333333333334, 0.125};
constexpr double U2[] = {0.3342013888888889, -0.4010416666666667, 0.0703125};
constexpr double U3[] = {-1.0258125964506173, 1.8464626736111112, -0.8912109375, 0.0732421875};
constexpr double U4[] = {
    4.669584423426247,
    -11.207002616222994,
    8.78912353515625,
    -2.3640869140625,
    0.112152099609375,
};
constexpr double U5[] = {
    -28.212072558200244,
    84.63621767460073,
    -91.81824154324002,
    42.53499874538846,
    -7.368794359479632,
    0.22710800170898438,
};
constexpr double U6[] = {
    212.57013003921713,
    -765.2524681411817,
    1059.9904525279999,
    -699.5796273761325,
    218.1905117442116,
    -26.491430486951554,
    0.5725014209747314,
};
constexpr double U7[] = {
    -1919.457662318407,
    8061.722181737309,
    -13586.550006434138,
    11655.393336864534,
    -5305.646978613403,
    1200.9029132163525,
    -108.09091978839466,
    1.7277275025844574,
};

// For x > n (zeta < 0, beta = -1) the terms are real products of zeta^(-3i/2) with powers of
// (1 - z^2)^(-1/2), both imaginary in odd powers; their signs follow the index i of lambda_i or
// mu_i. In A_k = sum mu_i zeta^(-3i/2) u_(2k-i) the term changes sign when i mod 4 is 2 or 3; in
// B_k = -zeta^(-1/2) sum lambda_i zeta^(-3i/2) u_(2k+1-i) when i mod 4 is 0 or 3.
double SignA(int i, double beta) {
  return (i % 4 == 2 || i % 4 == 3) ? beta : 1;
}
double SignB(int i, double beta) {
  return (i % 4 == 0 || i % 4 == 3) ? beta : 1;
}

}  // namespace

double JvUniform(double n, double x) {
  if (Abs(x - n) / Cbrt(n) <= 0.7) return JvTransition(n, x);

  const double z = x / n;
  const double zz = 1 - z * z;
  if (zz == 0) return 0;

  double sz, t, zeta, beta;
  if (zz > 0) {  // x < n: zeta > 0
    sz = Sqrt(zz);
    t = 1.5 * (Log((1 + sz) / z) - sz);
    zeta = Cbrt(t * t);
    beta = 1;
  } else {  // x > n: zeta < 0
    sz = Sqrt(-zz);
    t = 1.5 * (sz - ACos(1 / z));
    zeta = -Cbrt(t * t);
    beta = -1;
  }
  const double r = Abs(1 / t);
  const double c = Cbrt(t);
  const double h = Cbrt(n * n);
  double ai, aip, bi, bip;
  Airy(h * zeta, &ai, &aip, &bi, &bip);

  // Debye's polynomials u_k(w) divided by (1 - z^2)^(k/2).
  const double w = 1 / zz;
  const double zz2 = zz * zz;
  const double zz3 = zz2 * zz;
  const double u[8] = {
      1,
      PolyEval(w, U1, 1) / sz,
      PolyEval(w, U2, 2) / zz,
      PolyEval(w, U3, 3) / (sz * zz),
      PolyEval(w, U4, 4) / zz2,
      PolyEval(w, U5, 5) / (zz2 * sz),
      PolyEval(w, U6, 6) / zz3,
      PolyEval(w, U7, 7) / (zz3 * sz),
  };

  // A = sum of a_k, B = sum of b_k, each in powers of 1/n^2 and each cut at its smallest term.
  double a_sum = 0;
  double b_sum = 0;
  double e = 1;
  bool a_active = true;
  bool b_active = true;
  double a_min = NUM_MAX;
  double b_min = NUM_MAX;
  for (int k = 0; k <= 3; ++k) {
    const int d = 2 * k;
    double ak = 0;
    double bk = 0;
    double p = 1;  // r^i
    for (int i = 0; i <= d; ++i) {
      if (a_active) ak = ak + SignA(i, beta) * MU[i] * p * u[d - i];
      if (b_active) bk = bk + SignB(i, beta) * LAMBDA[i] * p * u[d + 1 - i];
      p = p * r;
    }
    if (a_active) {
      ak = e * ak;
      if (Abs(ak) < a_min) {
        a_min = Abs(ak);
        a_sum = a_sum + ak;
      } else {
        a_active = false;
      }
    }
    if (b_active) {
      bk = bk + SignB(d + 1, beta) * LAMBDA[d + 1] * p * u[0];
      bk = (-e / c) * bk;
      if (Abs(bk) < b_min) {
        b_min = Abs(bk);
        b_sum = b_sum + bk;
      } else {
        b_active = false;
      }
    }
    if (e < MACH_EPS) break;
    e = e / (n * n);
  }

  return Sqrt(Sqrt(4 * zeta / zz)) * (ai * a_sum / Cbrt(n) + aip * b_sum / (h * n));
}

}  // namespace sf
