// Gamma and probability functions: gamma, log-gamma, beta, psi, the error function, the normal
// distribution and its inverse, and the Q function.
#pragma once

namespace sf {

// Sign of the gamma function (+1 or -1) from this thread's last Gamma or LogGamma call.
extern constinit thread_local int gamma_sign;

double Gamma(double x);
double LogGamma(double x);
// ln |Γ(x)| as LogGamma(x), with the sign of Γ(x) written to *sign.
double LogGamma(double x, int* sign);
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
