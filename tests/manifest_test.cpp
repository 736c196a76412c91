// The manifest against the public interface: every entry names a routine of <sfcalc/sfcalc.h>
// with exactly the entry's signature (checked as the file compiles: a pointer of the signature's
// type initialised from the name admits no conversion, and picks the overload of that type), and
// the fields hold what the tools that read them expect. The reverse direction, a routine of the
// public header that the manifest lacks, is the CMake-script test tests/manifest_check.cmake.
#include <gtest/gtest.h>

#include <sfcalc/sfcalc.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "mathlib/manifest_table.h"

namespace {

using D_D = double (*)(double);
using D_DD = double (*)(double, double);
using D_DDD = double (*)(double, double, double);
using D_DDDD = double (*)(double, double, double, double);
using D_ID = double (*)(int, double);
using D_D_SIGN = double (*)(double, int*);

using sf::Group;
using sf::RoutineInfo;
using sf::manifest::kRoutines;

// The routines' addresses, each through a pointer of its signature's type: an entry whose name is
// not a public routine, or whose signature differs, does not compile.
#define SF_ROUTINE(name, signature, ...) \
  [[maybe_unused]] constexpr signature name##_##signature = &sf::name;
#include "mathlib/manifest.h"
#undef SF_ROUTINE

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// "a: meaning; b: meaning" split at "; ".
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find("; ", start)) != std::string::npos; start = at + 2) {
    parts.push_back(text.substr(start, at - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

TEST(Manifest, CalculatorEntriesComeFirstAndNamesAreDistinctPerSignature) {
  int calculator = 0;
  bool library_only_seen = false;
  std::set<std::string> seen, c_names, py_names;
  for (const RoutineInfo& e : kRoutines) {
    SCOPED_TRACE(e.name);
    if (e.calculator) {
      EXPECT_FALSE(library_only_seen) << "a calculator entry after a library-only one";
      ++calculator;
    } else {
      library_only_seen = true;
    }
    EXPECT_TRUE(seen.insert(std::string(e.name) + " " + e.signature).second);
    EXPECT_TRUE(c_names.insert(e.c_name).second);
    EXPECT_TRUE(py_names.insert(e.py_name).second);
  }
  EXPECT_EQ(calculator, 61);
}

TEST(Manifest, InterfaceNamesFollowTheRoutineName) {
  for (const RoutineInfo& e : kRoutines) {
    SCOPED_TRACE(e.name);
    const std::string suffix = std::string(e.signature) == "D_D_SIGN" ? "_sign" : "";
    EXPECT_EQ(e.c_name, "sfcalc_" + Lower(e.name) + suffix);
    EXPECT_EQ(e.py_name, Lower(e.name) + suffix);
  }
}

TEST(Manifest, ArgumentsAreNamedOncePerParameterWithTheirMeaning) {
  for (const RoutineInfo& e : kRoutines) {
    SCOPED_TRACE(e.name);
    const std::vector<std::string> args = Split(e.args);
    const int expected = e.arity + (std::string(e.signature) == "D_D_SIGN");
    ASSERT_EQ(static_cast<int>(args.size()), expected) << e.args;
    std::set<std::string> names;
    for (const std::string& arg : args) {
      const std::size_t colon = arg.find(": ");
      ASSERT_NE(colon, std::string::npos) << arg;
      const std::string name = arg.substr(0, colon);
      EXPECT_FALSE(name.empty() || std::isdigit(static_cast<unsigned char>(name[0])) ||
                   name.find_first_not_of("abcdefghijklmnopqrstuvwxyz"
                                          "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") !=
                       std::string::npos)
          << arg;
      EXPECT_TRUE(names.insert(name).second) << arg;
      EXPECT_GT(arg.size(), colon + 2) << "no meaning: " << arg;
    }
  }
}

TEST(Manifest, TextFieldsAreSingleNonEmptyLines) {
  for (const RoutineInfo& e : kRoutines) {
    SCOPED_TRACE(e.name);
    for (const char* text : {e.meaning, e.domain, e.failures, e.accuracy}) {
      const std::string s = text;
      EXPECT_FALSE(s.empty());
      EXPECT_EQ(s.find('\n'), std::string::npos) << s;
      EXPECT_EQ(s.find("  "), std::string::npos) << "a doubled blank where literals join: " << s;
      EXPECT_NE(s.back(), ' ') << s;
    }
  }
}

TEST(Manifest, GroupsHaveDistinctLabelsAndEveryOneHoldsARoutine) {
  std::set<std::string> labels, displays;
  for (const sf::manifest::GroupInfo& g : sf::manifest::kGroups) {
    SCOPED_TRACE(g.label);
    EXPECT_TRUE(labels.insert(g.label).second);
    EXPECT_TRUE(displays.insert(g.display).second);
    int routines = 0;
    for (const RoutineInfo& e : kRoutines) routines += (e.group == g.group);
    EXPECT_GT(routines, 0);
  }
}

// The lists after the routines name routines, each once: the listing's order (any routine), the
// parities (a routine of one or two doubles, the first the one the parity is about, as the
// library fuzzer reads them).
TEST(Manifest, ListingAndParityNameRoutinesOnce) {
  const auto signature_of = [](const std::string& name) -> std::string {
    for (const RoutineInfo& e : kRoutines)
      if (name == e.name && std::string(e.signature) != "D_D_SIGN") return e.signature;
    return "";
  };
  std::set<std::string> listed;
  for (const char* name : sf::manifest::kListing) {
    EXPECT_NE(signature_of(name), "") << name;
    EXPECT_TRUE(listed.insert(name).second) << name;
  }
  std::set<std::string> with_parity;
  for (const sf::manifest::Parity& p : sf::manifest::kParities) {
    SCOPED_TRACE(p.name);
    const std::string signature = signature_of(p.name);
    EXPECT_TRUE(signature == "D_D" || signature == "D_DD") << signature;
    EXPECT_TRUE(std::string(p.parity) == "ODD" || std::string(p.parity) == "EVEN") << p.parity;
    EXPECT_TRUE(with_parity.insert(p.name).second);
  }
}

// The overload an entry's signature picks is the one it describes: the sign form of LogGamma
// agrees with the one-argument form and writes the sign of Gamma(-0.5) < 0.
TEST(Manifest, TheSignatureSelectsTheOverload) {
  int sign = 0;
  EXPECT_EQ(LogGamma_D_D_SIGN(-0.5, &sign), LogGamma_D_D(-0.5));
  EXPECT_EQ(sign, -1);
}

}  // namespace
