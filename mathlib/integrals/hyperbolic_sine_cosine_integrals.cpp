// Hyperbolic sine and cosine integrals Shi(x) = integral of sinh t / t over [0, x] and
// Chi(x) = gamma + ln x + integral of (cosh t - 1)/t over [0, x].
#include "integrals/integrals.h"

#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"
#include "foundations/series.h"

namespace sf {

namespace {

// Chebyshev expansions in a linear function of 1/x of the values scaled by x e^-x, highest order
// first (tools/chebdata/integrals.py). Through them Shi is within 3.9 ulp and Chi within 3.0 ulp
// on [8, 88], measured.
// Shi(x) x e^-x, 8 <= x < 18, in w = (576/x - 52)/10; 22 terms, fitted by tools/chebfit.py.
constexpr double SHI_CHEB_8[22] = {
    1.8388923017339947e-17,  -9.554855322796556e-17,  2.0432610598087988e-16,
    1.0989694907490535e-15,  -1.313135343440926e-14,  5.939762262643143e-14,
    -3.4719701049774914e-14, -1.4005976461311712e-12, 9.490446262242236e-12,
    -1.6159618114543546e-11, -1.7789978443643032e-10, 1.3545546976724696e-09,
    -1.032571217928195e-09,  -3.5669961111498254e-08, 1.4481887738426735e-07,
    7.820182151840513e-07,   -5.3991911840380505e-06, -3.1245820216895986e-05,
    8.901367419507276e-05,   0.0020255847474384687,   0.029606444085563326,
    1.1184775104725704,
};

// (Chi(x) - ln x - gamma) x e^-x, 8 <= x < 18, in w = (576/x - 52)/10; 23 terms, fitted by tools/chebfit.py.
constexpr double CHI_CHEB_8[23] = {
    -8.12435385225864e-18,   2.175864132903392e-17,   5.226243949240722e-17,
    -9.488121105916906e-16,  5.355463116474652e-15,   -1.2100997011373292e-14,
    -6.008651785534474e-14,  7.163396491560285e-13,   -2.9349607260759987e-12,
    -1.4035943813649127e-12, 8.763022886090549e-11,   -4.4009247621328235e-10,
    -1.879920756405693e-10,  1.3145815098947459e-08,  -4.7551393092476546e-08,
    -2.2177501880184887e-07, 1.946355313732725e-06,   4.335058892573164e-06,
    -6.133870010764944e-05,  -0.00031308547749299745, 0.0004971647898231161,
    0.026434749603137454,    1.1144615087669922,
};

// Shi(x) x e^-x, 18 <= x <= 88, in w = (6336/x - 212)/70; 23 terms, fitted by tools/chebfit.py.
constexpr double SHI_CHEB_18[23] = {
    -1.0531157415485094e-17, 2.624460955963552e-17,  8.820901356253682e-17,
    -3.3845981187810305e-16, -8.306080263669358e-16, 3.9339787543705e-15,
    1.0176556596972905e-14,  -4.211281703076408e-14, -1.6081820451980247e-13,
    3.347149541759945e-13,   2.7260035212915307e-12, 1.6689495475283908e-12,
    -3.492781410247309e-11,  -1.585806616664827e-10, -1.7928943718335563e-10,
    1.7628162914426453e-09,  1.690502288794213e-08,  1.2539177122848704e-07,
    1.1622994706867733e-06,  1.610382601173763e-05,  0.000349810375601054,
    0.012847806525964761,    1.0366572258879834,
};

// (Chi(x) - ln x - gamma) x e^-x, 18 <= x <= 88, in w = (6336/x - 212)/70; 24 terms, fitted by tools/chebfit.py.
constexpr double CHI_CHEB_18[24] = {
    8.069134082551556e-18,   -2.0807416818014817e-17, -5.981113296582723e-17,
    2.6853395108594575e-16,  4.523139416989047e-16,   -3.1073491733529946e-15,
    -4.4282320733253195e-15, 3.4963969541080694e-14,  6.634067317189116e-14,
    -3.7190244809311924e-13, -1.271354181323383e-12,  2.7485114193531538e-12,
    2.3378184398545344e-11,  2.7143600637761244e-11,  -2.56600180000356e-10,
    -1.6102137516380345e-09, -4.725430648762717e-09,  -3.0009517802868167e-09,
    7.793874743909149e-08,   1.069427655664015e-06,   1.595031648023132e-05,
    0.000349592575153778,    0.012847538753006526,    1.0366569391793428,
};

// Below it Shi(x) is x to the last bit (see Integrals).
constexpr double SHI_TINY = 0x1p-30;

// 15!, 14!, ..., 1!, 0!: the asymptotic series of Ei(x) x e^-x in 1/x, highest power first
// (tools/exact_tables.py factorials).
constexpr double FACTORIALS[] = {
    1307674368000.0,
    87178291200.0,
    6227020800.0,
    479001600.0,
    39916800.0,
    3628800.0,
    362880.0,
    40320.0,
    5040.0,
    720.0,
    120.0,
    24.0,
    6.0,
    2.0,
    1.0,
    1.0,
};

// Shi(x) and, with kChi, Chi(|x|): the body of HyperbolicSineCosineIntegrals, where Shi alone
// skips Chi's terms (its series, Chebyshev sums and logarithm), which Shi's value never reads.
template <bool kChi>
int Integrals(double x, double* shi, double* chi) {
  bool negative = false;
  if (!(x >= 0)) {  // negative, or a NaN
    negative = true;
    x = -x;
  }
  if (x == 0 || IsNan(x)) {
    *shi = 0;
    if constexpr (kChi) *chi = -NUM_MAX;  // the logarithmic pole of Chi, kept finite
    return 0;
  }
  if (!kChi && x < SHI_TINY) {
    // Below 2^-30 the series below stops after its first pass (a = z/6 < 2^-62 of c), with
    // c = 1 + z/18 rounded to 1: Shi is x * 1, x with its sign.
    *shi = negative ? -x : x;
    return 0;
  }
  double t = 0;  // Chi(x) - ln x - gamma
  if (x < 8) {
    // Shi = x sum x^2j / ((2j+1) (2j+1)!), Chi - ln x - gamma = sum_{j>=1} x^2j / (2j (2j)!):
    // a runs through x^k / k!, and each sum takes every other term divided once more by k.
    const double z = x * x;
    double a = 1;
    double k = 2;
    double c = 1;
    double s = 0;
    do {
      a = (z / k) * a;
      if constexpr (kChi) s = s + a / k;
      k = k + 1;
      a = a / k;
      c = c + a / k;
      k = k + 1;
    } while (Abs(a / c) > MACH_EPS);
    *shi = x * c;
    t = s;
  } else if (x < 18) {
    const double w = (576 / x - 52) / 10;  // [8, 18] onto [2, -2]
    const double e = Exp(x) / x;
    *shi = ChebEval(w, SHI_CHEB_8, 22) * e;
    if constexpr (kChi) t = ChebEval(w, CHI_CHEB_8, 23) * e;
  } else if (x <= 88) {
    const double w = (6336 / x - 212) / 70;  // [18, 88] onto [2, -2]
    const double e = Exp(x) / x;
    *shi = ChebEval(w, SHI_CHEB_18, 23) * e;
    if constexpr (kChi) t = ChebEval(w, CHI_CHEB_18, 24) * e;
  } else {
    // Above 88 Chi - Shi = -E1(x) is below e^-176 of either: both are Ei(x)/2, by the
    // asymptotic series e^x/(2x) sum k!/x^k, whose terms fall far below 2^-56 of the sum before
    // they grow again: through k = 15 from 88, through k = 10 from 200. e^x is taken as e^(x/2)
    // twice, so that the product overflows only where the value does, at 717.04.
    double value = INF_VALUE;
    if (x < 720) {
      const double r = 1 / x;
      const double sum = x < 200 ? PolyEval(r, FACTORIALS, 15) : PolyEval(r, FACTORIALS + 5, 10);
      const double h = Exp(0.5 * x);
      value = h * ((h * (0.5 * r)) * sum);
    }
    int status = 0;
    if (value > NUM_MAX) {
      value = NUM_MAX;
      status = OVERFLOW;
    }
    *shi = negative ? -value : value;
    if constexpr (kChi) *chi = value;
    return status;
  }
  if (negative) *shi = -*shi;
  if constexpr (kChi) *chi = (Log(x) + EULER_GAMMA) + t;
  return 0;
}

}  // namespace

// Shi(x) and Chi(|x|); returns OVERFLOW where both exceed the double range (|x| above 717.04,
// the values then NUM_MAX with the sign of Shi), 0 otherwise. Max error measured: Shi 6.1 ulp
// below 8 and 3.9 ulp on [8, 88]; Chi 1 ulp below 0.3, 0.71 ulp of 1 on [0.3, 0.8] (around its
// zero at 0.5238), 4.7 ulp on [0.8, 8] and 3.0 ulp on [8, 88]; both 4.1 ulp on (88, 717.04].
int HyperbolicSineCosineIntegrals(double x, double* shi, double* chi) {
  return chi != nullptr ? Integrals<true>(x, shi, chi) : Integrals<false>(x, shi, nullptr);
}

}  // namespace sf
