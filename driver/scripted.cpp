// Expressions from the command line, batch input and interactive sessions: one line of standard
// output each, the value or the word "error", with numbered messages, carets and suggestions on
// standard error; and the listing and help of the functions.
#include <algorithm>
#include <string>
#include <vector>

#include <sfcalc/evaluate.h>

#include "driver/catalogue.h"
#include "driver/line_reader.h"
#include "driver/output.h"
#include "driver/reporter.h"
#include "driver/session.h"
#include "driver/suggest.h"
#include "eval/registry.h"

namespace sf::console {

namespace {

// The calculator of the interactive session, whose names Tab completes.
const Calculator* session_calculator = nullptr;

std::vector<std::string> CompletionNames() {
  std::vector<std::string> names = CallableNames();
  if (session_calculator != nullptr) {
    for (std::string& name : ValueNames(*session_calculator)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

// A line that ends an interactive session: quit or exit, blanks around it allowed.
bool IsQuit(const char* line) {
  std::string word(line);
  const std::size_t first = word.find_first_not_of(" \t");
  if (first == std::string::npos) return false;
  word = word.substr(first, word.find_last_not_of(" \t") + 1 - first);
  return word == "quit" || word == "exit";
}

}  // namespace

void ListFunctionsByGroup() {
  std::size_t width = 0;
  for (const RoutineHelp& r : Routines()) width = std::max(width, Signature(r).size());
  for (const GroupHelp& group : Groups()) {
    std::vector<const RoutineHelp*> members;
    for (const RoutineHelp& r : Routines())
      if (r.group == group.group) members.push_back(&r);
    if (members.empty()) continue;
    std::stable_sort(
        members.begin(), members.end(), [](const RoutineHelp* a, const RoutineHelp* b) {
          return ListingRank(a->name.c_str()) < ListingRank(b->name.c_str());
        });
    Out("%s:\n", group.display.c_str());
    for (const RoutineHelp* r : members) {
      Out("  %-*s  %s%s\n",
          static_cast<int>(width),
          Signature(*r).c_str(),
          r->meaning.c_str(),
          r->in_table ? "" : " (not in the dialogue)");
    }
  }
}

int PrintFunctionHelp(const Options& options) {
  int status = 0;
  bool first = true;
  for (const std::string& name : options.expressions) {
    const RoutineHelp* r = FindRoutine(name);
    if (r == nullptr) {
      std::string message = "sfcalc: no function is called '" + name + "'";
      const std::vector<std::string> hints = NearestNames(name, CallableNames());
      if (!hints.empty()) message += "; did you mean " + hints[0] + "?";
      Err("%s (sfcalc --list lists them)\n", message.c_str());
      status = 2;
      continue;
    }
    if (!first) Out("\n");
    first = false;
    Out("%s: %s\n", Signature(*r).c_str(), r->meaning.c_str());
    for (const Argument& a : r->arguments) Out("  %s: %s\n", a.name.c_str(), a.meaning.c_str());
    Out("domain: %s\n", r->domain.c_str());
    Out("accuracy: %s\n", r->accuracy.c_str());
    Out("failures: %s\n", r->failures.c_str());
    if (!r->in_table) Out("callable with -e, --batch, -i and --table; not in the dialogue\n");
  }
  return status;
}

int RunScripted(const Options& options) {
  Reporter reporter(options.digits);
  bool failed = false;
  int n = 0;
  double result = 0.0;
  for (const std::string& text : options.expressions) {
    if (IoFailed()) break;
    ++n;
    failed |= reporter.Evaluate(text, std::to_string(n) + ": ", &result) != STATUS_OK;
  }
  if (!options.batch && !options.interactive) return failed ? 1 : 0;

  bool terminal = false;
  if (options.interactive) {
    session_calculator = &reporter.calculator();
    terminal = StartSessionEditing(HistoryPath(), CompletionNames);
  } else if (options.edit) {
    StartLineEditing();
  }
  const char* prompt = terminal ? "sfcalc> " : "";
  std::vector<char> line(SCRIPT_LINE_SIZE);
  for (int line_number = 1; FlushOut(); ++line_number) {
    const Line read = ReadPromptedLine(prompt, line.data(), SCRIPT_LINE_SIZE);
    if (read == Line::END_OF_INPUT && terminal) Err("\n");  // after the prompt Ctrl-D left
    if (read == Line::END_OF_INPUT || read == Line::READ_ERROR) break;
    if (read == Line::INTERRUPTED) continue;  // Ctrl-C: the line is dropped
    if (options.interactive && IsQuit(line.data())) break;
    ++n;  // the number of the line of standard output this line gives (all but the terminal's)
    if (read == Line::OK && IsBlankOrComment(line.data())) {
      if (!terminal) Out("\n");  // keeps the output aligned with the input
      continue;
    }
    const std::string prefix = std::to_string(n) + " (line " + std::to_string(line_number) + "): ";
    if (read == Line::TOO_LONG) {
      reporter.Refuse(prefix, "Line too long (more than 65536 characters): not evaluated");
      failed = true;
    } else if (read == Line::HAS_NUL) {
      reporter.Refuse(prefix, "Line holds a NUL byte: not evaluated");
      failed = true;
    } else {
      failed |= reporter.Evaluate(line.data(), prefix, &result) != STATUS_OK;
    }
  }
  if (options.interactive) {
    std::string error;
    if (!StopSessionEditing(&error))
      Err("sfcalc: the history could not be kept in %s: %s\n",
          HistoryPath().c_str(),
          error.c_str());
    return 0;
  }
  return failed ? 1 : 0;
}

}  // namespace sf::console
