// Throughput of the gamma and probability functions beside the platform's on the same inputs:
// Gamma and tgamma, LogGamma and lgamma, Erf and erf, Erfc and erfc; Beta beside tgamma's
// quotient (and, on its extended forms, beside lgamma's), NormDist and Q beside erfc. Each
// library benchmark reports "vs_platform": its time per call over the platform's, both timed
// back to back in this run on the same inputs. Psi and InvNormDist have no platform counterpart
// and are timed alone.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench_support.h"
#include "mathlib/library.h"

namespace {

using sf::bench::LogUniform;
using sf::bench::Uniform;

constexpr int kCount = 4096;

INPUTS(GammaPositive, Uniform(kCount, 0, 171, 1))  // the shift into [2, 3) and Stirling's formula
INPUTS(GammaSmall, Uniform(kCount, -30, 30, 2))    // the shift only, both signs
INPUTS(GammaReflection, Uniform(kCount, -170, -33, 3))  // reflection
INPUTS(LogGammaPositive, LogUniform(kCount, 1e-3, 1e6, 4))
INPUTS(LogGammaNegative, Uniform(kCount, -100, 0, 5))
INPUTS(ErfInputs, Uniform(kCount, -6, 6, 6))
INPUTS(ErfcInputs, Uniform(kCount, -6, 26, 7))
INPUTS(BetaA, Uniform(kCount, 0.1, 80, 8))
INPUTS(BetaB, Uniform(kCount, 0.1, 80, 9))
INPUTS(PsiInputs, LogUniform(kCount, 1e-3, 1e6, 10))
INPUTS(NormInputs, Uniform(kCount, -37, 8, 11))
INPUTS(ProbabilityInputs, Uniform(kCount, 1e-6, 1 - 1e-6, 12))
INPUTS(QInputs, Uniform(kCount, -8, 37, 13))
// The extended-precision forms of Beta: positive arguments past a + b = 128, one argument up to
// 1e300, and negative arguments reflected onto positive ones.
INPUTS(BetaExtendedA, Uniform(kCount, 128, 1000, 14))
INPUTS(BetaExtendedB, LogUniform(kCount, 1e-3, 1e3, 15))
INPUTS(BetaHugeA, LogUniform(kCount, 1e3, 1e300, 16))
INPUTS(BetaHugeB, LogUniform(kCount, 1e-3, 1, 17))
INPUTS(BetaReflectedA, Uniform(kCount, -1000, -170, 18))
INPUTS(BetaReflectedB, Uniform(kCount, -1000, 1000, 19))
// The tails where the square in the exponent is split exactly.
INPUTS(ErfcFarInputs, Uniform(kCount, 22.63, 26.6, 20))
INPUTS(NormFarInputs, Uniform(kCount, -37.5, -16, 21))
INPUTS(QFarInputs, Uniform(kCount, 26, 37.5, 22))
// The upper tail, where the result is 1 or next to it.
INPUTS(NormUpperInputs, Uniform(kCount, 3, 40, 23))

double PlatformGamma(double x) {
  return std::tgamma(x);
}
double PlatformLogGamma(double x) {
  return std::lgamma(x);
}
double PlatformErf(double x) {
  return std::erf(x);
}
double PlatformErfc(double x) {
  return std::erfc(x);
}
double PlatformBeta(double a, double b) {
  return std::tgamma(a) * std::tgamma(b) / std::tgamma(a + b);
}
double PlatformNormDist(double x) {
  return 0.5 * std::erfc(-x * sf::SQRT_1_2);
}
double PlatformQ(double x) {
  return 0.5 * std::erfc(x * sf::SQRT_1_2);
}

UNARY_PAIR(GammaPositive, sf::Gamma, PlatformGamma, GammaPositive);
UNARY_PAIR(GammaSmall, sf::Gamma, PlatformGamma, GammaSmall);
UNARY_PAIR(GammaReflection, sf::Gamma, PlatformGamma, GammaReflection);
UNARY_PAIR(LogGammaPositive, sf::LogGamma, PlatformLogGamma, LogGammaPositive);
UNARY_PAIR(LogGammaNegative, sf::LogGamma, PlatformLogGamma, LogGammaNegative);
UNARY_PAIR(Erf, sf::Erf, PlatformErf, ErfInputs);
UNARY_PAIR(Erfc, sf::Erfc, PlatformErfc, ErfcInputs);
UNARY_PAIR(NormDist, sf::NormDist, PlatformNormDist, NormInputs);
UNARY_PAIR(Q, sf::Q, PlatformQ, QInputs);
UNARY_PAIR(ErfcFar, sf::Erfc, PlatformErfc, ErfcFarInputs);
UNARY_PAIR(NormDistFar, sf::NormDist, PlatformNormDist, NormFarInputs);
UNARY_PAIR(QFar, sf::Q, PlatformQ, QFarInputs);
UNARY_PAIR(NormDistUpper, sf::NormDist, PlatformNormDist, NormUpperInputs);

void BM_Beta(benchmark::State& s) {
  sf::bench::RunBinary(s, sf::Beta, PlatformBeta, BetaA(), BetaB(), true);
}
void BM_Beta_platform(benchmark::State& s) {
  sf::bench::RunBinary(s, sf::Beta, PlatformBeta, BetaA(), BetaB(), false);
}
BENCHMARK(BM_Beta);
BENCHMARK(BM_Beta_platform);

// Beta beside the platform's lgamma form, exp(ln Γ(a) + ln Γ(b) - ln Γ(a + b)) (no sign; it is
// the fast, inaccurate way the extended forms replace).
double PlatformLogBeta(double a, double b) {
  return std::exp(std::lgamma(a) + std::lgamma(b) - std::lgamma(a + b));
}
#define BETA_PAIR(NAME, A, B)                                            \
  void BM_##NAME(benchmark::State& s) {                                  \
    sf::bench::RunBinary(s, sf::Beta, PlatformLogBeta, A(), B(), true);  \
  }                                                                      \
  void BM_##NAME##_platform(benchmark::State& s) {                       \
    sf::bench::RunBinary(s, sf::Beta, PlatformLogBeta, A(), B(), false); \
  }                                                                      \
  BENCHMARK(BM_##NAME);                                                  \
  BENCHMARK(BM_##NAME##_platform);
BETA_PAIR(BetaExtended, BetaExtendedA, BetaExtendedB)
BETA_PAIR(BetaHuge, BetaHugeA, BetaHugeB)
BETA_PAIR(BetaReflected, BetaReflectedA, BetaReflectedB)

void BM_Psi(benchmark::State& s) {
  sf::bench::RunUnary(s, sf::Psi, nullptr, PsiInputs(), true);
}
void BM_InvNormDist(benchmark::State& s) {
  sf::bench::RunUnary(s, sf::InvNormDist, nullptr, ProbabilityInputs(), true);
}
BENCHMARK(BM_Psi);
BENCHMARK(BM_InvNormDist);

}  // namespace
