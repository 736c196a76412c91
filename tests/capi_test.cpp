// The C interface (sfcalc/sfcalc_c.h) compiled as C++: every manifest routine declared in both
// forms with the manifest's signature; both forms giving the C++ routine's bits and report; the
// status form's report being that call's alone; the calculator; the version.
#include <sfcalc/sfcalc_c.h>

#include <gtest/gtest.h>

#include <sfcalc/errors.h>
#include <sfcalc/evaluate.h>
#include <sfcalc/sfcalc.h>

#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "support/test_support.h"

namespace {

using D_D = double(double);
using D_DD = double(double, double);
using D_DDD = double(double, double, double);
using D_DDDD = double(double, double, double, double);
using D_ID = double(int, double);
using D_D_SIGN = double(double, int*);
using D_D_e = double(double, sfcalc_status*);
using D_DD_e = double(double, double, sfcalc_status*);
using D_DDD_e = double(double, double, double, sfcalc_status*);
using D_DDDD_e = double(double, double, double, double, sfcalc_status*);
using D_ID_e = double(int, double, sfcalc_status*);
using D_D_SIGN_e = double(double, int*, sfcalc_status*);

// A declaration missing from the header, or one of another type, stops the compilation here.
#define SF_GROUP(...)
#define SF_ROUTINE(name, signature, group, folder, calculator, c_name, ...) \
  static_assert(std::is_same_v<decltype(c_name), signature>, #c_name);      \
  static_assert(std::is_same_v<decltype(c_name##_e), signature##_e>, #c_name "_e");
#include "mathlib/manifest.h"
#undef SF_ROUTINE
#undef SF_GROUP

// What a call leaves: the value's bits, the sign written, and the thread's report.
struct Outcome {
  std::uint64_t bits;
  int sign;
  int kind;
  std::string routine;
  std::string text;

  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  return out << sf::test::Show(sf::bits::FromBits(o.bits)) << " sign " << o.sign << " kind "
             << o.kind << " \"" << o.routine << "\" \"" << o.text << "\"";
}

Outcome Leaves(double value, int sign) {
  const sf::MathErrorReport report = sf::LastMathError();
  return {sf::bits::ToBits(value),
          sign,
          static_cast<int>(report.kind),
          report.routine,
          sf::LastMathErrorText()};
}

// A report of its own that stands on the thread before each call: Log(0), whose report is also
// the one some rows make again (then the status must still give it).
void StandingReport() {
  sf::ClearMathError();
  sf::Log(0.0);
}

using sf::test::kInf;
using sf::test::kNaN;

// Arguments meeting every kind of case: zeros of both signs, poles, negative, large and
// non-finite arguments, a NaN.
constexpr double kValues[] = {
    0.0, -0.0, 0.5, 1.0, -1.5, -2.0, 3.0, 40.0, 800.0, -1e300, kInf, kNaN};
constexpr double kFewValues[] = {0.0, 0.5, -1.5, -2.0, 3.0, 800.0, kInf, kNaN};
constexpr int kOrders[] = {0, 1, -3, 25, 2000};

// Calls the C++ routine, the C plain form and the C status form on the same arguments, each after
// the same standing report, and expects the same outcome of all three, and in the status the
// report the C++ call made when there was none before.
template <typename Cxx, typename Plain, typename Checked>
void ExpectSameCalls(const std::string& call, Cxx cxx, Plain plain, Checked checked) {
  SCOPED_TRACE(call);
  int sign = 0;
  sf::ClearMathError();
  cxx(&sign);
  const sf::MathErrorReport alone = sf::LastMathError();
  const sfcalc_status expected{static_cast<sfcalc_error_kind>(alone.kind),
                               alone.kind == sf::MathErrorKind::kNone ? "" : alone.routine};
  const std::string expected_routine = expected.routine;

  StandingReport();
  sign = 0;
  const double value = cxx(&sign);
  const Outcome want = Leaves(value, sign);
  StandingReport();
  sign = 0;
  const double plain_value = plain(&sign);
  EXPECT_EQ(Leaves(plain_value, sign), want) << "plain form";
  StandingReport();
  sign = 0;
  sfcalc_status status{SFCALC_UNKNOWN, "not written"};
  const double checked_value = checked(&sign, &status);
  EXPECT_EQ(Leaves(checked_value, sign), want) << "status form";
  EXPECT_EQ(status.kind, expected.kind);
  EXPECT_EQ(std::string(status.routine), expected_routine);
}

std::string Args(std::initializer_list<double> args) {
  std::string text = "(";
  for (double a : args) text += (text.size() > 1 ? ", " : "") + sf::test::Show(a);
  return text + ")";
}

// Every routine on every combination of the arguments above, through the three entry points; the
// overloads by signature.
void ExpectSameRoutine(const char* c_name, D_D* cxx, D_D* plain, D_D_e* checked) {
  for (double x : kValues) {
    ExpectSameCalls(
        c_name + Args({x}),
        [&](int*) { return cxx(x); },
        [&](int*) { return plain(x); },
        [&](int*, sfcalc_status* s) { return checked(x, s); });
  }
}
void ExpectSameRoutine(const char* c_name, D_DD* cxx, D_DD* plain, D_DD_e* checked) {
  for (double x : kValues) {
    for (double y : kValues) {
      ExpectSameCalls(
          c_name + Args({x, y}),
          [&](int*) { return cxx(x, y); },
          [&](int*) { return plain(x, y); },
          [&](int*, sfcalc_status* s) { return checked(x, y, s); });
    }
  }
}
void ExpectSameRoutine(const char* c_name, D_DDD* cxx, D_DDD* plain, D_DDD_e* checked) {
  for (double x : kFewValues) {
    for (double y : kFewValues) {
      for (double z : kFewValues) {
        ExpectSameCalls(
            c_name + Args({x, y, z}),
            [&](int*) { return cxx(x, y, z); },
            [&](int*) { return plain(x, y, z); },
            [&](int*, sfcalc_status* s) { return checked(x, y, z, s); });
      }
    }
  }
}
void ExpectSameRoutine(const char* c_name, D_DDDD* cxx, D_DDDD* plain, D_DDDD_e* checked) {
  for (double w : kFewValues) {
    for (double x : kFewValues) {
      for (double y : kFewValues) {
        for (double z : kFewValues) {
          ExpectSameCalls(
              c_name + Args({w, x, y, z}),
              [&](int*) { return cxx(w, x, y, z); },
              [&](int*) { return plain(w, x, y, z); },
              [&](int*, sfcalc_status* s) { return checked(w, x, y, z, s); });
        }
      }
    }
  }
}
void ExpectSameRoutine(const char* c_name, D_ID* cxx, D_ID* plain, D_ID_e* checked) {
  for (int n : kOrders) {
    for (double x : kValues) {
      ExpectSameCalls(
          c_name + Args({static_cast<double>(n), x}),
          [&](int*) { return cxx(n, x); },
          [&](int*) { return plain(n, x); },
          [&](int*, sfcalc_status* s) { return checked(n, x, s); });
    }
  }
}
void ExpectSameRoutine(const char* c_name, D_D_SIGN* cxx, D_D_SIGN* plain, D_D_SIGN_e* checked) {
  for (double x : kValues) {
    ExpectSameCalls(
        c_name + Args({x}),
        [&](int* sign) { return cxx(x, sign); },
        [&](int* sign) { return plain(x, sign); },
        [&](int* sign, sfcalc_status* s) { return checked(x, sign, s); });
  }
}

TEST(CInterface, BothFormsGiveTheRoutinesBitsAndReports) {
#define SF_GROUP(...)
#define SF_ROUTINE(name, signature, group, folder, calculator, c_name, ...) \
  ExpectSameRoutine(#c_name, static_cast<signature*>(&sf::name), &c_name, &c_name##_e);
#include "mathlib/manifest.h"
#undef SF_ROUTINE
#undef SF_GROUP
}

TEST(CInterface, TheStatusNamesItsRoutineInStaticStorage) {
  sfcalc_status status{};
  sfcalc_gamma_e(-2.0, &status);
  const char* routine = status.routine;
  sf::Log(-1.0);  // a later report rewrites the thread's copy of the name, not the status's
  EXPECT_STREQ(sf::LastMathError().routine, "log");
  EXPECT_STREQ(routine, "gamma");
  std::string on_other_thread;
  std::thread([&] { on_other_thread = routine; }).join();
  EXPECT_EQ(on_other_thread, "gamma");
}

TEST(CInterface, ThreadReportThroughTheCFunctions) {
  sfcalc_clear_error();
  EXPECT_EQ(sfcalc_last_error_kind(), SFCALC_OK);
  EXPECT_STREQ(sfcalc_last_error_routine(), "");
  EXPECT_STREQ(sfcalc_last_error_text(), "");
  sf::Beta(-1.0, 0.5);
  EXPECT_EQ(sfcalc_last_error_kind(), static_cast<int>(sf::LastMathError().kind));
  EXPECT_STREQ(sfcalc_last_error_routine(), sf::LastMathError().routine);
  EXPECT_STREQ(sfcalc_last_error_text(), sf::LastMathErrorText());
  EXPECT_STRNE(sfcalc_last_error_text(), "");
  sfcalc_clear_error();
  EXPECT_EQ(sf::LastMathError().kind, sf::MathErrorKind::kNone);
}

TEST(CInterface, VersionIsTheProjectVersion) {
  EXPECT_STREQ(sfcalc_version(), SFCALC_PROJECT_VERSION);
  EXPECT_EQ(sfcalc_version_number(), SFCALC_VERSION_NUMBER);
  EXPECT_EQ(std::to_string(SFCALC_VERSION_MAJOR) + "." + std::to_string(SFCALC_VERSION_MINOR) +
                "." + std::to_string(SFCALC_VERSION_PATCH),
            SFCALC_PROJECT_VERSION);
}

// A C calculator gives what an sf::Calculator given the same texts gives: status, bits, position.
TEST(CInterface, CalculatorEvaluatesAsTheCxxOne) {
  const char* texts[] = {"x = 2^-1",
                         "x * 3",
                         "ans + 1",
                         "Csc(0)+x",
                         "1/0",
                         "2*(3+4",
                         "(1+2",
                         "",
                         "1 2",
                         "Jn(2)",
                         "y",
                         "x ="};
  sfcalc_calculator* c = sfcalc_calculator_create();
  ASSERT_NE(c, nullptr);
  sf::Calculator cxx;
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    double want = -1, got = -1;
    int want_position = -7, got_position = -7;
    const int want_status = cxx.Evaluate(text, &want, &want_position);
    EXPECT_EQ(sfcalc_calculator_evaluate(c, text, &got, &got_position), want_status);
    EXPECT_SAME(want, got);
    EXPECT_EQ(got_position, want_position);
  }
  // The value and the position are optional.
  EXPECT_EQ(sfcalc_calculator_evaluate(c, "1/", nullptr, nullptr), SFCALC_STATUS_SYNTAX);
  sfcalc_calculator_destroy(c);
  sfcalc_calculator_destroy(nullptr);
}

TEST(CInterface, CalculatorVariables) {
  sfcalc_calculator* c = sfcalc_calculator_create();
  ASSERT_NE(c, nullptr);
  struct {
    const char* name;
    int status;
  } const sets[] = {
      {"x", SFCALC_STATUS_OK},
      {"Pi", SFCALC_STATUS_OK},  // a variable hides a constant
      {"abcdefghij0123456789", SFCALC_STATUS_OK},
      {"abcdefghij0123456789a", SFCALC_STATUS_SYNTAX},  // 21 characters, that an evaluation cuts
      {"", SFCALC_STATUS_SYNTAX},
      {"1x", SFCALC_STATUS_SYNTAX},
      {" x", SFCALC_STATUS_SYNTAX},
      {"x y", SFCALC_STATUS_SYNTAX},
      {"x_1", SFCALC_STATUS_SYNTAX},
      {"x=", SFCALC_STATUS_SYNTAX},
  };
  for (const auto& row : sets) {
    EXPECT_EQ(sfcalc_calculator_set(c, row.name, 1.5), row.status) << row.name;
  }
  double value = 0;
  int position = 0;
  EXPECT_EQ(sfcalc_calculator_evaluate(c, "x + Pi + abcdefghij0123456789", &value, &position), 0);
  EXPECT_EQ(value, 4.5);
  EXPECT_EQ(sfcalc_calculator_variable_count(c), 3);
  EXPECT_STREQ(sfcalc_calculator_variable_name(c, 1), "Pi");
  EXPECT_EQ(sfcalc_calculator_variable_name(c, 3), nullptr);
  EXPECT_EQ(sfcalc_calculator_variable_name(c, -1), nullptr);

  EXPECT_EQ(sfcalc_calculator_delete(c, "Pi"), SFCALC_STATUS_OK);
  EXPECT_EQ(sfcalc_calculator_get(c, "Pi", &value), SFCALC_STATUS_OK);  // the constant again
  EXPECT_EQ(value, 3.141592653589793);
  EXPECT_EQ(sfcalc_calculator_delete(c, "Pi"), SFCALC_STATUS_UNKNOWN_VARIABLE);
  value = 7;
  EXPECT_EQ(sfcalc_calculator_get(c, "y", &value), SFCALC_STATUS_UNKNOWN_VARIABLE);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(sfcalc_calculator_set(c, "y", sf::test::kNaN), SFCALC_STATUS_OK);  // any double
  EXPECT_EQ(sfcalc_calculator_get(c, "y", &value), SFCALC_STATUS_OK);
  EXPECT_SAME(sf::test::kNaN, value);

  // Fifty variables at most; a replacement still succeeds when all are taken.
  for (int i = sfcalc_calculator_variable_count(c); i < 50; ++i) {
    ASSERT_EQ(sfcalc_calculator_set(c, ("v" + std::to_string(i)).c_str(), i), SFCALC_STATUS_OK);
  }
  EXPECT_EQ(sfcalc_calculator_set(c, "w", 1), SFCALC_STATUS_TOO_MANY_VARIABLES);
  EXPECT_EQ(sfcalc_calculator_set(c, "x", 2), SFCALC_STATUS_OK);
  EXPECT_EQ(sfcalc_calculator_variable_count(c), 50);

  sfcalc_calculator_reset(c);
  EXPECT_EQ(sfcalc_calculator_variable_count(c), 0);
  EXPECT_EQ(sfcalc_calculator_get(c, "ans", &value), SFCALC_STATUS_OK);
  EXPECT_EQ(value, 0);
  sfcalc_calculator_destroy(c);
}

TEST(CInterface, StatusMessagesAndLanguages) {
  for (int status = 0; status < sf::STATUS_COUNT; ++status) {
    EXPECT_STREQ(sfcalc_status_message(status), sf::parse_status_message[status]);
  }
  EXPECT_STREQ(sfcalc_status_message(SFCALC_STATUS_UNSUPPORTED), "Unsupported");
  EXPECT_STREQ(sfcalc_status_message(sf::STATUS_COUNT), "");
  EXPECT_STREQ(sfcalc_status_message(-2), "");

  sfcalc_calculator* c = sfcalc_calculator_create();
  double result = 0;
  int position = 0;
  EXPECT_EQ(sfcalc_calculator_set_language(c, SFCALC_LANGUAGE_STANDARD), SFCALC_STATUS_OK);
  EXPECT_EQ(sfcalc_calculator_evaluate(c, "-3", &result, &position), sf::STATUS_SYNTAX);
  EXPECT_EQ(sfcalc_calculator_set_language(c, SFCALC_LANGUAGE_EXTENDED), SFCALC_STATUS_OK);
  EXPECT_EQ(sfcalc_calculator_evaluate(c, "-3", &result, &position), SFCALC_STATUS_OK);
  EXPECT_EQ(result, -3);
  EXPECT_EQ(sfcalc_calculator_set_language(c, static_cast<sfcalc_language>(2)),
            SFCALC_STATUS_UNSUPPORTED);
  EXPECT_EQ(sfcalc_calculator_evaluate(c, "-3", &result, &position), SFCALC_STATUS_OK);
  sfcalc_calculator_destroy(c);
}

}  // namespace
