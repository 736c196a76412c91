// The ways sfcalc runs: the dialogue, expressions from the command line, batch input, an
// interactive session and tables of values.
#pragma once

#include "driver/options.h"

namespace sf::console {

// The interactive dialogue: the listing question, then up to six expressions.
int RunDialogue(const Options& options);

// Evaluates options.expressions, then, with --batch or -i, every line of standard input, each
// giving one line on standard output. Returns the exit status: 0 when every expression had
// status 0 (and always after -i), else 1.
int RunScripted(const Options& options);

// --table: the expressions over the points of --over. Returns the exit status: 0, 1 when a cell
// had a status code, 2 when the range is unusable.
int RunTable(const Options& options);

// --list: every callable function with its arguments and meaning, grouped.
void ListFunctionsByGroup();

// --help NAME...: the help of each function named. Returns 0, or 2 when a name is unknown.
int PrintFunctionHelp(const Options& options);

}  // namespace sf::console
