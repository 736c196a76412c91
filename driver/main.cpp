// sfcalc: the console calculator. Without options it runs the dialogue; with expressions or
// --batch it evaluates them one line each (see --help).
#include <cstdio>
#include <string>

#include "driver/line_reader.h"
#include "driver/options.h"
#include "driver/session.h"

#ifndef SFCALC_VERSION
#define SFCALC_VERSION "unknown"
#endif

int main(int argc, char** argv) {
  using namespace sf::console;
  Options options;
  std::string error;
  if (!ParseOptions(argc, argv, &options, &error)) {
    std::fprintf(stderr, "sfcalc: %s (sfcalc --help lists the options)\n", error.c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(HelpText().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("sfcalc %s\n", SFCALC_VERSION);
    return 0;
  }
  if (options.edit && !LineEditingAvailable()) {
    std::fprintf(stderr, "sfcalc: --edit is unavailable: this build has no line editing\n");
    return 2;
  }
  if (options.list) {
    ListFunctionsByFamily();
    if (!options.Scripted()) return 0;
  }
  if (options.Scripted()) return RunScripted(options);
  if (options.edit) StartLineEditing();
  return RunDialogue(options);
}
