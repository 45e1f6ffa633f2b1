/* Included first by a copy of the adapter (rnnoise_wasm.c) that is one of several in the
 * program, each over its own compilation of the module: RNNOISE_VARIANT names the copy, and
 * its public functions take that name, so rnnoise_dispatch.c can choose between them. */
#ifndef LUMTREL_RNNOISE_VARIANT_H
#define LUMTREL_RNNOISE_VARIANT_H

#define RNNOISE_VARIANT_PASTE(a, b, c) a##b##c
#define RNNOISE_VARIANT_NAME(a, b, c) RNNOISE_VARIANT_PASTE(a, b, c)

#define rnnoise_get_frame_size RNNOISE_VARIANT_NAME(rnnoise_, RNNOISE_VARIANT, _get_frame_size)
#define rnnoise_create RNNOISE_VARIANT_NAME(rnnoise_, RNNOISE_VARIANT, _create)
#define rnnoise_destroy RNNOISE_VARIANT_NAME(rnnoise_, RNNOISE_VARIANT, _destroy)
#define rnnoise_process_frame RNNOISE_VARIANT_NAME(rnnoise_, RNNOISE_VARIANT, _process_frame)
#define rnnoise_wasm_reserve RNNOISE_VARIANT_NAME(rnnoise_wasm_, RNNOISE_VARIANT, _reserve)
#define rnnoise_wasm_memory_size RNNOISE_VARIANT_NAME(rnnoise_wasm_, RNNOISE_VARIANT, _memory_size)

#endif
