// libFuzzer target over the C interface (<sfcalc/sfcalc_c.h>) alone: the first byte chooses one
// of two kinds of input.
// - A routine call: every routine of the manifest in its plain and its _e form on the same
//   arguments (decoded as the library fuzzer decodes them). The two give the same bits, the _e
//   form's status is the report the plain form leaves (kind and routine), and the thread's report
//   after a clear is the call's own.
// - A calculator session: create, choose a language, then a sequence of set, get, delete,
//   evaluate, reset and the variable listing from the bytes, against a model of the variables;
//   destroy. A value set is the value got, a variable deleted is unknown, the count matches.
// Built with AddressSanitizer and UndefinedBehaviorSanitizer (scripts/fuzz.sh), which catch any
// access out of bounds or undefined behaviour on the way; a broken property aborts.
#include <sfcalc/sfcalc_c.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "fuzz/library_calls.h"

namespace {

[[noreturn]] void Broken(const std::string& what) {
  std::fprintf(stderr, "c_interface_fuzz: %s\n", what.c_str());
  std::abort();
}

bool SameBits(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

// The plain form, the report it leaves, then the _e form.
template <typename Plain, typename WithStatus>
void CheckForms(const char* name, Plain plain, WithStatus with_status) {
  sfcalc_clear_error();
  const double p = plain();
  const sfcalc_error_kind kind = sfcalc_last_error_kind();
  const std::string routine = sfcalc_last_error_routine();
  const std::string text = sfcalc_last_error_text();
  if ((kind == SFCALC_OK) != text.empty()) Broken(std::string(name) + ": report kind and text");
  sfcalc_status status{};
  sfcalc_clear_error();
  const double e = with_status(&status);
  if (!SameBits(p, e)) Broken(std::string(name) + ": _e form gives other bits");
  if (status.routine == nullptr) Broken(std::string(name) + ": null routine in the status");
  if (status.kind != kind || routine != status.routine)
    Broken(std::string(name) + ": _e status is not the report of the plain form");
}

void CallRoutine(const std::uint8_t* data, std::size_t size) {
  const sf::fuzz::Call call = sf::fuzz::Decode(data, size);
  const std::string text = sf::fuzz::Describe(call);
  const char* name = text.c_str();  // the call, for the messages
  const double* a = call.args;
  const int n = call.order;
  int row = 0;
  // The manifest's rows in order: the row the decoder chose calls its C pair.
#define SF_C_D_D(c) \
  CheckForms(       \
      name, [&] { return c(a[0]); }, [&](sfcalc_status* s) { return c##_e(a[0], s); })
#define SF_C_D_DD(c) \
  CheckForms(        \
      name, [&] { return c(a[0], a[1]); }, [&](sfcalc_status* s) { return c##_e(a[0], a[1], s); })
#define SF_C_D_DDD(c)                      \
  CheckForms(                              \
      name,                                \
      [&] { return c(a[0], a[1], a[2]); }, \
      [&](sfcalc_status* s) { return c##_e(a[0], a[1], a[2], s); })
#define SF_C_D_DDDD(c)                           \
  CheckForms(                                    \
      name,                                      \
      [&] { return c(a[0], a[1], a[2], a[3]); }, \
      [&](sfcalc_status* s) { return c##_e(a[0], a[1], a[2], a[3], s); })
#define SF_C_D_ID(c) \
  CheckForms(        \
      name, [&] { return c(n, a[0]); }, [&](sfcalc_status* s) { return c##_e(n, a[0], s); })
#define SF_C_D_D_SIGN(c)                                                                 \
  do {                                                                                   \
    int s1 = 0, s2 = 0;                                                                  \
    CheckForms(                                                                          \
        name,                                                                            \
        [&] { return c(a[0], &s1); },                                                    \
        [&](sfcalc_status* s) { return c##_e(a[0], &s2, s); });                          \
    if (s1 != s2 || (s1 != 1 && s1 != -1)) Broken(std::string(name) + ": another sign"); \
  } while (0)
#define SF_ROUTINE(routine_name, signature, group, folder, calculator, c_name, ...) \
  if (row++ == call.routine) SF_C_##signature(c_name);
#include "mathlib/manifest.h"
#undef SF_ROUTINE
}

// A name from the bytes: one of a few (so that sets, gets and deletes meet), or a short string
// of any bytes (names the language refuses included).
std::string Name(const std::uint8_t*& p, const std::uint8_t* end) {
  static const char* const names[] = {
      "a", "b", "x1", "ans", "pi", "e", "Sin", "abcdefghijklmnopqrst", "abcdefghijklmnopqrstu"};
  const std::uint8_t c = (p < end) ? *p++ : 0;
  if (c < 200) return names[c % (sizeof names / sizeof names[0])];
  std::string s;
  const int length = c % 8;
  for (int i = 0; i < length && p < end; ++i) {
    const char ch = static_cast<char>(*p++);
    s += (ch != 0) ? ch : 'z';  // a 0 would end the text early
  }
  return s;
}

double Value(const std::uint8_t*& p, const std::uint8_t* end) {
  std::uint64_t bits = 0;
  for (int i = 0; i < 8 && p < end; ++i) bits = bits << 8 | *p++;
  double x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

int Language(std::uint8_t byte) {
  if (byte >= 0xf8) return -0x7fffffff - 1 + (byte & 0x07);  // the most negative ints
  if (byte >= 0xf0) return 0x7fffffff - (byte & 0x07);
  return byte % 4 - 1;  // -1 to 2
}

void Session(const std::uint8_t* data, std::size_t size) {
  const std::uint8_t* p = data;
  const std::uint8_t* end = data + size;
  sfcalc_calculator* c = sfcalc_calculator_create();
  if (c == nullptr) Broken("create gave NULL");
  // Any value of the enumeration's range (every int):
  // the two languages, or UNSUPPORTED.
  int language = 0;
  if (p < end) language = Language(*p++);
  const int chosen = sfcalc_calculator_set_language(c, static_cast<sfcalc_language>(language));
  if (chosen != ((language == 0 || language == 1) ? SFCALC_STATUS_OK : SFCALC_STATUS_UNSUPPORTED))
    Broken("set_language status");
  // The variables the calculator should hold, by name (those set here and not deleted).
  std::map<std::string, double> model;
  bool model_known = true;  // an evaluation may assign: the model is lost until a reset
  while (p < end) {
    const std::uint8_t op = *p++;
    switch (op % 7) {
      case 0: {
        const std::string name = Name(p, end);
        const double v = Value(p, end);
        const int st = sfcalc_calculator_set(c, name.c_str(), v);
        if (st == SFCALC_STATUS_OK) {
          double got = 0;
          if (sfcalc_calculator_get(c, name.c_str(), &got) != SFCALC_STATUS_OK || !SameBits(got, v))
            Broken("get after set: " + name);
          model[name] = v;
        } else if (st != SFCALC_STATUS_SYNTAX && st != SFCALC_STATUS_TOO_MANY_VARIABLES) {
          Broken("set status");
        }
        break;
      }
      case 1: {
        const std::string name = Name(p, end);
        double got = 12345;
        const int st = sfcalc_calculator_get(c, name.c_str(), &got);
        if (st == SFCALC_STATUS_UNKNOWN_VARIABLE && got != 12345) Broken("get changed *value");
        if (model_known && st == SFCALC_STATUS_OK && model.count(name) &&
            !SameBits(got, model[name]))
          Broken("get: another value than set");
        break;
      }
      case 2: {
        const std::string name = Name(p, end);
        const int st = sfcalc_calculator_delete(c, name.c_str());
        if (st == SFCALC_STATUS_OK) {
          double got = 0;
          // A constant of the same name (pi, e) or the last result "ans" may remain; the
          // variable may not.
          const bool constant = name == "pi" || name == "e" || name == "ans";
          if (!constant && sfcalc_calculator_get(c, name.c_str(), &got) == SFCALC_STATUS_OK)
            Broken("delete left the variable: " + name);
        }
        model.erase(name);
        break;
      }
      case 3: {
        // An expression: the bytes up to a 0 or 64 of them.
        std::string text;
        while (p < end && *p != 0 && text.size() < 64) text += static_cast<char>(*p++);
        if (p < end) ++p;
        double result = 0;
        int position = -7;
        const int st = sfcalc_calculator_evaluate(c, text.c_str(), &result, &position);
        if (st < SFCALC_STATUS_OK || st > SFCALC_STATUS_EMPTY) Broken("evaluate status");
        if (std::strlen(sfcalc_status_message(st)) == 0) Broken("no message for a status");
        sfcalc_calculator_evaluate(c, text.c_str(), nullptr, nullptr);
        model_known = false;
        break;
      }
      case 4:
        sfcalc_calculator_reset(c);
        if (sfcalc_calculator_variable_count(c) != 0) Broken("variables after reset");
        model.clear();
        model_known = true;
        break;
      case 5: {
        const int count = sfcalc_calculator_variable_count(c);
        if (count < 0 || count > 50) Broken("variable count");
        if (model_known && count != static_cast<int>(model.size())) Broken("variable count");
        for (int i = 0; i < count; ++i) {
          const char* name = sfcalc_calculator_variable_name(c, i);
          if (name == nullptr) Broken("null variable name");
          if (model_known && !model.count(name)) Broken("unknown variable listed");
        }
        if (sfcalc_calculator_variable_name(c, count) != nullptr) Broken("name past the end");
        break;
      }
      case 6: {
        const int status = static_cast<std::int8_t>(p < end ? *p++ : 0);
        (void)sfcalc_status_message(status);
        sfcalc_calculator_set_language(c,
                                       static_cast<sfcalc_language>(Language(p < end ? *p++ : 0)));
        break;
      }
    }
  }
  sfcalc_calculator_destroy(c);
  sfcalc_calculator_destroy(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  if (data[0] & 1) {
    CallRoutine(data + 1, size - 1);
  } else {
    Session(data + 1, size - 1);
  }
  return 0;
}
