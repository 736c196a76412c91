// Command-line parsing: every option is one row of a table that holds its spelling, whether it
// takes a value, its help text and what it sets. --help and the manual page are both written
// from this table and from the texts beside it, so that neither can drift from the other.
#include "driver/options.h"

#include <cstdlib>
#include <cstring>

namespace sf::console {

namespace {

// FindOption searches these rows by spelling. ParseOptions uses value_name alone to decide whether
// an option consumes a value, then calls apply. HelpText and ManPage both skip a row whose help is
// nullptr, so a hidden option still parses.
struct OptionRow {
  const char* short_name;  // "-e", or nullptr
  const char* long_name;   // "--batch"
  const char* value_name;  // the value's name in the help, nullptr for a flag
  const char* help;        // nullptr: a hidden option
  // Applies the option; for a value option returns false with a message when the value is bad.
  bool (*apply)(Options* options, const char* value, std::string* error);
  // Display only: the parser never looks at it, so --help stays a flag and the names typed after
  // it are collected as expressions. It comes last with a default so that the other rows can leave
  // it out.
  const char* shown_value = nullptr;  // how the help shows a flag's operands, as "[NAME]..."
};

// On a bad value *options is left untouched; digits_given is set only once a value has been
// accepted.
bool SetDigits(Options* options, const char* value, std::string* error) {
  if (std::strcmp(value, "shortest") == 0) {
    options->digits = SHORTEST_DIGITS;
  } else {
    char* end = nullptr;
    const long digits = std::strtol(value, &end, 10);
    // Three kinds of bad text are caught here. Text with no number ("" or "abc") leaves end at
    // value, trailing characters ("12x") leave *end nonzero, and a number too large for long is
    // clamped by strtol to a limit of long, which the range test then rejects.
    if (end == value || *end != '\0' || digits < 1 || digits > 17) {
      *error =
          std::string("--digits takes a count from 1 to 17 or 'shortest', not '") + value + "'";
      return false;
    }
    options->digits = static_cast<int>(digits);
  }
  // Tells an explicit --digits 12 from the default, which is also 12.
  options->digits_given = true;
  return true;
}

// The order of the rows is the order in the help and in the manual page. The lambdas capture
// nothing, so they convert to plain function pointers. A flag's lambda returns the value of its
// assignment, which is true, so a flag cannot fail.
const OptionRow option_table[] = {
    {"-e",
     "--expression",
     "EXPR",
     "evaluate EXPR (repeatable; in order, in one calculator, so 'x=2' then 'x^10' gives 1024)",
     [](Options* o, const char* v, std::string*) {
       // Bare arguments go into the same vector, so -e options and bare expressions keep their
       // command-line order.
       o->expressions.emplace_back(v);
       return true;
     }},
    {nullptr,
     "--batch",
     nullptr,
     "read expressions from standard input, one per line: no question, no prompts, no turn "
     "limit, and a leading 0 is a number; a blank or comment-only line gives an empty line; "
     "lines of up to 65536 characters",
     [](Options* o, const char*, std::string*) { return o->batch = true; }},
    {"-i",
     "--interactive",
     nullptr,
     "an interactive session: no question, no turn limit, a leading 0 is a number; quit, exit "
     "or the end of input leave with status 0. On a terminal, lines are edited (libedit), the "
     "history is kept in $XDG_STATE_HOME/sfcalc/history (by default "
     "~/.local/state/sfcalc/history), Tab completes names, Ctrl-C abandons the line and Ctrl-D "
     "leaves",
     [](Options* o, const char*, std::string*) { return o->interactive = true; }},
    {nullptr,
     "--table",
     nullptr,
     "print the expressions as the columns of a table over the points of --over, under a "
     "header of their texts",
     [](Options* o, const char*, std::string*) { return o->table = true; }},
    {nullptr,
     "--over",
     "VAR=START:END:STEP",
     "the rows of --table: VAR takes START + i*STEP for i = 0, 1, ... while within END (END "
     "itself when it falls on the grid, to a relative 1e-12); START, END and STEP may be "
     "expressions; at most 1000000 rows",
     [](Options* o, const char* v, std::string*) {
       // The range is kept as text and not checked here. A repeated --over replaces the earlier
       // one, and an empty value counts as no --over at all in the checks of ParseOptions.
       o->over = v;
       return true;
     }},
    {nullptr,
     "--csv",
     nullptr,
     "write the table as CSV (RFC 4180: commas, texts quoted where needed, CRLF line ends)",
     [](Options* o, const char*, std::string*) { return o->csv = true; }},
    {nullptr,
     "--digits",
     "N",
     "significant digits of results: 1 to 17 (17 reads back to the same double), or 'shortest' "
     "for the shortest text that does; default 12",
     SetDigits},
    {nullptr,
     "--list",
     nullptr,
     "list the functions with their arguments and meaning, by group",
     [](Options* o, const char*, std::string*) { return o->list = true; }},
    {nullptr,
     "--edit",
     nullptr,
     "read lines with editing and history when standard input is a terminal",
     [](Options* o, const char*, std::string*) { return o->edit = true; }},
    {"-h",
     "--help",
     nullptr,
     "show this help and exit; with function names after it, show their signature, meaning, "
     "domain, measured accuracy and failures",
     [](Options* o, const char*, std::string*) { return o->help = true; },
     "[NAME]..."},
    {nullptr,
     "--version",
     nullptr,
     "show the version and exit",
     [](Options* o, const char*, std::string*) { return o->version = true; }},
    {nullptr,
     "--man",
     nullptr,
     nullptr,
     [](Options* o, const char*, std::string*) { return o->man = true; }},
};

// The texts around the options, shared by --help and the manual page.
const char* const intro[] = {
    "Without options, sfcalc asks whether to list the functions, then evaluates up to six "
    "expressions typed one per line; a line that begins with the digit 0 ends the run, and "
    "piped input is read as the answer to the question first: pipe expressions with --batch "
    "or -i.",
    "With expressions (-e EXPR, or arguments that are not options), --batch or -i, each "
    "expression gives one line on standard output: its value, or the word 'error'. Messages, "
    "the place of a syntax error and math error reports go to standard error, numbered.",
};

const char* const language[] = {
    "In these scripted modes and in --table, a unary minus or plus binds looser than ^ and "
    "tighter than * / % (-3, 2*-3 and x = -1.5 work; -2^2 is -4; 2^-x^2 is 2^(-(x^2))), '#' "
    "starts a comment to the end of the line, and the library's routines outside the "
    "dialogue's table (Pow, Cbrt, ...) are callable. The dialogue keeps its own language: a "
    "sign only at the start of an exponent (2^-1), so -3 is written (0-3) there. In both, ^ "
    "groups left to right: 2^3^2 is (2^3)^2 = 64, where many other calculators read 2^(3^2).",
    "Arguments that begin with '-' are options: evaluate -3 with sfcalc -- -3.",
};

// The codes are text because they are only printed. HelpText indents the meanings by 5 columns,
// which assumes a code of one character: two blanks, the code, two blanks.
const struct {
  const char* code;
  const char* meaning;
} exit_statuses[] = {
    {"0",
     "every expression was evaluated (a math error report alone does not change it); -i "
     "always ends with 0"},
    {"1", "an expression had a status code (syntax error, unknown name, ...)"},
    {"2", "a usage error: an unknown option or a bad value"},
    {"3",
     "standard output or standard error could not be written (a full disk, a closed "
     "descriptor), or standard input could not be read; a message says which"},
};

// The row spelled as arg ("--digits=17" matches --digits, with "17" in *inline_value).
const OptionRow* FindOption(const char* arg, const char** inline_value) {
  *inline_value = nullptr;
  for (const OptionRow& row : option_table) {
    // A short name must match the whole argument, so neither "-e5" nor "-ih" is recognized.
    if (row.short_name != nullptr && std::strcmp(arg, row.short_name) == 0) return &row;
    const std::size_t n = std::strlen(row.long_name);
    // Comparing only the first n characters accepts "--list" and "--listing" alike; the character
    // after them decides. For "--listing" it is 'i', so the search goes on and ends in nullptr.
    if (std::strncmp(arg, row.long_name, n) == 0) {
      if (arg[n] == '\0') return &row;
      // Only a row that takes a value accepts "=": "--batch=1" matches nothing and is reported as
      // unknown. "--digits=" does match, with an empty but non-null value that points into arg.
      if (arg[n] == '=' && row.value_name != nullptr) {
        *inline_value = arg + n + 1;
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
  std::size_t column = 0;
  std::size_t start = 0;
  while (start < words.size()) {
    std::size_t end = words.find(' ', start);
    if (end == std::string::npos) end = words.size();
    const std::string word = words.substr(start, end - start);
    // column leaves out the indent, so callers pass the width that remains beside it. With width
    // 10, "evaluate" then "EXPR" would need 8 + 1 + 4 = 13, so EXPR starts a new line. The test
    // for column > 0 lets a word longer than width stand on a line of its own without an empty
    // line before it.
    if (column > 0 && column + 1 + word.size() > width) {
      out += "\n" + std::string(indent, ' ');
      column = 0;
    } else if (column > 0) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    // After the last word this is one past the size, which ends the loop.
    start = end + 1;
  }
  return out + "\n";
}

// The operand of a row as the help shows it ("EXPR", "[NAME]..."), or the empty text.
std::string Operand(const OptionRow& row) {
  if (row.value_name != nullptr) return row.value_name;
  return row.shown_value != nullptr ? row.shown_value : "";
}

// text for roff: backslashes doubled as \e, a leading point or quote made inert.
std::string Roff(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      // Roff may typeset a bare '-' as a typographic hyphen; "\-" keeps option names as they must
      // be typed.
      out += "\\-";
    } else {
      out += c;
    }
  }
  // Roff reads a line that starts with either character as a request and would not print it; "\&"
  // is a zero-width character that prevents this. Checking the start of the text is enough because
  // the texts passed in hold no newline.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
  return out;
}

}  // namespace

// Options are applied one by one in the loop, and their combinations are checked only after it, so
// the order on the command line does not matter to those checks. After a false return *options may
// be partly filled.
bool ParseOptions(int argc, char** argv, Options* options, std::string* error) {
  bool options_ended = false;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    // An empty argument also lands here, as its first character is not '-'. Past this test arg[1]
    // is not the terminator, which the strchr below relies on, since strchr would find a
    // terminator too.
    if (options_ended || arg[0] != '-' || arg[1] == '\0') {
      options->expressions.emplace_back(arg);  // an expression (a lone "-" included)
      continue;
    }
    // Only the first "--" is dropped; a second one is taken as an expression by the branch above.
    if (std::strcmp(arg, "--") == 0) {
      options_ended = true;
      continue;
    }
    const char* value = nullptr;
    const OptionRow* row = FindOption(arg, &value);
    if (row == nullptr) {
      *error = std::string("unknown option '") + arg + "'";
      // "-3" is meant as a number: say where it goes.
      if (std::strchr("0123456789.", arg[1]) != nullptr)
        *error += std::string("; to evaluate a negative number, put it after --: sfcalc -- ") + arg;
      return false;
    }
    // value is still nullptr only when no "=" was given, so "--digits=" does not swallow the next
    // argument.
    if (row->value_name != nullptr && value == nullptr) {
      if (i + 1 >= argc) {
        *error = std::string(arg) + " needs a value (" + row->value_name + ")";
        return false;
      }
      // The next argument is taken whatever it looks like, so "-e -3" evaluates -3. Advancing i
      // keeps the loop from reading it again.
      value = argv[++i];
    }
    if (!row->apply(options, value, error)) return false;
  }
  // These three skip the combination checks, so "--help --csv" is accepted, but an unknown option
  // or a bad value in the loop still fails.
  if (options->help || options->version || options->man) return true;
  if (options->batch && options->interactive) {
    *error = "--batch and --interactive both read standard input: choose one";
    return false;
  }
  // True when exactly one of the two was given; both together or neither pass.
  if (options->table != !options->over.empty()) {
    *error = options->table ? "--table needs --over VAR=START:END:STEP" : "--over needs --table";
    return false;
  }
  if (options->table && (options->batch || options->interactive)) {
    *error = "--table takes its expressions from the command line, not with --batch or -i";
    return false;
  }
  if (options->table && options->expressions.empty()) {
    *error = "--table needs at least one expression";
    return false;
  }
  if (options->csv && !options->table) {
    *error = "--csv needs --table";
    return false;
  }
  return true;
}

std::string HelpText() {
  std::string text = "usage: sfcalc [OPTION]... [--] [EXPR]...\n";
  for (const char* paragraph : intro) text += "\n" + Wrapped(paragraph, HELP_WIDTH, 0);
  text += "\nOptions:\n";
  for (const OptionRow& row : option_table) {
    if (row.help == nullptr) continue;
    // The four blanks stand in for "-e, ", so the long names line up.
    std::string names = row.short_name ? std::string(row.short_name) + ", " : "    ";
    names += row.long_name;
    if (!Operand(row).empty()) names += " " + Operand(row);
    text += "  " + names;
    // Help texts start at column 24, after two blanks and a field of 22. "-e, --expression EXPR"
    // is 21 long and gets one blank; the --over row is 29 long, so its help starts on the next
    // line. The test also keeps the unsigned subtraction from wrapping around.
    text += names.size() < 22 ? std::string(22 - names.size(), ' ') : "\n" + std::string(24, ' ');
    text += Wrapped(row.help, HELP_WIDTH - 24, 24);
  }
  // ParseOptions handles "--" itself, so it has no row and is written by hand here and in ManPage;
  // its spacing must follow the columns above.
  text += "  --                    end of the options: what follows are expressions\n";
  for (const char* paragraph : language) text += "\n" + Wrapped(paragraph, HELP_WIDTH, 0);
  text += "\nExit status:\n";
  for (const auto& status : exit_statuses)
    text += "  " + std::string(status.code) + "  " + Wrapped(status.meaning, HELP_WIDTH - 5, 5);
  return text;
}

// version must not be nullptr, as it is appended to a string. The empty date field keeps the page
// independent of the day it is written.
std::string ManPage(const char* version) {
  std::string page =
      std::string(".TH SFCALC 1 \"\" \"sfcalc ") + version + "\" \"User Commands\"\n";
  // This text is already roff and must not pass through Roff, which would escape its backslashes.
  page +=
      ".SH NAME\n"
      "sfcalc \\- console calculator of elementary and special functions\n"
      ".SH SYNOPSIS\n"
      ".B sfcalc\n"
      "[\\fIOPTION\\fR]... [\\fB\\-\\-\\fR] [\\fIEXPR\\fR]...\n"
      ".SH DESCRIPTION\n";
  for (const char* paragraph : intro) page += ".PP\n" + Roff(paragraph) + "\n";
  page += ".SH OPTIONS\n";
  for (const OptionRow& row : option_table) {
    if (row.help == nullptr) continue;
    // .TP takes the next line as the tag and what follows as its indented body, so all spellings
    // of an option must stay on one line, with the help after the newline.
    page += ".TP\n";
    if (row.short_name != nullptr) page += "\\fB" + Roff(row.short_name) + "\\fR, ";
    page += "\\fB" + Roff(row.long_name) + "\\fR";
    if (!Operand(row).empty()) page += " \\fI" + Roff(Operand(row)) + "\\fR";
    page += "\n" + Roff(row.help) + "\n";
  }
  page += ".TP\n\\fB\\-\\-\\fR\nend of the options: what follows are expressions\n";
  page += ".SH LANGUAGE\n";
  for (const char* paragraph : language) page += ".PP\n" + Roff(paragraph) + "\n";
  page += ".SH EXIT STATUS\n";
  for (const auto& status : exit_statuses)
    page += ".TP\n.B " + std::string(status.code) + "\n" + Roff(status.meaning) + "\n";
  page +=
      ".SH FILES\n"
      ".TP\n"
      ".I $XDG_STATE_HOME/sfcalc/history\n"
      "the history of \\fB\\-i\\fR on a terminal (\\fI~/.local/state/sfcalc/history\\fR when "
      "XDG_STATE_HOME is not set)\n";
  return page;
}

}  // namespace sf::console
