// J_v(x) and Y_v(x) together, for v >= 0 and x > 0: Temme's series and Steed's continued
// fractions, normalised through the Wronskian, in extended precision.
//
// Below the order (or x < 2): CF1 gives f = J_v'/J_v; the recurrence runs J downward (in ratios)
// from v to mu = v - nl, with |mu| <= 1/2 for x < 2 and mu < x - 1/2 otherwise. At mu, Y_mu and
// Y_(mu+1) come from Temme's series (x < 2) or from CF2, Steed's complex continued fraction for
// (J' + iY') / (J + iY) (x >= 2); the Wronskian J Y' - J' Y = 2 / (pi x) fixes J_mu, which scales
// the ratios back to J_v, and Y recurs upward (its stable direction) from mu to v. Above the
// order, J comes from a backward recurrence from beyond x down to |mu| <= 1/2 instead, scaled by
// CF2 there. Temme's series works at every mu in [-1/2, 1/2], integer orders and their
// neighbourhoods included, which is where the reflection formula for Y cancels. The recurrences
// rescale by powers of two and carry the exponent; the results are formed with one scaling at
// the end. Accuracy: see Jv and Yv.
#include "bessel/jv_kernels_internal.h"

#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "gamma/gamma.h"

namespace sf {

namespace {

// Taylor coefficients c_0 ... c_25 of 1/Gamma(1 + z), from tools/rgamma_taylor.py jv_steed.
constexpr double RGAMMA_TAYLOR[] = {
    1.0,
    5.7721566490153286e-1,
    -6.5587807152025388e-1,
    -4.2002635034095236e-2,
    1.6653861138229149e-1,
    -4.2197734555544337e-2,
    -9.6219715278769736e-3,
    7.2189432466630995e-3,
    -1.1651675918590651e-3,
    -2.1524167411495097e-4,
    1.2805028238811619e-4,
    -2.0134854780788239e-5,
    -1.2504934821426707e-6,
    1.1330272319816959e-6,
    -2.0563384169776071e-7,
    6.1160951044814158e-9,
    5.0020076444692229e-9,
    -1.1812745704870201e-9,
    1.0434267116911005e-10,
    7.7822634399050713e-12,
    -3.6968056186422057e-12,
    5.100370287454476e-13,
    -2.0583260535665068e-14,
    -5.348122539423018e-15,
    1.2267786282382608e-15,
    -1.1812593016974588e-16,
};
constexpr int RGAMMA_COUNT = sizeof(RGAMMA_TAYLOR) / sizeof(RGAMMA_TAYLOR[0]);

using ld = long double;

// Below EPS, pi mu / sin(pi mu) is 1: its next term (pi mu)^2 / 6 is below 2^-109.
constexpr double EPS = 0x1p-54;
// The sums and fractions in extended precision stop at a relative change below 2^-66, an eighth
// of the extended epsilon 2^-63, so that the rounding of the final double is all that shows.
constexpr ld EPS_L = 0x1p-66L;
constexpr ld PI_L = 3.14159265358979323846264338327950288L;
// The recurrences rescale by 2^-1000 above 2^1000 (one step grows by less than 2^410: the factor
// 2(mu + l)/x is below 2^410 for the orders up to 500 at x >= 2^-400, and JvYvReal takes the
// series' leading terms below x = 2^-400 for the orders above 1/2, the only ones that recur).
constexpr ld BIG_L = 0x1p1000L;
constexpr ld INV_BIG_L = 0x1p-1000L;
constexpr int BIG_EXP = 1000;

// Below TINY_ARGUMENT the first terms of the series are the values (TinyArgument): the next terms
// of Temme's series, and of the ascending series of J_v, are smaller by (x/2)^2 < 2^-2002. The
// point lies just above 2^-1024, below which 1/x leaves the double range; above it 1/x, 2/x and
// the Wronskian 2/(pi x) of the general path are all below 2^1001.
constexpr double TINY_ARGUMENT = 0x1p-1000;
// Lentz's replacement for a vanishing denominator in the continued fractions: far below any
// value they meet, with its reciprocal far inside the extended range.
constexpr ld TINY_L = 0x1p-1000L;
// Bounds on the number of terms, each far above what its loop takes where it runs (CF1 at or
// below the turning point and CF2 for x >= 2 settle in at most some hundreds of terms, Temme's
// series for x < 2 and the ascending series for x < 1/2 in a few dozen): they only make every loop
// end should its stopping test never be met.
constexpr int CF_TERMS_MAX = 100000;
constexpr int TEMME_TERMS_MAX = 1000;
constexpr int J_SERIES_TERMS_MAX = 100;

ld AbsL(ld a) {
  return a < 0 ? -a : a;
}

// The square root of a positive long double: the double root and one Newton step.
ld SqrtL(ld a) {
  const ld r = Sqrt(static_cast<double>(a));
  return 0.5L * (r + a / r);
}

// m 2^e rounded to double, the sign kept through overflow and underflow. m is brought near 1
// first, since it may lie outside the double range.
double ToDoubleScaled(ld m, int e) {
  if (m == 0) return 0;
  while (AbsL(m) > 0x1p512L) {
    m = m * 0x1p-512L;
    e = e + 512;
  }
  while (AbsL(m) < 0x1p-512L) {
    m = m * 0x1p512L;
    e = e - 512;
  }
  // With m within 2^+-512 of 1, an exponent beyond 2200 in magnitude gives infinity or 0 as
  // surely as the exponent itself, and stays an argument Ldexp takes.
  if (e > 2200) e = 2200;
  if (e < -2200) e = -2200;
  const double r = Ldexp(Abs(static_cast<double>(m)), e);
  return (m < 0) ? -r : r;
}

// Temme's functions Gamma1(mu) = (1/Gamma(1 - mu) - 1/Gamma(1 + mu)) / (2 mu) and
// Gamma2(mu) = (1/Gamma(1 - mu) + 1/Gamma(1 + mu)) / 2, from the odd and even parts of the Taylor
// series of 1/Gamma(1 + z), with 1/Gamma(1 + mu) and 1/Gamma(1 - mu).
void TemmeGammas(double mu, ld* gam1, ld* gam2, ld* gampl, ld* gammi) {
  const ld m2 = static_cast<ld>(mu) * mu;
  ld even = 0;
  ld odd = 0;
  for (int k = RGAMMA_COUNT - 1; k >= 0; --k) {
    if (k % 2 == 0) {
      even = even * m2 + RGAMMA_TAYLOR[k];
    } else {
      odd = odd * m2 + RGAMMA_TAYLOR[k];
    }
  }
  *gam1 = -odd;
  *gam2 = even;
  *gampl = even + mu * odd;  // 1/Gamma(1 + mu)
  *gammi = even - mu * odd;  // 1/Gamma(1 - mu)
}

// sin(pi t) / (pi t) for |t| <= 1/2, 1 at t = 0.
double SinPiOverPi(double t) {
  const double a = PI * t;
  if (Abs(a) < 0x1p-27) return 1 - a * a / 6;
  return Sin(a) / a;
}

// The first terms of Temme's series at order mu, |mu| <= 1/2, from dl = ln(2/x), e = mu dl,
// fact1 = pi mu / sin(pi mu), fact2 = sinh(e) / e and ee = (x/2)^-mu, each formed by the caller:
// f_0 = (2/pi) fact1 (Gamma1 cosh e + Gamma2 (sinh e / e) ln(2/x)) and
// q_0 = (x/2)^mu Gamma(1 - mu) / pi, with 1/Gamma(1 + mu) for p_0.
struct TemmeStart {
  ld f;
  ld q;
  ld gampl;
};

TemmeStart TemmeFirstTerms(double mu, double dl, double e, ld fact1, ld fact2, ld ee) {
  ld gam1, gam2, gampl, gammi;
  TemmeGammas(mu, &gam1, &gam2, &gampl, &gammi);
  // cosh(e) and sinh(e) from ee where |e| > 1: one rounding of the power instead of the rounding
  // of the exponent e, which would cost |e| ulps.
  ld ch = Cosh(e);
  ld sh_over_e = fact2;
  if (Abs(e) > 1) {
    ch = 0.5L * (ee + 1 / ee);
    sh_over_e = 0.5L * (ee - 1 / ee) / e;
  }
  return {2 / PI_L * fact1 * (gam1 * ch + gam2 * sh_over_e * dl), 1 / (ee * PI_L * gammi), gampl};
}

// J_v(x) and Y_v(x) for x < TINY_ARGUMENT, which JvYvReal passes only for v <= 1/2 (so that no
// recurrence runs): the first term of Temme's series is Y_v to the last bit, and the ascending
// series' first term J_v.
int TinyArgument(double v, double x, double* jv, double* yv) {
  const double pimu = PI * v;
  const double fact1 = (Abs(pimu) < EPS) ? 1 : pimu / Sin(pimu);
  // A subnormal x whose half rounds (to 0 at the least one): ln(2/x) and the powers of x/2 from
  // x itself.
  const bool subnormal = x < 0x1p-1021 && 2 * (0.5 * x) != x;
  const double dl = subnormal ? LN_2 - Log(x) : -Log(0.5 * x);
  const double e = v * dl;
  // Below 2^-26 the next term of sinh(e)/e, e^4/120, is below 2^-110.
  const double fact2 = (Abs(e) < 0x1p-26) ? 1 + e * e / 6 : Sinh(e) / e;
  const ld ee = subnormal ? static_cast<ld>(Pow(x, -v)) * Pow(2, v) : Pow(0.5 * x, -v);
  const TemmeStart t = TemmeFirstTerms(v, dl, e, fact1, fact2, ee);
  const double s3 = SinPiOverPi(0.5 * v);
  const ld r = PI_L * (0.5 * pimu) * s3 * s3;
  *yv = static_cast<double>(-(t.f + r * t.q));
  // The series' first term alone there: the next is below 2^-2000 of it.
  *jv = subnormal ? Pow(x, v) * Pow(0.5, v) / Gamma(v + 1) : JvSeries(v, x);
  return 0;
}

// CF1: h = J_v'/J_v = v/x - J_(v+1)/J_v, by the modified Lentz method; *isign is the sign of J_v
// relative to the ratios of the downward recurrence. Used below the order (and for x < 2), where
// it converges in few terms.
ld Cf1(double v, ld xi, ld xi2, int* isign) {
  ld h = v * xi;
  if (h < TINY_L) h = TINY_L;
  ld b = 2 * h;
  ld d = 0;
  ld c = h;
  int sign = 1;
  for (int i = 1; i <= CF_TERMS_MAX; ++i) {
    b = b + xi2;
    d = b - d;
    if (AbsL(d) < TINY_L) d = TINY_L;
    c = b - 1 / c;
    if (AbsL(c) < TINY_L) c = TINY_L;
    d = 1 / d;
    const ld del = c * d;
    h = del * h;
    if (d < 0) sign = -sign;
    if (AbsL(del - 1) < EPS_L) break;
  }
  *isign = sign;
  return h;
}

// The downward recurrence of J from v to mu = v - nl in ratios, from J_v = isign and
// J_v' = h isign: J_mu (2^-je times its running value) and f = J_mu'/J_mu. The orders mu + l are
// exact; each factor (mu + l)/x is formed afresh, since a running difference would carry the
// rounding of every step into the small factors at the bottom.
struct JAtMu {
  ld jl;
  ld f;
  int je;
};

JAtMu DownwardRecurrence(double mu, int nl, ld xi, ld h, int isign) {
  ld jl = isign;
  ld jpl = h * jl;
  int je = 0;
  for (int l = nl; l >= 1; --l) {
    const ld jtemp = ((mu + l) * xi) * jl + jpl;
    jpl = ((mu + (l - 1)) * xi) * jtemp - jl;
    jl = jtemp;
    if (AbsL(jl) > BIG_L) {
      jl = jl * INV_BIG_L;
      jpl = jpl * INV_BIG_L;
      je = je + BIG_EXP;
    }
  }
  if (jl == 0) jl = EPS_L;
  return {jl, jpl / jl, je};
}

// Y_mu and Y_(mu+1) from Temme's series for x < 2 (where its terms fall like (x/2)^(2k) / k!^2),
// and J_mu from the Wronskian J Y' - J' Y = w with f = J_mu'/J_mu, or from its ascending series
// for mu < 0 and x < 1/2.
ld TemmeSeries(double mu, double x, ld xi, ld xi2, ld w, ld f, ld* ymu, ld* ymup1) {
  const ld mu2 = static_cast<ld>(mu) * mu;
  const double x2 = 0.5 * x;
  const double pimu = PI * mu;
  const ld fact1 = (Abs(pimu) < EPS) ? 1 : pimu / static_cast<ld>(Sin(pimu));
  const double dl = -Log(x2);
  const double e = mu * dl;
  // Below 2^-26 the next term of sinh(e)/e, e^4/120, is below 2^-110.
  const ld fact2 =
      (Abs(e) < 0x1p-26) ? 1 + static_cast<ld>(e) * e / 6 : Sinh(e) / static_cast<ld>(e);
  // e^(mu ln(2/x)) as (x/2)^-mu: one rounding instead of the rounding of the exponent.
  const ld ee = Pow(x2, -mu);
  const TemmeStart t = TemmeFirstTerms(mu, dl, e, fact1, fact2, ee);
  ld ff = t.f;
  ld p = ee / (t.gampl * PI_L);
  ld q = t.q;
  const ld s3 = SinPiOverPi(0.5 * mu);
  const ld r = PI_L * (0.5L * PI_L * mu) * s3 * s3;
  ld cc = 1;
  const ld dd = -static_cast<ld>(x2) * x2;
  ld sum = ff + r * q;
  ld sum1 = p;
  for (int i = 1; i <= TEMME_TERMS_MAX; ++i) {
    const ld di = i;
    ff = (di * ff + p + q) / (di * di - mu2);
    cc = cc * (dd / di);
    p = p / (di - mu);
    q = q / (di + mu);
    const ld del = cc * (ff + r * q);
    sum = sum + del;
    const ld del1 = cc * p - di * del;
    sum1 = sum1 + del1;
    if (AbsL(del) < (1 + AbsL(sum)) * EPS_L) break;
  }
  *ymu = -sum;
  *ymup1 = -sum1 * xi2;
  if (mu < 0 && x < 0.5) {
    // For mu < 0 both J_mu and Y_mu grow like x^mu, and J Y' - J' Y cancels by (x/2)^(2 mu):
    // J_mu from its ascending series instead, which has no cancellation here.
    ld u = 1;
    ld sj = 1;
    for (int k = 1; k <= J_SERIES_TERMS_MAX; ++k) {
      u = u * (dd / (k * (k + static_cast<ld>(mu))));
      sj = sj + u;
      if (AbsL(u) < EPS_L * sj) break;
    }
    return t.gampl * sj / ee;
  }
  const ld ypmu = mu * xi * *ymu - *ymup1;
  return w / (ypmu - f * *ymu);
}

// CF2: p + iq = (J_mu' + i Y_mu') / (J_mu + i Y_mu), Steed's algorithm with complex arithmetic
// in pairs; it converges fast for x >= 2.
void Cf2(double mu, ld xl, ld xi, ld* p_out, ld* q_out) {
  const ld mu2 = static_cast<ld>(mu) * mu;
  ld a = 0.25L - mu2;
  ld p = -0.5L * xi;
  ld q = 1;
  const ld br = 2 * xl;
  ld bi = 2;
  ld fc = a * xi / (p * p + q * q);
  ld cr = br + q * fc;
  ld ci = bi + p * fc;
  ld den = br * br + bi * bi;
  ld dr = br / den;
  ld di = -bi / den;
  ld dlr = cr * dr - ci * di;
  ld dli = cr * di + ci * dr;
  ld temp = p * dlr - q * dli;
  q = p * dli + q * dlr;
  p = temp;
  for (int i = 2; i <= CF_TERMS_MAX; ++i) {
    a = a + 2 * (i - 1);
    bi = bi + 2;
    dr = a * dr + br;
    di = a * di + bi;
    if (AbsL(dr) + AbsL(di) < TINY_L) dr = TINY_L;
    fc = a / (cr * cr + ci * ci);
    cr = br + cr * fc;
    ci = bi - ci * fc;
    if (AbsL(cr) + AbsL(ci) < TINY_L) cr = TINY_L;
    den = dr * dr + di * di;
    dr = dr / den;
    di = -di / den;
    dlr = cr * dr - ci * di;
    dli = cr * di + ci * dr;
    temp = p * dlr - q * dli;
    q = p * dli + q * dlr;
    p = temp;
    if (AbsL(dlr - 1) + AbsL(dli) < EPS_L) break;
  }
  *p_out = p;
  *q_out = q;
}

// J_mu from CF2 and f = J_mu'/J_mu through the Wronskian, with the sign of jl (J_mu in the
// ratios of the downward recurrence); Y_mu and Y_(mu+1) from J_mu and p + iq.
ld JmuFromCf2(double mu, ld xi, ld w, ld f, ld jl, ld p, ld q, ld* ymu, ld* ymup1) {
  const ld gam = (p - f) / q;
  ld jmu = SqrtL(w / ((p - f) * gam + q));
  if (jl < 0) jmu = -jmu;
  *ymu = jmu * gam;
  const ld ypmu = *ymu * (p + q / gam);
  *ymup1 = mu * xi * *ymu - ypmu;
  return jmu;
}

// x above the order: CF1's forward evaluation passes through the oscillatory range, where its
// near-zero denominators magnify the rounding (about x ulps at x = 1000). The values J_v and
// J_mu, J_(mu+1), up to one positive factor, come from the backward recurrence started at an
// order N where J is the minimal solution by far (J_N / |Y_N| below 2^-70 needs
// N - x > 8.4 x^(1/3)), which is neutral in the oscillatory range instead. The factor is
// S = sqrt(w q / (D^2 + q^2 A^2)), with A = J_mu, D = (p - mu/x) A + J_(mu+1): then J_mu = A S and
// Y_mu = D S / q, dividing by neither value near its zeros. Returns J_v; Y_mu and Y_(mu+1) in
// *ymu and *ymup1.
double JvFromBackwardRecurrence(double mu, int nl, double x, ld xi, ld xi2, ld w, ld p, ld q,
                                ld* ymu, ld* ymup1) {
  // The start N: 10 x^(1/3) beyond x covers the 8.4 x^(1/3) with a margin, and 30 orders more
  // cover small x, where the width of the turning point region is not yet near its asymptotic
  // form.
  const int top = static_cast<int>(x - mu + 10 * Cbrt(x)) + 30;
  ld bk1 = 0;          // J_(mu+k+1)
  ld bk = 0x1p-1000L;  // J_(mu+k): any start, since only ratios count
  ld at_v = 0;
  for (int k = top; k >= 1; --k) {
    if (k == nl) at_v = bk;
    // mu + k in extended precision: above v it may need more bits than a double holds, and a
    // rounded order perturbs every later step.
    const ld prev = ((static_cast<ld>(mu) + k) * xi2) * bk - bk1;  // J_(mu+k-1)
    bk1 = bk;
    bk = prev;
    if (AbsL(bk) > BIG_L) {
      bk = bk * INV_BIG_L;
      bk1 = bk1 * INV_BIG_L;
      at_v = at_v * INV_BIG_L;
    }
  }
  if (nl == 0) at_v = bk;
  // Only ratios count: brought near 1 for the square root in double range.
  const ld norm = (AbsL(bk) > AbsL(bk1)) ? AbsL(bk) : AbsL(bk1);
  const ld am = bk / norm;
  const ld bm = bk1 / norm;
  const ld dm = (p - mu * xi) * am + bm;
  const ld sm = SqrtL(w * q / (dm * dm + q * q * am * am));
  const double jv = static_cast<double>((at_v / norm) * sm);
  *ymu = dm * sm / q;
  const ld jm = am * sm;
  const ld ypm = p * *ymu + q * jm;  // from J' + iY' = (p + iq)(J + iY)
  *ymup1 = mu * xi * *ymu - ypm;
  return jv;
}

// The upward recurrence of Y (its stable direction) from Y_mu and Y_(mu+1) to Y_v, v = mu + nl.
double UpwardRecurrence(double mu, int nl, ld xi2, ld ymu, ld ymup1) {
  int ye = 0;
  for (int i = 1; i <= nl; ++i) {
    const ld ytemp = ((mu + i) * xi2) * ymup1 - ymu;
    ymu = ymup1;
    ymup1 = ytemp;
    if (AbsL(ymup1) > BIG_L) {
      ymu = ymu * INV_BIG_L;
      ymup1 = ymup1 * INV_BIG_L;
      ye = ye + BIG_EXP;
    }
  }
  return ToDoubleScaled(ymu, ye);
}

}  // namespace

int JvYvSteed(double v, double x, double* jv, double* yv) {
  if (x < TINY_ARGUMENT) return TinyArgument(v, x, jv, yv);

  const ld xl = x;
  const ld xi = 1 / xl;
  const ld xi2 = 2 * xi;
  const ld w = xi2 / PI_L;  // the Wronskian 2 / (pi x)
  // Above the order (by more than half an order, and x >= 2, where CF2 converges fast) J comes
  // from the backward recurrence; elsewhere from CF1 and the downward recurrence.
  const bool oscillatory = x >= 2 && v < x - 0.5;
  // The number of steps nl from v down to mu: |mu| <= 1/2 for x < 2 (Temme's series) and above
  // the order (CF2 converges fastest there), else the order just below x - 1/2, where CF2 still
  // converges fast and CF1 above it in few terms.
  int nl;
  if (x < 2 || oscillatory) {
    nl = static_cast<int>(v + 0.5);
  } else {
    const double d = v - x + 1.5;
    nl = (d > 0) ? static_cast<int>(d) : 0;
  }
  const double mu = v - nl;  // exact

  ld ymu, ymup1;
  if (oscillatory) {
    ld p, q;
    Cf2(mu, xl, xi, &p, &q);
    *jv = JvFromBackwardRecurrence(mu, nl, x, xi, xi2, w, p, q, &ymu, &ymup1);
  } else {
    int isign;
    const ld h = Cf1(v, xi, xi2, &isign);
    const JAtMu j = DownwardRecurrence(mu, nl, xi, h, isign);
    ld jmu;
    if (x < 2) {
      jmu = TemmeSeries(mu, x, xi, xi2, w, j.f, &ymu, &ymup1);
    } else {
      ld p, q;
      Cf2(mu, xl, xi, &p, &q);
      jmu = JmuFromCf2(mu, xi, w, j.f, j.jl, p, q, &ymu, &ymup1);
    }
    // J_mu scales the ratios back to J_v.
    *jv = ToDoubleScaled(static_cast<ld>(isign) * (jmu / j.jl), -j.je);
  }
  *yv = UpwardRecurrence(mu, nl, xi2, ymu, ymup1);
  return 0;
}

}  // namespace sf
