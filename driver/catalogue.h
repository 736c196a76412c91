// What the console tells about each routine it can call: names, argument names, meaning,
// domain, failures and accuracy, read from the library's manifest.
#pragma once

#include <string>
#include <vector>

namespace sf::console {

struct Argument {
  std::string name;     // "v"
  std::string meaning;  // "the real order"
};

struct RoutineHelp {
  std::string name;  // the name in the language: "Jv"
  std::vector<Argument> arguments;
  std::string meaning;
  std::string domain;
  std::string failures;
  std::string accuracy;
  int group;      // the value of its sf::Group
  bool in_table;  // in the calculator's function table; else callable in the scripted modes
};

struct GroupHelp {
  int group;            // the value of its sf::Group
  std::string display;  // "Bessel and Struve functions"
};

// The groups in the manifest's order.
const std::vector<GroupHelp>& Groups();

// Every routine the scripted modes can call, one per name, in the manifest's order (the forms
// that return more than a double, as LogGamma's sign form, are not callable and left out).
const std::vector<RoutineHelp>& Routines();

// The routine called name, or nullptr.
const RoutineHelp* FindRoutine(const std::string& name);

// "Jv(v, x)".
std::string Signature(const RoutineHelp& routine);

// "Jv(v, x) takes 2 arguments": the message of a call of name with a wrong argument count.
std::string ArgumentCountMessage(const std::string& name);

// The names of every callable function, table and library-only ones.
std::vector<std::string> CallableNames();

}  // namespace sf::console
