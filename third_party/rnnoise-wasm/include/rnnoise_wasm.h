/* What the WebAssembly-backed rnnoise offers beyond rnnoise's own interface; for tests and
 * measurements of the adapter. */
#ifndef LUMTREL_RNNOISE_WASM_H
#define LUMTREL_RNNOISE_WASM_H

#include "rnnoise.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Allocates a block of that many bytes on the state's module heap (kept until the state is
 * destroyed), growing its memory if needed. Returns 1 on success. */
int rnnoise_wasm_reserve(DenoiseState *st, unsigned bytes);

/* The current size of the state's linear memory in bytes. */
unsigned long long rnnoise_wasm_memory_size(const DenoiseState *st);

/* Which code does the module's heavy arithmetic, for all states alike: 0 the module's own
 * translated code, 1 native vector code every x86-64 processor runs, 2 that with AVX2, and the
 * rest of the module compiled for x86-64-v3 processors where the processor is one (states made
 * from then on); a
 * negative level picks the best this processor has (the default). Answers the level now in
 * effect, which is at most the best available. Set it only while no state is working. */
int rnnoise_wasm_kernels(int level);

#ifdef __cplusplus
}
#endif

#endif
