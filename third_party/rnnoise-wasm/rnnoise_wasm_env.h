/* What the translated modules share with the C code around them: the object handed to their
 * imports, and the per-thread recovery point of a trap. Internal to this library. */
#ifndef LUMTREL_RNNOISE_WASM_ENV_H
#define LUMTREL_RNNOISE_WASM_ENV_H

#include "wasm-rt.h"

#include <setjmp.h>

/* The import "module" of one instance: its linear memory, and the instance itself for the
 * host kernels, which hand shapes they do not cover back to the module's own code. */
struct Z_env_instance_t
{
    wasm_rt_memory_t *memory;
    void *instance;
};

/* Where a trap on this thread jumps to; set around every call into a module. */
extern _Thread_local jmp_buf *rnnoise_wasm_trap_target;

/* Runs a module's one-time set-up under the lock every module's set-up shares (the runtime's
 * function-type registry is not thread-safe). */
void rnnoise_wasm_init_module(void (*init)(void));

/* The level of the host kernels in effect (see rnnoise_wasm_kernels). */
int rnnoise_wasm_kernel_level(void);

#endif
