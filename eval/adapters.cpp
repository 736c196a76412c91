// Adapter routines of the function table: reciprocal circular functions over the platform's
// cos, sin and tan, and the Lorentzian.
#include <cmath>

#include "eval/registry.h"
#include "sfcalc.h"

namespace sf {

namespace {
// 1/v, or NUM_MAX after an overflow report when v is an exact zero or not a number.
double Reciprocal(double v, const char* name) {
  if (v == 0 || IsNan(v)) {
    MathError(name, OVERFLOW);
    return NUM_MAX;
  }
  return 1 / v;
}
}  // namespace

double Sec(double x) {
  return Reciprocal(std::cos(x), "sec");
}
double Csc(double x) {
  return Reciprocal(std::sin(x), "csc");
}
double Cot(double x) {
  return Reciprocal(std::tan(x), "cot");
}

double Lorentzian(double x) {
  return 1 / (x * x + 1);
}

}  // namespace sf
