// Confluent hypergeometric function 1F1 and Gauss hypergeometric function 2F1.
#pragma once

namespace sf {

double HyperGeo(double a, double b, double x);
double Hyp2F1(double a, double b, double c, double x);

}  // namespace sf
