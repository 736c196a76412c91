// sfcalc: the console calculator. Without options it runs the dialogue; with expressions,
// --batch or -i it evaluates them one line each, with --table over a range (see --help).
#include <cstdio>
#include <string>

#include "driver/line_reader.h"
#include "driver/options.h"
#include "driver/output.h"
#include "driver/session.h"

#ifndef SFCALC_VERSION
#define SFCALC_VERSION "unknown"
#endif

namespace {

using namespace sf::console;

int Run(int argc, char** argv) {
  Options options;
  std::string error;
  if (!ParseOptions(argc, argv, &options, &error)) {
    Err("sfcalc: %s (sfcalc --help lists the options)\n", error.c_str());
    return 2;
  }
  if (options.man) {
    OutText(ManPage(SFCALC_VERSION));
    return 0;
  }
  if (options.help) {
    if (!options.expressions.empty()) return PrintFunctionHelp(options);
    OutText(HelpText());
    return 0;
  }
  if (options.version) {
    Out("sfcalc %s\n", SFCALC_VERSION);
    return 0;
  }
  if (options.edit && !LineEditingAvailable()) {
    Err("sfcalc: --edit is unavailable: this build has no line editing\n");
    return 2;
  }
  if (options.list) {
    ListFunctionsByGroup();
    if (!options.Scripted()) return 0;
  }
  if (options.table) return RunTable(options);
  if (options.Scripted()) return RunScripted(options);
  if (options.edit) StartLineEditing();
  return RunDialogue(options);
}

}  // namespace

int main(int argc, char** argv) {
  GuardStandardDescriptors();
  return FinishRun(Run(argc, argv));
}
