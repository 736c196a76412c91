// Internal routines of the Struve function.
#pragma once

namespace sf {

// H_v(x) from its ascending series summed in double-double (x > 0), with an estimate of its
// absolute error in *err; full precision for x <= 35.
double StruveSeriesDD(double v, double x, double* err);

// H_n(x) at an integer order n for 2^-10 <= x <= 2^20, -30 <= n <= 30, n <= 3x/4 where n > 1
// (struve_integer_order.cpp): H_0 and H_1 from their expansions, the recurrence in the order from
// them. Measured against mpmath (26,000 points spread over the range and its switches) within 6
// ulps of max(|H_n|, M_n/2) where x > |n| (M_n the Bessel modulus), of |H_n| elsewhere, for
// |n| <= 10, and for the orders below -10 from x = 3; 10 below x = 3 at the order -30.
double StruveIntegerOrder(int n, double x);

}  // namespace sf
