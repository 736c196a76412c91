// Function-table entries of the integer-order Bessel functions: the first argument is the order,
// rounded to an int by adding 0.5 and truncating toward zero (2.7 gives 3, 2.4 gives 2 and -2
// gives -1, since -1.5 truncates to -1).
#include <climits>

#include "eval/registry.h"
#include "mathlib/library.h"

namespace sf {

namespace {

// The order of a finite or infinite (not NaN) argument. Orders beyond the int range are clamped
// to INT_MIN or INT_MAX rather than converted (which would be undefined). The results are those
// of the true order: Jn is zero and Yn and Kn overflow there for every x up to 2^30, and above
// 2^30 Jn and Yn are zero at every order (Sin and Cos report TLOSS).
int IntegerOrder(double order) {
  const double t = order + 0.5;
  if (t >= 2147483648.0) return INT_MAX;   // 2^31
  if (t <= -2147483649.0) return INT_MIN;  // -2^31 - 1
  return static_cast<int>(t);
}

}  // namespace

// A NaN order gives a NaN, without a report.
double JnEntry(double order, double x) {
  return IsNan(order) ? NAN_VALUE : Jn(IntegerOrder(order), x);
}
double YnEntry(double order, double x) {
  return IsNan(order) ? NAN_VALUE : Yn(IntegerOrder(order), x);
}
double KnEntry(double order, double x) {
  return IsNan(order) ? NAN_VALUE : Kn(IntegerOrder(order), x);
}
double IntegerOrderCall(double (*f)(int, double), double order, double x) {
  return IsNan(order) ? NAN_VALUE : f(IntegerOrder(order), x);
}

}  // namespace sf
