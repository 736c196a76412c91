// The calls of the library fuzzer and of its replay tool: every public routine of the manifest,
// decoded with its arguments from a byte string that favours the awkward doubles, and the properties each call
// must have (a NaN only with a report or a NaN argument; the identities between neighbouring
// values that always hold).
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "mathlib/library.h"

namespace sf::fuzz {

inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The awkward doubles: signed zeros, the ends of the subnormal and normal ranges, the points
// where methods switch or break down, the order and int limits, infinities and NaN.
inline const std::vector<double>& AwkwardValues() {
  static const std::vector<double> values = [] {
    const double positive[] = {0.0,
                               4.9406564584124654e-324,
                               2.2250738585072014e-308,
                               1e-300,
                               1e-17,
                               0.5,
                               1.0,
                               2.0,
                               31.0,
                               32.0,
                               1000.0,
                               2147483647.0,
                               2147483648.0,
                               9007199254740992.0,
                               1e15,
                               1e300,
                               1.7976931348623157e308,
                               kInf};
    std::vector<double> v;
    for (double p : positive) {
      v.push_back(p);
      v.push_back(-p);
    }
    v.push_back(kNaN);
    return v;
  }();
  return values;
}

// The awkward int orders of the integer-order entries.
inline const std::vector<int>& AwkwardOrders() {
  static const std::vector<int> orders = {0,
                                          1,
                                          2,
                                          -1,
                                          -2,
                                          30,
                                          31,
                                          32,
                                          100,
                                          1000,
                                          -1000,
                                          1075,
                                          1 << 30,
                                          -(1 << 30),
                                          2147483647,
                                          -2147483647 - 1};
  return orders;
}

// What a double argument is, which sets the range of its log-uniform draws: a real order
// (documented to 1e4 in magnitude), a parameter of 1F1 (to 1e6) or of 2F1 (to 100), or any other
// argument (the whole double range, and more often [1e-3, 1e4], where the methods switch).
enum class ArgKind { ARGUMENT, ORDER, PARAMETER_1F1, PARAMETER_2F1 };

inline ArgKind KindOf(const char* routine, int index) {
  static const char* const with_order[] = {
      "Jv", "Yv", "Iv", "Struve", "Kv", "IvScaled", "KvScaled", "LogKv"};
  if (index == 0)
    for (const char* name : with_order)
      if (std::strcmp(name, routine) == 0) return ArgKind::ORDER;
  if (std::strcmp(routine, "HyperGeo") == 0 && index < 2) return ArgKind::PARAMETER_1F1;
  if (std::strcmp(routine, "Hyp2F1") == 0 && index < 3) return ArgKind::PARAMETER_2F1;
  return ArgKind::ARGUMENT;
}

// Reads the arguments of one call from a byte string: each argument takes one selector byte.
// Below 144 it picks an awkward value (or order); from 144 to 223 the next three bytes draw a
// magnitude log-uniform over the argument's range, the selector's low bit giving the sign (and,
// for orders and parameters, two more of its bits making one draw in four an integer and one in
// eight a half-odd integer); from 224 on the next eight bytes (four for an int order) are the
// argument's bits. A string that runs out gives zeros.
class Decoder {
 public:
  Decoder(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  // exp(ln lo + u (ln hi - ln lo)) for u in [0, 1) from the next three bytes.
  double LogUniform(double lo, double hi) {
    const std::uint32_t u =
        static_cast<std::uint32_t>(Byte()) << 16 | static_cast<std::uint32_t>(Byte()) << 8 | Byte();
    const double t = u / 16777216.0;
    return std::exp(std::log(lo) + t * (std::log(hi) - std::log(lo)));
  }
  double Double(ArgKind kind = ArgKind::ARGUMENT) {
    const std::uint8_t selector = Byte();
    const std::vector<double>& awkward = AwkwardValues();
    if (selector < 144) return awkward[selector % awkward.size()];
    if (selector < 224) {
      double m = 0;
      switch (kind) {
        case ArgKind::ARGUMENT:
          m = (selector & 2) ? LogUniform(1e-3, 1e4) : LogUniform(4.9406564584124654e-324, 1e308);
          break;
        case ArgKind::ORDER:
          m = LogUniform(1e-6, 1e4);
          break;
        case ArgKind::PARAMETER_1F1:
          m = LogUniform(1e-6, 1e6);
          break;
        case ArgKind::PARAMETER_2F1:
          m = LogUniform(1e-6, 100);
          break;
      }
      if (kind != ArgKind::ARGUMENT && (selector & 6) == 2) m = std::round(m);
      if (kind != ArgKind::ARGUMENT && (selector & 14) == 4) m = std::floor(m) + 0.5;
      return (selector & 1) ? -m : m;
    }
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = bits << 8 | Byte();
    double x = 0;
    std::memcpy(&x, &bits, sizeof x);
    return x;
  }
  int Order() {
    const std::uint8_t selector = Byte();
    const std::vector<int>& awkward = AwkwardOrders();
    if (selector < 144) return awkward[selector % awkward.size()];
    if (selector < 224) {
      // Log-uniform in [1, 2^31], both signs, clamped to the int range.
      const double m = std::floor(LogUniform(1, 2147483648.0));
      if (selector & 1) return (m >= 2147483648.0) ? -2147483647 - 1 : -static_cast<int>(m);
      return (m >= 2147483647.0) ? 2147483647 : static_cast<int>(m);
    }
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits = bits << 8 | Byte();
    int n = 0;
    std::memcpy(&n, &bits, sizeof n);
    return n;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// One decoded call: the routine's row and its arguments.
struct Call {
  int routine = 0;
  int order = 0;        // for the integer-order routines
  double args[4] = {};  // the double arguments, in order
};

// The shapes of the manifest's signature classes: doubles only, an int order and a double, or a
// double and the int* that receives the sign of Gamma.
enum class Shape { D1, D2, D3, D4, ND, DS };

enum class Parity { NONE, ODD, EVEN };  // f(-x) = -f(x) or f(x), in the first argument

struct Routine {
  const char* name;
  Shape shape;
  double (*d1)(double) = nullptr;
  double (*d2)(double, double) = nullptr;
  double (*d3)(double, double, double) = nullptr;
  double (*d4)(double, double, double, double) = nullptr;
  double (*nd)(int, double) = nullptr;
  double (*ds)(double, int*) = nullptr;
  Parity parity = Parity::NONE;
};

// The routines that are odd or even in their first double argument: the manifest's SF_PARITY
// lines.
inline Parity ParityOf(const char* name) {
  static const struct {
    const char* name;
    Parity parity;
  } parities[] = {
#define SF_PARITY(name, parity) {#name, Parity::parity},
#include "mathlib/manifest.h"
#undef SF_PARITY
  };
  for (const auto& p : parities)
    if (std::strcmp(p.name, name) == 0) return p.parity;
  return Parity::NONE;
}

inline Routine R1(const char* name, double (*f)(double)) {
  Routine r{name, Shape::D1};
  r.d1 = f;
  r.parity = ParityOf(name);
  return r;
}
inline Routine R2(const char* name, double (*f)(double, double)) {
  Routine r{name, Shape::D2};
  r.d2 = f;
  r.parity = ParityOf(name);
  return r;
}
inline Routine R3(const char* name, double (*f)(double, double, double)) {
  Routine r{name, Shape::D3};
  r.d3 = f;
  return r;
}
inline Routine R4(const char* name, double (*f)(double, double, double, double)) {
  Routine r{name, Shape::D4};
  r.d4 = f;
  return r;
}
inline Routine RN(const char* name, double (*f)(int, double)) {
  Routine r{name, Shape::ND};
  r.nd = f;
  return r;
}
inline Routine RS(const char* name, double (*f)(double, int*)) {
  Routine r{name, Shape::DS};
  r.ds = f;
  return r;
}

// Every public routine and overload, in the order of the manifest (mathlib/manifest.h): the
// integer-order ones with int orders, the sign form of LogGamma with its pointer. A routine's
// row is its place in this list, which the first byte of an input selects.
inline const std::vector<Routine>& Routines() {
  static const std::vector<Routine> routines = {
#define SF_FUZZ_D_D(name) R1(#name, static_cast<double (*)(double)>(name))
#define SF_FUZZ_D_DD(name) R2(#name, name)
#define SF_FUZZ_D_DDD(name) R3(#name, name)
#define SF_FUZZ_D_DDDD(name) R4(#name, name)
#define SF_FUZZ_D_ID(name) RN(#name, name)
#define SF_FUZZ_D_D_SIGN(name) RS(#name, static_cast<double (*)(double, int*)>(name))
#define SF_ROUTINE(name, signature, ...) SF_FUZZ_##signature(name),
#include "mathlib/manifest.h"
#undef SF_ROUTINE
#undef SF_FUZZ_D_D
#undef SF_FUZZ_D_DD
#undef SF_FUZZ_D_DDD
#undef SF_FUZZ_D_DDDD
#undef SF_FUZZ_D_ID
#undef SF_FUZZ_D_D_SIGN
  };
  return routines;
}

// The double arguments of a shape.
inline int ArgumentCount(Shape shape) {
  switch (shape) {
    case Shape::D1:
    case Shape::ND:
    case Shape::DS:
      return 1;
    case Shape::D2:
      return 2;
    case Shape::D3:
      return 3;
    case Shape::D4:
      return 4;
  }
  return 0;
}

inline Call Decode(const std::uint8_t* data, std::size_t size) {
  Decoder in(data, size);
  Call call;
  call.routine = in.Byte() % static_cast<int>(Routines().size());
  const Routine& r = Routines()[call.routine];
  if (r.shape == Shape::ND) call.order = in.Order();
  for (int i = 0; i < ArgumentCount(r.shape); ++i) call.args[i] = in.Double(KindOf(r.name, i));
  return call;
}

// The routine of call with its own arguments a (and order n); the sign form's sign goes to
// *sign when sign is not null.
inline double Evaluate(const Routine& r, int n, const double* a, int* sign = nullptr) {
  switch (r.shape) {
    case Shape::D1:
      return r.d1(a[0]);
    case Shape::D2:
      return r.d2(a[0], a[1]);
    case Shape::D3:
      return r.d3(a[0], a[1], a[2]);
    case Shape::D4:
      return r.d4(a[0], a[1], a[2], a[3]);
    case Shape::ND:
      return r.nd(n, a[0]);
    case Shape::DS: {
      int s = 0;
      const double v = r.ds(a[0], &s);
      if (sign != nullptr) *sign = s;
      return v;
    }
  }
  return 0;
}

// The text of a call, for a failure message.
inline std::string Describe(const Call& call) {
  const Routine& r = Routines()[call.routine];
  std::string s = std::string(r.name) + "(";
  char buffer[64];
  if (r.shape == Shape::ND) s += std::to_string(call.order) + ", ";
  for (int i = 0; i < ArgumentCount(r.shape); ++i) {
    std::snprintf(buffer, sizeof buffer, "%s%.17g", i ? ", " : "", call.args[i]);
    s += buffer;
  }
  return s + (r.shape == Shape::DS ? ", &sign)" : ")");
}

}  // namespace sf::fuzz
