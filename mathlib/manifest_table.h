// The manifest of public routines (mathlib/manifest.h) as constant data: its groups, one record
// per routine and overload in manifest order, the order of the listing within a group, and the
// parities. Every C++ reader of the manifest's fields (the evaluator's registry, the C header's
// generator, the list of functions and the manifest's test) takes them from here; the readers
// that need the routines themselves (their addresses, their calls) expand mathlib/manifest.h.
#pragma once

namespace sf {

// The group a routine belongs to, for the listing by family; the order of the listing.
enum class Group : int {
  NONE,  // the end entry of the calculator's table only
#define SF_GROUP(enumerator, display, label) enumerator,
#include "mathlib/manifest.h"
#undef SF_GROUP
};

inline constexpr int GROUP_COUNT = 1  // NONE included
#define SF_GROUP(enumerator, display, label) +1
#include "mathlib/manifest.h"
#undef SF_GROUP
    ;

// A routine's manifest entry. The texts are single lines.
struct RoutineInfo {
  const char* name;      // the C++ name in namespace sf: "Ellik"
  const char* args;      // "phi: the amplitude, in radians; m: the parameter m = k^2, ..."
  const char* meaning;   // what it computes
  const char* domain;    // where it is defined
  const char* failures;  // the failure values and reports
  const char* accuracy;  // the largest error measured
  Group group;
  const char* signature;  // the signature class: "D_DD", "D_ID", "D_D_SIGN", ...
  int arity;              // the arguments, the int* of the sign form excluded
  bool calculator;        // in the calculator's function table
  const char* c_name;     // the C interface's name: "sfcalc_ellik"
  const char* py_name;    // the Python package's name: "ellik"
  const char* folder;     // the source folder under mathlib/
};

namespace manifest {

// The arguments of a signature class: one letter per parameter after "D_", up to the "_SIGN" of
// the sign form (whose int* is not an argument).
constexpr int Arity(const char* signature) {
  int n = 0;
  for (const char* s = signature + 2; *s != '\0' && *s != '_'; ++s) ++n;
  return n;
}
static_assert(Arity("D_D") == 1 && Arity("D_DDDD") == 4 && Arity("D_ID") == 2 &&
              Arity("D_D_SIGN") == 1);

// Every manifest entry, in manifest order.
inline constexpr RoutineInfo kRoutines[] = {
#define SF_ROUTINE(name,       \
                   signature,  \
                   group,      \
                   folder,     \
                   calculator, \
                   c_name,     \
                   py_name,    \
                   args,       \
                   meaning,    \
                   domain,     \
                   failures,   \
                   accuracy)   \
  {#name,                      \
   args,                       \
   meaning,                    \
   domain,                     \
   failures,                   \
   accuracy,                   \
   Group::group,               \
   #signature,                 \
   Arity(#signature),          \
   (calculator) != 0,          \
   #c_name,                    \
   #py_name,                   \
   #folder},
#include "mathlib/manifest.h"
#undef SF_ROUTINE
};

inline constexpr int kRoutineCount = static_cast<int>(sizeof kRoutines / sizeof kRoutines[0]);

struct GroupInfo {
  Group group;
  const char* enumerator;  // "ELLIPTIC"
  const char* display;     // what the group's functions are, for the listing
  const char* label;       // the CTest label and report key: "elliptic"
};

// The groups in listing order (NONE is not among them).
inline constexpr GroupInfo kGroups[] = {
#define SF_GROUP(enumerator, display, label) {Group::enumerator, #enumerator, display, label},
#include "mathlib/manifest.h"
#undef SF_GROUP
};
static_assert(sizeof kGroups / sizeof kGroups[0] == GROUP_COUNT - 1);

// The order of the list of functions within a group (the SF_LISTING names).
inline constexpr const char* kListing[] = {
#define SF_LISTING(name) #name,
#include "mathlib/manifest.h"
#undef SF_LISTING
};

inline constexpr int kListingCount = static_cast<int>(sizeof kListing / sizeof kListing[0]);

struct Parity {
  const char* name;    // a routine of one or two doubles, the parity being in the first
  const char* parity;  // "ODD" or "EVEN"
};

// The library fuzzer's parities.
inline constexpr Parity kParities[] = {
#define SF_PARITY(name, parity) {#name, #parity},
#include "mathlib/manifest.h"
#undef SF_PARITY
};

}  // namespace manifest

}  // namespace sf
