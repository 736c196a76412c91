// The Lorentzian 1/(x^2 + 1).
#include "elementary/elementary.h"

namespace sf {

double Lorentzian(double x) {
  return 1 / (x * x + 1);
}

}  // namespace sf
