/* The adapter over the module compiled for x86-64-v3 processors (rnnoise_module_wide.c). */
#define RNNOISE_VARIANT wide
#include "rnnoise_variant.h"
#include "rnnoise_wide_names.h"

#include "rnnoise_wasm.c"
