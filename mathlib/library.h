// The sfcalc function library as the in-tree code (tests, benchmarks, the evaluator) includes it:
// the shared constants, the floating-point primitives and bit fields, MathError with
// math_error_text, the series evaluators, each family's header with its routines, and the public
// error interface. The double-double pairs and the families' internal headers are not here: the
// code that needs them includes them itself. Outside the library it is named "mathlib/library.h".
// A program outside this tree includes <sfcalc/sfcalc.h> instead; code in the tree never does
// (public_interface.cpp beside this header aside), since its out-of-line Floor, Ceil and Abs beside
// the inline ones of foundations/fp.h would make calls of sf::Floor ambiguous.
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
