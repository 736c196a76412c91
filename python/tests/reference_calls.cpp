// The C++ calls the Python tests compare the ufuncs with: reads lines "py_name bits...", each
// argument as the 16 hexadecimal digits of a double's bits, calls the routine of the manifest
// directly (sf::Name, no C interface), and prints "bits kind sign": the result's bits, the kind
// of the report the call made (0: none) and, for the LogGamma sign form, the sign.
#include <sfcalc/sfcalc.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

namespace {

double FromBits(std::uint64_t bits) {
  double x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

std::uint64_t ToBits(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

// The manifest's py_name, with or without the quotes of a string literal.
std::string Unquoted(std::string text) {
  if (text.size() >= 2 && text.front() == '"') text = text.substr(1, text.size() - 2);
  return text;
}

template <class F>
double CallD_D(F f, const double* a, int*) {
  return f(a[0]);
}
template <class F>
double CallD_DD(F f, const double* a, int*) {
  return f(a[0], a[1]);
}
template <class F>
double CallD_DDD(F f, const double* a, int*) {
  return f(a[0], a[1], a[2]);
}
template <class F>
double CallD_DDDD(F f, const double* a, int*) {
  return f(a[0], a[1], a[2], a[3]);
}
template <class F>
double CallD_ID(F f, const double* a, int*) {
  return f(static_cast<int>(a[0]), a[1]);
}
template <class F>
double CallD_D_SIGN(F f, const double* a, int* sign) {
  return f(a[0], sign);
}

struct Routine {
  int arity;
  double (*call)(const double*, int*);
};

constexpr int ArityD_D = 1, ArityD_DD = 2, ArityD_DDD = 3, ArityD_DDDD = 4, ArityD_ID = 2,
              ArityD_D_SIGN = 1;

const std::map<std::string, Routine>& Routines() {
  static const std::map<std::string, Routine> routines = {
#define SF_ROUTINE(name, signature, group, folder, calculator, c_name, py_name, ...) \
  {Unquoted(#py_name), {Arity##signature, [](const double* a, int* sign) {           \
                          return Call##signature(                                    \
                              [](auto... x) { return sf::name(x...); }, a, sign);    \
                        }}},
#include "mathlib/manifest.h"
#undef SF_ROUTINE
  };
  return routines;
}

}  // namespace

int main() {
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream in(line);
    std::string name;
    in >> name;
    const auto found = Routines().find(name);
    if (found == Routines().end()) {
      std::fprintf(stderr, "unknown routine %s\n", name.c_str());
      return 1;
    }
    double args[4] = {0, 0, 0, 0};
    for (int i = 0; i < found->second.arity; ++i) {
      std::string hex;
      in >> hex;
      args[i] = FromBits(std::stoull(hex, nullptr, 16));
    }
    int sign = 0;
    sf::ClearMathError();
    const double value = found->second.call(args, &sign);
    std::printf(
        "%016" PRIx64 " %d %d\n", ToBits(value), static_cast<int>(sf::LastMathError().kind), sign);
  }
  return 0;
}
