// Evaluation the scripted way, shared by the scripted modes and the tables: one Calculator of
// the extended language, with numbered messages, carets and suggestions on standard error.
#pragma once

#include <string>
#include <vector>

#include <sfcalc/evaluate.h>

namespace sf::console {

class Reporter {
 public:
  explicit Reporter(int digits);

  // Evaluates text; prefix names it in messages ("3 (line 3): "). Writes the value or the word
  // "error" on standard output unless quiet, and the messages on standard error; with brief, a
  // status gets its one-line message only (no caret, no suggestion). Returns the status; the
  // value is in *result.
  int Evaluate(const std::string& text, const std::string& prefix, double* result,
               bool quiet = false, bool brief = false);

  // A line that is not evaluated: "error" on standard output and the reason on standard error.
  void Refuse(const std::string& prefix, const char* reason);

  Calculator& calculator() { return calculator_; }

 private:
  void ReportStatus(const std::string& text, int status, int position, const std::string& prefix,
                    bool brief);

  int digits_;
  Calculator calculator_;
};

// The names of the calculator's variables and constants.
std::vector<std::string> ValueNames(const Calculator& calculator);

// Whether line holds nothing to evaluate: blanks only, or a comment after blanks.
bool IsBlankOrComment(const char* line);

}  // namespace sf::console
