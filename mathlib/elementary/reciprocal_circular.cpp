// Secant, cosecant and cotangent as reciprocals of the platform's cos, sin and tan.
#include <cmath>

#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"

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

}  // namespace sf
