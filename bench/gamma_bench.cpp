// Throughput of the gamma and probability functions beside the platform's on the same inputs:
// Gamma and tgamma, LogGamma and lgamma, Erf and erf, Erfc and erfc; Beta beside tgamma's
// quotient, NormDist and Q beside erfc. Each library benchmark reports "vs_platform": its time
// per call over the platform's, both timed back to back in this run on the same inputs. Psi and
// InvNormDist have no platform counterpart and are timed alone.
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

std::vector<double> LogUniform(double a, double b, unsigned seed) {
  std::vector<double> xs = Uniform(std::log(a), std::log(b), seed);
  for (double& x : xs) x = std::exp(x);
  return xs;
}

using Inputs = const std::vector<double>& (*)();

#define INPUTS(NAME, EXPR)                        \
  const std::vector<double>& NAME() {             \
    static const std::vector<double> xs = (EXPR); \
    return xs;                                    \
  }

INPUTS(GammaPositive, Uniform(0, 171, 1))        // the shift into [2, 3) and Stirling's formula
INPUTS(GammaSmall, Uniform(-30, 30, 2))          // the shift only, both signs
INPUTS(GammaReflection, Uniform(-170, -33, 3))   // reflection
INPUTS(LogGammaPositive, LogUniform(1e-3, 1e6, 4))
INPUTS(LogGammaNegative, Uniform(-100, 0, 5))
INPUTS(ErfInputs, Uniform(-6, 6, 6))
INPUTS(ErfcInputs, Uniform(-6, 26, 7))
INPUTS(BetaA, Uniform(0.1, 80, 8))
INPUTS(BetaB, Uniform(0.1, 80, 9))
INPUTS(PsiInputs, LogUniform(1e-3, 1e6, 10))
INPUTS(NormInputs, Uniform(-37, 8, 11))
INPUTS(ProbabilityInputs, Uniform(1e-6, 1 - 1e-6, 12))
INPUTS(QInputs, Uniform(-8, 37, 13))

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

// Times f (or, for the _platform twin, platform) over the inputs; the library run also reports
// its ratio to the platform. platform may be null (no counterpart).
void RunUnary(benchmark::State& state, Unary f, Unary platform, Inputs inputs, bool library) {
  const std::vector<double>& xs = inputs();
  const Unary g = library ? f : platform;
  for (auto _ : state) {
    for (double x : xs) benchmark::DoNotOptimize(g(x));
  }
  state.SetItemsProcessed(state.iterations() * kCount);
  if (library && platform != nullptr) {
    const double ours = NsPerCall([&](int i) { return f(xs[i]); });
    const double theirs = NsPerCall([&](int i) { return platform(xs[i]); });
    state.counters["vs_platform"] = ours / theirs;
  }
}

void RunBinary(benchmark::State& state, Binary f, Binary platform, Inputs as, Inputs bs, bool library) {
  const std::vector<double>& xs = as();
  const std::vector<double>& ys = bs();
  const Binary g = library ? f : platform;
  for (auto _ : state) {
    for (int i = 0; i < kCount; ++i) benchmark::DoNotOptimize(g(xs[i], ys[i]));
  }
  state.SetItemsProcessed(state.iterations() * kCount);
  if (library) {
    const double ours = NsPerCall([&](int i) { return f(xs[i], ys[i]); });
    const double theirs = NsPerCall([&](int i) { return platform(xs[i], ys[i]); });
    state.counters["vs_platform"] = ours / theirs;
  }
}

double PlatformGamma(double x) { return std::tgamma(x); }
double PlatformLogGamma(double x) { return std::lgamma(x); }
double PlatformErf(double x) { return std::erf(x); }
double PlatformErfc(double x) { return std::erfc(x); }
double PlatformBeta(double a, double b) { return std::tgamma(a) * std::tgamma(b) / std::tgamma(a + b); }
double PlatformNormDist(double x) { return 0.5 * std::erfc(-x * sf::SQRT_1_2); }
double PlatformQ(double x) { return 0.5 * std::erfc(x * sf::SQRT_1_2); }

#define UNARY_PAIR(NAME, ROUTINE, PLATFORM, INPUTS)                                                        \
  void BM_##NAME(benchmark::State& s) { RunUnary(s, ROUTINE, PLATFORM, INPUTS, true); }                   \
  void BM_##NAME##_platform(benchmark::State& s) { RunUnary(s, ROUTINE, PLATFORM, INPUTS, false); }       \
  BENCHMARK(BM_##NAME);                                                                                    \
  BENCHMARK(BM_##NAME##_platform)

UNARY_PAIR(GammaPositive, sf::Gamma, PlatformGamma, GammaPositive);
UNARY_PAIR(GammaSmall, sf::Gamma, PlatformGamma, GammaSmall);
UNARY_PAIR(GammaReflection, sf::Gamma, PlatformGamma, GammaReflection);
UNARY_PAIR(LogGammaPositive, sf::LogGamma, PlatformLogGamma, LogGammaPositive);
UNARY_PAIR(LogGammaNegative, sf::LogGamma, PlatformLogGamma, LogGammaNegative);
UNARY_PAIR(Erf, sf::Erf, PlatformErf, ErfInputs);
UNARY_PAIR(Erfc, sf::Erfc, PlatformErfc, ErfcInputs);
UNARY_PAIR(NormDist, sf::NormDist, PlatformNormDist, NormInputs);
UNARY_PAIR(Q, sf::Q, PlatformQ, QInputs);

void BM_Beta(benchmark::State& s) { RunBinary(s, sf::Beta, PlatformBeta, BetaA, BetaB, true); }
void BM_Beta_platform(benchmark::State& s) { RunBinary(s, sf::Beta, PlatformBeta, BetaA, BetaB, false); }
BENCHMARK(BM_Beta);
BENCHMARK(BM_Beta_platform);

void BM_Psi(benchmark::State& s) { RunUnary(s, sf::Psi, nullptr, PsiInputs, true); }
void BM_InvNormDist(benchmark::State& s) { RunUnary(s, sf::InvNormDist, nullptr, ProbabilityInputs, true); }
BENCHMARK(BM_Psi);
BENCHMARK(BM_InvNormDist);

}  // namespace
