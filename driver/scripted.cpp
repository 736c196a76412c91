// Expressions from the command line and from batch input: one line of standard output each, the
// value or the word "error", with numbered messages, carets and suggestions on standard error.
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include <sfcalc/errors.h>
#include <sfcalc/evaluate.h>

#include "driver/format.h"
#include "driver/line_reader.h"
#include "driver/session.h"
#include "driver/suggest.h"
#include "eval/registry.h"

namespace sf::console {

namespace {

bool IsNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// Start of the token that holds index position, the last character of the token at which the
// evaluator stopped (or the blank after it): the place of the caret.
std::size_t TokenStart(const std::string& text, int position) {
  if (position < 0) return 0;
  std::size_t p = static_cast<std::size_t>(position);
  if (p >= text.size()) return text.size();
  while (p > 0 && (text[p] == ' ' || text[p] == '\t')) --p;
  if (!IsNameCharacter(text[p]) && text[p] != '.') return p;
  while (p > 0 && (IsNameCharacter(text[p - 1]) || text[p - 1] == '.')) --p;
  return p;
}

// The name that starts at start (at most the 20 characters the evaluator keeps).
std::string NameAt(const std::string& text, std::size_t start) {
  std::size_t end = start;
  while (end < text.size() && IsNameCharacter(text[end])) ++end;
  return text.substr(start, std::min<std::size_t>(end - start, 20));
}

std::vector<std::string> FunctionNames() {
  std::vector<std::string> names;
  for (int i = 0; FunctionName(i)[0] != '\0'; ++i) names.emplace_back(FunctionName(i));
  return names;
}

std::vector<std::string> ValueNames(const Calculator& calculator) {
  std::vector<std::string> names;
  for (int i = 0; calculator.ValueName(i)[0] != '\0'; ++i)
    names.emplace_back(calculator.ValueName(i));
  return names;
}

// Evaluates expressions in one Calculator and prints them the scripted way.
class Reporter {
 public:
  explicit Reporter(const Options& options) : digits_(options.digits) {}

  // Evaluates text as expression number n; prefix names it in messages. Returns its status.
  int Run(const std::string& text, const std::string& prefix) {
    ClearMathError();
    double result = 0.0;
    int position = 0;
    const int status = calculator_.Evaluate(text.c_str(), &result, &position);
    if (status == STATUS_OK) {
      std::printf("%s\n", FormatResult(result, digits_).c_str());
    } else {
      std::printf("error\n");
      ReportStatus(text, status, position, prefix);
    }
    const char* report = LastMathErrorText();
    if (report[0] != '\0') std::fprintf(stderr, "%sMath error: %s\n", prefix.c_str(), report);
    return status;
  }

  // A line that is not evaluated: "error" on standard output and the reason on standard error.
  void Refuse(const std::string& prefix, const char* reason) {
    std::printf("error\n");
    std::fprintf(stderr, "%s%s\n", prefix.c_str(), reason);
  }

 private:
  void ReportStatus(const std::string& text, int status, int position, const std::string& prefix) {
    // With no token left the evaluator stopped at the end of the text: the caret goes after it.
    const std::size_t caret = calculator_.StoppedAtEnd() ? text.size() : TokenStart(text, position);
    std::fprintf(stderr, "%s%s\n", prefix.c_str(), parse_status_message[status]);
    if (status == STATUS_EMPTY) return;  // nothing to point at
    std::fprintf(stderr, "%s  %s\n", prefix.c_str(), text.c_str());
    std::fprintf(stderr, "%s  %s^\n", prefix.c_str(), std::string(caret, ' ').c_str());
    std::vector<std::string> hints;
    if (status == STATUS_UNKNOWN_FUNCTION) {
      hints = NearestNames(NameAt(text, caret), FunctionNames());
    } else if (status == STATUS_UNKNOWN_VARIABLE) {
      hints = NearestNames(NameAt(text, caret), ValueNames(calculator_));
    }
    if (hints.empty()) return;
    std::string line = "did you mean ";
    for (std::size_t i = 0; i < hints.size(); ++i) {
      if (i > 0) line += i + 1 == hints.size() ? " or " : ", ";
      line += hints[i];
    }
    std::fprintf(stderr, "%s%s?\n", prefix.c_str(), line.c_str());
  }

  int digits_;
  Calculator calculator_;
};

}  // namespace

void ListFunctionsByFamily() {
  for (int g = 1; g < GROUP_COUNT; ++g) {
    const Group group = static_cast<Group>(g);
    std::printf("%s:\n", GroupName(group));
    for (int i = 0; const FunctionEntry* entry = FunctionAt(i); ++i) {
      if (entry->group != group) continue;
      std::printf("  %-12s %d argument%s\n",
                  entry->name,
                  entry->argument_count,
                  entry->argument_count == 1 ? "" : "s");
    }
  }
}

int RunScripted(const Options& options) {
  Reporter reporter(options);
  bool failed = false;
  int n = 0;
  for (const std::string& text : options.expressions) {
    ++n;
    failed |= reporter.Run(text, std::to_string(n) + ": ") != STATUS_OK;
  }
  if (!options.batch) return failed ? 1 : 0;
  if (options.edit) StartLineEditing();
  for (int line_number = 1;; ++line_number) {
    char line[LINE_SIZE];
    const Line read = ReadPromptedLine("", line, LINE_SIZE);
    if (read == Line::END_OF_INPUT) break;
    ++n;
    const std::string prefix = std::to_string(n) + " (line " + std::to_string(line_number) + "): ";
    if (read == Line::TOO_LONG) {
      reporter.Refuse(prefix, "Line too long (more than 119 characters): not evaluated");
      failed = true;
    } else if (read == Line::HAS_NUL) {
      reporter.Refuse(prefix, "Line holds a NUL byte: not evaluated");
      failed = true;
    } else {
      failed |= reporter.Run(line, prefix) != STATUS_OK;
    }
    std::fflush(stdout);  // a reader of a pipe sees each result as soon as it is made
  }
  return failed ? 1 : 0;
}

}  // namespace sf::console
