/* wabt's runtime, with traps routed to the adapter's per-thread recovery point. */
#include "wasm-rt.h"

void rnnoise_wasm_on_trap(wasm_rt_trap_t code);
#define WASM_RT_TRAP_HANDLER rnnoise_wasm_on_trap
#include "wasm-rt-impl.c"
