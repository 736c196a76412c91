// The peers that sfcalc is measured against: the platform's libm, libstdc++'s special functions,
// GSL, and Boost.Math with its default promotion of double to long double and with promotion
// off. For every public routine of sfcalc that some peer has (the routines are those of the
// manifest, mathlib/manifest.h; a routine no peer has has no row), the call of each peer that has
// the function, with the arguments mapped to the peer's conventions; nullptr where the peer
// lacks it.
//
// Black boxes for measurement only (the accuracy harness and the speed benchmark): nothing of the
// product includes this file. The error machinery of every peer is off, so that a failure comes
// back as a value: gsl_set_error_handler_off() must be called once before the first GSL call,
// Boost.Math uses a policy that sets errno instead of throwing, and libstdc++'s special functions,
// which throw std::domain_error, are called inside a try block that turns the throw into a NaN.
//
// Convention mapping (sfcalc's arguments on the left):
//   Ellpk(m1) = K(1 - m1), Ellpe(m1) = E(1 - m1): sfcalc takes the complementary parameter; every
//     peer takes the modulus k, given as sqrt(1 - m1) rounded to double (no peer has a
//     complementary entry point, so this rounding is the price its user pays near m1 = 0).
//   Ellik(phi, m) = F(phi | m), Ellie(phi, m) = E(phi | m): parameter m; the peers take the
//     modulus k = sqrt(m) (m in [0, 1] only; for m < 0 a peer is not called and gives NaN).
//     GSL: gsl_sf_ellint_F(phi, k); Boost and libstdc++: ellint_1(k, phi), the modulus first.
//   HyperGeo(a, b, x) = 1F1(a; b; x), Kummer's M (not the regularised form): GSL
//     gsl_sf_hyperg_1F1, Boost hypergeometric_1F1, libstdc++ __gnu_cxx::conf_hyperg; all three
//     use the same normalisation.
//   Hyp2F1(a, b, c, x): GSL gsl_sf_hyperg_2F1 and libstdc++ __gnu_cxx::hyperg (|x| < 1); Boost
//     1.74 has 2F1 only through its generic hypergeometric_pFq({a, b}, {c}, x).
//   Jn, Yn, Kn(order, x): the order is rounded as sfcalc's table does (add 0.5, truncate toward
//     zero) before it is handed to a peer.
//   Ci(x) and Chi(x) are Ci(|x|) and Chi(|x|) in sfcalc; the peers get |x|.
//   LogGamma(x) = ln|Gamma(x)|: libm lgamma, GSL gsl_sf_lngamma, Boost lgamma, all the same.
//   NormDist, Q, InvNormDist: GSL gsl_cdf_ugaussian_P, _Q, _Pinv; Boost cdf, cdf(complement),
//     quantile of normal_distribution<double>.
//   Sec, Csc, Cot: 1/cos, 1/sin, 1/tan of libm (what sfcalc's table itself does).
#pragma once

#include <gsl/gsl_cdf.h>
#include <gsl/gsl_errno.h>
#include <gsl/gsl_math.h>
#include <gsl/gsl_sf.h>

#include <boost/math/distributions/normal.hpp>
#include <boost/math/special_functions.hpp>
#include <boost/math/special_functions/hypergeometric_1F1.hpp>
#include <boost/math/special_functions/hypergeometric_pFq.hpp>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace peers {

inline constexpr int PEER_COUNT = 5;
inline constexpr const char* PEER_NAMES[PEER_COUNT] = {
    "libm", "libstdc++", "GSL", "Boost", "Boost (no promotion)"};

using Call = double (*)(const double*);

struct Function {
  const char* name;  // sfcalc's name
  int argument_count;
  Call peer[PEER_COUNT];  // in the order of PEER_NAMES; nullptr where the peer lacks it
};

namespace detail {
namespace bp = boost::math::policies;
using Promote =
    bp::policy<bp::domain_error<bp::errno_on_error>, bp::pole_error<bp::errno_on_error>,
               bp::overflow_error<bp::errno_on_error>, bp::underflow_error<bp::errno_on_error>,
               bp::evaluation_error<bp::errno_on_error>, bp::rounding_error<bp::errno_on_error>,
               bp::indeterminate_result_error<bp::errno_on_error>>;
using NoPromote =
    bp::policy<bp::domain_error<bp::errno_on_error>, bp::pole_error<bp::errno_on_error>,
               bp::overflow_error<bp::errno_on_error>, bp::underflow_error<bp::errno_on_error>,
               bp::evaluation_error<bp::errno_on_error>, bp::rounding_error<bp::errno_on_error>,
               bp::indeterminate_result_error<bp::errno_on_error>, bp::promote_double<false>,
               bp::promote_float<false>>;

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The order of sfcalc's integer-order entries: add 0.5 and truncate toward zero.
inline int Order(double v) {
  const double r = v + 0.5;
  if (!(r > -2147483648.0 && r < 2147483648.0)) return 0;
  return static_cast<int>(r);
}

// libstdc++'s special functions throw std::domain_error outside their domain.
template <typename F>
double Guarded(F f) {
  try {
    return f();
  } catch (const std::exception&) {
    return NaN;
  }
}

// The modulus k = sqrt(m) of the elliptic integrals; NaN where m < 0 (or m1 > 1), which no peer
// can take (Boost's Carlson iteration never ends on a NaN), so the peer is not called there.
inline bool RealModulus(double m) {
  return m >= 0;
}
}  // namespace detail

// Both Boost columns from one expression in P (the policy) and a (the arguments).
#define PEERS_BOOST(expr)                     \
  [](const double* a) -> double {             \
    using P = ::peers::detail::Promote;       \
    (void)a;                                  \
    return (expr);                            \
  },                                          \
      [](const double* a) -> double {         \
        using P = ::peers::detail::NoPromote; \
        (void)a;                              \
        return (expr);                        \
      }
#define PEERS_CALL(expr) [](const double* a) -> double { return (expr); }
#define PEERS_STD(expr) \
  [](const double* a) -> double { return ::peers::detail::Guarded([a] { return (expr); }); }
#define PEERS_NONE nullptr
#define PEERS_NO_BOOST nullptr, nullptr

namespace bm = boost::math;

// clang-format off
inline const Function FUNCTIONS[] = {
    {"Sin", 1, {PEERS_CALL(std::sin(a[0])), PEERS_NONE, PEERS_CALL(gsl_sf_sin(a[0])), PEERS_NO_BOOST}},
    {"Cos", 1, {PEERS_CALL(std::cos(a[0])), PEERS_NONE, PEERS_CALL(gsl_sf_cos(a[0])), PEERS_NO_BOOST}},
    {"Tan", 1, {PEERS_CALL(std::tan(a[0])), PEERS_NONE, PEERS_NONE, PEERS_NO_BOOST}},
    {"Sec", 1, {PEERS_CALL(1 / std::cos(a[0])), PEERS_NONE, PEERS_NONE, PEERS_NO_BOOST}},
    {"Csc", 1, {PEERS_CALL(1 / std::sin(a[0])), PEERS_NONE, PEERS_NONE, PEERS_NO_BOOST}},
    {"Cot", 1, {PEERS_CALL(1 / std::tan(a[0])), PEERS_NONE, PEERS_NONE, PEERS_NO_BOOST}},
    {"ASin", 1, {PEERS_CALL(std::asin(a[0])), PEERS_NONE, PEERS_NONE, PEERS_NO_BOOST}},
    {"ACos", 1, {PEERS_CALL(std::acos(a[0])), PEERS_NONE, PEERS_NONE, PEERS_NO_BOOST}},
    {"ATan", 1, {PEERS_CALL(std::atan(a[0])), PEERS_NONE, PEERS_NONE, PEERS_NO_BOOST}},
    {"ATan2", 2, {PEERS_CALL(std::atan2(a[0], a[1])), PEERS_NONE, PEERS_NONE, PEERS_NO_BOOST}},
    {"Sinh", 1, {PEERS_CALL(std::sinh(a[0])), PEERS_NONE, PEERS_NONE, PEERS_NO_BOOST}},
    {"Cosh", 1, {PEERS_CALL(std::cosh(a[0])), PEERS_NONE, PEERS_NONE, PEERS_NO_BOOST}},
    {"Tanh", 1, {PEERS_CALL(std::tanh(a[0])), PEERS_NONE, PEERS_NONE, PEERS_NO_BOOST}},
    {"ASinh", 1, {PEERS_CALL(std::asinh(a[0])), PEERS_NONE, PEERS_CALL(gsl_asinh(a[0])),
                  PEERS_BOOST(bm::asinh(a[0], P()))}},
    {"ACosh", 1, {PEERS_CALL(std::acosh(a[0])), PEERS_NONE, PEERS_CALL(gsl_acosh(a[0])),
                  PEERS_BOOST(bm::acosh(a[0], P()))}},
    {"ATanh", 1, {PEERS_CALL(std::atanh(a[0])), PEERS_NONE, PEERS_CALL(gsl_atanh(a[0])),
                  PEERS_BOOST(bm::atanh(a[0], P()))}},
    {"Exp", 1, {PEERS_CALL(std::exp(a[0])), PEERS_NONE, PEERS_CALL(gsl_sf_exp(a[0])), PEERS_NO_BOOST}},
    {"Log", 1, {PEERS_CALL(std::log(a[0])), PEERS_NONE, PEERS_CALL(gsl_sf_log(a[0])), PEERS_NO_BOOST}},
    {"Log10", 1, {PEERS_CALL(std::log10(a[0])), PEERS_NONE, PEERS_NONE, PEERS_NO_BOOST}},
    {"Sqrt", 1, {PEERS_CALL(std::sqrt(a[0])), PEERS_NONE, PEERS_NONE, PEERS_NO_BOOST}},
    {"Floor", 1, {PEERS_CALL(std::floor(a[0])), PEERS_NONE, PEERS_NONE, PEERS_NO_BOOST}},
    {"Ceil", 1, {PEERS_CALL(std::ceil(a[0])), PEERS_NONE, PEERS_NONE, PEERS_NO_BOOST}},
    {"Abs", 1, {PEERS_CALL(std::fabs(a[0])), PEERS_NONE, PEERS_NONE, PEERS_NO_BOOST}},
    {"Gamma", 1, {PEERS_CALL(std::tgamma(a[0])), PEERS_NONE, PEERS_CALL(gsl_sf_gamma(a[0])),
                  PEERS_BOOST(bm::tgamma(a[0], P()))}},
    {"LogGamma", 1, {PEERS_CALL(std::lgamma(a[0])), PEERS_NONE, PEERS_CALL(gsl_sf_lngamma(a[0])),
                     PEERS_BOOST(bm::lgamma(a[0], P()))}},
    {"Beta", 2, {PEERS_NONE, PEERS_STD(std::beta(a[0], a[1])), PEERS_CALL(gsl_sf_beta(a[0], a[1])),
                 PEERS_BOOST(bm::beta(a[0], a[1], P()))}},
    {"Psi", 1, {PEERS_NONE, PEERS_NONE, PEERS_CALL(gsl_sf_psi(a[0])),
                PEERS_BOOST(bm::digamma(a[0], P()))}},
    {"J0", 1, {PEERS_CALL(::j0(a[0])), PEERS_STD(std::cyl_bessel_j(0.0, a[0])),
               PEERS_CALL(gsl_sf_bessel_J0(a[0])), PEERS_BOOST(bm::cyl_bessel_j(0, a[0], P()))}},
    {"J1", 1, {PEERS_CALL(::j1(a[0])), PEERS_STD(std::cyl_bessel_j(1.0, a[0])),
               PEERS_CALL(gsl_sf_bessel_J1(a[0])), PEERS_BOOST(bm::cyl_bessel_j(1, a[0], P()))}},
    {"Jv", 2, {PEERS_NONE, PEERS_STD(std::cyl_bessel_j(a[0], a[1])),
               PEERS_CALL(gsl_sf_bessel_Jnu(a[0], a[1])),
               PEERS_BOOST(bm::cyl_bessel_j(a[0], a[1], P()))}},
    {"Y0", 1, {PEERS_CALL(::y0(a[0])), PEERS_STD(std::cyl_neumann(0.0, a[0])),
               PEERS_CALL(gsl_sf_bessel_Y0(a[0])), PEERS_BOOST(bm::cyl_neumann(0, a[0], P()))}},
    {"Y1", 1, {PEERS_CALL(::y1(a[0])), PEERS_STD(std::cyl_neumann(1.0, a[0])),
               PEERS_CALL(gsl_sf_bessel_Y1(a[0])), PEERS_BOOST(bm::cyl_neumann(1, a[0], P()))}},
    {"Yv", 2, {PEERS_NONE, PEERS_STD(std::cyl_neumann(a[0], a[1])),
               PEERS_CALL(gsl_sf_bessel_Ynu(a[0], a[1])),
               PEERS_BOOST(bm::cyl_neumann(a[0], a[1], P()))}},
    {"K0", 1, {PEERS_NONE, PEERS_STD(std::cyl_bessel_k(0.0, a[0])),
               PEERS_CALL(gsl_sf_bessel_K0(a[0])), PEERS_BOOST(bm::cyl_bessel_k(0, a[0], P()))}},
    {"K1", 1, {PEERS_NONE, PEERS_STD(std::cyl_bessel_k(1.0, a[0])),
               PEERS_CALL(gsl_sf_bessel_K1(a[0])), PEERS_BOOST(bm::cyl_bessel_k(1, a[0], P()))}},
    {"I0", 1, {PEERS_NONE, PEERS_STD(std::cyl_bessel_i(0.0, a[0])),
               PEERS_CALL(gsl_sf_bessel_I0(a[0])), PEERS_BOOST(bm::cyl_bessel_i(0, a[0], P()))}},
    {"I1", 1, {PEERS_NONE, PEERS_STD(std::cyl_bessel_i(1.0, a[0])),
               PEERS_CALL(gsl_sf_bessel_I1(a[0])), PEERS_BOOST(bm::cyl_bessel_i(1, a[0], P()))}},
    {"Iv", 2, {PEERS_NONE, PEERS_STD(std::cyl_bessel_i(a[0], a[1])),
               PEERS_CALL(gsl_sf_bessel_Inu(a[0], a[1])),
               PEERS_BOOST(bm::cyl_bessel_i(a[0], a[1], P()))}},
    {"NormDist", 1, {PEERS_NONE, PEERS_NONE, PEERS_CALL(gsl_cdf_ugaussian_P(a[0])),
                     PEERS_BOOST(bm::cdf(bm::normal_distribution<double, P>(), a[0]))}},
    {"InvNormDist", 1, {PEERS_NONE, PEERS_NONE, PEERS_CALL(gsl_cdf_ugaussian_Pinv(a[0])),
                        PEERS_BOOST(bm::quantile(bm::normal_distribution<double, P>(), a[0]))}},
    {"Q", 1, {PEERS_NONE, PEERS_NONE, PEERS_CALL(gsl_cdf_ugaussian_Q(a[0])),
              PEERS_BOOST(bm::cdf(bm::complement(bm::normal_distribution<double, P>(), a[0])))}},
    {"Erf", 1, {PEERS_CALL(std::erf(a[0])), PEERS_NONE, PEERS_CALL(gsl_sf_erf(a[0])),
                PEERS_BOOST(bm::erf(a[0], P()))}},
    {"Erfc", 1, {PEERS_CALL(std::erfc(a[0])), PEERS_NONE, PEERS_CALL(gsl_sf_erfc(a[0])),
                 PEERS_BOOST(bm::erfc(a[0], P()))}},
    {"HyperGeo", 3, {PEERS_NONE, PEERS_STD(__gnu_cxx::conf_hyperg(a[0], a[1], a[2])),
                     PEERS_CALL(gsl_sf_hyperg_1F1(a[0], a[1], a[2])),
                     PEERS_BOOST(bm::hypergeometric_1F1(a[0], a[1], a[2], P()))}},
    {"Hyp2F1", 4, {PEERS_NONE, PEERS_STD(__gnu_cxx::hyperg(a[0], a[1], a[2], a[3])),
                   PEERS_CALL(gsl_sf_hyperg_2F1(a[0], a[1], a[2], a[3])),
                   PEERS_BOOST(bm::hypergeometric_pFq({a[0], a[1]}, {a[2]}, a[3],
                                                      static_cast<double*>(nullptr), P()))}},
    {"Ellpk", 1, {PEERS_NONE,
                  PEERS_STD(detail::RealModulus(1 - a[0]) ? std::comp_ellint_1(std::sqrt(1 - a[0]))
                                                          : detail::NaN),
                  PEERS_CALL(detail::RealModulus(1 - a[0])
                                 ? gsl_sf_ellint_Kcomp(std::sqrt(1 - a[0]), GSL_PREC_DOUBLE)
                                 : detail::NaN),
                  PEERS_BOOST(detail::RealModulus(1 - a[0]) ? bm::ellint_1(std::sqrt(1 - a[0]), P())
                                                            : detail::NaN)}},
    {"Ellik", 2, {PEERS_NONE,
                  PEERS_STD(detail::RealModulus(a[1]) ? std::ellint_1(std::sqrt(a[1]), a[0])
                                                      : detail::NaN),
                  PEERS_CALL(detail::RealModulus(a[1])
                                 ? gsl_sf_ellint_F(a[0], std::sqrt(a[1]), GSL_PREC_DOUBLE)
                                 : detail::NaN),
                  PEERS_BOOST(detail::RealModulus(a[1]) ? bm::ellint_1(std::sqrt(a[1]), a[0], P())
                                                        : detail::NaN)}},
    {"Ellpe", 1, {PEERS_NONE,
                  PEERS_STD(detail::RealModulus(1 - a[0]) ? std::comp_ellint_2(std::sqrt(1 - a[0]))
                                                          : detail::NaN),
                  PEERS_CALL(detail::RealModulus(1 - a[0])
                                 ? gsl_sf_ellint_Ecomp(std::sqrt(1 - a[0]), GSL_PREC_DOUBLE)
                                 : detail::NaN),
                  PEERS_BOOST(detail::RealModulus(1 - a[0]) ? bm::ellint_2(std::sqrt(1 - a[0]), P())
                                                            : detail::NaN)}},
    {"Ellie", 2, {PEERS_NONE,
                  PEERS_STD(detail::RealModulus(a[1]) ? std::ellint_2(std::sqrt(a[1]), a[0])
                                                      : detail::NaN),
                  PEERS_CALL(detail::RealModulus(a[1])
                                 ? gsl_sf_ellint_E(a[0], std::sqrt(a[1]), GSL_PREC_DOUBLE)
                                 : detail::NaN),
                  PEERS_BOOST(detail::RealModulus(a[1]) ? bm::ellint_2(std::sqrt(a[1]), a[0], P())
                                                        : detail::NaN)}},
    {"Si", 1, {PEERS_NONE, PEERS_NONE, PEERS_CALL(gsl_sf_Si(a[0])), PEERS_NO_BOOST}},
    {"Ci", 1, {PEERS_NONE, PEERS_NONE, PEERS_CALL(gsl_sf_Ci(std::fabs(a[0]))), PEERS_NO_BOOST}},
    {"Shi", 1, {PEERS_NONE, PEERS_NONE, PEERS_CALL(gsl_sf_Shi(a[0])), PEERS_NO_BOOST}},
    {"Chi", 1, {PEERS_NONE, PEERS_NONE, PEERS_CALL(gsl_sf_Chi(std::fabs(a[0]))), PEERS_NO_BOOST}},
    {"Jn", 2, {PEERS_CALL(::jn(detail::Order(a[0]), a[1])),
               PEERS_STD(std::cyl_bessel_j(static_cast<double>(detail::Order(a[0])), a[1])),
               PEERS_CALL(gsl_sf_bessel_Jn(detail::Order(a[0]), a[1])),
               PEERS_BOOST(bm::cyl_bessel_j(detail::Order(a[0]), a[1], P()))}},
    {"Yn", 2, {PEERS_CALL(::yn(detail::Order(a[0]), a[1])),
               PEERS_STD(std::cyl_neumann(static_cast<double>(detail::Order(a[0])), a[1])),
               PEERS_CALL(gsl_sf_bessel_Yn(detail::Order(a[0]), a[1])),
               PEERS_BOOST(bm::cyl_neumann(detail::Order(a[0]), a[1], P()))}},
    {"Kn", 2, {PEERS_NONE,
               PEERS_STD(std::cyl_bessel_k(static_cast<double>(detail::Order(a[0])), a[1])),
               PEERS_CALL(gsl_sf_bessel_Kn(detail::Order(a[0]), a[1])),
               PEERS_BOOST(bm::cyl_bessel_k(detail::Order(a[0]), a[1], P()))}},
    // K_-v = K_v: the peers, which take v >= 0 only, get |v|. GSL's I_v takes v >= 0 and x >= 0
    // only (NaN elsewhere); Boost has neither scaled form nor the logarithm.
    {"Kv", 2, {PEERS_NONE, PEERS_STD(std::cyl_bessel_k(std::fabs(a[0]), a[1])),
               PEERS_CALL(gsl_sf_bessel_Knu(std::fabs(a[0]), a[1])),
               PEERS_BOOST(bm::cyl_bessel_k(std::fabs(a[0]), a[1], P()))}},
    {"KvScaled", 2, {PEERS_NONE, PEERS_NONE,
                     PEERS_CALL(gsl_sf_bessel_Knu_scaled(std::fabs(a[0]), a[1])), PEERS_NO_BOOST}},
    {"LogKv", 2, {PEERS_NONE, PEERS_NONE, PEERS_CALL(gsl_sf_bessel_lnKnu(std::fabs(a[0]), a[1])),
                  PEERS_NO_BOOST}},
    {"IvScaled", 2, {PEERS_NONE, PEERS_NONE,
                     PEERS_CALL(a[0] >= 0 && a[1] >= 0 ? gsl_sf_bessel_Inu_scaled(a[0], a[1])
                                                       : detail::NaN),
                     PEERS_NO_BOOST}},
    {"AiryAi", 1, {PEERS_NONE, PEERS_NONE, PEERS_CALL(gsl_sf_airy_Ai(a[0], GSL_PREC_DOUBLE)),
                   PEERS_BOOST(bm::airy_ai(a[0], P()))}},
    {"AiryAiPrime", 1, {PEERS_NONE, PEERS_NONE,
                        PEERS_CALL(gsl_sf_airy_Ai_deriv(a[0], GSL_PREC_DOUBLE)),
                        PEERS_BOOST(bm::airy_ai_prime(a[0], P()))}},
    {"AiryBi", 1, {PEERS_NONE, PEERS_NONE, PEERS_CALL(gsl_sf_airy_Bi(a[0], GSL_PREC_DOUBLE)),
                   PEERS_BOOST(bm::airy_bi(a[0], P()))}},
    {"AiryBiPrime", 1, {PEERS_NONE, PEERS_NONE,
                        PEERS_CALL(gsl_sf_airy_Bi_deriv(a[0], GSL_PREC_DOUBLE)),
                        PEERS_BOOST(bm::airy_bi_prime(a[0], P()))}},
    {"Pow", 2, {PEERS_CALL(std::pow(a[0], a[1])), PEERS_NONE, PEERS_NONE, PEERS_NO_BOOST}},
    {"Cbrt", 1, {PEERS_CALL(std::cbrt(a[0])), PEERS_NONE, PEERS_NONE,
                 PEERS_BOOST(bm::cbrt(a[0], P()))}},
};
// clang-format on

inline const Function* Find(const std::string& name) {
  for (const Function& f : FUNCTIONS)
    if (name == f.name) return &f;
  return nullptr;
}

}  // namespace peers
