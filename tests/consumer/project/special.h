// A shared library of the consumer's own, built over sfcalc's function library.
#pragma once

// The probability that a standard normal variable lies within k standard deviations of 0.
double WithinSigmas(double k);
