// The manifest's routines called by name, for the data files of cases: a call written as text,
// "Hyp2F1(2, 1, 0.5, -1e200)", names the routine and gives its arguments.
#pragma once

#include <string>
#include <vector>

namespace sf::test {

struct NamedRoutine {
  const char* name;
  int arity;           // the arguments, the integer order of Jn, Yn, Kn included
  bool integer_order;  // the first argument is an int order
  double (*call)(const double* args);
};

// The routine called name with arity arguments, or nullptr (the sign form of LogGamma, whose
// second parameter is a pointer, is not among them).
const NamedRoutine* FindNamedRoutine(const std::string& name, int arity);

// "Name(arg, ...)": the routine and its arguments, each read by strtod (decimals, hex floats,
// inf and nan, with a sign) or the word x, the variable of a family of calls.
struct ParsedCall {
  const NamedRoutine* routine = nullptr;
  std::vector<double> args;
  int variable = -1;  // the place of x in args, -1 without it

  // The call, x in the variable's place.
  double operator()(double x = 0) const;
};

// The call of text, or an empty routine with the reason in *error: a malformed text, an unknown
// routine or argument count, an order that is not an int, a second x.
ParsedCall ParseCall(const std::string& text, std::string* error);

}  // namespace sf::test
