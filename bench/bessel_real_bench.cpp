// Cost of the real-order Bessel functions Jv, Yv, Iv, Kv (with KvScaled, LogKv and IvScaled), the
// Struve function and the Airy functions, by order: each benchmark runs the library's routine
// over 64 arguments, and reports beside it the platform's equivalent on the same inputs
// (libstdc++'s std::cyl_bessel_j, std::cyl_neumann, std::cyl_bessel_i and std::cyl_bessel_k) as
// the counters lib_ns, platform_ns and ratio (time per call). Struve, Airy and the scaled and
// logarithmic forms have no platform equivalent.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "bench_support.h"
#include "bessel/airy_internal.h"
#include "bessel/bessel.h"
#include "bessel/jv_kernels_internal.h"

namespace {

constexpr int kCount = 64;

// kCount arguments spread over [lo, hi], not quite evenly (so that none repeats a pattern).
std::vector<double> Arguments(double lo, double hi) {
  std::vector<double> x(kCount);
  for (int i = 0; i < kCount; ++i)
    x[i] = lo + (hi - lo) * ((i + 0.5) / kCount) * (1 + 0.01 * std::sin(i));
  return x;
}

// Nanoseconds per call of f over the arguments, from a few timed passes.
template <typename F>
double NanosecondsPerCall(const std::vector<double>& xs, F f) {
  const auto start = std::chrono::steady_clock::now();
  int passes = 0;
  do {
    for (double x : xs) benchmark::DoNotOptimize(f(x));
    ++passes;
  } while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(20));
  const double ns =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  return ns / (passes * static_cast<double>(xs.size()));
}

template <typename Lib, typename Platform>
void Run(benchmark::State& state, const std::vector<double>& xs, Lib lib, Platform platform) {
  sf::bench::TimeCalls(state, static_cast<int>(xs.size()), [&](int i) { return lib(xs[i]); });
  const double lib_ns = NanosecondsPerCall(xs, lib);
  state.counters["lib_ns"] = lib_ns;
  if constexpr (!std::is_same_v<Platform, std::nullptr_t>) {
    const double platform_ns = NanosecondsPerCall(xs, platform);
    state.counters["platform_ns"] = platform_ns;
    state.counters["ratio"] = lib_ns / platform_ns;
  }
}

// Orders as tenths: 5 is 0.5, 5005 is 500.5.
double Order(const benchmark::State& state) {
  return state.range(0) / 10.0;
}

// Arguments up to 200 (and up to 2n for the orders beyond 500, through Debye's expansions).
void BM_Jv(benchmark::State& state) {
  const double n = Order(state);
  const auto xs = Arguments(0.1, n < 100 ? 200 : 2 * n);
  Run(
      state,
      xs,
      [n](double x) { return sf::Jv(n, x); },
      [n](double x) { return std::cyl_bessel_j(n, x); });
}
BENCHMARK(BM_Jv)->Arg(5)->Arg(25)->Arg(105)->Arg(305)->Arg(1005)->Arg(3005)->Arg(6005)->Arg(20005);

// Large arguments, x from 100 to 1e4 (Hankel's expansion).
void BM_JvLargeArgument(benchmark::State& state) {
  const double n = Order(state);
  const auto xs = Arguments(100, 10000);
  Run(
      state,
      xs,
      [n](double x) { return sf::Jv(n, x); },
      [n](double x) { return std::cyl_bessel_j(n, x); });
}
BENCHMARK(BM_JvLargeArgument)->Arg(5)->Arg(75);

// Negative orders: no platform equivalent.
void BM_JvNegativeOrder(benchmark::State& state) {
  const double n = -Order(state);
  const auto xs = Arguments(0.1, 200);
  Run(
      state, xs, [n](double x) { return sf::Jv(n, x); }, nullptr);
}
BENCHMARK(BM_JvNegativeOrder)->Arg(5)->Arg(25)->Arg(105)->Arg(305);

// Orders beyond 500 around the turning point, x within 25 widths n^(1/3) of n (the short
// recurrences from Debye's expansions): 10^k + 0.5 for the argument k, negative for -k.
void BM_JvTurningPoint(benchmark::State& state) {
  const double a = std::pow(10.0, std::abs(state.range(0))) + 0.5;
  const double n = state.range(0) < 0 ? -a : a;
  const double w = std::cbrt(a);
  const auto xs = Arguments(a - 25 * w, a + 25 * w);
  Run(
      state,
      xs,
      [n](double x) { return sf::Jv(n, x); },
      [n](double x) { return n > 0 ? std::cyl_bessel_j(n, x) : 0.0; });
}
BENCHMARK(BM_JvTurningPoint)->Arg(3)->Arg(5)->Arg(7)->Arg(9)->Arg(-3)->Arg(-9);

void BM_YvLargeOrder(benchmark::State& state) {
  const double n = std::pow(10.0, state.range(0)) + 0.25;
  const auto xs = Arguments(0.5 * n, 3 * n);
  Run(
      state,
      xs,
      [n](double x) { return sf::Yv(n, x); },
      [n](double x) { return std::cyl_neumann(n, x); });
}
BENCHMARK(BM_YvLargeOrder)->Arg(3)->Arg(5)->Arg(7);

void BM_Yv(benchmark::State& state) {
  const double n = Order(state);
  const auto xs = Arguments(0.5, 200);
  Run(
      state,
      xs,
      [n](double x) { return sf::Yv(n, x); },
      [n](double x) { return std::cyl_neumann(n, x); });
}
BENCHMARK(BM_Yv)->Arg(5)->Arg(25)->Arg(105)->Arg(305);

void BM_Iv(benchmark::State& state) {
  const double n = Order(state);
  const auto xs = Arguments(0.1, 50);
  Run(
      state,
      xs,
      [n](double x) { return sf::Iv(n, x); },
      [n](double x) { return std::cyl_bessel_i(n, x); });
}
BENCHMARK(BM_Iv)->Arg(5)->Arg(25)->Arg(105)->Arg(155);

// Orders 0, 0.5, 2.5, 7.5, 2.3 and -4 on (0.1, 100]: the integer orders up to 10 through H_0, H_1
// and the recurrence in the order, the others through the series in double-double below 35 and
// Y_v with the 3F0 form beyond.
void BM_Struve(benchmark::State& state) {
  const double v = Order(state);
  const auto xs = Arguments(0.1, 100);
  Run(
      state, xs, [v](double x) { return sf::Struve(v, x); }, nullptr);
}
BENCHMARK(BM_Struve)->Arg(0)->Arg(5)->Arg(25)->Arg(75)->Arg(23)->Arg(-40);

// K of real order and its scaled and logarithmic forms by range of x: the leading term
// Gamma(v)/2 (2/x)^v (1e-14 to 1e-12, below 2^-35; at order 0.3 Temme's series instead), Temme's
// series (0.1 to 2), Temme's CF2 in Miller's form (2 to 30), Hankel's expansion (30 to 100); the
// second argument is the range. Orders 0.3, 2.7 and 10.3. The platform's std::cyl_bessel_k beside
// Kv; the other forms have no platform equivalent.
constexpr double kKvLo[] = {1e-14, 0.1, 2, 30};
constexpr double kKvHi[] = {1e-12, 2, 30, 100};
void BM_Kv(benchmark::State& state) {
  const double v = Order(state);
  const auto xs = Arguments(kKvLo[state.range(1)], kKvHi[state.range(1)]);
  Run(
      state,
      xs,
      [v](double x) { return sf::Kv(v, x); },
      [v](double x) { return std::cyl_bessel_k(v, x); });
}
BENCHMARK(BM_Kv)->ArgsProduct({{3, 27, 103}, {0, 1, 2, 3}});
void BM_KvScaled(benchmark::State& state) {
  const double v = Order(state);
  const auto xs = Arguments(kKvLo[state.range(1)], kKvHi[state.range(1)]);
  Run(
      state, xs, [v](double x) { return sf::KvScaled(v, x); }, nullptr);
}
BENCHMARK(BM_KvScaled)->ArgsProduct({{3, 27, 103}, {0, 1, 2, 3}});
void BM_LogKv(benchmark::State& state) {
  const double v = Order(state);
  const auto xs = Arguments(kKvLo[state.range(1)], kKvHi[state.range(1)]);
  Run(
      state, xs, [v](double x) { return sf::LogKv(v, x); }, nullptr);
}
BENCHMARK(BM_LogKv)->ArgsProduct({{3, 27, 103}, {0, 1, 2, 3}});
// The scaled I by range of x: Temme's series (0.1 to 3.5), Steed's continued fraction (3.5 to 30),
// Hankel's expansion (30 to 100). At half-integer orders Steed's fraction ends at its first step.
constexpr double kIvScaledLo[] = {0.1, 3.5, 30};
constexpr double kIvScaledHi[] = {3.5, 30, 100};
void BM_IvScaled(benchmark::State& state) {
  const double v = Order(state);
  const auto xs = Arguments(kIvScaledLo[state.range(1)], kIvScaledHi[state.range(1)]);
  Run(
      state, xs, [v](double x) { return sf::IvScaled(v, x); }, nullptr);
}
BENCHMARK(BM_IvScaled)->ArgsProduct({{3, 27, 103}, {0, 1, 2}});

// Airy by range: the oscillatory form, the series, the exponential form.
void BM_Airy(benchmark::State& state) {
  const double lo[] = {-100, -2.09, 2.09};
  const double hi[] = {-2.09, 2.09, 100};
  const auto xs = Arguments(lo[state.range(0)], hi[state.range(0)]);
  Run(
      state,
      xs,
      [](double x) {
        double ai, aip, bi, bip;
        sf::Airy(x, &ai, &aip, &bi, &bip);
        return ai + aip + bi + bip;
      },
      nullptr);
}
BENCHMARK(BM_Airy)->Arg(0)->Arg(1)->Arg(2);

}  // namespace
