// The C interface of the function library (sfcalc/sfcalc_c.h): the version, the thread's last
// report, and the two forms of every manifest routine, each a direct call of the C++ routine.
#include <sfcalc/sfcalc_c.h>

#include <sfcalc/errors.h>
#include <sfcalc/sfcalc.h>

#include "foundations/math_error.h"

// A definition below whose name or type the header does not declare would be a C++ overload
// that no C program can reach: refuse to compile it.
#pragma GCC diagnostic error "-Wmissing-declarations"

static_assert(SFCALC_OK == static_cast<int>(sf::MathErrorKind::kNone));
static_assert(SFCALC_DOMAIN == static_cast<int>(sf::MathErrorKind::kDomain));
static_assert(SFCALC_SINGULARITY == static_cast<int>(sf::MathErrorKind::kSingularity));
static_assert(SFCALC_OVERFLOW == static_cast<int>(sf::MathErrorKind::kOverflow));
static_assert(SFCALC_UNDERFLOW == static_cast<int>(sf::MathErrorKind::kUnderflow));
static_assert(SFCALC_TOTAL_LOSS == static_cast<int>(sf::MathErrorKind::kTotalLoss));
static_assert(SFCALC_PARTIAL_LOSS == static_cast<int>(sf::MathErrorKind::kPartialLoss));
static_assert(SFCALC_UNKNOWN == static_cast<int>(sf::MathErrorKind::kUnknown));

namespace {

// Brackets one call of a status form: the count of reports before it tells afterwards whether
// the call made one, so the report that stood before is neither cleared nor restored. A report
// that a routine made inside and then withdrew (a method it tried and discarded) leaves no
// report standing: the call made none.
class CallStatus {
 public:
  CallStatus() noexcept : reports_before_(sf::math_error_count) {}

  void Write(sfcalc_status* status) const noexcept {
    if (sf::math_error_count == reports_before_ ||
        sf::LastMathError().kind == sf::MathErrorKind::kNone) {
      *status = {SFCALC_OK, ""};
    } else {
      *status = {static_cast<sfcalc_error_kind>(sf::LastMathError().kind), sf::math_error_name};
    }
  }

 private:
  unsigned reports_before_;
};

}  // namespace

#define SFCALC_STRING(x) #x
#define SFCALC_VERSION_TEXT(major, minor, patch) \
  SFCALC_STRING(major) "." SFCALC_STRING(minor) "." SFCALC_STRING(patch)

const char* sfcalc_version(void) {
  return SFCALC_VERSION_TEXT(SFCALC_VERSION_MAJOR, SFCALC_VERSION_MINOR, SFCALC_VERSION_PATCH);
}

int sfcalc_version_number(void) {
  return SFCALC_VERSION_NUMBER;
}

sfcalc_error_kind sfcalc_last_error_kind(void) {
  return static_cast<sfcalc_error_kind>(sf::LastMathError().kind);
}

const char* sfcalc_last_error_routine(void) {
  return sf::LastMathError().routine;
}

const char* sfcalc_last_error_text(void) {
  return sf::LastMathErrorText();
}

void sfcalc_clear_error(void) {
  sf::ClearMathError();
}

// The plain and the status form of a routine, by the routine's signature: PARAMS are the C
// parameters, ARGS the C++ call's arguments.
#define SFCALC_FORMS(name, c_name, params, args)                    \
  double c_name params {                                            \
    return sf::name args;                                           \
  }                                                                 \
  double c_name##_e(SFCALC_UNPAREN params, sfcalc_status* status) { \
    const CallStatus call;                                          \
    const double value = sf::name args;                             \
    call.Write(status);                                             \
    return value;                                                   \
  }
#define SFCALC_UNPAREN(...) __VA_ARGS__
#define SFCALC_D_D(name, c_name) SFCALC_FORMS(name, c_name, (double x), (x))
#define SFCALC_D_DD(name, c_name) SFCALC_FORMS(name, c_name, (double x, double y), (x, y))
#define SFCALC_D_DDD(name, c_name) \
  SFCALC_FORMS(name, c_name, (double x, double y, double z), (x, y, z))
#define SFCALC_D_DDDD(name, c_name) \
  SFCALC_FORMS(name, c_name, (double w, double x, double y, double z), (w, x, y, z))
#define SFCALC_D_ID(name, c_name) SFCALC_FORMS(name, c_name, (int n, double x), (n, x))
#define SFCALC_D_D_SIGN(name, c_name) SFCALC_FORMS(name, c_name, (double x, int* sign), (x, sign))

#define SF_GROUP(...)
#define SF_ROUTINE(name, signature, group, folder, calculator, c_name, ...) \
  SFCALC_##signature(name, c_name)
#include "manifest.h"
#undef SF_ROUTINE
#undef SF_GROUP
