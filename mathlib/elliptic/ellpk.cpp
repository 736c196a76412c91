// Complete elliptic integral of the first kind K(m), taken at the complementary parameter m1 = 1 - m.
#include "elliptic/elliptic.h"

#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/math_error.h"
#include "foundations/series.h"

namespace sf {

namespace {

// K = P(m1) - ln(m1) Q(m1) on 0 < m1 <= 1: P and Q below. As m1 -> 0, P -> ln 4 and Q -> 1/2,
// the leading terms of K ~ ln(4/sqrt(m1)).
// Polynomial part P(m1) of K, 0 < m1 <= 1 (with KLOG, K within 2 ulp, measured).
// Coefficients as given with the method, not generated here.
constexpr double KPOLY[] = {
    0.00013798286460627325,
    0.002280257240058756,
    0.007974040132204152,
    0.00985821379021226,
    0.006874896874499499,
    0.006189010336376876,
    0.008790782739527438,
    0.014938044891680526,
    0.0308851465246712,
    0.09657359028116902,
    1.3862943611198906,
};
// Logarithmic part Q(m1) of K, 0 < m1 <= 1.
// Coefficients as given with the method, not generated here.
constexpr double KLOG[] = {
    2.940789550485985e-05,
    0.0009141847238659173,
    0.005940583037531678,
    0.01548505166497624,
    0.023908960271592488,
    0.030120471522760404,
    0.037377431417382326,
    0.04882803475709983,
    0.07031249969639575,
    0.12499999999987083,
    0.5,
};

constexpr double LOG_4 = 1.3862943611198906;  // ln 4

}  // namespace

// K(1 - m1) for 0 < m1 <= 1. Accuracy: the report's figures (docs/accuracy/figures.tsv).
double Ellpk(double x) {
  if (x < 0 || x > 1) {
    MathError("ellpk", DOMAIN);
    return 0.0;
  }
  if (x > MACH_EPS) return PolyEval(x, KPOLY, 10) - Log(x) * PolyEval(x, KLOG, 10);
  if (x == 0) {
    MathError("ellpk", SING);
    return NUM_MAX;
  }
  // Below 2^-53 the polynomials have reached their constant terms: K = ln 4 - ln(m1)/2.
  return LOG_4 - 0.5 * Log(x);
}

}  // namespace sf
