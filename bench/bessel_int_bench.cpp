// Throughput of the Bessel functions of integer order: J0, J1, Y0, Y1, Jn and Yn beside the
// platform's j0, j1, y0, y1, jn and yn on the same inputs, each library benchmark reporting
// "vs_platform", its time per call over the platform's, both timed back to back in this run (also
// beyond 2^30, where the phase is lost, and below 1e-3); then
// the cost of Jn, Yn and Kn as the order grows (one recurrence step per order up to 1000 for Jn
// and Yn, 127 for Kn; bounded above), the calls of very high order that used to take seconds, and
// the modified functions I0, I1, K0 and K1 (also at tiny arguments).
#include <benchmark/benchmark.h>
#include <math.h>

#include <vector>

#include "bench_support.h"
#include "mathlib/library.h"

namespace {

using sf::bench::LogUniform;
using sf::bench::Unary;
using sf::bench::Uniform;
using OrderFunction = double (*)(int, double);

constexpr int kCount = 4096;

const std::vector<double> kSmall = Uniform(kCount, 0.05, 5, 1);  // the rational forms
const std::vector<double> kLarge = Uniform(kCount, 5, 1000, 2);  // the asymptotic forms
// The asymptotic forms with the phase from Sin and Cos of x itself.
const std::vector<double> kFar = LogUniform(kCount, 1e3, 0x1p30, 5);
// Beyond 2^30, where Sin and Cos give up (TLOSS) and the result is 0, and below 1e-3.
const std::vector<double> kHuge = LogUniform(kCount, 0x1p31, 1e300, 12);
const std::vector<double> kTiny = LogUniform(kCount, 1e-300, 1e-3, 13);
const std::vector<double> kOrderX =
    Uniform(kCount, 0.5, 40, 3);  // for Jn and Yn beside the platform
const std::vector<double> kModified = Uniform(kCount, 0.05, 40, 4);

void Unary1(benchmark::State& state, Unary library, Unary platform, const std::vector<double>* xs,
            bool ours) {
  sf::bench::RunUnary(state, library, platform, *xs, ours);
}

// state.range(0) is the order; a null platform times the library alone.
void Ordered(benchmark::State& state, OrderFunction library, OrderFunction platform,
             const std::vector<double>* xs, bool ours) {
  const int n = static_cast<int>(state.range(0));
  const auto mine = [&](int i) { return library(n, (*xs)[i]); };
  if (platform == nullptr) return sf::bench::TimeCalls(state, kCount, mine);
  sf::bench::RunBesidePlatform(
      state, kCount, mine, [&](int i) { return platform(n, (*xs)[i]); }, ours);
}

double PlatformJ0(double x) {
  return ::j0(x);
}
double PlatformJ1(double x) {
  return ::j1(x);
}
double PlatformY0(double x) {
  return ::y0(x);
}
double PlatformY1(double x) {
  return ::y1(x);
}
double PlatformJn(int n, double x) {
  return ::jn(n, x);
}
double PlatformYn(int n, double x) {
  return ::yn(n, x);
}

#define CAPTURED_PAIR(name, library, platform, inputs)                         \
  BENCHMARK_CAPTURE(Unary1, name##_library, library, platform, &inputs, true); \
  BENCHMARK_CAPTURE(Unary1, name##_platform, library, platform, &inputs, false)

CAPTURED_PAIR(J0_small, sf::J0, PlatformJ0, kSmall);
CAPTURED_PAIR(J0_large, sf::J0, PlatformJ0, kLarge);
CAPTURED_PAIR(J0_far, sf::J0, PlatformJ0, kFar);
CAPTURED_PAIR(J1_small, sf::J1, PlatformJ1, kSmall);
CAPTURED_PAIR(J1_large, sf::J1, PlatformJ1, kLarge);
CAPTURED_PAIR(J1_far, sf::J1, PlatformJ1, kFar);
CAPTURED_PAIR(Y0_small, sf::Y0, PlatformY0, kSmall);
CAPTURED_PAIR(Y0_large, sf::Y0, PlatformY0, kLarge);
CAPTURED_PAIR(Y0_far, sf::Y0, PlatformY0, kFar);
CAPTURED_PAIR(Y1_small, sf::Y1, PlatformY1, kSmall);
CAPTURED_PAIR(Y1_large, sf::Y1, PlatformY1, kLarge);
CAPTURED_PAIR(Y1_far, sf::Y1, PlatformY1, kFar);
CAPTURED_PAIR(J0_huge, sf::J0, PlatformJ0, kHuge);
CAPTURED_PAIR(J1_huge, sf::J1, PlatformJ1, kHuge);
CAPTURED_PAIR(Y0_huge, sf::Y0, PlatformY0, kHuge);
CAPTURED_PAIR(Y1_huge, sf::Y1, PlatformY1, kHuge);
CAPTURED_PAIR(J1_tiny, sf::J1, PlatformJ1, kTiny);
CAPTURED_PAIR(Y0_tiny, sf::Y0, PlatformY0, kTiny);
CAPTURED_PAIR(Y1_tiny, sf::Y1, PlatformY1, kTiny);

// Jn and Yn beside the platform, x uniform on [0.5, 40], at a few orders.
BENCHMARK_CAPTURE(Ordered, Jn_library, sf::Jn, PlatformJn, &kOrderX, true)
    ->Arg(2)
    ->Arg(5)
    ->Arg(20)
    ->Arg(60);
BENCHMARK_CAPTURE(Ordered, Jn_platform, sf::Jn, PlatformJn, &kOrderX, false)
    ->Arg(2)
    ->Arg(5)
    ->Arg(20)
    ->Arg(60);
BENCHMARK_CAPTURE(Ordered, Yn_library, sf::Yn, PlatformYn, &kOrderX, true)
    ->Arg(2)
    ->Arg(5)
    ->Arg(20)
    ->Arg(60);
BENCHMARK_CAPTURE(Ordered, Yn_platform, sf::Yn, PlatformYn, &kOrderX, false)
    ->Arg(2)
    ->Arg(5)
    ->Arg(20)
    ->Arg(60);

// Cost as the order grows, x uniform on [0.5, 40]: one recurrence step per order.
BENCHMARK_CAPTURE(Ordered, Jn_by_order, sf::Jn, nullptr, &kOrderX, true)
    ->RangeMultiplier(4)
    ->Range(4, 4096);
BENCHMARK_CAPTURE(Ordered, Yn_by_order, sf::Yn, nullptr, &kOrderX, true)
    ->RangeMultiplier(4)
    ->Range(4, 4096);
// Kn for orders up to 31 below 2 and above 20 (the ascending series, the asymptotic
// expansion), and on (2, 20) as the order grows: the recurrence from K0 and K1 up to order 127,
// Debye's expansion from 128 on, whose cost does not grow.
const std::vector<double> kKnSeries = Uniform(kCount, 0.05, 2, 5);
const std::vector<double> kKnAsymptotic = Uniform(kCount, 20, 60, 6);
const std::vector<double> kKnMiddle = Uniform(kCount, 2, 20, 7);
BENCHMARK_CAPTURE(Ordered, Kn_series_by_order, sf::Kn, nullptr, &kKnSeries, true)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(16)
    ->Arg(31);
BENCHMARK_CAPTURE(Ordered, Kn_asymptotic_by_order, sf::Kn, nullptr, &kKnAsymptotic, true)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(16)
    ->Arg(31);
BENCHMARK_CAPTURE(Ordered, Kn_by_order, sf::Kn, nullptr, &kKnMiddle, true)
    ->Arg(2)
    ->Arg(31)
    ->Arg(127)
    ->Arg(128)
    ->Arg(1000)
    ->Arg(1 << 20)
    ->Arg(2147483647);

// The calls whose recurrences used to take seconds: Jn and Yn at orders near 1e9 and 2^31 near
// the turning point (the short recurrence from Debye's expansions, at most about 40 n^(1/3)
// steps) and beside it (the expansions alone). Each call moves x by one part in 1e12.
void Slow(benchmark::State& state, OrderFunction f, int n, double x) {
  sf::bench::TimeCalls(state, kCount, [=](int i) { return f(n, x * (1 + i * 1e-12)); });
}
BENCHMARK_CAPTURE(Slow, Jn_1e9_at_1e9, sf::Jn, 1000000000, 1e9);
BENCHMARK_CAPTURE(Slow, Jn_1e9_at_1_07e9, sf::Jn, 1000000000, 1.07e9);
BENCHMARK_CAPTURE(Slow, Yn_INT_MAX_at_1e9, sf::Yn, 2147483647, 1e9);
BENCHMARK_CAPTURE(Slow, Yn_1e9_at_1e9, sf::Yn, 1000000000, 1e9);
BENCHMARK_CAPTURE(Slow, Jn_INT_MAX_at_INT_MAX, sf::Jn, 2147483647, 2147483647.0);

// The modified functions of orders 0 and 1 (no platform equivalent).
void Modified(benchmark::State& state, Unary f) {
  sf::bench::TimeCalls(state, kCount, [f](int i) { return f(kModified[i]); });
}
BENCHMARK_CAPTURE(Modified, I0, sf::I0);
BENCHMARK_CAPTURE(Modified, I1, sf::I1);
BENCHMARK_CAPTURE(Modified, K0, sf::K0);
BENCHMARK_CAPTURE(Modified, K1, sf::K1);

// K0, K1, I0 and I1 at small arguments spread over their logarithm, 1e-300 to 1e-2: most lie
// below 2^-60, where the series of K0 and K1 are at their values at 0, and below 2^-53, where
// those of I0 and I1 are.
const std::vector<double> kModifiedTiny = LogUniform(kCount, 1e-300, 1e-2, 8);
void ModifiedTiny(benchmark::State& state, Unary f) {
  sf::bench::TimeCalls(state, kCount, [f](int i) { return f(kModifiedTiny[i]); });
}
BENCHMARK_CAPTURE(ModifiedTiny, K0, sf::K0);
BENCHMARK_CAPTURE(ModifiedTiny, K1, sf::K1);
BENCHMARK_CAPTURE(ModifiedTiny, I0, sf::I0);
BENCHMARK_CAPTURE(ModifiedTiny, I1, sf::I1);

}  // namespace
