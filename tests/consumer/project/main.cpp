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
#include <iterator>

#include "special.h"

namespace {

int failures = 0;

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "FAILED: %s\n", what);
    ++failures;
  }
}

using F1 = double (*)(double);
using F2 = double (*)(double, double);
using FI = double (*)(int, double);

}  // namespace

int main() {
  // Every routine, so that a public declaration without an exported definition fails to link.
  const F1 one[] = {sf::Exp,   sf::Log,      sf::Log10,       sf::Sqrt,  sf::Cbrt,  sf::Sin,
                    sf::Cos,   sf::Tan,      sf::Sec,         sf::Csc,   sf::Cot,   sf::SinDG,
                    sf::CosDG, sf::TanDG,    sf::ASin,        sf::ACos,  sf::ATan,  sf::Sinh,
                    sf::Cosh,  sf::Tanh,     sf::ASinh,       sf::ACosh, sf::ATanh, sf::Floor,
                    sf::Ceil,  sf::Abs,      sf::Lorentzian,  sf::Gamma, sf::Psi,   sf::Erf,
                    sf::Erfc,  sf::NormDist, sf::InvNormDist, sf::Q,     sf::J0,    sf::J1,
                    sf::Y0,    sf::Y1,       sf::I0,          sf::I1,    sf::K0,    sf::K1,
                    sf::Ellpk, sf::Ellpe,    sf::Si,          sf::Ci,    sf::Shi,   sf::Chi};
  const F2 two[] = {
      sf::Pow, sf::ATan2, sf::Beta, sf::Jv, sf::Yv, sf::Iv, sf::Struve, sf::Ellik, sf::Ellie};
  const FI integer_order[] = {sf::Jn, sf::Yn, sf::Kn};
  int numbers = 0;  // results that are not NaN
  for (F1 f : one) numbers += f(0.25) == f(0.25);
  for (F2 f : two) numbers += f(0.5, 0.25) == f(0.5, 0.25);
  for (FI f : integer_order) numbers += f(2, 0.25) == f(2, 0.25);
  numbers += sf::HyperGeo(1, 2, 0.25) == sf::HyperGeo(1, 2, 0.25);
  numbers += sf::Hyp2F1(1, 2, 3, 0.25) == sf::Hyp2F1(1, 2, 3, 0.25);
  double (*log_gamma)(double) = sf::LogGamma;
  numbers += log_gamma(0.25) == log_gamma(0.25);
  const int routines = std::size(one) + std::size(two) + std::size(integer_order) + 3;
  Check(numbers == routines - 1, "every routine but ACosh gives a number at 0.25");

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
