// The out-of-line Floor, Ceil and Abs of the public interface, and the platform assumptions that
// every result of the library depends on.
//
// The sources use the inline Floor, Ceil and Abs of foundations/fp.h. The public header declares
// its own, in the inline namespace sf::exact, so that no caller compiles floating-point code of
// the library under its own flags; here they are defined over the inline ones. This file also
// includes every internal header before the public one, so that a public declaration with a
// return type other than the library's own fails to compile (one with other parameter types
// fails the link of tests/consumer, which calls every public routine).
#include <cfloat>
#include <limits>

#include "library.h"

namespace sf {
namespace {
// Bound before the public header is seen: here sf::Floor can only be the inline one.
double InlineFloor(double x) {
  return Floor(x);
}
double InlineCeil(double x) {
  return Ceil(x);
}
double InlineAbs(double x) {
  return Abs(x);
}
}  // namespace
}  // namespace sf

#include <sfcalc/sfcalc.h>

// The coefficient tables, the argument reductions and the extended-precision steps are fitted to
// IEEE binary64 doubles evaluated in double precision, and to the x87 80-bit long double with its
// 64-bit significand. A platform without them would compute other numbers.
static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<double>::digits == 53,
              "sfcalc needs IEEE 754 binary64 doubles");
static_assert(FLT_EVAL_METHOD == 0, "sfcalc needs double arithmetic evaluated in double precision");
static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "sfcalc needs the x87 extended long double (64-bit significand)");

namespace sf {
inline namespace exact {

double Floor(double x) {
  return InlineFloor(x);
}
double Ceil(double x) {
  return InlineCeil(x);
}
double Abs(double x) {
  return InlineAbs(x);
}

}  // namespace exact
}  // namespace sf
