// sfcalc function library: the one public header. Declares every library routine that the
// calculator's function table reaches, MathError with math_error_text, the shared constants,
// the series evaluators and the floating-point primitives. Everything lives in namespace sf.
#pragma once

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
