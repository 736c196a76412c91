// The catalogue of callable routines, from the registry's copy of the manifest
// (mathlib/manifest.h), so that the listing and the help never drift from the library's own
// description of itself.
#include "driver/catalogue.h"

#include <cstring>

#include "eval/registry.h"

namespace sf::console {

namespace {

// "v: the real order; x: the argument" as its arguments.
std::vector<Argument> SplitArguments(const std::string& text) {
  std::vector<Argument> arguments;
  std::size_t start = 0;
  while (start < text.size()) {
    // The last item has no "; " after it, so it runs to the end of the text.
    std::size_t end = text.find("; ", start);
    if (end == std::string::npos) end = text.size();
    const std::string item = text.substr(start, end - start);
    const std::size_t colon = item.find(": ");
    if (colon == std::string::npos) {
      // An item without ": " is kept whole as the name, with an empty meaning.
      arguments.push_back({item, ""});
    } else {
      arguments.push_back({item.substr(0, colon), item.substr(colon + 2)});
    }
    // Steps over the two-character separator. After the last item this puts start past the end of
    // text, which stops the loop; empty text gives no arguments at all.
    start = end + 2;
  }
  return arguments;
}

std::vector<RoutineHelp> MakeRoutines() {
  std::vector<RoutineHelp> routines;
  for (int i = 0; const RoutineInfo* info = RoutineAt(i); ++i) {
    // Only the forms of doubles to a double are callable; the pointer forms are not.
    if (std::strcmp(info->signature, "D_D_SIGN") == 0) continue;
    // A name can occur more than once in the registry. The first entry left after the signature
    // test wins, and later ones are dropped, so FindRoutine has one answer per name.
    bool seen = false;
    for (const RoutineHelp& r : routines) seen |= r.name == info->name;
    if (seen) continue;
    routines.push_back({info->name,
                        SplitArguments(info->args),
                        info->meaning,
                        info->domain,
                        info->failures,
                        info->accuracy,
                        static_cast<int>(info->group),
                        info->calculator});
  }
  return routines;
}

}  // namespace

const std::vector<GroupHelp>& Groups() {
  static const std::vector<GroupHelp> groups = [] {
    std::vector<GroupHelp> g;
    // Starts at 1, so the group with value 0 gets no entry: element k of the result holds group k
    // + 1.
    for (int i = 1; i < GROUP_COUNT; ++i) g.push_back({i, GroupName(static_cast<Group>(i))});
    return g;
  }();
  return groups;
}

const std::vector<RoutineHelp>& Routines() {
  // Built on the first call and never changed afterwards, so the pointers FindRoutine returns into
  // it stay valid until the statics are destroyed at exit.
  static const std::vector<RoutineHelp> routines = MakeRoutines();
  return routines;
}

const RoutineHelp* FindRoutine(const std::string& name) {
  for (const RoutineHelp& r : Routines())
    if (r.name == name) return &r;
  return nullptr;
}

std::string Signature(const RoutineHelp& routine) {
  std::string text = routine.name + "(";
  for (std::size_t i = 0; i < routine.arguments.size(); ++i) {
    if (i > 0) text += ", ";
    text += routine.arguments[i].name;
  }
  return text + ")";
}

std::string ArgumentCountMessage(const std::string& name) {
  const RoutineHelp* routine = FindRoutine(name);
  std::size_t count = 0;
  std::string head = name;
  if (routine != nullptr) {
    count = routine->arguments.size();
    // A catalogued routine shows its argument names, as in "Jv(v, x) takes 2 arguments". A name
    // known only to FindFunction stays bare, and one found in neither place is reported with a
    // count of 0.
    head = Signature(*routine);
  } else if (const FunctionEntry* entry = FindFunction(name.c_str())) {
    count = static_cast<std::size_t>(entry->argument_count);
  }
  return head + " takes " + std::to_string(count) + (count == 1 ? " argument" : " arguments");
}

std::vector<std::string> CallableNames() {
  std::vector<std::string> names;
  // The two lists end differently: this one at an empty name, the library one at a null entry.
  for (int i = 0; FunctionName(i)[0] != '\0'; ++i) names.emplace_back(FunctionName(i));
  for (int i = 0; const FunctionEntry* entry = LibraryFunctionAt(i); ++i)
    names.emplace_back(entry->name);
  return names;
}

}  // namespace sf::console
