// The expression evaluator, as in-tree code includes it: the public interface.
#pragma once

#include <sfcalc/evaluate.h>
