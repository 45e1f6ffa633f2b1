/* The translated module again, compiled for x86-64-v3 processors (AVX2, FMA, BMI, LZCNT) under
 * its own names. The module's code is strict IEEE arithmetic with no contraction into FMA, so
 * this copy computes exactly the same bits; the compiler only gets better instructions for it. */
#include "rnnoise_wide_names.h"

#include "rnnoise_module.c"
