// Calls every routine of the installed public interface once and checks a few values, the error
// interface and two independent calculators. Exits with status 1 on the first mismatch.
//
// The macros below are those some math headers still define; the public headers must not
// collide with them.
#define DOMAIN 1
#define SING 2
#define OVERFLOW 3
#define UNDERFLOW 4
#define TLOSS 5
#define PLOSS 6

#include <sfcalc/evaluate.h>
#include <sfcalc/sfcalc.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "special.h"

namespace {

int failures = 0;

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "FAILED: %s\n", what);
    ++failures;
  }
}

// Calls every routine of the manifest of public routines (mathlib/manifest.h, from the source
// tree: the test hands its folder over) once, so that a public declaration without an exported
// definition fails to link; the names of those whose result is not a number go to not_numbers.
void CallEveryRoutine(std::string* not_numbers) {
  int sign = 0;
  const auto note = [&](const char* name, double v) {
    if (v != v) *not_numbers += std::string(not_numbers->empty() ? "" : " ") + name;
  };
#define SF_CONSUMER_CALL_D_D(name) sf::name(0.25)
#define SF_CONSUMER_CALL_D_DD(name) sf::name(0.5, 0.25)
#define SF_CONSUMER_CALL_D_DDD(name) sf::name(1, 2, 0.25)
#define SF_CONSUMER_CALL_D_DDDD(name) sf::name(1, 2, 3, 0.25)
#define SF_CONSUMER_CALL_D_ID(name) sf::name(2, 0.25)
#define SF_CONSUMER_CALL_D_D_SIGN(name) sf::name(0.25, &sign)
#define SF_ROUTINE(name, signature, ...) note(#name, SF_CONSUMER_CALL_##signature(name));
#include "mathlib/manifest.h"
#undef SF_ROUTINE
}

}  // namespace

int main() {
  std::string not_numbers;
  CallEveryRoutine(&not_numbers);
  Check(not_numbers == "ACosh", "every routine but ACosh gives a number at 0.25");

  Check(sf::Lorentzian(2.0) == 0.2, "Lorentzian(2) = 0.2");
  Check(sf::Floor(-2.5) == -3 && sf::Ceil(-2.5) == -2 && sf::Abs(-2.5) == 2.5, "Floor, Ceil, Abs");
  Check(WithinSigmas(1) > 0.6826 && WithinSigmas(1) < 0.6827, "the consumer's shared library");

  int sign = 0;
  const double lg = sf::LogGamma(-0.5, &sign);
  Check(sign == -1 && lg > 1.2655 && lg < 1.2656, "LogGamma(-0.5, &sign): ln(2 sqrt(pi)), -1");

  // The error interface: a report, its kind and routine, then a clean call after a clear.
  sf::ClearMathError();
  Check(sf::Csc(0) == 1.7976931348623157e308, "Csc(0) gives the largest double");
  const sf::MathErrorReport report = sf::LastMathError();
  Check(report.kind == sf::MathErrorKind::kOverflow, "Csc(0) reports an overflow");
  Check(std::strcmp(report.routine, "csc") == 0, "Csc(0) reports under \"csc\"");
  Check(std::strcmp(sf::LastMathErrorText(), "csc overflow error") == 0, "the report's text");
  sf::ClearMathError();
  sf::Gamma(2.5);
  Check(sf::LastMathError().kind == sf::MathErrorKind::kNone, "Gamma(2.5) makes no report");

  // Two calculators with variables of their own, and the default one.
  sf::Calculator a;
  sf::Calculator b;
  double r = 0;
  int position = 0;
  Check(a.Evaluate("x = 2^-1", &r, &position) == sf::STATUS_OK && r == 0.5, "a: x = 2^-1");
  Check(b.Evaluate("x", &r, &position) == sf::STATUS_UNKNOWN_VARIABLE, "b does not see a's x");
  Check(a.Evaluate("Lorentzian(x*4) + ans", &r, &position) == 0 && r == sf::Lorentzian(2.0) + 0.5,
        "a: x and ans");
  Check(sf::Evaluate("1/0", &r, &position) == sf::STATUS_DIVIDE_BY_ZERO, "the default calculator");
  Check(std::strcmp(sf::parse_status_message[sf::STATUS_DIVIDE_BY_ZERO], "Divide by zero") == 0,
        "the status messages");
  Check(std::strcmp(sf::FunctionName(0), "Sin") == 0 && sf::FunctionName(61)[0] == '\0',
        "the function listing");

  if (failures == 0) std::printf("consumer: all checks passed\n");
  return failures == 0 ? 0 : 1;
}
