/* rnnoise's interface over the two compilations of the module: the one for x86-64-v3
 * processors where the processor has it and the AVX2 kernels are in effect, else the one every
 * x86-64 processor runs. Both give the same bits; a state stays with the one that made it. */
#include "rnnoise.h"
#include "rnnoise_wasm.h"
#include "rnnoise_wasm_env.h"

#include <stdlib.h>

#define DECLARE_VARIANT(v)                                                                         \
    int rnnoise_##v##_get_frame_size(void);                                                        \
    DenoiseState *rnnoise_##v##_create(RNNModel *model);                                           \
    void rnnoise_##v##_destroy(DenoiseState *st);                                                  \
    float rnnoise_##v##_process_frame(DenoiseState *st, float *out, const float *in);              \
    int rnnoise_wasm_##v##_reserve(DenoiseState *st, unsigned bytes);                              \
    unsigned long long rnnoise_wasm_##v##_memory_size(const DenoiseState *st);

DECLARE_VARIANT(narrow)
DECLARE_VARIANT(wide)

/* What a caller holds: the state of one of the two adapters, and which. */
struct DenoiseState
{
    DenoiseState *inner;
    int wide;
};

static int wide_now(void)
{
    __builtin_cpu_init();
    return rnnoise_wasm_kernel_level() >= 2 && __builtin_cpu_supports("x86-64-v3");
}

int rnnoise_get_frame_size(void)
{
    return rnnoise_narrow_get_frame_size();
}

DenoiseState *rnnoise_create(RNNModel *model)
{
    DenoiseState *s = calloc(1, sizeof *s);
    if (!s)
        return NULL;
    s->wide = wide_now();
    s->inner = s->wide ? rnnoise_wide_create(model) : rnnoise_narrow_create(model);
    if (!s->inner) {
        free(s);
        return NULL;
    }
    return s;
}

void rnnoise_destroy(DenoiseState *st)
{
    if (!st)
        return;
    if (st->wide)
        rnnoise_wide_destroy(st->inner);
    else
        rnnoise_narrow_destroy(st->inner);
    free(st);
}

float rnnoise_process_frame(DenoiseState *st, float *out, const float *in)
{
    return st->wide ? rnnoise_wide_process_frame(st->inner, out, in)
                    : rnnoise_narrow_process_frame(st->inner, out, in);
}

int rnnoise_wasm_reserve(DenoiseState *st, unsigned bytes)
{
    return st->wide ? rnnoise_wasm_wide_reserve(st->inner, bytes)
                    : rnnoise_wasm_narrow_reserve(st->inner, bytes);
}

unsigned long long rnnoise_wasm_memory_size(const DenoiseState *st)
{
    return st->wide ? rnnoise_wasm_wide_memory_size(st->inner)
                    : rnnoise_wasm_narrow_memory_size(st->inner);
}
