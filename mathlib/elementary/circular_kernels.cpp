// Polynomial and rational forms of sin, cos and tan on a reduced argument |z| <= pi/4, for the
// circular functions of radians and of degrees.
#include "elementary/circular_internal.h"
#include "foundations/constants.h"
#include "foundations/series.h"

namespace sf {

namespace {

// (sin z - z) / z^3 as a polynomial in z^2, |z| <= pi/4. sin measured 0.62 ulp there.
// Coefficients as given with the method, not generated here.
constexpr double SINE_COEFFICIENTS[] = {
    1.5896230157654656e-10,
    -2.5050747762857807e-08,
    2.7557313621385722e-06,
    -0.0001984126982958954,
    0.008333333333322118,
    -0.1666666666666663,
};

// (cos z - 1 + z^2/2) / z^4 as a polynomial in z^2, |z| <= pi/4. cos measured 1.08 ulp there.
// Coefficients as given with the method, not generated here.
constexpr double COSINE_COEFFICIENTS[] = {
    -1.1358536521387682e-11,
    2.087570084197473e-09,
    -2.755731417929674e-07,
    2.4801587288851704e-05,
    -0.0013888888888873056,
    0.041666666666666595,
};

// (tan z - z) / z^3 = TANGENT_P(z^2) / TANGENT_Q(z^2), |z| <= pi/4; TANGENT_Q is monic. tan
// measured 0.94 ulp there. Shared by the radian and the degree tangents.
// Coefficients as given with the method, not generated here.
constexpr double TANGENT_P[] = {-13093.693918138379, 1153516.6483858742, -17956525.197648488};
constexpr double TANGENT_Q[] = {
    13681.296347069296, -1320892.3444021097, 25008380.18233579, -53869575.592945464};

// (sin z - z) / z^3 as a polynomial in z^2, |z| <= pi/4, fitted for the degree functions. sin of
// degrees measured 1.29 ulp on [-45, 45].
// Coefficients as given with the method, not generated here.
constexpr double SINE_OF_DEGREES[] = {
    1.5896230157221844e-10,
    -2.5050747762850355e-08,
    2.7557313621385676e-06,
    -0.0001984126982958954,
    0.008333333333322118,
    -0.1666666666666663,
};

// (1 - cos z) / z^2 as a polynomial in z^2, |z| <= pi/4. cos of degrees measured 1.16 ulp on
// [-45, 45].
// Coefficients as given with the method, not generated here.
constexpr double COSINE_OF_DEGREES[] = {
    1.1367817138204455e-11,
    -2.0875883375768363e-09,
    2.7557315542981663e-07,
    -2.480158729361863e-05,
    0.0013888888888880667,
    -0.04166666666666664,
    0.5,
};

}  // namespace

double SinePolynomial(double z, double zz) {
  return z + (z * z * z) * PolyEval(zz, SINE_COEFFICIENTS, 5);
}

double CosinePolynomial(double zz) {
  // 1 - z^2/2 is rounded to double on its own, then the small z^4 tail is added to it.
  const double head = 1 - Ldexp(zz, -1);
  return head + (zz * zz) * PolyEval(zz, COSINE_COEFFICIENTS, 5);
}

void SinCosOfPositive(double a, double* sine, double* cosine) {
  double y;
  const int j = OctantCount(a, PI_4, 4, &y);
  const double z = ReduceRadians(a, y);
  *sine = SineOfOctant<SinePolynomial, CosinePolynomial>(j, 1, z);
  *cosine = CosineOfOctant<SinePolynomial, CosinePolynomial>(j, z);
}

double TangentRational(double z, double zz) {
  // At and below zz = 1e-14 tan z is taken as z: the z^3/3 left out is at most 3.3e-15 of z
  // (measured 25 ulp just under |z| = 1e-7).
  if (zz > 1e-14) return z + z * (zz * PolyEval(zz, TANGENT_P, 2) / PolyEval1(zz, TANGENT_Q, 4));
  return z;
}

double SineOfDegreesForm(double z, double zz) {
  return z + z * zz * PolyEval(zz, SINE_OF_DEGREES, 5);
}

double CosineOfDegreesForm(double zz) {
  return 1 - zz * PolyEval(zz, COSINE_OF_DEGREES, 6);
}

}  // namespace sf
