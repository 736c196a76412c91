/*
 * Turns the text of a call into something a test can run. The manifest is expanded into a table of
 * captureless lambdas, each taking its arguments from an array of doubles; ParseCall splits the
 * text, looks up the routine by name and argument count, and returns a ParsedCall that can be
 * invoked repeatedly with different x.
 */
#include "support/routine_calls.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "mathlib/library.h"

namespace sf::test {

namespace {

// Every routine of the manifest but the sign form, as a call on an array of doubles.
#define SF_TEST_CALL_D_D(name) {#name, 1, false, [](const double* a) { return sf::name(a[0]); }},
#define SF_TEST_CALL_D_DD(name) \
  {#name, 2, false, [](const double* a) { return sf::name(a[0], a[1]); }},
#define SF_TEST_CALL_D_DDD(name) \
  {#name, 3, false, [](const double* a) { return sf::name(a[0], a[1], a[2]); }},
#define SF_TEST_CALL_D_DDDD(name) \
  {#name, 4, false, [](const double* a) { return sf::name(a[0], a[1], a[2], a[3]); }},
#define SF_TEST_CALL_D_ID(name) \
  {#name, 2, true, [](const double* a) { return sf::name(static_cast<int>(a[0]), a[1]); }},
// Expands to nothing, so a sign-form entry of the manifest adds no row to the table.
#define SF_TEST_CALL_D_D_SIGN(name)
const NamedRoutine routines[] = {
#define SF_ROUTINE(name, signature, ...) SF_TEST_CALL_##signature(name)
#include "mathlib/manifest.h"
#undef SF_ROUTINE
};
#undef SF_TEST_CALL_D_D
#undef SF_TEST_CALL_D_DD
#undef SF_TEST_CALL_D_DDD
#undef SF_TEST_CALL_D_DDDD
#undef SF_TEST_CALL_D_ID
#undef SF_TEST_CALL_D_D_SIGN

std::string Trim(const std::string& s) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') + 1 - first);
}

}  // namespace

const NamedRoutine* FindNamedRoutine(const std::string& name, int arity) {
  // Arity is part of the key, so overloads sharing a name stay distinct.
  for (const NamedRoutine& r : routines)
    if (name == r.name && arity == r.arity) return &r;
  return nullptr;
}

// Needs a successful parse, since routine is null otherwise. Works on a copy of args, leaving the
// stored call unchanged.
double ParsedCall::operator()(double x) const {
  std::vector<double> a = args;
  if (variable >= 0) a[static_cast<std::size_t>(variable)] = x;
  return routine->call(a.data());
}

// Success leaves *error untouched, so the caller must pass it in empty.
ParsedCall ParseCall(const std::string& text, std::string* error) {
  ParsedCall call;
  const std::size_t open = text.find('(');
  if (open == std::string::npos || text.empty() || text.back() != ')') {
    *error = "not Name(arg, ...): " + text;
    return call;
  }
  const std::string name = Trim(text.substr(0, open));
  const std::string inside = text.substr(open + 1, text.size() - open - 2);
  std::vector<double> args;
  // The <= lets an empty last field be seen: "F(1,)" gives inside "1,", start reaches 2, and the
  // empty argument is refused, as is "F()".
  for (std::size_t start = 0; start <= inside.size();) {
    std::size_t end = inside.find(',', start);
    if (end == std::string::npos) end = inside.size();
    const std::string arg = Trim(inside.substr(start, end - start));
    if (arg == "x") {
      if (call.variable >= 0) {
        *error = "a second x: " + text;
        return call;
      }
      call.variable = static_cast<int>(args.size());
      // The placeholder keeps the argument count and later positions right.
      args.push_back(0);
    } else {
      char* rest = nullptr;
      errno = 0;
      const double value = std::strtod(arg.c_str(), &rest);
      if (arg.empty() || *rest != '\0') {
        *error = "not a number: '" + arg + "' in " + text;
        return call;
      }
      args.push_back(value);
    }
    start = end + 1;
  }
  const NamedRoutine* routine = FindNamedRoutine(name, static_cast<int>(args.size()));
  if (routine == nullptr) {
    *error = "no routine " + name + " of " + std::to_string(args.size()) + " arguments: " + text;
    return call;
  }
  // Guards the cast to int in the table's lambda; NaN fails the equality and infinities the range.
  // An order given as x is unknown here, so it goes unchecked.
  if (routine->integer_order && call.variable != 0 &&
      !(std::nearbyint(args[0]) == args[0] && std::fabs(args[0]) <= 2147483647.0)) {
    *error = "the order is not an int: " + text;
    return call;
  }
  call.routine = routine;
  call.args = args;
  return call;
}

}  // namespace sf::test
