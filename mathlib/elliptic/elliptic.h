// Complete and incomplete elliptic integrals of the first and second kind.
#pragma once

namespace sf {

double Ellpk(double m1);
double Ellpe(double m1);
double Ellik(double phi, double m);
double Ellie(double phi, double m);

}  // namespace sf
