// libFuzzer target over the function library: each input is one call of one public routine
// (fuzz/library_calls.h). It fails (aborts, with the call on standard error) on a NaN result for
// arguments that are not NaN without a report, and on a broken identity: a parity, or a
// recurrence or relation between neighbouring values, each within a tolerance measured against
// the sum of the magnitudes of its terms, so that it holds near zeros too. Identities are checked
// only where no call involved made a report and every term is finite. In the regions that the
// accuracy contract bounds (BoundedIdentity, BoundedNaN) a failure stops even a survey run.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <set>
#include <string>

#include "fuzz/library_calls.h"

namespace {

using sf::fuzz::Call;
using sf::fuzz::Parity;
using sf::fuzz::Routine;
using sf::fuzz::Shape;

// The failure rows that give a NaN without a report: Gamma(-inf), whose limit does not exist.
bool SpecifiedQuietNaN(const Call& call, const Routine& r) {
  return std::string(r.name) == "Gamma" && call.args[0] == -sf::fuzz::kInf;
}

// A failure stops the run (abort, with the call on standard error). With SFCALC_FUZZ_SURVEY set
// in the environment, a failure outside the bounded regions is printed once per routine and kind
// and the run goes on, to list what a run finds instead of stopping at the first; a failure in a
// bounded region (bounded = true) stops the run in both modes.
void Fail(const Call& call, const char* what, double value, bool bounded = false) {
  static const bool survey = std::getenv("SFCALC_FUZZ_SURVEY") != nullptr;
  static std::set<std::string> seen;
  const std::string key = std::string(sf::fuzz::Routines()[call.routine].name) + what;
  if (survey && !bounded && !seen.insert(key).second) return;
  std::fprintf(stderr,
               "%s: %s%s (value %.17g, report \"%s\")\n",
               sf::fuzz::Describe(call).c_str(),
               what,
               bounded ? " [bounded region]" : "",
               value,
               sf::math_error_text);
  if (!survey || bounded) std::abort();
}

bool Within(double t, double lo, double hi) {
  return t >= lo && t <= hi;
}

// The regions where the accuracy contract bounds a routine's error by 450 units (its listed
// segments, tools/accuracy/segments.py, in a few boxes): a broken identity there, with each term
// far inside the identity's tolerance, is a fault, never a finding to list. Elsewhere a result
// may carry as little as its partial-loss precision, and the identities are surveyed.
bool BoundedIdentity(const std::string& name, const Call& call) {
  const double* a = call.args;
  const double n = call.order < 0 ? -static_cast<double>(call.order) : call.order;
  if (name == "Erf" || name == "Q" || name == "Ellpk" || name == "ATan2") return true;
  if (name == "Gamma") return Within(a[0], 1e-3, 33);
  if (name == "LogGamma") return Within(a[0], 2, 13);
  if (name == "Psi") return Within(a[0], 10, 1e6);
  if (name == "Jn" || name == "Yn") return Within(n, 2, 100) && Within(a[0], 1e-3, 200);
  if (name == "Kn") return Within(n, 0, 31) && Within(a[0], 1e-3, 2);
  if (name == "Jv" || name == "Yv")
    return Within(std::fabs(a[0]), 0, 49) && Within(a[1], 1e-3, 200);
  if (name == "Iv") return Within(std::fabs(a[0]), 0, 19) && Within(a[1], 1e-3, 100);
  if (name == "Beta") return Within(a[0], 1e-3, 85) && Within(a[1], 1e-3, 85);
  return false;
}

// A NaN without a report is never allowed (the contract). The hypergeometric routines are listed
// in the survey instead while their methods are reworked.
bool BoundedNaN(const std::string& name) {
  return name != "HyperGeo" && name != "Hyp2F1";
}

bool Finite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

// |sum of terms| <= tolerance * (sum of |terms| + scale), the terms given with their signs; the
// scale adds the size of the change that one ulp of the argument makes, for functions measured
// against it near their zeros.
bool Holds(std::initializer_list<double> terms, double tolerance, double scale = 0) {
  long double sum = 0, size = scale;
  for (double t : terms) {
    sum += t;
    size += std::fabs(static_cast<long double>(t));
  }
  return std::fabs(sum) <= tolerance * size;
}

// Every value is far from the subnormals (and not an underflowed 0), where a relation between
// rounded values loses its digits to underflow.
bool Normal(std::initializer_list<double> values) {
  for (double v : values)
    if (!(std::fabs(v) >= 1e-290)) return false;
  return true;
}

// Calls f with the report cleared; *reported is set when any call of the identity reports.
template <typename F>
double Quiet(F f, bool* reported) {
  sf::math_error_text[0] = '\0';
  const double v = f();
  if (sf::math_error_text[0] != '\0') *reported = true;
  return v;
}

void CheckIdentities(const Call& call, const Routine& r, double value, int sign) {
  const double* a = call.args;
  const double x = a[0];
  bool reported = false;
  // The sign form of LogGamma: the bits of the one-argument form, and the sign of Gamma(x) that
  // the one-argument form leaves.
  if (r.shape == Shape::DS) {
    const double plain = Quiet([&] { return sf::LogGamma(x); }, &reported);
    if (std::memcmp(&plain, &value, sizeof value) != 0)
      Fail(call, "is not LogGamma(x)", plain, true);
    if ((sign != 1 && sign != -1) || sign != sf::gamma_sign)
      Fail(call, "writes another sign than LogGamma(x) leaves", sign, true);
    return;
  }
  auto f1 = [&](double t) { return Quiet([&] { return r.d1(t); }, &reported); };
  // Parity: exact up to the rounding of a reduction that the two signs share (2 ulp).
  if (r.parity != Parity::NONE && std::isfinite(x)) {
    double negated[4] = {-x, a[1], a[2], a[3]};  // in the first argument
    const double m = Quiet([&] { return sf::fuzz::Evaluate(r, call.order, negated); }, &reported);
    const double expected = r.parity == Parity::ODD ? -value : value;
    if (!reported && Finite({m, value}) && !Holds({m, -expected}, 4e-16))
      Fail(call, "breaks its parity", m, true);
  }
  const std::string name = r.name;
  const bool bounded = BoundedIdentity(name, call);
  reported = false;
  constexpr double kRecurrence = 1e-9;  // a few hundred units in each of three terms, and more
  if (name == "Erf" && std::fabs(x) < 26) {
    const double c = Quiet([&] { return sf::Erfc(x); }, &reported);
    if (!reported && !Holds({value, c, -1.0}, 1e-14)) Fail(call, "Erf + Erfc is not 1", c, bounded);
  } else if (name == "Q" && std::isfinite(x)) {
    const double p = Quiet([&] { return sf::NormDist(-x); }, &reported);
    if (!reported && Finite({p, value}) && !Holds({value, -p}, 1e-12))
      Fail(call, "Q(x) is not NormDist(-x)", p, bounded);
  } else if ((name == "Gamma" || name == "LogGamma" || name == "Psi") && std::isfinite(x) &&
             x != 0 && (x + 1) - 1 == x) {
    const double next = f1(x + 1);
    bool ok = true;
    if (name == "Gamma") ok = Holds({next, -x * value}, 1e-13);
    // LogGamma and Psi have zeros: their error is measured against x f'(x) there.
    const double psi_scale =
        name == "LogGamma" ? std::fabs(x * sf::Psi(x)) + std::fabs((x + 1) * sf::Psi(x + 1)) : 1;
    if (name == "LogGamma") ok = Holds({next, -value, -std::log(std::fabs(x))}, 1e-13, psi_scale);
    if (name == "Psi") ok = Holds({next, -value, -1 / x}, 1e-12, psi_scale);
    if (!reported && Finite({next, value, x * value}) && Normal({next, value}) && !ok)
      Fail(call, "breaks f(x + 1)", next, bounded);
  } else if ((name == "Jn" || name == "Yn" || name == "Kn") && std::isfinite(x) && x != 0 &&
             call.order > -100000 && call.order < 100000 && std::fabs(x) < 1e5) {
    const int n = call.order;
    auto fn = [&](int k) { return Quiet([&] { return r.nd(k, x); }, &reported); };
    const double below = fn(n - 1), above = fn(n + 1);
    const double middle = 2.0 * n / x * value;
    const bool ok = name == "Kn" ? Holds({above, -below, -middle}, kRecurrence)
                                 : Holds({below, above, -middle}, kRecurrence);
    if (!reported && Finite({below, above, middle}) && Normal({below, above, value, middle}) && !ok)
      Fail(call, "breaks the recurrence in the order", value, bounded);
  } else if ((name == "Jv" || name == "Yv" || name == "Iv") && Finite({a[0], a[1]}) && a[1] > 0 &&
             a[1] < 1e5 && std::fabs(a[0]) < 1e4 && (a[0] - 1) + 1 == a[0] &&
             (a[0] + 1) - 1 == a[0]) {  // the neighbouring orders exact
    const double v = a[0], t = a[1];
    auto fv = [&](double u) { return Quiet([&] { return r.d2(u, t); }, &reported); };
    const double below = fv(v - 1), above = fv(v + 1);
    const double middle = 2 * v / t * value;
    const bool ok = name == "Iv" ? Holds({below, -above, -middle}, kRecurrence)
                                 : Holds({below, above, -middle}, kRecurrence);
    if (!reported && Finite({below, above, middle}) && Normal({below, above, value, middle}) && !ok)
      Fail(call, "breaks the recurrence in the order", value, bounded);
  } else if ((name == "Kv" || name == "KvScaled" || name == "LogKv") && Finite({a[0], a[1]}) &&
             a[1] > 0 && a[1] < 1e5 && std::fabs(a[0]) < 1e4 && (a[0] - 1) + 1 == a[0] &&
             (a[0] + 1) - 1 == a[0]) {
    const double v = a[0], t = a[1];
    auto fv = [&](double u) { return Quiet([&] { return r.d2(u, t); }, &reported); };
    // K_-v = K_v, bit for bit.
    const double reflected = fv(-v);
    if (!reported && !(reflected == value)) Fail(call, "breaks K_-v = K_v", reflected, bounded);
    const double k = Quiet([&] { return sf::Kv(v, t); }, &reported);
    if (name == "Kv") {
      // The recurrence K_(v+1) - K_(v-1) = (2v/x) K_v.
      const double below = fv(v - 1), above = fv(v + 1);
      const double middle = 2 * v / t * value;
      if (!reported && Finite({below, above, middle}) && Normal({below, above, value, middle}) &&
          !Holds({above, -below, -middle}, kRecurrence))
        Fail(call, "breaks the recurrence in the order", value, bounded);
    } else if (name == "KvScaled" && t < 700) {
      const double e = std::exp(t) * k;
      if (!reported && Normal({k}) && Finite({e}) && !Holds({value, -e}, 1e-14))
        Fail(call, "is not e^x Kv", e, bounded);
    } else if (name == "LogKv") {
      const double l = std::log(k);
      if (!reported && Normal({k}) && Finite({k}) && !Holds({value, -l}, 1e-14, 1))
        Fail(call, "is not ln Kv", l, bounded);
    }
  } else if (name == "IvScaled" && Finite({a[0], a[1]}) && a[1] != 0 && std::fabs(a[1]) < 700) {
    const double i = Quiet([&] { return sf::Iv(a[0], a[1]); }, &reported);
    const double e = std::exp(-std::fabs(a[1])) * i;
    // Iv's own error reaches 33 units through 1F1; at negative non-integer orders both have zeros.
    const bool plain = a[0] >= 0 || a[0] == std::floor(a[0]);
    if (!reported && plain && Normal({i, value}) && Finite({i}) && !Holds({value, -e}, 1e-13))
      Fail(call, "is not e^-|x| Iv", e, bounded);
  } else if ((name == "AiryAi" || name == "AiryAiPrime" || name == "AiryBi" ||
              name == "AiryBiPrime") &&
             x >= -1e6 && x <= 100) {
    // The Wronskian Ai Bi' - Ai' Bi = 1/pi.
    const double ai = Quiet([&] { return sf::AiryAi(x); }, &reported);
    const double aip = Quiet([&] { return sf::AiryAiPrime(x); }, &reported);
    const double bi = Quiet([&] { return sf::AiryBi(x); }, &reported);
    const double bip = Quiet([&] { return sf::AiryBiPrime(x); }, &reported);
    if (!reported && !Holds({ai * bip, -aip * bi, -1 / M_PI}, 1e-14))
      Fail(call, "breaks the Wronskian", ai * bip - aip * bi, bounded);
  } else if (name == "Beta" && Finite({a[0], a[1]})) {
    const double swapped = Quiet([&] { return sf::Beta(a[1], a[0]); }, &reported);
    if (!reported && Finite({swapped, value}) && !Holds({value, -swapped}, 1e-13))
      Fail(call, "is not symmetric", swapped, bounded);
  } else if (name == "Hyp2F1" && Finite({a[0], a[1], a[2], a[3]})) {
    const double swapped = Quiet([&] { return sf::Hyp2F1(a[1], a[0], a[2], a[3]); }, &reported);
    if (!reported && Finite({swapped, value}) && Normal({swapped, value}) &&
        !Holds({value, -swapped}, 1e-8))
      Fail(call, "is not symmetric in a and b", swapped, bounded);
  } else if (name == "HyperGeo" && Finite({a[0], a[1], a[2]}) && std::fabs(a[2]) < 300) {
    // Kummer: M(a, b, x) = e^x M(b - a, b, -x), where b - a is exact (and x not so small that
    // M is 1 plus a rounding, measured against its scale rather than its value).
    // b - a exact: the error term of Knuth's two-sum is 0.
    const double d = a[1] - a[0];
    const double back = d - a[1];
    const double rounding = (a[1] - (d - back)) + (-a[0] - back);
    // (Kummer's relation fails for the terminating forms at a non-positive integer b.)
    const bool b_pole = a[1] <= 0 && std::floor(a[1]) == a[1];
    if (rounding == 0 && std::fabs(a[2]) >= 1e-10 && !b_pole) {
      const double k = Quiet([&] { return sf::HyperGeo(a[1] - a[0], a[1], -a[2]); }, &reported);
      const double e = std::exp(a[2]);
      // Near a zero in x the error is measured against |x M'(x)| = |x (a/b) M(a+1, b+1, x)|.
      const double slope =
          Quiet([&] { return sf::HyperGeo(a[0] + 1, a[1] + 1, a[2]); }, &reported) * a[0] / a[1];
      const double scale = std::isfinite(slope) ? std::fabs(a[2] * slope) : 0;
      if (!reported && Finite({k, e * k, value}) && !Holds({value, -e * k}, 1e-8, scale))
        Fail(call, "breaks Kummer's transformation", e * k, bounded);
    }
  } else if (name == "Ellpk" && x >= 0.5 && x < 1) {
    // Legendre: E K' + E' K - K K' = pi/2, with m1 = x and its exact complement 1 - x.
    const double K = value, Kp = f1(1 - x);
    const double E = Quiet([&] { return sf::Ellpe(x); }, &reported);
    const double Ep = Quiet([&] { return sf::Ellpe(1 - x); }, &reported);
    if (!reported && !Holds({E * Kp, Ep * K, -K * Kp, -M_PI / 2}, 1e-14))
      Fail(call, "breaks Legendre's relation", E * Kp + Ep * K - K * Kp, bounded);
  } else if (name == "Pow" && a[0] > 0 && std::isfinite(a[1]) && std::isnormal(value)) {
    const double inverse = Quiet([&] { return sf::Pow(a[0], -a[1]); }, &reported);
    if (!reported && std::isnormal(inverse) && std::fabs(value * inverse - 1) > 2e-13)
      Fail(call, "Pow(x, -y) is not 1/Pow(x, y)", inverse, bounded);
  } else if (name == "ATan2" && Finite({a[0], a[1]}) && a[0] != 0) {
    const double m = Quiet([&] { return sf::ATan2(-a[0], a[1]); }, &reported);
    if (!reported && !Holds({m, value}, 4e-16)) Fail(call, "is not odd in y", m, bounded);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Call call = sf::fuzz::Decode(data, size);
  const Routine& r = sf::fuzz::Routines()[call.routine];
  sf::math_error_text[0] = '\0';
  int sign = 0;
  const double value = sf::fuzz::Evaluate(r, call.order, call.args, &sign);
  bool nan_argument = false;
  for (int i = 0; i < sf::fuzz::ArgumentCount(r.shape); ++i)
    nan_argument |= std::isnan(call.args[i]);
  if (std::isnan(value) && !nan_argument && sf::math_error_text[0] == '\0' &&
      !SpecifiedQuietNaN(call, r))
    Fail(call, "is NaN without a report", value, BoundedNaN(r.name));
  if (sf::math_error_text[0] == '\0' && !nan_argument) CheckIdentities(call, r, value, sign);
  return 0;
}
