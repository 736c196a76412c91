// sfcalc function library as the in-tree code (tests, benchmarks, the evaluator) includes it:
// every internal header, with the shared constants, the series evaluators, the floating-point
// primitives, MathError with math_error_text, every family header, and the public error
// interface. A program outside this tree includes <sfcalc/sfcalc.h> instead; code in the
// tree never does (foundations/public_interface.cpp aside), since its out-of-line Floor, Ceil and
// Abs beside the inline ones of foundations/fp.h would make calls of sf::Floor ambiguous.
#pragma once

#include <sfcalc/errors.h>

#include "foundations/constants.h"
#include "foundations/fp.h"
#include "foundations/math_error.h"
#include "foundations/series.h"

#include "bessel/bessel.h"
#include "elementary/elementary.h"
#include "elliptic/elliptic.h"
#include "gamma/gamma.h"
#include "hypergeometric/hypergeometric.h"
#include "integrals/integrals.h"
