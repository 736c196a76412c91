// The Airy functions, internal to the large-order expansions of the real-order Bessel functions.
#pragma once

namespace sf {

// Ai(x), Ai'(x), Bi(x), Bi'(x) in one call. Returns -1 when x > 103.892 (Ai and Ai' set to 0, Bi
// and Bi' to NUM_MAX, since exp(2/3 x^(3/2)) would overflow), 0 otherwise.
int Airy(double x, double* ai, double* aip, double* bi, double* bip);

}  // namespace sf
