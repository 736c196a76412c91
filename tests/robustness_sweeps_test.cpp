// The robustness sweeps (tools/sweeps.py): random points spread over the magnitudes of every
// argument, both signs, against mpmath. At each point the result is one the accuracy contract
// allows: within 450 units with or without a report; a partial-loss report within 1e-8; a NaN only
// with a report; the overflow value with the overflow report exactly where the value overflows; 0
// or a subnormal where it underflows.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "mathlib/library.h"
#include "support/test_support.h"

namespace {

struct SweepPoint {
  double v;
  double x;
  bool complex;  // no real value
  int k;         // the unit is 2^k
  double m;      // the true value in units
};

std::vector<SweepPoint> LoadSweep(const std::string& name) {
  std::vector<SweepPoint> points;
  const std::string path = std::string(SFCALC_TEST_DATA_DIR) + "/sweeps/" + name + ".tsv.gz";
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) {
    ADD_FAILURE() << "cannot read " << path;
    return points;
  }
  char line[512];
  while (gzgets(file, line, sizeof line) != nullptr) {
    if (line[0] == '#') continue;
    char status[16];
    SweepPoint p{};
    if (std::sscanf(line, "%lf\t%lf\t%15s\t%d\t%lf", &p.v, &p.x, status, &p.k, &p.m) != 5) {
      ADD_FAILURE() << "bad line in " << path << ": " << line;
      break;
    }
    p.complex = std::strcmp(status, "complex") == 0;
    points.push_back(p);
  }
  gzclose(file);
  return points;
}

// What a result at one point breaks, or nullptr.
const char* Fault(const SweepPoint& p, double got, sf::MathErrorKind kind, double* units) {
  using K = sf::MathErrorKind;
  const bool reported = kind != K::kNone;
  *units = 0;
  // log2 of the true magnitude: k + log2 |m| (m = 0 only for a true 0).
  const double top = (p.m == 0) ? -2000 : p.k + std::log2(std::fabs(p.m));
  if (p.complex) {
    // The domain report with NaN (or the routine's failure value 0), or 0 or a subnormal where
    // even the complex value's magnitude underflows.
    if (reported && (got != got || got == 0)) return nullptr;
    if (top < -1022 && std::fabs(got) < 0x1p-1022) return nullptr;
    return "a value where none is real";
  }
  const bool overflows = top >= 1024;
  if (got != got) return reported ? nullptr : "NaN without a report";
  if (overflows) {
    if (kind != K::kOverflow) return "no overflow report where the value overflows";
    if (std::fabs(got) < sf::NUM_MAX || (got < 0) != (p.m < 0)) return "not the overflow value";
    return nullptr;
  }
  if (kind == K::kOverflow) return "an overflow report where the value is finite";
  if (top < -1022 && std::fabs(got) < 0x1p-1022) return nullptr;  // underflow: 0 or subnormal
  const long double e = std::fabs(std::ldexp(static_cast<long double>(got), -p.k) - p.m);
  *units = static_cast<double>(e);
  if (e <= 450) return nullptr;
  if (!reported) return "beyond 450 units without a report";
  if (kind == K::kPartialLoss && e > 1e-8 * 0x1p52) return "beyond 1e-8 with a partial-loss report";
  if (kind == K::kTotalLoss) return "a finite value with a total-loss report";
  return nullptr;
}

void CheckSweep(const std::string& name, double (*routine)(double, double), size_t least) {
  const std::vector<SweepPoint> points = LoadSweep(name);
  ASSERT_GE(points.size(), least);
  size_t faults = 0;
  size_t reported = 0;
  double worst = 0;
  std::ostringstream shown;
  for (const SweepPoint& p : points) {
    sf::ClearMathError();
    const double got = routine(p.v, p.x);
    const sf::MathErrorKind kind = sf::LastMathError().kind;
    if (kind != sf::MathErrorKind::kNone) ++reported;
    double units;
    const char* fault = Fault(p, got, kind, &units);
    if (kind == sf::MathErrorKind::kNone && units > worst) worst = units;
    if (fault == nullptr) continue;
    if (++faults <= 20) {
      shown << "  (" << sf::test::Show(p.v) << ", " << sf::test::Show(p.x) << "): got "
            << sf::test::Show(got) << " [" << sf::LastMathErrorText() << "], true "
            << std::ldexp(static_cast<long double>(p.m), p.k) << ", " << units
            << " units: " << fault << "\n";
    }
  }
  EXPECT_EQ(faults, 0u) << name << ": " << faults << " of " << points.size()
                        << " points break the contract, the first:\n"
                        << shown.str();
  std::printf("%s: %zu points, %zu with a report, worst unreported %.3g units\n",
              name.c_str(),
              points.size(),
              reported,
              worst);
}

TEST(Sweeps, StruveOverAllOrdersAndArguments) {
  CheckSweep("struve_wide", sf::Struve, 100000);
  // Orders of some hundreds from x = 35 to 1.5 |v|, which the wide sweep seldom reaches: there
  // the asymptotic form's estimate held for a value wrong by 1e49 (with a partial-loss report).
  CheckSweep("struve_turning", sf::Struve, 3800);
}

// Orders up to 500 at arguments below 1e-300, where the power over a Gamma function leaves the
// double range: the value, or the overflow or underflow report.
TEST(Sweeps, BesselAtTinyArguments) {
  CheckSweep("jv_tiny", sf::Jv, 2500);
  CheckSweep("yv_tiny", sf::Yv, 2500);
  CheckSweep("iv_tiny", sf::Iv, 2500);
  CheckSweep("logkv_tiny", sf::LogKv, 1900);
  CheckSweep("kv_tiny", sf::Kv, 1900);
  CheckSweep("kvscaled_tiny", sf::KvScaled, 1900);
  CheckSweep("ivscaled_tiny", sf::IvScaled, 1900);
}

}  // namespace
