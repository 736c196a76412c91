// The ways sfcalc runs: the dialogue, expressions from the command line, and batch input.
#pragma once

#include "driver/options.h"

namespace sf::console {

// The interactive dialogue: the listing question, then up to six expressions.
int RunDialogue(const Options& options);

// Evaluates options.expressions, then, with --batch, every line of standard input, each giving
// one line on standard output. Returns the exit status: 0 when every expression had status 0,
// else 1.
int RunScripted(const Options& options);

// --list: the functions with their argument counts, grouped by family, one per line.
void ListFunctionsByFamily();

}  // namespace sf::console
