/* The arguments of the one call of every manifest routine that the C consumer makes through the
 * installed C interface and expected.cpp through the C++ routines, by the routine's signature.
 * Both programs print a line per routine from them, and the two outputs must be equal. */
#ifndef SFCALC_TEST_CALLS_H_
#define SFCALC_TEST_CALLS_H_

#define SFCALC_ARGS_D_D 0.625
#define SFCALC_ARGS_D_DD 1.25, 0.375
#define SFCALC_ARGS_D_DDD 0.5, 1.5, 0.75
#define SFCALC_ARGS_D_DDDD 0.5, 1.25, 2.5, 0.375
#define SFCALC_ARGS_D_ID 3, 1.75
/* sign: an int of the calling block. */
#define SFCALC_ARGS_D_D_SIGN -0.5, &sign

/* The line of one routine: its C name, the value's bits, the kind and routine of the report the
 * call made, and the sign a D_D_SIGN routine wrote (0 for the others). */
#define SFCALC_LINE_FORMAT "%s %016llx %d \"%s\" %d\n"

#endif
