// Gamma and probability functions: gamma, log-gamma, beta, psi, the error function, the normal
// distribution and its inverse, and the Q function.
#pragma once

namespace sf {

// Sign of the gamma function (+1 or -1) from the last Gamma or LogGamma call.
extern int gamma_sign;

double Gamma(double x);
double LogGamma(double x);
double GammaStirling(double x);

double Beta(double a, double b);
double Psi(double x);

double Erf(double x);
double Erfc(double x);
double NormDist(double x);
double InvNormDist(double y);

double Q(double x);
long double ErfcExt(long double a);
long double ErfExt(long double a);

}  // namespace sf
