// Throughput of the circular functions of radians and degrees, their inverses and the hyperbolic
// functions and their inverses, beside the platform's sin, cos, tan, asin, acos, atan, atan2,
// sinh, cosh, tanh, asinh, acosh and atanh on the same inputs (the degree functions beside the
// platform's radian function of x * pi/180). Each library benchmark reports "vs_platform": its
// time per call over the platform's, both timed back to back in this run on the same inputs.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench_support.h"
#include "mathlib/library.h"

namespace {

using sf::bench::Uniform;

constexpr int kCount = 4096;

constexpr double kRadiansPerDegree = 0.017453292519943295;

double PlatformSin(double x) {
  return std::sin(x);
}
double PlatformCos(double x) {
  return std::cos(x);
}
double PlatformTan(double x) {
  return std::tan(x);
}
double PlatformSinDG(double x) {
  return std::sin(x * kRadiansPerDegree);
}
double PlatformCosDG(double x) {
  return std::cos(x * kRadiansPerDegree);
}
double PlatformTanDG(double x) {
  return std::tan(x * kRadiansPerDegree);
}
double PlatformASin(double x) {
  return std::asin(x);
}
double PlatformACos(double x) {
  return std::acos(x);
}
double PlatformATan(double x) {
  return std::atan(x);
}
double PlatformATan2(double y, double x) {
  return std::atan2(y, x);
}
double PlatformSinh(double x) {
  return std::sinh(x);
}
double PlatformCosh(double x) {
  return std::cosh(x);
}
double PlatformTanh(double x) {
  return std::tanh(x);
}
double PlatformASinh(double x) {
  return std::asinh(x);
}
double PlatformACosh(double x) {
  return std::acosh(x);
}
double PlatformATanh(double x) {
  return std::atanh(x);
}

// The usual range of each routine, and for the radian functions also far arguments, where the
// platform may take a slower reduction.
INPUTS(Near, Uniform(kCount, -10, 10, 1))
INPUTS(Far, Uniform(kCount, 1e5, 1e9, 2))
INPUTS(Degrees, Uniform(kCount, -720, 720, 3))
INPUTS(Unit, Uniform(kCount, -1, 1, 4))
INPUTS(SinhInputs, Uniform(kCount, -20, 20, 5))
INPUTS(TanhInputs, Uniform(kCount, -5, 5, 6))
INPUTS(ASinhInputs, Uniform(kCount, -100, 100, 7))
INPUTS(ACoshInputs, Uniform(kCount, 1, 100, 8))
INPUTS(ATanhInputs, Uniform(kCount, -0.99, 0.99, 9))
// Magnitudes spread over the logarithm up to 710: most of them tiny, where Cosh is 1.
INPUTS(CoshLogInputs, sf::bench::LogUniform(kCount, 5e-324, 710, 13))
// Within 2^-19 of the poles (k + 1/2) pi, k up to 1e8, where Tan refines the remainder.
std::vector<double> NearPoles(int count, unsigned seed) {
  const std::vector<double> k = Uniform(count, 0, 1e8, seed);
  const std::vector<double> d = sf::bench::LogUniform(count, 1e-18, 1e-6, seed + 1);
  std::vector<double> xs(count);
  for (int i = 0; i < count; ++i) {
    xs[i] = (std::floor(k[i]) + 0.5) * 3.141592653589793 + (i % 2 ? d[i] : -d[i]);
  }
  return xs;
}
INPUTS(TanPoles, NearPoles(kCount, 12))
// The points (x, y) of the plane, for ATan2(y, x).
INPUTS(PlaneX, Uniform(kCount, -10, 10, 10))
INPUTS(PlaneY, Uniform(kCount, -10, 10, 11))

UNARY_PAIR(Sin, sf::Sin, PlatformSin, Near);
UNARY_PAIR(SinFar, sf::Sin, PlatformSin, Far);
UNARY_PAIR(Cos, sf::Cos, PlatformCos, Near);
UNARY_PAIR(CosFar, sf::Cos, PlatformCos, Far);
UNARY_PAIR(Tan, sf::Tan, PlatformTan, Near);
UNARY_PAIR(TanFar, sf::Tan, PlatformTan, Far);
UNARY_PAIR(TanPoles, sf::Tan, PlatformTan, TanPoles);
UNARY_PAIR(SinDG, sf::SinDG, PlatformSinDG, Degrees);
UNARY_PAIR(CosDG, sf::CosDG, PlatformCosDG, Degrees);
UNARY_PAIR(TanDG, sf::TanDG, PlatformTanDG, Degrees);
UNARY_PAIR(ASin, sf::ASin, PlatformASin, Unit);
UNARY_PAIR(ACos, sf::ACos, PlatformACos, Unit);
UNARY_PAIR(ATan, sf::ATan, PlatformATan, Near);
UNARY_PAIR(Sinh, sf::Sinh, PlatformSinh, SinhInputs);
UNARY_PAIR(Cosh, sf::Cosh, PlatformCosh, SinhInputs);
UNARY_PAIR(CoshLog, sf::Cosh, PlatformCosh, CoshLogInputs);
UNARY_PAIR(Tanh, sf::Tanh, PlatformTanh, TanhInputs);
UNARY_PAIR(ASinh, sf::ASinh, PlatformASinh, ASinhInputs);
UNARY_PAIR(ACosh, sf::ACosh, PlatformACosh, ACoshInputs);
UNARY_PAIR(ATanh, sf::ATanh, PlatformATanh, ATanhInputs);

void BM_ATan2(benchmark::State& s) {
  sf::bench::RunBinary(s, sf::ATan2, PlatformATan2, PlaneY(), PlaneX(), true);
}
void BM_ATan2_platform(benchmark::State& s) {
  sf::bench::RunBinary(s, sf::ATan2, PlatformATan2, PlaneY(), PlaneX(), false);
}
BENCHMARK(BM_ATan2);
BENCHMARK(BM_ATan2_platform);

}  // namespace
