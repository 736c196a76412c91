// Bessel functions of integer and real order, modified Bessel functions, and the Struve function.
#pragma once

namespace sf {

double J0(double x);
double Y0(double x);
double J1(double x);
double Y1(double x);
double Jn(int n, double x);
double Yn(int n, double x);

double I0(double x);
double I1(double x);
double K0(double x);
double K1(double x);
double Kn(int n, double x);

double Jv(double n, double x);
double Yv(double n, double x);
double Iv(double v, double x);
double IvScaled(double v, double x);
double Kv(double v, double x);
double KvScaled(double v, double x);
double LogKv(double v, double x);

double Struve(double v, double x);

double AiryAi(double x);
double AiryAiPrime(double x);
double AiryBi(double x);
double AiryBiPrime(double x);

}  // namespace sf
