// The function tables, made from the manifest of public routines (mathlib/manifest.h): the
// calculator's table of callable names in listing order with their argument counts and routines,
// and the table of the library-only routines.
#include "eval/registry.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "mathlib/library.h"

namespace sf {

namespace {

using F1 = double (*)(double);
using F2 = double (*)(double, double);
using F3 = double (*)(double, double, double);
using F4 = double (*)(double, double, double, double);
using F5 = double (*)(double, double, double, double, double);

using manifest::kListing;
using manifest::kListingCount;
using manifest::kRoutineCount;
using manifest::kRoutines;

constexpr bool Same(const char* a, const char* b) {
  while (*a != '\0' && *a == *b) ++a, ++b;
  return *a == *b;
}

constexpr const RoutineInfo* InfoOf(const char* name, const char* signature) {
  for (const RoutineInfo& info : kRoutines)
    if (Same(info.name, name) && Same(info.signature, signature)) return &info;
  return nullptr;
}

// The routine's type fixes the argument count and the slot.
constexpr FunctionEntry Entry(const char* name, F1 f, Group group, const RoutineInfo* info) {
  return {name, 1, f, nullptr, nullptr, nullptr, nullptr, group, info};
}
constexpr FunctionEntry Entry(const char* name, F2 f, Group group, const RoutineInfo* info) {
  return {name, 2, nullptr, f, nullptr, nullptr, nullptr, group, info};
}
constexpr FunctionEntry Entry(const char* name, F3 f, Group group, const RoutineInfo* info) {
  return {name, 3, nullptr, nullptr, f, nullptr, nullptr, group, info};
}
constexpr FunctionEntry Entry(const char* name, F4 f, Group group, const RoutineInfo* info) {
  return {name, 4, nullptr, nullptr, nullptr, f, nullptr, group, info};
}

constexpr FunctionEntry end_entry = {
    "", 0, nullptr, nullptr, nullptr, nullptr, nullptr, Group::NONE, nullptr};

// A library-only routine of an int order: the order rounded as in the table's Jn.
template <double (*f)(int, double)>
double OrderEntry(double order, double x) {
  return IntegerOrderCall(f, order, x);
}

// The routine a table entry calls, by signature class. The calculator's integer-order entries
// are the adapters of eval/bessel_entries.cpp; a sign form has no table entry (its macro is not
// defined, so marking one for the calculator does not compile).
#define SF_TABLE_ROUTINE_D_D(name) static_cast<F1>(name)
#define SF_TABLE_ROUTINE_D_DD(name) static_cast<F2>(name)
#define SF_TABLE_ROUTINE_D_DDD(name) static_cast<F3>(name)
#define SF_TABLE_ROUTINE_D_DDDD(name) static_cast<F4>(name)
#define SF_TABLE_ROUTINE_D_ID(name) name##Entry
#define SF_LIBRARY_ROUTINE_D_ID(name) OrderEntry<name>

#define SF_ENTRY(name, signature, group, routine) \
  Entry(#name, routine, Group::group, InfoOf(#name, #signature)),

// The calculator's table: the entries marked 1, in manifest order, which is the listing order;
// the lookup searches from the top. The empty entry ends the table.
#define SF_CALCULATOR_1(name, signature, group) \
  SF_ENTRY(name, signature, group, SF_TABLE_ROUTINE_##signature(name))
#define SF_CALCULATOR_0(name, signature, group)
constexpr FunctionEntry function_table[] = {
#define SF_ROUTINE(name, signature, group, folder, calculator, ...) \
  SF_CALCULATOR_##calculator(name, signature, group)
#include "mathlib/manifest.h"
#undef SF_ROUTINE
    end_entry,
};

// The library-only routines of doubles, and of an int order rounded as in the table (the sign
// form is left out).
#define SF_LIBRARY_1(name, signature, group)
#define SF_LIBRARY_0(name, signature, group) SF_LIBRARY_##signature(name, group)
#define SF_LIBRARY_D_D(name, group) SF_ENTRY(name, D_D, group, SF_TABLE_ROUTINE_D_D(name))
#define SF_LIBRARY_D_DD(name, group) SF_ENTRY(name, D_DD, group, SF_TABLE_ROUTINE_D_DD(name))
#define SF_LIBRARY_D_DDD(name, group) SF_ENTRY(name, D_DDD, group, SF_TABLE_ROUTINE_D_DDD(name))
#define SF_LIBRARY_D_DDDD(name, group) SF_ENTRY(name, D_DDDD, group, SF_TABLE_ROUTINE_D_DDDD(name))
#define SF_LIBRARY_D_ID(name, group) SF_ENTRY(name, D_ID, group, SF_LIBRARY_ROUTINE_D_ID(name))
#define SF_LIBRARY_D_D_SIGN(name, group)
constexpr FunctionEntry library_table[] = {
#define SF_ROUTINE(name, signature, group, folder, calculator, ...) \
  SF_LIBRARY_##calculator(name, signature, group)
#include "mathlib/manifest.h"
#undef SF_ROUTINE
    end_entry,
};

constexpr int function_count =
    static_cast<int>(sizeof function_table / sizeof function_table[0]) - 1;
constexpr int library_count = static_cast<int>(sizeof library_table / sizeof library_table[0]) - 1;

// Every entry carries its manifest entry, of its group and argument count.
constexpr bool EntriesMatchTheirInfo(const FunctionEntry* table, int count) {
  for (int i = 0; i < count; ++i) {
    const FunctionEntry& e = table[i];
    if (e.info == nullptr || e.info->group != e.group || e.info->arity != e.argument_count)
      return false;
  }
  return true;
}
static_assert(EntriesMatchTheirInfo(function_table, function_count));
static_assert(EntriesMatchTheirInfo(library_table, library_count));

// FNV-1a of a terminated name.
constexpr std::uint32_t NameHash(const char* name) {
  std::uint32_t h = 2166136261u;
  // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
  // change their hash. The product wraps modulo 2^32, as unsigned arithmetic does.
  for (; *name != '\0'; ++name) h = (h ^ static_cast<unsigned char>(*name)) * 16777619u;
  return h;
}

// Open-addressing index of the table by name hash, built at compile time: a lookup compares the
// name with one or two entries instead of searching the table from the top.
constexpr int INDEX_SIZE = 256;  // a power of two, about four times the entries
// Parallel arrays: hash[k] means something only where entry[k] is not negative.
struct NameIndex {
  std::uint32_t hash[INDEX_SIZE];
  std::int8_t entry[INDEX_SIZE];  // -1: free
};
// Entry numbers must fit in a signed byte, with -1 kept for free. An index less than half full
// also has a free slot, without which the probe loops here and in FindFunction might never end.
static_assert(function_count < 128 && function_count * 2 < INDEX_SIZE);

constexpr NameIndex function_index = [] {
  NameIndex index{};
  // Value initialisation leaves zeros, and 0 is the valid number of the first row, so each slot
  // has to be marked free before any is filled.
  for (std::int8_t& e : index.entry) e = -1;
  for (int i = 0; i < function_count; ++i) {
    const std::uint32_t h = NameHash(function_table[i].name);
    // With 256 slots this is the low byte of the hash. For "Q" (0x51) it is (0xC5 ^ 0x51) * 0x93 =
    // 0x54FC, low byte 0xFC, so probing starts at slot 252; a taken slot passes the name on to the
    // next, and 255 is followed by 0.
    std::uint32_t k = h % INDEX_SIZE;
    while (index.entry[k] >= 0) k = (k + 1) % INDEX_SIZE;
    index.hash[k] = h;
    index.entry[k] = static_cast<std::int8_t>(i);
  }
  return index;
}();

// No name appears twice in either table, nor in both, so that the index finds the entry the
// search from the top found and a library-only name never hides behind a table one.
constexpr bool NamesAreDistinct() {
  for (int i = 0; i < function_count + library_count; ++i) {
    for (int j = 0; j < i; ++j) {
      const char* a =
          i < function_count ? function_table[i].name : library_table[i - function_count].name;
      const char* b =
          j < function_count ? function_table[j].name : library_table[j - function_count].name;
      if (Same(a, b)) return false;
    }
  }
  return true;
}
static_assert(NamesAreDistinct());

}  // namespace

const FunctionEntry* FindFunction(const char* name) {
  const std::uint32_t h = NameHash(name);
  // Follows the same probe order as the building of the index. Nothing is ever removed from it, so
  // the first free slot proves that the name is absent.
  for (std::uint32_t k = h % INDEX_SIZE; function_index.entry[k] >= 0; k = (k + 1) % INDEX_SIZE) {
    const FunctionEntry& entry = function_table[function_index.entry[k]];
    // The stored hash rejects most other names without touching their text; strcmp still decides,
    // since different names can share a hash. The pointer returned is into the static table and
    // stays valid.
    if (function_index.hash[k] == h && std::strcmp(entry.name, name) == 0) return &entry;
  }
  return nullptr;
}

const FunctionEntry* FindLibraryFunction(const char* name) {
  for (int i = 0; i < library_count; ++i)
    if (std::strcmp(library_table[i].name, name) == 0) return &library_table[i];
  return nullptr;
}

// The count is not checked against the array: a must hold at least argument_count values. The end
// entry, with count 0 and null pointers, must not be passed.
double CallFunction(const FunctionEntry& entry, const double* a) {
  switch (entry.argument_count) {
    case 1:
      return entry.f1(a[0]);
    case 2:
      return entry.f2(a[0], a[1]);
    case 3:
      return entry.f3(a[0], a[1], a[2]);
    case 4:
      return entry.f4(a[0], a[1], a[2], a[3]);
    default:
      return entry.f5(a[0], a[1], a[2], a[3], a[4]);
  }
}

const char* FunctionName(int i) {
  return (i >= 0 && i < function_count) ? function_table[i].name : "";
}

// A caller can list the table by counting up from 0 until nullptr comes back.
const FunctionEntry* FunctionAt(int i) {
  return (i >= 0 && i < function_count) ? &function_table[i] : nullptr;
}

const FunctionEntry* LibraryFunctionAt(int i) {
  return (i >= 0 && i < library_count) ? &library_table[i] : nullptr;
}

const RoutineInfo* RoutineAt(int i) {
  return (i >= 0 && i < kRoutineCount) ? &kRoutines[i] : nullptr;
}

int ListingRank(const char* name) {
  for (int i = 0; i < kListingCount; ++i)
    if (Same(kListing[i], name)) return i;
  return kListingCount;
}

const char* RoutineCall(const RoutineInfo& info) {
  // Built once, on the first call (thread-safe), in manifest order.
  static const std::vector<std::string> calls = [] {
    std::vector<std::string> texts;
    for (const RoutineInfo& r : kRoutines) {
      std::string text = std::string(r.name) + "(";
      const std::string args = r.args;
      for (std::size_t start = 0, n = 0; start < args.size(); ++n) {
        std::size_t end = args.find("; ", start);
        if (end == std::string::npos) end = args.size();
        text += (n > 0 ? ", " : "") + args.substr(start, args.find(": ", start) - start);
        start = end + 2;
      }
      texts.push_back(text + ")");
    }
    return texts;
  }();
  const std::ptrdiff_t i = &info - kRoutines;
  return (i >= 0 && i < kRoutineCount) ? calls[static_cast<std::size_t>(i)].c_str() : "";
}

const char* GroupName(Group group) {
  for (const manifest::GroupInfo& g : manifest::kGroups)
    if (g.group == group) return g.display;
  return "";
}

const char* GroupLabel(Group group) {
  for (const manifest::GroupInfo& g : manifest::kGroups)
    if (g.group == group) return g.label;
  return "";
}

}  // namespace sf
