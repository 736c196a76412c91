// Command-line parsing: every option is one row of a table that holds its spelling, whether it
// takes a value, its help line and what it sets.
#include "driver/options.h"

#include <cstdlib>
#include <cstring>

namespace sf::console {

namespace {

// The table of these rows is the single source for parsing and for the help: FindOption matches
// the spellings, ParseOptions fetches a value and calls apply, HelpText prints the rest. A new
// option therefore needs one row, plus a field in Options for what it sets.
struct OptionRow {
  const char* short_name;  // "-e", or nullptr
  const char* long_name;   // "--batch"
  // Also decides the parsing: when it is set, apply receives a non-null value; when it is nullptr,
  // apply receives nullptr and must not read it.
  const char* value_name;  // the value's name in the help, nullptr for a flag
  const char* help;
  // Applies the option; for a value option returns false with a message when the value is bad.
  bool (*apply)(Options* options, const char* value, std::string* error);
};

// On failure *options is left as it was.
bool SetDigits(Options* options, const char* value, std::string* error) {
  if (std::strcmp(value, "shortest") == 0) {
    options->digits = SHORTEST_DIGITS;
  } else {
    char* end = nullptr;
    const long digits = std::strtol(value, &end, 10);
    // end == value catches text without a number, such as an empty value, and *end catches a tail,
    // as in "12x". A count too large for long comes back from strtol as the limit of long, so the
    // range test refuses it too. 0 is refused, which leaves the word as the only way to
    // SHORTEST_DIGITS.
    if (end == value || *end != '\0' || digits < 1 || digits > 17) {
      *error =
          std::string("--digits takes a count from 1 to 17 or 'shortest', not '") + value + "'";
      return false;
    }
    options->digits = static_cast<int>(digits);
  }
  options->digits_given = true;
  return true;
}

// Rows appear in the help in this order. A lambda here must capture nothing, or it would not
// convert to the function pointer.
constexpr OptionRow option_table[] = {
    {"-e",
     "--expression",
     "EXPR",
     "evaluate EXPR (repeatable; in order, in one calculator, so 'x=2' then 'x^10' gives 1024)",
     [](Options* o, const char* v, std::string*) {
       // Appends to the same vector as plain arguments do, so the two kinds keep their
       // command-line order.
       o->expressions.emplace_back(v);
       return true;
     }},
    {nullptr,
     "--batch",
     nullptr,
     "read expressions from standard input, one per line: no question, no prompts, no turn "
     "limit, and a leading 0 is a number",
     [](Options* o, const char*, std::string*) { return o->batch = true; }},
    {nullptr,
     "--digits",
     "N",
     "significant digits of results: 1 to 17 (17 reads back to the same double), or 'shortest' "
     "for the shortest text that does; default 12",
     SetDigits},
    {nullptr,
     "--list",
     nullptr,
     "list the functions with their argument counts, by family",
     [](Options* o, const char*, std::string*) { return o->list = true; }},
    {nullptr,
     "--edit",
     nullptr,
     "read lines with editing and history when standard input is a terminal",
     [](Options* o, const char*, std::string*) { return o->edit = true; }},
    {"-h",
     "--help",
     nullptr,
     "show this help and exit",
     [](Options* o, const char*, std::string*) { return o->help = true; }},
    {nullptr,
     "--version",
     nullptr,
     "show the version and exit",
     [](Options* o, const char*, std::string*) { return o->version = true; }},
};

// The row spelled as arg ("--digits=17" matches --digits, with "17" in *inline_value).
const OptionRow* FindOption(const char* arg, const char** inline_value) {
  *inline_value = nullptr;
  for (const OptionRow& row : option_table) {
    if (row.short_name != nullptr && std::strcmp(arg, row.short_name) == 0) return &row;
    const std::size_t n = std::strlen(row.long_name);
    // A matching prefix is not enough; the character after it decides. "--listing" begins with
    // "--list" but goes on with 'i', so the search continues, and "--list=x" fails because a flag
    // takes no value.
    if (std::strncmp(arg, row.long_name, n) == 0) {
      if (arg[n] == '\0') return &row;
      if (arg[n] == '=' && row.value_name != nullptr) {
        *inline_value = arg + n + 1;
        // The value points into arg, without a copy. "--digits=" gives an empty string, not
        // nullptr, so the next argument is not taken in its place.
        return &row;
      }
    }
  }
  return nullptr;
}

constexpr std::size_t HELP_WIDTH = 79;

// words as lines of at most width characters, each after the first indented by indent blanks,
// each ended by a newline.
std::string Wrapped(const std::string& words, std::size_t width, std::size_t indent) {
  std::string out;
  // Characters on the current line without the indent; 0 means that no blank goes before the next
  // word.
  std::size_t column = 0;
  std::size_t start = 0;
  while (start < words.size()) {
    std::size_t end = words.find(' ', start);
    if (end == std::string::npos) end = words.size();
    const std::string word = words.substr(start, end - start);
    // The 1 is the blank before the word: with width 55 and column 50, a word of 4 fits and one of
    // 5 moves down. A word longer than width stays whole on its own line.
    if (column > 0 && column + 1 + word.size() > width) {
      out += "\n" + std::string(indent, ' ');
      column = 0;
    } else if (column > 0) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    start = end + 1;
  }
  return out + "\n";
}

}  // namespace

// Works from left to right and stops at the first error, with the options before it already
// applied. A repeated --digits overrides the earlier one.
bool ParseOptions(int argc, char** argv, Options* options, std::string* error) {
  bool options_ended = false;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    // An empty argument is an expression too. Past this test arg[1] is not the terminator, which
    // strchr below would otherwise find.
    if (options_ended || arg[0] != '-' || arg[1] == '\0') {
      options->expressions.emplace_back(arg);  // an expression (a lone "-" included)
      continue;
    }
    if (std::strcmp(arg, "--") == 0) {
      options_ended = true;
      continue;
    }
    const char* value = nullptr;
    const OptionRow* row = FindOption(arg, &value);
    if (row == nullptr) {
      *error = std::string("unknown option '") + arg + "'";
      // "-3" is meant as a number: say how the grammar writes one below zero.
      if (std::strchr("0123456789.", arg[1]) != nullptr)
        *error += "; to evaluate a negative number write 0-3 for -3, after --";
      return false;
    }
    if (row->value_name != nullptr && value == nullptr) {
      if (i + 1 >= argc) {
        *error = std::string(arg) + " needs a value (" + row->value_name + ")";
        return false;
      }
      // Taken whatever it looks like: "-e --batch" evaluates the text "--batch". The increment
      // keeps the loop from reading it again as an argument.
      value = argv[++i];
    }
    if (!row->apply(options, value, error)) return false;
  }
  return true;
}

std::string HelpText() {
  std::string text =
      "usage: sfcalc [OPTION]... [--] [EXPR]...\n"
      "\n"
      "Without options, sfcalc asks whether to list the functions, then evaluates up to six\n"
      "expressions typed one per line; a line that begins with the digit 0 ends the run.\n"
      "With expressions (-e EXPR, or arguments that are not options) or --batch, each\n"
      "expression gives one line on standard output: its value, or the word 'error'. Messages,\n"
      "the place of a syntax error and math error reports go to standard error, numbered.\n"
      "\n"
      "Options:\n";
  for (const OptionRow& row : option_table) {
    // The four blanks are as wide as "-e, ", so the long names line up.
    std::string names = row.short_name ? std::string(row.short_name) + ", " : "    ";
    names += row.long_name;
    if (row.value_name) names += std::string(" ") + row.value_name;
    text += "  " + names;
    // Help text starts at column 24: two blanks, then names padded to 22. "-e, --expression EXPR"
    // has 21 characters and gets one blank; names of 22 or more put the help on the next line. The
    // test must come first, since the unsigned subtraction would wrap.
    text += names.size() < 22 ? std::string(22 - names.size(), ' ') : "\n" + std::string(24, ' ');
    text += Wrapped(row.help, HELP_WIDTH - 24, 24);
  }
  text +=
      "  --                    end of the options: what follows are expressions\n"
      "\n"
      "The language has no unary minus: a sign is accepted only at the start of an exponent\n"
      "(2^-1). Write 0-3 for -3, as in: sfcalc -e '0-3' or sfcalc -- '0-3'.\n"
      "\n"
      "Exit status: 0 when every expression was evaluated (a math error report alone does not\n"
      "change it), 1 when any had a status code, 2 for a usage error.\n";
  return text;
}

}  // namespace sf::console
