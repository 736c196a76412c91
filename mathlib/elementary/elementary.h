// Elementary functions: exponential and logarithms, roots, powers, circular functions in radians
// and degrees, inverse circular functions, hyperbolic functions and their inverses.
#pragma once

namespace sf {

double Exp(double x);
double Log(double x);
double Log10(double x);

double Sqrt(double x);
double Cbrt(double x);

// x^y for doubles; the special functions' power (the calculator's ^ is the platform's pow).
double Pow(double x, double y);

double Sin(double x);
double Cos(double x);
double Tan(double x);

double SinDG(double x);
double CosDG(double x);
double TanDG(double x);

// Reciprocals of the platform's cos, sin and tan (not of Cos, Sin, Tan).
double Sec(double x);
double Csc(double x);
double Cot(double x);

double ASin(double x);
double ACos(double x);
double ATan(double x);
double ATan2(double y, double x);

double Sinh(double x);
double Cosh(double x);
double Tanh(double x);
double ASinh(double x);
double ACosh(double x);
double ATanh(double x);

double Lorentzian(double x);

}  // namespace sf
