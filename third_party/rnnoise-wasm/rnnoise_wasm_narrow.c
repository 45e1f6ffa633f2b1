/* The adapter over the module compiled for every x86-64 processor. */
#define RNNOISE_VARIANT narrow
#include "rnnoise_variant.h"

#include "rnnoise_wasm.c"
