// Every family of the function library called from 8 threads at once: each thread's results,
// reports (text, kind and routine) and gamma signs must be the bits of a single-threaded run. The
// library keeps its reports and the sign of gamma per thread and holds no other mutable state.
// Also run under ThreadSanitizer (scripts/tsan.sh).
#include <gtest/gtest.h>

#include <barrier>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "mathlib/library.h"
#include "support/test_support.h"

namespace {

using sf::test::kInf;
using sf::test::kNaN;

constexpr int kThreads = 8;

// One call: a routine of the public interface and its arguments.
struct Call {
  const char* name;
  std::function<double(const double*)> routine;
  double args[4];
};

// What a call leaves behind.
struct Outcome {
  std::uint64_t bits;
  std::string text;
  sf::MathErrorKind kind;
  std::string routine;
  int sign;  // the sign of gamma after LogGamma and Gamma, 0 elsewhere

  bool operator==(const Outcome&) const = default;
};

Outcome Observe(const Call& c) {
  sf::ClearMathError();
  Outcome o{};
  o.bits = sf::bits::ToBits(c.routine(c.args));
  o.text = sf::LastMathErrorText();
  const sf::MathErrorReport report = sf::LastMathError();
  o.kind = report.kind;
  o.routine = report.routine;
  if (std::strncmp(c.name, "LogGamma", 8) == 0 || std::strcmp(c.name, "Gamma") == 0)
    o.sign = sf::gamma_sign;
  return o;
}

// An int order from a double argument; the special doubles outside the int range give 50.
int Order(double v) {
  return v > -1e6 && v < 1e6 ? static_cast<int>(v) : 50;
}

struct Routine {
  const char* name;
  int arity;
  std::function<double(const double*)> routine;
  double lo, hi;  // range of the random arguments (the first one, for orders and parameters)
};

// Every family, each routine over arguments that reach its main paths and its failures.
std::vector<Routine> Routines() {
  using A = const double*;
  return {
      {"Exp", 1, [](A a) { return sf::Exp(a[0]); }, -800, 800},
      {"Log", 1, [](A a) { return sf::Log(a[0]); }, -10, 100},
      {"Log10", 1, [](A a) { return sf::Log10(a[0]); }, -10, 100},
      {"Sqrt", 1, [](A a) { return sf::Sqrt(a[0]); }, -10, 100},
      {"Cbrt", 1, [](A a) { return sf::Cbrt(a[0]); }, -100, 100},
      {"Pow", 2, [](A a) { return sf::Pow(a[0], a[1]); }, -4, 4},
      {"Sin", 1, [](A a) { return sf::Sin(a[0]); }, -2e9, 2e9},
      {"Cos", 1, [](A a) { return sf::Cos(a[0]); }, -20, 20},
      {"Tan", 1, [](A a) { return sf::Tan(a[0]); }, -20, 20},
      {"Sec", 1, [](A a) { return sf::Sec(a[0]); }, -20, 20},
      {"Csc", 1, [](A a) { return sf::Csc(a[0]); }, -20, 20},
      {"Cot", 1, [](A a) { return sf::Cot(a[0]); }, -20, 20},
      {"SinDG", 1, [](A a) { return sf::SinDG(a[0]); }, -720, 720},
      {"CosDG", 1, [](A a) { return sf::CosDG(a[0]); }, -720, 720},
      {"TanDG", 1, [](A a) { return sf::TanDG(a[0]); }, -720, 720},
      {"ASin", 1, [](A a) { return sf::ASin(a[0]); }, -1.5, 1.5},
      {"ACos", 1, [](A a) { return sf::ACos(a[0]); }, -1.5, 1.5},
      {"ATan", 1, [](A a) { return sf::ATan(a[0]); }, -20, 20},
      {"ATan2", 2, [](A a) { return sf::ATan2(a[0], a[1]); }, -20, 20},
      {"Sinh", 1, [](A a) { return sf::Sinh(a[0]); }, -800, 800},
      {"Cosh", 1, [](A a) { return sf::Cosh(a[0]); }, -800, 800},
      {"Tanh", 1, [](A a) { return sf::Tanh(a[0]); }, -20, 20},
      {"ASinh", 1, [](A a) { return sf::ASinh(a[0]); }, -20, 20},
      {"ACosh", 1, [](A a) { return sf::ACosh(a[0]); }, -2, 20},
      {"ATanh", 1, [](A a) { return sf::ATanh(a[0]); }, -1.5, 1.5},
      {"Floor", 1, [](A a) { return sf::Floor(a[0]); }, -20, 20},
      {"Ceil", 1, [](A a) { return sf::Ceil(a[0]); }, -20, 20},
      {"Abs", 1, [](A a) { return sf::Abs(a[0]); }, -20, 20},
      {"Lorentzian", 1, [](A a) { return sf::Lorentzian(a[0]); }, -20, 20},
      {"Gamma", 1, [](A a) { return sf::Gamma(a[0]); }, -40, 40},
      {"LogGamma", 1, [](A a) { return sf::LogGamma(a[0]); }, -40, 40},
      {"LogGamma(x, &sign)",
       1,
       [](A a) {
         int sign = 0;
         const double y = sf::LogGamma(a[0], &sign);
         // The sign through the pointer is the thread's own gamma_sign.
         return sign == sf::gamma_sign ? y : kNaN;
       },
       -40,
       40},
      {"Beta", 2, [](A a) { return sf::Beta(a[0], a[1]); }, -10, 200},
      {"Psi", 1, [](A a) { return sf::Psi(a[0]); }, -10, 20},
      {"Erf", 1, [](A a) { return sf::Erf(a[0]); }, -30, 30},
      {"Erfc", 1, [](A a) { return sf::Erfc(a[0]); }, -30, 30},
      {"NormDist", 1, [](A a) { return sf::NormDist(a[0]); }, -40, 40},
      {"InvNormDist", 1, [](A a) { return sf::InvNormDist(a[0]); }, -0.2, 1.2},
      {"Q", 1, [](A a) { return sf::Q(a[0]); }, -40, 40},
      {"J0", 1, [](A a) { return sf::J0(a[0]); }, -40, 40},
      {"J1", 1, [](A a) { return sf::J1(a[0]); }, -40, 40},
      {"Jn", 2, [](A a) { return sf::Jn(Order(a[0]), a[1]); }, -10, 40},
      {"Jv", 2, [](A a) { return sf::Jv(a[0], a[1]); }, -10, 20},
      {"Y0", 1, [](A a) { return sf::Y0(a[0]); }, -5, 40},
      {"Y1", 1, [](A a) { return sf::Y1(a[0]); }, -5, 40},
      {"Yn", 2, [](A a) { return sf::Yn(Order(a[0]), a[1]); }, -10, 40},
      {"Yv", 2, [](A a) { return sf::Yv(a[0], a[1]); }, -10, 20},
      {"I0", 1, [](A a) { return sf::I0(a[0]); }, -800, 800},
      {"I1", 1, [](A a) { return sf::I1(a[0]); }, -800, 800},
      {"Iv", 2, [](A a) { return sf::Iv(a[0], a[1]); }, -10, 20},
      {"K0", 1, [](A a) { return sf::K0(a[0]); }, -5, 40},
      {"K1", 1, [](A a) { return sf::K1(a[0]); }, -5, 40},
      {"Kn", 2, [](A a) { return sf::Kn(Order(a[0]), a[1]); }, -5, 40},
      {"Struve", 2, [](A a) { return sf::Struve(a[0], a[1]); }, -5, 20},
      {"HyperGeo", 3, [](A a) { return sf::HyperGeo(a[0], a[1], a[2]); }, -5, 10},
      {"Hyp2F1", 4, [](A a) { return sf::Hyp2F1(a[0], a[1], a[2], a[3] / 10); }, -5, 10},
      {"Ellpk", 1, [](A a) { return sf::Ellpk(a[0]); }, -0.2, 1.2},
      {"Ellpe", 1, [](A a) { return sf::Ellpe(a[0]); }, -0.2, 1.2},
      {"Ellik", 2, [](A a) { return sf::Ellik(a[0], a[1] / 10); }, -10, 11},
      {"Ellie", 2, [](A a) { return sf::Ellie(a[0], a[1] / 10); }, -10, 11},
      {"Si", 1, [](A a) { return sf::Si(a[0]); }, -100, 100},
      {"Ci", 1, [](A a) { return sf::Ci(a[0]); }, -100, 100},
      {"Shi", 1, [](A a) { return sf::Shi(a[0]); }, -100, 100},
      {"Chi", 1, [](A a) { return sf::Chi(a[0]); }, -100, 100},
  };
}

// For each routine: the special doubles in every argument position, then seeded random
// arguments in its range (the arguments after the first in [-20, 20] scaled by the routine).
std::vector<Call> Calls(int random_per_routine) {
  const double special[] = {0.0, -0.0, 1.0, -1.0, 0.5, -2.0, kInf, -kInf, kNaN, 1e300, -1e-300};
  std::vector<Call> calls;
  std::mt19937_64 rng(20261225);
  for (const Routine& r : Routines()) {
    for (double s : special) {
      for (int position = 0; position < r.arity; ++position) {
        Call c{r.name, r.routine, {0.75, 0.75, 2.5, 0.5}};
        c.args[position] = s;
        calls.push_back(c);
      }
    }
    std::uniform_real_distribution<double> first(r.lo, r.hi);
    std::uniform_real_distribution<double> other(-20, 20);
    for (int i = 0; i < random_per_routine; ++i) {
      Call c{r.name, r.routine, {first(rng), other(rng), other(rng), other(rng)}};
      calls.push_back(c);
    }
  }
  return calls;
}

TEST(Threads, EveryFamilyGivesTheSingleThreadedBitsAndReports) {
  const std::vector<Call> calls = Calls(300);
  std::vector<Outcome> expected;
  expected.reserve(calls.size());
  for (const Call& c : calls) expected.push_back(Observe(c));

  // Each thread starts at its own offset, so that different routines (and reports) overlap.
  std::vector<long> mismatches(kThreads, 0);
  std::vector<std::string> first_mismatch(kThreads);
  std::barrier start(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      const std::size_t n = calls.size();
      for (int round = 0; round < 2; ++round) {
        for (std::size_t k = 0; k < n; ++k) {
          const std::size_t i = (k + t * n / kThreads) % n;
          if (Observe(calls[i]) == expected[i]) continue;
          if (mismatches[t]++ == 0) first_mismatch[t] = calls[i].name;
        }
      }
    });
  }
  for (std::thread& th : threads) th.join();
  for (int t = 0; t < kThreads; ++t)
    EXPECT_EQ(mismatches[t], 0) << "thread " << t << ", first at " << first_mismatch[t];
}

// The reports of one thread never reach another: a thread that makes none sees none while the
// others report on every call, and the sign of gamma is each thread's own.
TEST(Threads, ReportsAndGammaSignStayWithTheirThread) {
  constexpr int kCalls = 50000;
  std::vector<long> wrong(kThreads, 0);
  std::barrier start(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      for (int i = 0; i < kCalls; ++i) {
        sf::ClearMathError();
        if (t % 2 == 0) {
          // Clean calls: Gamma(2.5) makes no report; LogGamma(-0.5) leaves the sign -1.
          const bool clean =
              sf::Gamma(2.5) > 0 && sf::LastMathError().kind == sf::MathErrorKind::kNone;
          sf::LogGamma(-0.5);
          if (!clean || sf::gamma_sign != -1 || sf::LastMathErrorText()[0] != '\0') ++wrong[t];
        } else {
          // A report on every call; LogGamma(0.5) leaves the sign +1.
          sf::Log(0.0);
          sf::LogGamma(0.5);
          const sf::MathErrorReport r = sf::LastMathError();
          if (r.kind != sf::MathErrorKind::kSingularity || std::strcmp(r.routine, "log") != 0 ||
              sf::gamma_sign != 1)
            ++wrong[t];
        }
      }
    });
  }
  for (std::thread& th : threads) th.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
}

}  // namespace
