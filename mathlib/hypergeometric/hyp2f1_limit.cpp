// The connection formula of 2F1 between the arguments 1 - w and w, in a form that holds through
// its limits: when c - a - b is an integer the two gamma-function terms of the formula have
// poles that cancel, and near an integer they nearly cancel. Here the two merge term by term
// into difference quotients in eps = c - a - b - m, computed from the Taylor series of 1/Gamma.
#include "elementary/elementary.h"
#include "foundations/constants.h"
#include "foundations/fp.h"
#include "hypergeometric/hyp2f1_internal.h"

namespace sf {

namespace {

using dd::DoubleDouble;

// Taylor coefficients of 1/Gamma(1+t) about t = 0, the coefficient of t^k at index k
// (tools/rgamma_taylor.py hyp2f1_limit). For |t| <= 1 the omitted terms are below 2^-66.
constexpr double kRecipGammaTaylor[] = {
    0x1.0000000000000p+0,    // 1.0
    0x1.2788cfc6fb619p-1,    // 0.57721566490153286061
    -0x1.4fcf4026afa2ep-1,   // -0.65587807152025388108
    -0x1.5815e8fa27048p-5,   // -0.042002635034095235529
    0x1.5512320b43fbep-3,    // 0.1665386113822914895
    -0x1.59af103c34092p-5,   // -0.042197734555544336748
    -0x1.3b4af28483e21p-7,   // -0.0096219715278769735621
    0x1.d919c527f60b2p-8,    // 0.0072189432466630995424
    -0x1.317112ce3a2a8p-10,  // -0.0011651675918590651121
    -0x1.c364fe6f1563dp-13,  // -0.00021524167411495097282
    0x1.0c8a78cd9f9d2p-13,   // 0.00012805028238811618615
    -0x1.51ce8af47eabep-16,  // -0.000020134854780788238656
    -0x1.4fad41fc34fbbp-20,  // -1.2504934821426706573e-6
    0x1.302509dbc0de3p-20,   // 1.1330272319816958824e-6
    -0x1.b9986666c225dp-23,  // -2.0563384169776071035e-7
    0x1.a44b7ba22d629p-28,   // 6.1160951044814158179e-9
    0x1.57bc3fc384334p-28,   // 5.0020076444692229301e-9
    -0x1.44b4cedca388fp-30,  // -1.1812745704870201446e-9
    0x1.cae7675c18607p-34,   // 1.0434267116911005105e-10
    0x1.11d065bfaf067p-37,   // 7.782263439905071254e-12
    -0x1.0423bac8ca3fbp-38,  // -3.6968056186422057082e-12
    0x1.1f20151323cd0p-41,   // 5.100370287454475979e-13
    -0x1.72cb88ea5ae6ep-46,  // -2.0583260535665067832e-14
    -0x1.815f72a05f16fp-48,  // -5.3481225394230179824e-15
    0x1.6198491a83bcdp-50,   // 1.2267786282382607902e-15
    -0x1.10613dde57a89p-53,  // -1.1812593016974587695e-16
    0x1.5e3fee81de0eap-60,   // 1.1866922547516003326e-18
    0x1.a0dc770fb8a4ap-60,   // 1.4123806553180317816e-18
    -0x1.0f635344a29eap-62,  // -2.2987456844353702066e-19
    0x1.43d79a4b90ce8p-66,   // 1.7144063219273374334e-20
};
constexpr int kRecipGammaTerms = sizeof kRecipGammaTaylor / sizeof kRecipGammaTaylor[0];

// (e^y - 1) / eps for y = eps L, without dividing by a small eps.
double Expm1Quotient(double eps, double log_w) {
  const double y = eps * log_w;
  if (Abs(y) >= 0.5) return (Exp(y) - 1) / eps;
  // L (1 + y/2! + y^2/3! + ...), to y^17/18! < 2^-70.
  double sum = 1;
  double term = 1;
  for (int k = 2; k <= 18; ++k) {
    term = term * y / k;
    sum = sum + term;
  }
  return log_w * sum;
}

double Larger(double u, double v) {
  return u > v ? u : v;
}

// v^p for v = hi + lo and p = p_hi + p_lo, the low parts as first-order corrections.
double PowPair(DoubleDouble v, DoubleDouble p) {
  const double power = Pow(v.hi, p.hi);
  return power * (1 + p.hi * (v.lo / v.hi) + p.lo * Log(v.hi));
}

}  // namespace

// z = n + t with n the integer nearest z + eps/2. 1/Gamma(1+t) is the Taylor series R(t); its divided
// difference R[t, t+eps] comes from the same Horner pass (the synthetic division of R by
// X - t, evaluated at t + eps). For n >= 1, 1/Gamma(z) = R(t) / ((1+t) ... (n-1+t)); for
// n <= 0, 1/Gamma(z) = R(t) t (t-1) ... (t+n) ... the product of the factors t + 1 - j,
// j = 1 .. 1-n, whose first factor t makes the poles exact zeros. The divided differences of
// the products follow their own product rule.
RecipGammaDifference RecipGammaDiff(DoubleDouble z, DoubleDouble z_eps) {
  // The integer nearest the midpoint of z and z + eps keeps t and t + eps within 3/4 of 0, away
  // from the zero of 1/Gamma(1+t) at t = -1 that the products would have to cancel. Both are
  // taken from their pairs, so that each is accurate to its own size near a pole.
  const double n = Round(0.5 * (z.hi + z_eps.hi));
  const double t = dd::ToDouble(dd::Add(z, -n));
  const double u = dd::ToDouble(dd::Add(z_eps, -n));
  double r = kRecipGammaTaylor[kRecipGammaTerms - 1];
  double q = 0;
  double ru = r;
  for (int k = kRecipGammaTerms - 2; k >= 0; --k) {
    q = q * u + r;
    r = r * t + kRecipGammaTaylor[k];
    ru = ru * u + kRecipGammaTaylor[k];
  }
  RecipGammaDifference out;
  if (n >= 1) {
    double p = 1, pu = 1, pd = 0;
    for (double j = 1; j < n; ++j) {
      pd = pd * (u + j) + p;
      p = p * (t + j);
      pu = pu * (u + j);
    }
    out.at_z = r / p;
    out.at_z_eps = ru / pu;
    // (Past z of about 100 the product p pu, near Gamma(z)^2, leaves the doubles: the quotient
    // then divides in two steps.)
    const double denominator = p * pu;
    out.quotient =
        IsFinite(denominator) ? q / pu - r * pd / denominator : q / pu - (r / p) * (pd / pu);
  } else {
    double p = 1, pu = 1, pd = 0;
    for (double j = 1; j <= 1 - n; ++j) {
      const double alpha = 1 - j;
      pd = pd * (u + alpha) + p;
      p = p * (t + alpha);
      pu = pu * (u + alpha);
    }
    out.at_z = p * r;
    out.at_z_eps = pu * ru;
    out.quotient = pd * ru + p * q;
  }
  return out;
}

RecipGammaDifference RecipGammaDiff(double z, double eps) {
  return RecipGammaDiff(DoubleDouble{z, 0}, dd::TwoSum(z, eps));
}

// With d = c - a - b = m + eps, m >= 0 the nearest integer and |eps| <= 1/2 (m < 0 goes through
// Euler's transformation 2F1(a, b; c; y) = w^d 2F1(c-a, c-b; c; y) first):
//   2F1(a, b; c; 1-w) / Gamma(c)
//     = Gamma(m+eps) / (Gamma(c-a) Gamma(c-b)) sum_(k<m) (a)_k (b)_k w^k / ((1-m-eps)_k k!)
//     + (-1)^m (a)_m (b)_m w^m (pi eps / sin(pi eps)) sum_(n>=0) Z_n w^n,
// Z_n = (X_n - w^eps Y_n) / eps, X_n = (a2)_n (b2)_n / (Gamma(a2+eps) Gamma(b2+eps)
// Gamma(1-eps+n) (m+n)!), Y_n = (a2+eps)_n (b2+eps)_n / (Gamma(a2) Gamma(b2) Gamma(1+eps+m+n)
// n!), a2 = a + m, b2 = b + m. Z_0 is a sum of difference quotients of 1/Gamma and of
// (w^eps - 1)/eps; Z_(n+1) = rho_Y Z_n + X_n (rho_X - rho_Y)/eps with the term ratios rho of
// X and Y, and (rho_X - rho_Y)/eps in closed form. At eps = 0 this is the logarithmic formula.
double Hyp2F1OneMinus(DoubleDouble a, DoubleDouble b, double c, DoubleDouble w, double* err) {
  DoubleDouble d = dd::Sub(dd::Sub(DoubleDouble{c, 0}, a), b);
  double m = Round(d.hi);
  double prefactor = 1;
  if (m < 0) {
    prefactor = PowPair(w, d);
    const DoubleDouble ca = dd::Sub(DoubleDouble{c, 0}, a);
    const DoubleDouble cb = dd::Sub(DoubleDouble{c, 0}, b);
    a = ca;
    b = cb;
    d = dd::Neg(d);
    m = -m;
  }
  const double eps = dd::ToDouble(dd::Add(d, -m));
  const DoubleDouble cc{c, 0};
  const DoubleDouble a2_pair = dd::Add(a, m);
  const DoubleDouble b2_pair = dd::Add(b, m);
  const double a2 = dd::ToDouble(a2_pair);
  const double b2 = dd::ToDouble(b2_pair);
  const double bh = dd::ToDouble(b);
  // v + k for a pair v and an integer k, accurate to its own size: where it is small, hi + k is
  // exact (Sterbenz) and the low part then joins with a single rounding.
  auto plus = [](DoubleDouble v, double k) { return (v.hi + k) + v.lo; };
  auto a_plus = [&a, &plus](double k) { return plus(a, k); };
  auto b_plus = [&b, &plus](double k) { return plus(b, k); };
  const double log_w = Log(w.hi) + w.lo / w.hi;

  // a2 + eps = c - b and b2 + eps = c - a, from the parameters themselves (so that they keep
  // their digits near zero).
  const DoubleDouble cb = dd::Sub(cc, b);
  const DoubleDouble ca = dd::Sub(cc, a);
  auto cb_plus = [&cb, &plus](double k) { return plus(cb, k); };
  auto ca_plus = [&ca, &plus](double k) { return plus(ca, k); };
  RecipGammaDifference ra = RecipGammaDiff(a2_pair, cb);
  const RecipGammaDifference rb = RecipGammaDiff(b2_pair, ca);
  const RecipGammaDifference r1 = RecipGammaDiff(1, -eps);  // 1/Gamma(1-eps)
  const RecipGammaDifference rm = RecipGammaDiff(1 + m, eps);
  // Where 1/(Gamma(a2) Gamma(b2)) lies below 2^-600 (large a2 and b2), every part of the sums
  // below, which carry it as a factor, is formed times a power of two (exact), so that
  // the terms of the series after it do not pass into the subnormals and lose their digits
  // (2^power_scale).
  int power_scale = 0;
  {
    // (By the largest of each triple: one value alone is small near a pole, where no scaling
    // is needed and the others would overflow by it.)
    int ea = 0, eb = 0;
    Frexp(Larger(Larger(Abs(ra.at_z), Abs(ra.at_z_eps)), Abs(ra.quotient)), &ea);
    Frexp(Larger(Larger(Abs(rb.at_z), Abs(rb.at_z_eps)), Abs(rb.quotient)), &eb);
    if (ra.at_z_eps != 0 && rb.at_z_eps != 0 && ea + eb < -600) {
      power_scale = -(ea + eb);
      ra.at_z = Ldexp(ra.at_z, power_scale);
      ra.at_z_eps = Ldexp(ra.at_z_eps, power_scale);
      ra.quotient = Ldexp(ra.quotient, power_scale);
    }
  }
  const double g0 = ra.at_z * rb.at_z;
  const double g_eps = ra.at_z_eps * rb.at_z_eps;
  const double g_quotient = ra.quotient * rb.at_z_eps + ra.at_z * rb.quotient;
  // What the cancellations inside g_quotient and Z_0 can cost, for the estimate.
  const double g_magnitude = Abs(ra.quotient * rb.at_z_eps) + Abs(ra.at_z * rb.quotient);
  const double e = Expm1Quotient(eps, log_w);  // (w^eps - 1) / eps

  // Z_0 = [G(eps) - G(0)]/eps R(-eps)/m! + G(0) ([R(-eps) - 1]/eps / m! - D(1+m))
  //     - G(0) / Gamma(1+m+eps) (w^eps - 1)/eps, with G(t) = 1/(Gamma(a2+t) Gamma(b2+t)).
  const double z_parts[3] = {g_quotient * r1.at_z_eps * rm.at_z,
                             -g0 * (r1.quotient * rm.at_z + rm.quotient),
                             -g0 * rm.at_z_eps * e};
  DoubleDouble zn = dd::Add(dd::TwoSum(z_parts[0], z_parts[1]), z_parts[2]);
  double x_n = g_eps * r1.at_z_eps * rm.at_z;
  DoubleDouble sum{0, 0};
  // The same recurrence on magnitudes bounds what the cancellations inside Z_n cost.
  double z_magnitude = g_magnitude * Abs(r1.at_z_eps * rm.at_z) + Abs(z_parts[1]) + Abs(z_parts[2]);
  double magnitude = 0;
  double wn = 1;
  const double abs_a2 = Abs(a2) + 1.5;
  const double abs_b2 = Abs(b2) + 1.5;
  int small_terms = 0;
  for (int n = 0; n < 3000; ++n) {
    const DoubleDouble term = dd::Mul(zn, wn);
    sum = dd::Add(sum, term);
    magnitude += z_magnitude * wn;
    const double nd = n;
    if (Abs(term.hi) < 0x1p-60 * Abs(sum.hi) || term.hi == 0) {
      // Two small terms, and the bound w (|a2|+n+3/2) (|b2|+n+3/2) / ((n+1/2) (m+n+1/2)) on
      // the later term ratios of X and Y below 0.9.
      if (++small_terms >= 2 &&
          w.hi * (abs_a2 + nd) * (abs_b2 + nd) < 0.9 * (nd + 0.5) * (m + nd + 0.5)) {
        break;
      }
    } else {
      small_terms = 0;
    }
    const double ap = a_plus(m + nd);
    const double bp = b_plus(m + nd);
    const double mm = m + nd + 1;
    const double nn = nd + 1;
    // One division for the three ratios: rho_y = num_y / d1, rho_x = ap bp / d3 and
    // (rho_x - rho_y) / eps = num_diff / (d1 d3).
    const double d1 = (mm + eps) * nn;
    const double d3 = (nn - eps) * mm;
    const double inverse = 1 / (d1 * d3);
    const double rho_y = cb_plus(nd) * ca_plus(nd) * d3 * inverse;
    const double rho_diff =
        (ap * nn * (bh - 1) + bp * mm * (a2 - 1) + eps * mm * (ap + bp - nn + eps)) * inverse;
    zn = dd::Add(dd::Mul(zn, rho_y), x_n * rho_diff);
    z_magnitude = Abs(rho_y) * z_magnitude + Abs(x_n * rho_diff);
    x_n = x_n * (ap * bp * d1 * inverse);
    wn = wn * w.hi * (1 + w.lo / w.hi);
  }
  const double sinc = eps == 0 ? 1 : PI * eps / Sin(PI * eps);
  // (a)_m (b)_m w^m, with the sign (-1)^m.
  double pochhammer = 1;
  double wm = 1;
  for (double j = 0; j < m; ++j) {
    pochhammer = -pochhammer * a_plus(j) * b_plus(j);
    wm = wm * w.hi;
  }
  wm = wm * (1 + m * (w.lo / w.hi));
  const DoubleDouble infinite = dd::Mul(sum, pochhammer * wm * sinc);

  // The finite sum of m terms, times Gamma(m+eps) / (Gamma(c-a) Gamma(c-b)).
  DoubleDouble finite{0, 0};
  double finite_magnitude = 0;
  if (m >= 1) {
    double term = 1;
    DoubleDouble s{1, 0};
    finite_magnitude = 1;
    for (double k = 0; k + 1 < m; ++k) {
      term = term * (a_plus(k) * b_plus(k) / ((1 - m - eps + k) * (k + 1))) * w.hi;
      s = dd::Add(s, term);
      finite_magnitude += Abs(term);
    }
    const double factor = g_eps / RecipGammaDiff(m, eps).at_z_eps;
    finite = dd::Mul(s, factor);
    finite_magnitude *= Abs(factor);
  }
  const DoubleDouble total = dd::Add(finite, infinite);
  const double y = dd::ToDouble(total);
  const double gc = 1 / RecipGammaDiff(c, 0).at_z;
  const double scale = finite_magnitude + Abs(infinite.hi) * (1 + magnitude / Abs(sum.hi));
  *err = MACH_EPS * (4 + scale / Abs(y));
  if (power_scale != 0 && IsFinite(y)) {
    const double scaled = gc * y;
    return prefactor *
           (IsFinite(scaled) ? Ldexp(scaled, -power_scale) : gc * Ldexp(y, -power_scale));
  }
  return prefactor * gc * y;
}

}  // namespace sf
