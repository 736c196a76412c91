// Double-double arithmetic: a value carried as an unevaluated sum hi + lo of two doubles with
// |lo| <= ulp(hi)/2, about 106 bits. The error-free transformations TwoSum and TwoProd are exact
// in round-to-nearest binary64 (TwoProd through std::fma, which rounds once); the operations on
// pairs built from them have relative errors of a few units of 2^-104. Every routine that needs
// more than 64 bits sums through this header.
#pragma once

#include <cmath>

namespace sf::dd {

struct DoubleDouble {
  double hi;
  double lo;
};

// a + b = s + e exactly, for any doubles (Knuth's six-operation form).
inline DoubleDouble TwoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  const double e = (a - (s - bb)) + (b - bb);
  return {s, e};
}

// a + b = s + e exactly when |a| >= |b| or a is zero (Dekker's three-operation form).
inline DoubleDouble FastTwoSum(double a, double b) {
  const double s = a + b;
  const double e = b - (s - a);
  return {s, e};
}

// a * b = p + e exactly, unless the product underflows.
inline DoubleDouble TwoProd(double a, double b) {
  const double p = a * b;
  const double e = std::fma(a, b, -p);
  return {p, e};
}

// The pair renormalised so that |lo| <= ulp(hi)/2.
inline DoubleDouble Normalize(double hi, double lo) {
  return FastTwoSum(hi, lo);
}

inline DoubleDouble Add(DoubleDouble a, DoubleDouble b) {
  const DoubleDouble s = TwoSum(a.hi, b.hi);
  const DoubleDouble t = TwoSum(a.lo, b.lo);
  DoubleDouble r = FastTwoSum(s.hi, s.lo + t.hi);
  return FastTwoSum(r.hi, r.lo + t.lo);
}

inline DoubleDouble Add(DoubleDouble a, double b) {
  const DoubleDouble s = TwoSum(a.hi, b);
  return FastTwoSum(s.hi, s.lo + a.lo);
}

inline DoubleDouble Neg(DoubleDouble a) {
  return {-a.hi, -a.lo};
}

inline DoubleDouble Sub(DoubleDouble a, DoubleDouble b) {
  return Add(a, Neg(b));
}

inline DoubleDouble Mul(DoubleDouble a, DoubleDouble b) {
  const DoubleDouble p = TwoProd(a.hi, b.hi);
  return FastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

inline DoubleDouble Mul(DoubleDouble a, double b) {
  const DoubleDouble p = TwoProd(a.hi, b);
  return FastTwoSum(p.hi, p.lo + a.lo * b);
}

// a / b with one correction step of the quotient.
inline DoubleDouble Div(DoubleDouble a, DoubleDouble b) {
  const double q1 = a.hi / b.hi;
  const DoubleDouble r = Sub(a, Mul(b, q1));
  const double q2 = r.hi / b.hi;
  const DoubleDouble r2 = Sub(r, Mul(b, q2));
  const double q3 = r2.hi / b.hi;
  const DoubleDouble q = FastTwoSum(q1, q2);
  return Add(q, q3);
}

inline DoubleDouble Div(DoubleDouble a, double b) {
  return Div(a, DoubleDouble{b, 0.0});
}

// The pair's value rounded to double.
inline double ToDouble(DoubleDouble a) {
  return a.hi + a.lo;
}

}  // namespace sf::dd
