/* rnnoise's C interface over a translated WebAssembly module.
 *
 * Every DenoiseState owns a whole module instance: its own linear memory, shadow stack and
 * heap. The module keeps its call frames and allocator in that memory, so two threads must
 * never share an instance; with one instance per state they share nothing but the function
 * type table filled once at start-up.
 *
 * The same file serves every translation of the module in the program: RNNOISE_WASM_MODULE
 * is the name it was translated under (wasm2c -n), and the build renames the public functions
 * of all but the main one. */
#define _GNU_SOURCE
#include "rnnoise_wasm.h"
#include "rnnoise.h"

#include "rnnoise_module.h"
#include "rnnoise_wasm_env.h"

#include <pthread.h>
#include <setjmp.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>

#ifndef RNNOISE_WASM_MODULE
#define RNNOISE_WASM_MODULE rnnoise
#endif
#define PASTE3(a, b, c) a##b##c
#define NAME3(a, b, c) PASTE3(a, b, c)
#define MODULE_INSTANCE NAME3(Z_, RNNOISE_WASM_MODULE, _instance_t)
#define MODULE_INIT NAME3(Z_, RNNOISE_WASM_MODULE, _init_module)
#define MODULE_INSTANTIATE NAME3(Z_, RNNOISE_WASM_MODULE, _instantiate)
#define MODULE_FREE NAME3(Z_, RNNOISE_WASM_MODULE, _free)
#define EXPORT(name) NAME3(Z_, RNNOISE_WASM_MODULE, Z_##name)

enum { FRAME_SIZE = 480, FRAME_BYTES = FRAME_SIZE * (int)sizeof(float) };

/* Guard-page mode reserves this much address space per memory; wabt 1.0.32 gives back only
 * the accessible part on free, so the adapter releases the rest itself, first. The other way
 * round, the accessible part is free address space by the time the whole reservation goes,
 * and whatever another thread has mapped there meanwhile (a thread's stack, another module's
 * memory) would go with it. */
#define GUARD_RESERVATION 0x200000000ull

struct DenoiseState
{
    MODULE_INSTANCE inst;
    struct Z_env_instance_t env;
    int instantiated;
    int trapped;
    u32 st;
    u32 in;
    u32 out;
};

static pthread_once_t s_init_once = PTHREAD_ONCE_INIT;

static void init_runtime(void)
{
    rnnoise_wasm_init_module(MODULE_INIT);
}

static void release_instance(DenoiseState *s)
{
    if (!s->instantiated)
        return;
#if WASM_RT_MEMCHECK_SIGNAL_HANDLER
    uint8_t *data = s->inst.w2c_memory.data;
    const uint64_t size = s->inst.w2c_memory.size;
    if (data && size < GUARD_RESERVATION)
        munmap(data + size, GUARD_RESERVATION - size);
#endif
    MODULE_FREE(&s->inst);
    s->instantiated = 0;
}

int rnnoise_get_frame_size(void)
{
    return FRAME_SIZE;
}

DenoiseState *rnnoise_create(RNNModel *model)
{
    if (model)
        return NULL;
    pthread_once(&s_init_once, init_runtime);

    DenoiseState *s = calloc(1, sizeof *s);
    if (!s)
        return NULL;
    s->env.memory = &s->inst.w2c_memory;
    s->env.instance = &s->inst;

    jmp_buf here;
    jmp_buf *outer = rnnoise_wasm_trap_target;
    rnnoise_wasm_trap_target = &here;
    if (setjmp(here)) {
        rnnoise_wasm_trap_target = outer;
        release_instance(s);
        free(s);
        return NULL;
    }
    MODULE_INSTANTIATE(&s->inst, &s->env);
    s->instantiated = 1;
    EXPORT(__wasm_call_ctors)(&s->inst);
    s->st = EXPORT(rnnoise_create)(&s->inst, 0);
    s->in = EXPORT(malloc)(&s->inst, FRAME_BYTES);
    s->out = EXPORT(malloc)(&s->inst, FRAME_BYTES);
    rnnoise_wasm_trap_target = outer;

    if (!s->st || !s->in || !s->out) {
        release_instance(s);
        free(s);
        return NULL;
    }
    return s;
}

void rnnoise_destroy(DenoiseState *st)
{
    if (!st)
        return;
    release_instance(st);
    free(st);
}

float rnnoise_process_frame(DenoiseState *st, float *out, const float *in)
{
    if (st->trapped) {
        memset(out, 0, FRAME_BYTES);
        return -1.0f;
    }
    jmp_buf here;
    jmp_buf *outer = rnnoise_wasm_trap_target;
    rnnoise_wasm_trap_target = &here;
    if (setjmp(here)) {
        rnnoise_wasm_trap_target = outer;
        st->trapped = 1;
        memset(out, 0, FRAME_BYTES);
        return -1.0f;
    }
    memcpy(st->inst.w2c_memory.data + st->in, in, FRAME_BYTES);
    float vad = EXPORT(rnnoise_process_frame)(&st->inst, st->st, st->out, st->in);
    /* Read the base again: with software bounds checks the memory may have moved. */
    memcpy(out, st->inst.w2c_memory.data + st->out, FRAME_BYTES);
    rnnoise_wasm_trap_target = outer;
    return vad;
}

int rnnoise_wasm_reserve(DenoiseState *st, unsigned bytes)
{
    if (st->trapped)
        return 0;
    jmp_buf here;
    jmp_buf *outer = rnnoise_wasm_trap_target;
    rnnoise_wasm_trap_target = &here;
    if (setjmp(here)) {
        rnnoise_wasm_trap_target = outer;
        st->trapped = 1;
        return 0;
    }
    u32 block = EXPORT(malloc)(&st->inst, bytes);
    rnnoise_wasm_trap_target = outer;
    return block != 0;
}

unsigned long long rnnoise_wasm_memory_size(const DenoiseState *st)
{
    return st->inst.w2c_memory.size;
}

#if !RNNOISE_WASM_HOST_KERNELS
/* This module does all its arithmetic itself. */
int rnnoise_wasm_kernels(int level)
{
    (void)level;
    return 0;
}
#endif
