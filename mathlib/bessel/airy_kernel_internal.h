// The kernel of the public Airy functions Ai, Ai', Bi and Bi' (apart from the one that the
// large-order Bessel expansions use, airy_internal.h).
#pragma once

namespace sf {

enum AiryWhich { AIRY_AI, AIRY_AI_PRIME, AIRY_BI, AIRY_BI_PRIME };

// The chosen Airy function at a finite x as a long double, rounded once to about 1 ulp of a
// double (0 or infinity where the value leaves the long double range, x beyond about 500; the
// caller reports). Returns false where x < -AIRY_PHASE_LIMIT, whose phase is beyond reach.
bool AiryValue(AiryWhich which, double x, long double* value);

// Below -AIRY_PHASE_LIMIT the phase (2/3)|x|^(3/2) exceeds 2^50 and its double-double holds
// fewer than 53 bits after the point.
inline constexpr double AIRY_PHASE_LIMIT = 1e10;

}  // namespace sf
