/* rnnoise's C interface over the translated WebAssembly module.
 *
 * Every DenoiseState owns a whole module instance: its own linear memory, shadow stack and
 * heap. The module keeps its call frames and allocator in that memory, so two threads must
 * never share an instance; with one instance per state they share nothing but the function
 * type table filled once at start-up. */
#define _GNU_SOURCE
#include "rnnoise_wasm.h"
#include "rnnoise.h"

#include "rnnoise_module.h"

#include <pthread.h>
#include <setjmp.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>

enum { FRAME_SIZE = 480, FRAME_BYTES = FRAME_SIZE * (int)sizeof(float), PAGE_BYTES = 65536 };

/* Guard-page mode reserves this much address space per memory; wabt 1.0.32 gives back only
 * the accessible part on free, so the adapter releases the rest itself. */
#define GUARD_RESERVATION 0x200000000ull

/* What the module's two imports act on: the memory of the instance that calls them. */
struct Z_env_instance_t
{
    wasm_rt_memory_t *memory;
};

struct DenoiseState
{
    Z_rnnoise_instance_t inst;
    struct Z_env_instance_t env;
    int instantiated;
    int trapped;
    u32 st;
    u32 in;
    u32 out;
};

/* The runtime's own trap target is one jmp_buf for the whole process; each thread here jumps
 * back to the entry point it called instead. */
static _Thread_local jmp_buf *t_trap_target;

void rnnoise_wasm_on_trap(wasm_rt_trap_t code)
{
    (void)code;
    if (!t_trap_target)
        abort();
    longjmp(*t_trap_target, 1);
}

u32 Z_envZ_emscripten_resize_heap(struct Z_env_instance_t *env, u32 requested)
{
    wasm_rt_memory_t *m = env->memory;
    if (requested <= m->size)
        return 1;
    uint64_t pages = ((uint64_t)requested + PAGE_BYTES - 1) / PAGE_BYTES;
    if (pages > m->max_pages)
        return 0;
    return wasm_rt_grow_memory(m, (uint32_t)(pages - m->pages)) != UINT32_MAX;
}

void Z_envZ_emscripten_memcpy_big(struct Z_env_instance_t *env, u32 dest, u32 src, u32 n)
{
    wasm_rt_memory_t *m = env->memory;
    if ((uint64_t)dest + n > m->size || (uint64_t)src + n > m->size)
        wasm_rt_trap(WASM_RT_TRAP_OOB);
    memmove(m->data + dest, m->data + src, n);
}

static pthread_once_t s_init_once = PTHREAD_ONCE_INIT;

static void init_runtime(void)
{
    wasm_rt_init();
    Z_rnnoise_init_module();
}

static void release_instance(DenoiseState *s)
{
    if (!s->instantiated)
        return;
    uint8_t *data = s->inst.w2c_memory.data;
    Z_rnnoise_free(&s->inst);
#if WASM_RT_MEMCHECK_SIGNAL_HANDLER
    if (data)
        munmap(data, GUARD_RESERVATION);
#else
    (void)data;
#endif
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

    jmp_buf here;
    jmp_buf *outer = t_trap_target;
    t_trap_target = &here;
    if (setjmp(here)) {
        t_trap_target = outer;
        release_instance(s);
        free(s);
        return NULL;
    }
    Z_rnnoise_instantiate(&s->inst, &s->env);
    s->instantiated = 1;
    Z_rnnoiseZ___wasm_call_ctors(&s->inst);
    s->st = Z_rnnoiseZ_rnnoise_create(&s->inst, 0);
    s->in = Z_rnnoiseZ_malloc(&s->inst, FRAME_BYTES);
    s->out = Z_rnnoiseZ_malloc(&s->inst, FRAME_BYTES);
    t_trap_target = outer;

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
    jmp_buf *outer = t_trap_target;
    t_trap_target = &here;
    if (setjmp(here)) {
        t_trap_target = outer;
        st->trapped = 1;
        memset(out, 0, FRAME_BYTES);
        return -1.0f;
    }
    memcpy(st->inst.w2c_memory.data + st->in, in, FRAME_BYTES);
    float vad = Z_rnnoiseZ_rnnoise_process_frame(&st->inst, st->st, st->out, st->in);
    /* Read the base again: with software bounds checks the memory may have moved. */
    memcpy(out, st->inst.w2c_memory.data + st->out, FRAME_BYTES);
    t_trap_target = outer;
    return vad;
}

int rnnoise_wasm_reserve(DenoiseState *st, unsigned bytes)
{
    if (st->trapped)
        return 0;
    jmp_buf here;
    jmp_buf *outer = t_trap_target;
    t_trap_target = &here;
    if (setjmp(here)) {
        t_trap_target = outer;
        st->trapped = 1;
        return 0;
    }
    u32 block = Z_rnnoiseZ_malloc(&st->inst, bytes);
    t_trap_target = outer;
    return block != 0;
}

unsigned long long rnnoise_wasm_memory_size(const DenoiseState *st)
{
    return st->inst.w2c_memory.size;
}
