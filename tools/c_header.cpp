// Writes the routine declarations of include/sfcalc/sfcalc_c.h from mathlib/manifest.h: for each
// manifest routine its one-line description, its failures, and the plain and status forms with the
// manifest's argument names. The text goes between the header's BEGIN and END marker lines; the
// rest of the header is written by hand.
//
//   c_header HEADER          rewrites the region in place
//   c_header --check HEADER  exits with status 1, naming the first differing line, when the
//                            region is not what the manifest gives (a test runs this)
#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "mathlib/manifest_table.h"

namespace {

constexpr std::string_view kBegin =
    "/* BEGIN ROUTINES: written by tools/c_header.cpp from mathlib/manifest.h; do not edit. */";
constexpr std::string_view kEnd = "/* END ROUTINES */";
constexpr std::size_t kWidth = 100;

using sf::RoutineInfo;
using sf::manifest::kRoutines;

// The parameter types of a signature; the int* of D_D_SIGN is the routine's second argument.
std::vector<std::string> ParameterTypes(std::string_view signature) {
  if (signature == "D_D") return {"double"};
  if (signature == "D_DD") return {"double", "double"};
  if (signature == "D_DDD") return {"double", "double", "double"};
  if (signature == "D_DDDD") return {"double", "double", "double", "double"};
  if (signature == "D_ID") return {"int", "double"};
  if (signature == "D_D_SIGN") return {"double", "int*"};
  return {};
}

// The argument names of "name: meaning; name: meaning".
std::vector<std::string> ArgumentNames(std::string_view args) {
  std::vector<std::string> names;
  while (!args.empty()) {
    const std::size_t end = args.find("; ");
    const std::string_view item = args.substr(0, end);
    names.emplace_back(item.substr(0, item.find(':')));
    if (end == std::string_view::npos) break;
    args.remove_prefix(end + 2);
  }
  return names;
}

// text as a C comment, its lines filled up to kWidth columns.
void Comment(std::ostream& out, const std::string& text) {
  std::istringstream words(text);
  std::string line = "/*";
  std::string word;
  while (words >> word) {
    if (line.size() + 1 + word.size() > kWidth - 3 && line.size() > 3) {
      out << line << '\n';
      line = "  ";
    }
    line += ' ' + word;
  }
  out << line << " */\n";
}

bool Region(std::string* text, std::string* error) {
  std::ostringstream out;
  out << kBegin << '\n';
  for (const RoutineInfo& r : kRoutines) {
    const std::vector<std::string> types = ParameterTypes(r.signature);
    const std::vector<std::string> names = ArgumentNames(r.args);
    if (types.empty() || types.size() != names.size()) {
      *error = std::string(r.c_name) + ": signature " + r.signature + " with arguments \"" +
               r.args + "\"";
      return false;
    }
    std::string params;
    for (std::size_t i = 0; i < types.size(); ++i) {
      if (i > 0) params += ", ";
      params += types[i] + (types[i].back() == '*' ? "" : " ") + names[i];
    }
    out << '\n';
    Comment(out,
            std::string("sf::") + r.name + ": " + r.meaning + ". Failures: " + r.failures + ".");
    out << "double " << r.c_name << '(' << params << ");\n";
    out << "double " << r.c_name << "_e(" << params << ", sfcalc_status* status);\n";
  }
  out << '\n' << kEnd << '\n';
  *text = out.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc == 3 && std::string_view(argv[1]) == "--check";
  if (argc != 2 && !check) {
    std::cerr << "usage: c_header [--check] HEADER\n";
    return 2;
  }
  const char* path = argv[argc - 1];
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string header = buffer.str();
  const std::size_t begin = header.find(kBegin);
  const std::size_t end = header.find(kEnd);
  if (!in || begin == std::string::npos || end == std::string::npos || end < begin ||
      header.find('\n', end) == std::string::npos) {
    std::cerr << path << ": no region between the marker lines\n";
    return 2;
  }
  std::string region, error;
  if (!Region(&region, &error)) {
    std::cerr << "mathlib/manifest.h: " << error << '\n';
    return 2;
  }
  const std::size_t stop = header.find('\n', end) + 1;
  const std::string current = header.substr(begin, stop - begin);
  if (check) {
    if (current == region) return 0;
    std::istringstream a(current), b(region);
    std::string la, lb;
    int line = static_cast<int>(std::count(header.begin(), header.begin() + begin, '\n')) + 1;
    for (;; ++line) {
      const bool in_current = static_cast<bool>(std::getline(a, la));
      const bool in_region = static_cast<bool>(std::getline(b, lb));
      if (!in_current) la = "(nothing)";
      if (!in_region) lb = "(nothing)";
      if (!in_current || !in_region || la != lb) break;
    }
    std::cerr << path << ":" << line << ": out of date with mathlib/manifest.h (here \"" << la
              << "\", the manifest gives \"" << lb << "\"); run c_header " << path << '\n';
    return 1;
  }
  std::ofstream(path, std::ios::binary) << header.substr(0, begin) << region << header.substr(stop);
  return 0;
}
