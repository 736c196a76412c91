// Internal kernels of the hypergeometric functions: the series and expansions that HyperGeo and
// Hyp2F1 choose between. Each returns its value and writes an error estimate through err.
#pragma once

namespace sf {

// Power series of 1F1(a; b; x), at most 200 terms after the first. err: relative error estimate.
double HyperGeoPowerSeries(double a, double b, double x, double* err);

// Asymptotic expansion of 1F1(a; b; x) for large |x|. err: relative error estimate.
double HyperGeoAsymptotic(double a, double b, double x, double* err);

// The divergent series 2F0(a, b; ; z) summed up to its smallest term, with the converging factor
// of the given kind (1 or 2) applied to that term. err: absolute error estimate.
double HyperGeoAsymptoticSum(double a, double b, double z, int kind, double* err);

// 2F1(a, b; c; x) for a general argument: the power series, the transformations to -x/(1-x) and
// to 1-x, or the logarithmic formula for integer c-a-b. err: relative error estimate.
double Hyp2F1Transform(double a, double b, double c, double x, double* err);

// Power series of 2F1(a, b; c; x), at most 10000 terms. err: relative error estimate.
double Hyp2F1Series(double a, double b, double c, double x, double* err);

}  // namespace sf
