// Every routine of the function library called from 8 threads at once: each thread's results,
// reports (text, kind and routine) and gamma signs must be the bits of a single-threaded run. The
// library keeps its reports and the sign of gamma per thread and holds no other mutable state.
// Also run under ThreadSanitizer (scripts/tsan.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <barrier>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "mathlib/library.h"
#include "support/reference_table.h"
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
  std::string tables;  // the prefix of its reference tables: "ellik_"
  int arity;
  std::function<double(const double*)> routine;
};

std::string Lower(const char* name) {
  std::string s = name;
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Every routine and overload of the manifest (mathlib/manifest.h).
std::vector<Routine> Routines() {
  using A = const double*;
  std::vector<Routine> routines;
#define SF_THREADS_D_D(name) 1, [](A a) { return sf::name(a[0]); }
#define SF_THREADS_D_DD(name) 2, [](A a) { return sf::name(a[0], a[1]); }
#define SF_THREADS_D_DDD(name) 3, [](A a) { return sf::name(a[0], a[1], a[2]); }
#define SF_THREADS_D_DDDD(name) 4, [](A a) { return sf::name(a[0], a[1], a[2], a[3]); }
#define SF_THREADS_D_ID(name) 2, [](A a) { return sf::name(Order(a[0]), a[1]); }
  // The sign through the pointer is the thread's own gamma_sign.
#define SF_THREADS_D_D_SIGN(name)             \
  1, [](A a) {                                \
    int sign = 0;                             \
    const double y = sf::name(a[0], &sign);   \
    return sign == sf::gamma_sign ? y : kNaN; \
  }
#define SF_ROUTINE(name, signature, ...) \
  routines.push_back({#name, Lower(#name) + "_", SF_THREADS_##signature(name)});
#include "mathlib/manifest.h"
#undef SF_ROUTINE
  return routines;
}

// The arguments of a routine's reference tables (tests/data/<name>_*.tsv, which cover the
// regions of its methods), at most count rows spread evenly over them.
std::vector<std::vector<double>> TableArguments(const Routine& r, std::size_t count) {
  std::vector<std::string> tables;
  for (const auto& file : std::filesystem::directory_iterator(SFCALC_TEST_DATA_DIR)) {
    const std::string name = file.path().filename().string();
    if (name.rfind(r.tables, 0) == 0 && file.path().extension() == ".tsv")
      tables.push_back(file.path().stem().string());
  }
  std::sort(tables.begin(), tables.end());
  std::vector<std::vector<double>> all;
  for (const std::string& table : tables) {
    for (const sf::test::ReferenceCase& c : sf::test::LoadTable(table)) {
      // Some tables carry a further column (a scale) after the arguments.
      if (static_cast<int>(c.args.size()) < r.arity) {
        ADD_FAILURE() << table << " has " << c.args.size() << " columns, " << r.name << " takes "
                      << r.arity << " arguments";
        return {};
      }
      all.emplace_back(c.args.begin(), c.args.begin() + r.arity);
    }
  }
  std::vector<std::vector<double>> chosen;
  const std::size_t step = all.size() / count + 1;
  for (std::size_t i = 0; i < all.size(); i += step) chosen.push_back(all[i]);
  return chosen;
}

// For each routine: the special doubles in every argument position, the arguments of rows of its
// reference tables, and seeded random arguments in [-20, 20].
std::vector<Call> Calls(int rows_per_routine, int random_per_routine) {
  const double special[] = {0.0, -0.0, 1.0, -1.0, 0.5, -2.0, kInf, -kInf, kNaN, 1e300, -1e-300};
  std::vector<Call> calls;
  std::mt19937_64 rng(20261225);
  std::uniform_real_distribution<double> uniform(-20, 20);
  for (const Routine& r : Routines()) {
    for (double s : special) {
      for (int position = 0; position < r.arity; ++position) {
        Call c{r.name, r.routine, {0.75, 0.75, 2.5, 0.5}};
        c.args[position] = s;
        calls.push_back(c);
      }
    }
    for (const std::vector<double>& args : TableArguments(r, rows_per_routine)) {
      Call c{r.name, r.routine, {}};
      std::copy(args.begin(), args.end(), c.args);
      calls.push_back(c);
    }
    for (int i = 0; i < random_per_routine; ++i) {
      Call c{r.name, r.routine, {uniform(rng), uniform(rng), uniform(rng), uniform(rng)}};
      calls.push_back(c);
    }
  }
  return calls;
}

TEST(Threads, EveryFamilyGivesTheSingleThreadedBitsAndReports) {
  const std::vector<Call> calls = Calls(200, 100);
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
