// Sine and cosine integrals and their hyperbolic counterparts.
#pragma once

namespace sf {

// Si(x) and Ci(|x|); always returns 0. With ci null, Ci is not computed (Si is the same).
int SineCosineIntegrals(double x, double* si, double* ci);
// Shi(x) and Chi(|x|); returns OVERFLOW (math_error.h) where they exceed the double range and
// come back as NUM_MAX (Shi with the sign of x), 0 otherwise. With chi null, Chi is not computed
// (Shi and the status are the same).
int HyperbolicSineCosineIntegrals(double x, double* shi, double* chi);

// One value of each pair.
double Si(double x);
double Ci(double x);
double Shi(double x);
double Chi(double x);

}  // namespace sf
