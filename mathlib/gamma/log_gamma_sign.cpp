// ln |Γ(x)| with the sign of Γ(x) returned through a pointer, for callers that want no state.
#include "gamma/gamma.h"

namespace sf {

double LogGamma(double x, int* sign) {
  const double y = LogGamma(x);
  *sign = gamma_sign;
  return y;
}

}  // namespace sf
