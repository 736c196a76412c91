/*
 * Reduces a two-sided normal probability to one Erf call.
 */
#include "special.h"

#include <sfcalc/sfcalc.h>

double WithinSigmas(double k) {
  // Erf is odd, so negative k gives a negative result.
  return sf::Erf(k / sf::Sqrt(2.0));
}
