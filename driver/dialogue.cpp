// The console dialogue. Offers to list the callable functions, then evaluates up to six
// expressions, one per line. Prompts and results go to standard error; standard output receives
// only the echo of each expression (and one newline after the listing).
#include <cstdio>

#include <sfcalc/errors.h>
#include <sfcalc/evaluate.h>

#include "driver/format.h"
#include "driver/line_reader.h"
#include "driver/output.h"
#include "driver/session.h"

namespace sf::console {

namespace {

constexpr int ANSWER_SIZE = 8;  // the reply to the listing question
constexpr int MAX_TURNS = 6;

void ListFunctions() {
  int i = 0;
  for (; FunctionName(i)[0] != '\0'; ++i) {
    Err("%-12s", FunctionName(i));
    if ((i + 1) % 6 == 0) Err("\n");
  }
  Out("\n");
}

}  // namespace

int RunDialogue(const Options& options) {
  char answer[ANSWER_SIZE];
  // End of input ends the run; a read error too, and the end of the run reports it.
  const Line answered = ReadPromptedLine("List available functions (y,n)? ", answer, ANSWER_SIZE);
  if (answered == Line::END_OF_INPUT || answered == Line::READ_ERROR) return 0;
  if ((answer[0] | 0x20) == 'y') ListFunctions();

  for (int turn = 0; turn < MAX_TURNS && !IoFailed(); ++turn) {
    char line[LINE_SIZE];
    const Line read = ReadPromptedLine("\nEnter expression (0 to exit): ", line, LINE_SIZE);
    if (read == Line::END_OF_INPUT || read == Line::READ_ERROR) break;
    if (line[0] == '0') break;
    Out("%s\n", line);
    if (read == Line::TOO_LONG) {
      Err("Line too long (more than %d characters): not evaluated\n", LINE_SIZE - 1);
      continue;
    }
    if (read == Line::HAS_NUL) {
      Err("Line holds a NUL byte: not evaluated\n");
      continue;
    }
    ClearMathError();
    double result = 0.0;
    int error_position = 0;
    const int status = Evaluate(line, &result, &error_position);
    Err("error code = %d\nresult = %s\n", status, FormatResult(result, options.digits).c_str());
    if (status != 0) Err("%s\n", parse_status_message[status]);
    const char* report = LastMathErrorText();
    if (report[0] != '\0') Err("Math error: %s\n", report);
  }
  return 0;
}

}  // namespace sf::console
