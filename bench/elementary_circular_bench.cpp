// Throughput of the circular functions of radians and degrees, their inverses and the hyperbolic
// functions and their inverses, beside the platform's sin, cos, tan, asin, acos, atan, atan2,
// sinh, cosh, tanh, asinh, acosh and atanh on the same inputs (the degree functions beside the
// platform's radian function of x * pi/180). Each library benchmark reports "vs_platform": its
// time per call over the platform's, both timed back to back in this run on the same inputs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "sfcalc.h"

namespace {

constexpr int kCount = 4096;

// Inputs drawn once from a fixed seed.
std::vector<double> Uniform(double a, double b, unsigned seed) {
  std::mt19937_64 rng(seed);
  std::uniform_real_distribution<double> u(a, b);
  std::vector<double> xs(kCount);
  for (double& x : xs) x = u(rng);
  return xs;
}

struct Inputs {
  std::vector<double> x, y;
};

using Unary = double (*)(double);
using Binary = double (*)(double, double);

// Nanoseconds per call, the best of a few passes over the inputs.
template <typename Call>
double NsPerCall(Call call) {
  double best = 1e300;
  for (int pass = 0; pass < 20; ++pass) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCount; ++i) benchmark::DoNotOptimize(call(i));
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    best = std::min(best, elapsed.count() / kCount);
  }
  return best;
}

void RunUnary(benchmark::State& state, Unary library, Unary platform, const std::vector<double>& xs, bool ours) {
  const Unary f = ours ? library : platform;
  for (auto _ : state) {
    for (double x : xs) benchmark::DoNotOptimize(f(x));
  }
  state.SetItemsProcessed(state.iterations() * kCount);
  if (ours) {
    const double mine = NsPerCall([&](int i) { return library(xs[i]); });
    const double theirs = NsPerCall([&](int i) { return platform(xs[i]); });
    state.counters["vs_platform"] = mine / theirs;
  }
}

void RunBinary(benchmark::State& state, Binary library, Binary platform, const Inputs& in, bool ours) {
  const Binary f = ours ? library : platform;
  for (auto _ : state) {
    for (int i = 0; i < kCount; ++i) benchmark::DoNotOptimize(f(in.y[i], in.x[i]));
  }
  state.SetItemsProcessed(state.iterations() * kCount);
  if (ours) {
    const double mine = NsPerCall([&](int i) { return library(in.y[i], in.x[i]); });
    const double theirs = NsPerCall([&](int i) { return platform(in.y[i], in.x[i]); });
    state.counters["vs_platform"] = mine / theirs;
  }
}

constexpr double kRadiansPerDegree = 0.017453292519943295;

double PlatformSin(double x) { return std::sin(x); }
double PlatformCos(double x) { return std::cos(x); }
double PlatformTan(double x) { return std::tan(x); }
double PlatformSinDG(double x) { return std::sin(x * kRadiansPerDegree); }
double PlatformCosDG(double x) { return std::cos(x * kRadiansPerDegree); }
double PlatformTanDG(double x) { return std::tan(x * kRadiansPerDegree); }
double PlatformASin(double x) { return std::asin(x); }
double PlatformACos(double x) { return std::acos(x); }
double PlatformATan(double x) { return std::atan(x); }
double PlatformATan2(double y, double x) { return std::atan2(y, x); }
double PlatformSinh(double x) { return std::sinh(x); }
double PlatformCosh(double x) { return std::cosh(x); }
double PlatformTanh(double x) { return std::tanh(x); }
double PlatformASinh(double x) { return std::asinh(x); }
double PlatformACosh(double x) { return std::acosh(x); }
double PlatformATanh(double x) { return std::atanh(x); }

// The usual range of each routine, and for the radian functions also far arguments, where the
// platform may take a slower reduction.
const std::vector<double> kNear = Uniform(-10, 10, 1);
const std::vector<double> kFar = Uniform(1e5, 1e9, 2);
const std::vector<double> kDegrees = Uniform(-720, 720, 3);
const std::vector<double> kUnit = Uniform(-1, 1, 4);
const std::vector<double> kSinh = Uniform(-20, 20, 5);
const std::vector<double> kTanh = Uniform(-5, 5, 6);
const std::vector<double> kASinh = Uniform(-100, 100, 7);
const std::vector<double> kACosh = Uniform(1, 100, 8);
const std::vector<double> kATanh = Uniform(-0.99, 0.99, 9);
const Inputs kPlane = {Uniform(-10, 10, 10), Uniform(-10, 10, 11)};

#define UNARY_PAIR(NAME, ROUTINE, PLATFORM, INPUTS)                                                   \
  void BM_##NAME(benchmark::State& s) { RunUnary(s, ROUTINE, PLATFORM, INPUTS, true); }              \
  void BM_##NAME##_platform(benchmark::State& s) { RunUnary(s, ROUTINE, PLATFORM, INPUTS, false); } \
  BENCHMARK(BM_##NAME);                                                                               \
  BENCHMARK(BM_##NAME##_platform)

UNARY_PAIR(Sin, sf::Sin, PlatformSin, kNear);
UNARY_PAIR(SinFar, sf::Sin, PlatformSin, kFar);
UNARY_PAIR(Cos, sf::Cos, PlatformCos, kNear);
UNARY_PAIR(CosFar, sf::Cos, PlatformCos, kFar);
UNARY_PAIR(Tan, sf::Tan, PlatformTan, kNear);
UNARY_PAIR(TanFar, sf::Tan, PlatformTan, kFar);
UNARY_PAIR(SinDG, sf::SinDG, PlatformSinDG, kDegrees);
UNARY_PAIR(CosDG, sf::CosDG, PlatformCosDG, kDegrees);
UNARY_PAIR(TanDG, sf::TanDG, PlatformTanDG, kDegrees);
UNARY_PAIR(ASin, sf::ASin, PlatformASin, kUnit);
UNARY_PAIR(ACos, sf::ACos, PlatformACos, kUnit);
UNARY_PAIR(ATan, sf::ATan, PlatformATan, kNear);
UNARY_PAIR(Sinh, sf::Sinh, PlatformSinh, kSinh);
UNARY_PAIR(Cosh, sf::Cosh, PlatformCosh, kSinh);
UNARY_PAIR(Tanh, sf::Tanh, PlatformTanh, kTanh);
UNARY_PAIR(ASinh, sf::ASinh, PlatformASinh, kASinh);
UNARY_PAIR(ACosh, sf::ACosh, PlatformACosh, kACosh);
UNARY_PAIR(ATanh, sf::ATanh, PlatformATanh, kATanh);

void BM_ATan2(benchmark::State& s) { RunBinary(s, sf::ATan2, PlatformATan2, kPlane, true); }
void BM_ATan2_platform(benchmark::State& s) { RunBinary(s, sf::ATan2, PlatformATan2, kPlane, false); }
BENCHMARK(BM_ATan2);
BENCHMARK(BM_ATan2_platform);

}  // namespace
