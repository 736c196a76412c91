// Writes docs/FUNCTIONS.md, the users' list of the library's routines, from mathlib/manifest.h:
// by group in the listing's order (that of sfcalc --list), each routine with its arguments, what
// it computes, its domain, its failures, its measured accuracy and its names in C and Python.
//
//   functions_doc FILE          writes the list to FILE
//   functions_doc --check FILE  exits with status 1, naming the first differing line, when FILE
//                               is not what the manifest gives (a test runs this)
#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "mathlib/manifest_table.h"

namespace {

using sf::RoutineInfo;
using sf::manifest::kGroups;
using sf::manifest::kListing;
using sf::manifest::kListingCount;
using sf::manifest::kRoutines;

int ListingRank(const std::string& name) {
  for (int i = 0; i < kListingCount; ++i)
    if (name == kListing[i]) return i;
  return kListingCount;
}

// "phi: the amplitude; m: the parameter" as its (name, meaning) pairs.
std::vector<std::pair<std::string, std::string>> Arguments(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> arguments;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find("; ", start);
    if (end == std::string::npos) end = text.size();
    const std::string item = text.substr(start, end - start);
    const std::size_t colon = item.find(": ");
    arguments.emplace_back(item.substr(0, colon),
                           colon == std::string::npos ? "" : item.substr(colon + 2));
    start = end + 2;
  }
  return arguments;
}

std::string Call(const RoutineInfo& r) {
  std::string text = std::string(r.name) + "(";
  bool first = true;
  for (const auto& [name, meaning] : Arguments(r.args)) {
    text += (first ? "" : ", ") + name;
    first = false;
  }
  return text + ")";
}

// A sentence's start: "the" capitalized; a formula ("ln |Gamma(x)| ...") kept as it is.
std::string Capitalized(std::string text) {
  if (text.compare(0, 4, "the ") == 0) text[0] = 'T';
  return text;
}

std::string Document() {
  std::ostringstream out;
  int in_table = 0;
  for (const RoutineInfo& r : kRoutines) in_table += r.calculator;
  out << "# The functions of sfcalc\n\n"
      << "Written by `tools/functions_doc.cpp` from the manifest of public routines\n"
      << "(`mathlib/manifest.h`); do not edit: `build/tests/functions_doc docs/FUNCTIONS.md`\n"
      << "rewrites it. The " << in_table << " functions of the calculator's dialogue are callable\n"
      << "everywhere. Those marked *library only* are callable from C++, C and Python, and with\n"
      << "`sfcalc -e`, `--batch`, `-i` and `--table`, but not in the dialogue; the sign form of\n"
      << "`LogGamma` only from C++, C and Python. `sfcalc --list` gives the same list, and\n"
      << "`sfcalc --help NAME` one entry. The accuracy is the largest error measured against\n"
      << "mpmath, in units in the last place (ulp) of the value, or of the scale it names.\n";
  for (const sf::manifest::GroupInfo& g : kGroups) {
    std::vector<const RoutineInfo*> members;
    for (const RoutineInfo& r : kRoutines)
      if (r.group == g.group) members.push_back(&r);
    std::stable_sort(
        members.begin(), members.end(), [](const RoutineInfo* a, const RoutineInfo* b) {
          return ListingRank(a->name) < ListingRank(b->name);
        });
    if (members.empty()) continue;
    std::string title = g.display;
    title[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(title[0])));
    out << "\n## " << title << "\n";
    for (const RoutineInfo* r : members) {
      out << "\n### `" << Call(*r) << "`" << (r->calculator ? "" : " (library only)") << "\n\n"
          << Capitalized(r->meaning) << ".\n\n";
      for (const auto& [name, meaning] : Arguments(r->args))
        out << "- `" << name << "`: " << meaning << "\n";
      out << "- domain: " << r->domain << "\n"
          << "- failures: " << r->failures << "\n"
          << "- accuracy: " << r->accuracy << "\n"
          << "- C: `" << r->c_name << "` (and `" << r->c_name << "_e` with a status)"
          << "; Python: `sfcalc." << r->py_name << "`\n";
    }
  }
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc == 3 && std::string(argv[1]) == "--check";
  if (argc != 2 && !check) {
    std::cerr << "usage: functions_doc [--check] FILE\n";
    return 2;
  }
  const std::string path = argv[argc - 1];
  const std::string text = Document();
  if (!check) {
    std::ofstream out(path);
    out << text;
    return out ? 0 : 1;
  }
  std::ifstream in(path);
  std::stringstream current;
  current << in.rdbuf();
  if (current.str() == text) return 0;
  std::istringstream want(text), have(current.str());
  std::string w, h;
  for (int line = 1;; ++line) {
    const bool more_w = static_cast<bool>(std::getline(want, w));
    const bool more_h = static_cast<bool>(std::getline(have, h));
    if (!more_w && !more_h) break;
    if (w != h || more_w != more_h) {
      std::cerr << path << ":" << line << ": not what mathlib/manifest.h gives; run "
                << "functions_doc " << path << "\n  want: " << w << "\n  have: " << h << "\n";
      break;
    }
  }
  return 1;
}
