// Evaluation the scripted way: the value or "error" on standard output, and on standard error
// the status message, the text with a caret under the place where the evaluation stopped, the
// nearest names for a mistyped one, and the math error report, each after its prefix.
#include "driver/reporter.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <sfcalc/errors.h>

#include "driver/catalogue.h"
#include "driver/format.h"
#include "driver/output.h"
#include "driver/suggest.h"

namespace sf::console {

namespace {

bool IsNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Start of the token that holds index position, the last character of the token at which the
// evaluator stopped (or the blank after it): the place of the caret.
std::size_t TokenStart(const std::string& text, int position) {
  if (position < 0) return 0;
  std::size_t p = static_cast<std::size_t>(position);
  if (p >= text.size()) return text.size();
  while (p > 0 && IsBlank(text[p])) --p;
  if (!IsNameCharacter(text[p]) && text[p] != '.') return p;
  while (p > 0 && (IsNameCharacter(text[p - 1]) || text[p - 1] == '.')) --p;
  return p;
}

// Where the expression of text ends: before a comment and the blanks in front of it.
std::size_t CodeEnd(const std::string& text) {
  std::size_t end = std::min(text.find('#'), text.size());
  while (end > 0 && IsBlank(text[end - 1])) --end;
  return end;
}

// The name that starts at start (at most the 20 characters the evaluator keeps).
std::string NameAt(const std::string& text, std::size_t start) {
  std::size_t end = start;
  while (end < text.size() && IsNameCharacter(text[end])) ++end;
  return text.substr(start, std::min<std::size_t>(end - start, 20));
}

}  // namespace

std::vector<std::string> ValueNames(const Calculator& calculator) {
  std::vector<std::string> names;
  for (int i = 0; calculator.ValueName(i)[0] != '\0'; ++i)
    names.emplace_back(calculator.ValueName(i));
  return names;
}

bool IsBlankOrComment(const char* line) {
  while (IsBlank(*line)) ++line;
  return *line == '\0' || *line == '#';
}

Reporter::Reporter(int digits) : digits_(digits) {
  calculator_.SetLanguage(Language::kExtended);
}

int Reporter::Evaluate(const std::string& text, const std::string& prefix, double* result,
                       bool quiet, bool brief) {
  ClearMathError();
  *result = 0.0;
  int position = 0;
  const int status = calculator_.Evaluate(text.c_str(), result, &position);
  if (!quiet) Out("%s\n", status == STATUS_OK ? FormatResult(*result, digits_).c_str() : "error");
  if (status != STATUS_OK) ReportStatus(text, status, position, prefix, brief);
  const char* report = LastMathErrorText();
  if (report[0] != '\0') Err("%sMath error: %s\n", prefix.c_str(), report);
  return status;
}

void Reporter::Refuse(const std::string& prefix, const char* reason) {
  Out("error\n");
  Err("%s%s\n", prefix.c_str(), reason);
}

void Reporter::ReportStatus(const std::string& text, int status, int position,
                            const std::string& prefix, bool brief) {
  // A wrong argument count names the function's signature ("Jv(v, x) takes 2 arguments").
  const std::string message = status == STATUS_WRONG_ARGUMENT_COUNT
                                  ? ArgumentCountMessage(calculator_.FailedCallName())
                                  : parse_status_message[status];
  Err("%s%s\n", prefix.c_str(), message.c_str());
  if (status == STATUS_EMPTY || brief) return;  // nothing to point at
  // With no token left the evaluator stopped at the end of the expression: the caret goes after
  // it, before any comment.
  const std::size_t caret = calculator_.StoppedAtEnd() ? CodeEnd(text) : TokenStart(text, position);
  Err("%s  %s\n", prefix.c_str(), text.c_str());
  Err("%s  %s^\n", prefix.c_str(), std::string(caret, ' ').c_str());
  std::vector<std::string> hints;
  if (status == STATUS_UNKNOWN_FUNCTION) {
    hints = NearestNames(NameAt(text, caret), CallableNames());
  } else if (status == STATUS_UNKNOWN_VARIABLE) {
    hints = NearestNames(NameAt(text, caret), ValueNames(calculator_));
  }
  if (hints.empty()) return;
  std::string line = "did you mean ";
  for (std::size_t i = 0; i < hints.size(); ++i) {
    if (i > 0) line += i + 1 == hints.size() ? " or " : ", ";
    line += hints[i];
  }
  Err("%s%s?\n", prefix.c_str(), line.c_str());
}

}  // namespace sf::console
