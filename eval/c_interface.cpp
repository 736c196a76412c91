// The C interface of the expression evaluator (sfcalc/sfcalc_c.h): an opaque calculator over
// sf::Calculator, each function a direct call of its member.
#include <sfcalc/sfcalc_c.h>

#include <cstdlib>
#include <iterator>
#include <new>

#include "eval/evaluate.h"

#pragma GCC diagnostic error "-Wmissing-declarations"

// The opaque type behind the C handle: it holds one evaluator, so variables, last answer and
// language belong to each handle separately. A handle starts at create, passes through any number
// of calls that forward to the member, and ends at destroy. Apart from destroy, the functions
// dereference the handle untested, so it must not be null.
struct sfcalc_calculator {
  sf::Calculator calculator;
};

// The C codes are the evaluator's.
constexpr int kStatusPairs[][2] = {
    {SFCALC_STATUS_OK, sf::STATUS_OK},
    {SFCALC_STATUS_SYNTAX, sf::STATUS_SYNTAX},
    {SFCALC_STATUS_UNBALANCED, sf::STATUS_UNBALANCED},
    {SFCALC_STATUS_DIVIDE_BY_ZERO, sf::STATUS_DIVIDE_BY_ZERO},
    {SFCALC_STATUS_UNKNOWN_VARIABLE, sf::STATUS_UNKNOWN_VARIABLE},
    {SFCALC_STATUS_TOO_MANY_VARIABLES, sf::STATUS_TOO_MANY_VARIABLES},
    {SFCALC_STATUS_UNKNOWN_FUNCTION, sf::STATUS_UNKNOWN_FUNCTION},
    {SFCALC_STATUS_WRONG_ARGUMENT_COUNT, sf::STATUS_WRONG_ARGUMENT_COUNT},
    {SFCALC_STATUS_MISSING_ARGUMENT, sf::STATUS_MISSING_ARGUMENT},
    {SFCALC_STATUS_EMPTY, sf::STATUS_EMPTY},
};
// A status added to the evaluator without a pair here stops the build.
static_assert(std::size(kStatusPairs) == sf::STATUS_COUNT);
// Equal codes let evaluate return the evaluator's status untranslated.
static_assert([] {
  for (const auto& pair : kStatusPairs) {
    if (pair[0] != pair[1]) return false;
  }
  return true;
}());

// malloc, not new: no exception can reach a C caller, and running out of memory gives NULL.
sfcalc_calculator* sfcalc_calculator_create(void) {
  void* memory = std::malloc(sizeof(sfcalc_calculator));
  // Placement new runs the constructor, which is noexcept, in the malloc block.
  return memory == nullptr ? nullptr : new (memory) sfcalc_calculator{};
}

void sfcalc_calculator_destroy(sfcalc_calculator* calculator) {
  if (calculator == nullptr) return;
  // Mirrors create: the destructor is called by hand because free would not run it, and delete
  // does not match malloc.
  calculator->~sfcalc_calculator();
  std::free(calculator);
}

int sfcalc_calculator_evaluate(sfcalc_calculator* calculator, const char* text, double* result,
                               int* error_position) {
  double value = 0.0;
  int position = 0;
  return calculator->calculator.Evaluate(text,
                                         result != nullptr ? result : &value,
                                         error_position != nullptr ? error_position : &position);
}

const char* sfcalc_status_message(int status) {
  // This code has no row in the evaluator's message table, so it is answered before the range
  // check.
  if (status == SFCALC_STATUS_UNSUPPORTED) return "Unsupported";
  return status >= 0 && status < sf::STATUS_COUNT ? sf::parse_status_message[status] : "";
}

int sfcalc_calculator_set(sfcalc_calculator* calculator, const char* name, double value) {
  return calculator->calculator.SetVariable(name, value);
}

int sfcalc_calculator_get(const sfcalc_calculator* calculator, const char* name, double* value) {
  return calculator->calculator.Lookup(name, value) ? SFCALC_STATUS_OK
                                                    : SFCALC_STATUS_UNKNOWN_VARIABLE;
}

int sfcalc_calculator_delete(sfcalc_calculator* calculator, const char* name) {
  return calculator->calculator.DeleteVariable(name) ? SFCALC_STATUS_OK
                                                     : SFCALC_STATUS_UNKNOWN_VARIABLE;
}

void sfcalc_calculator_reset(sfcalc_calculator* calculator) {
  // Clears the tables only; the chosen language stays.
  calculator->calculator.Reset();
}

int sfcalc_calculator_variable_count(const sfcalc_calculator* calculator) {
  return calculator->calculator.VariableCount();
}

const char* sfcalc_calculator_variable_name(const sfcalc_calculator* calculator, int i) {
  // Valid indices run from 0 to the count less one.
  if (i < 0 || i >= calculator->calculator.VariableCount()) return nullptr;
  return calculator->calculator.ValueName(i);
}

static_assert(SFCALC_LANGUAGE_STANDARD == static_cast<int>(sf::Language::kStandard) &&
              SFCALC_LANGUAGE_EXTENDED == static_cast<int>(sf::Language::kExtended));

int sfcalc_calculator_set_language(sfcalc_calculator* calculator, sfcalc_language language) {
  // A C caller can pass any integer as the enum, so other values are refused before the cast and
  // the current language is kept.
  if (language != SFCALC_LANGUAGE_STANDARD && language != SFCALC_LANGUAGE_EXTENDED)
    return SFCALC_STATUS_UNSUPPORTED;
  calculator->calculator.SetLanguage(static_cast<sf::Language>(language));
  return SFCALC_STATUS_OK;
}
