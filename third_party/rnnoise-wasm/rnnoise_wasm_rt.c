/* wabt's runtime, with traps routed to the adapter's per-thread recovery point, and the imports
 * every translated rnnoise module needs. Shared by all modules linked into one program. */
#include "wasm-rt.h"

void rnnoise_wasm_on_trap(wasm_rt_trap_t code);
#define WASM_RT_TRAP_HANDLER rnnoise_wasm_on_trap
#include "wasm-rt-impl.c"

#include "rnnoise_wasm_env.h"

#include <pthread.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

enum { PAGE_BYTES = 65536 };

/* The runtime's own trap target is one jmp_buf for the whole process; each thread here jumps
 * back to the entry point it called instead. */
_Thread_local jmp_buf *rnnoise_wasm_trap_target;

void rnnoise_wasm_on_trap(wasm_rt_trap_t code)
{
    (void)code;
    if (!rnnoise_wasm_trap_target)
        abort();
    longjmp(*rnnoise_wasm_trap_target, 1);
}

static pthread_mutex_t s_init_lock = PTHREAD_MUTEX_INITIALIZER;

void rnnoise_wasm_init_module(void (*init)(void))
{
    pthread_mutex_lock(&s_init_lock);
    wasm_rt_init();
    init();
    pthread_mutex_unlock(&s_init_lock);
}

uint32_t Z_envZ_emscripten_resize_heap(struct Z_env_instance_t *env, uint32_t requested)
{
    wasm_rt_memory_t *m = env->memory;
    if (requested <= m->size)
        return 1;
    uint64_t pages = ((uint64_t)requested + PAGE_BYTES - 1) / PAGE_BYTES;
    if (pages > m->max_pages)
        return 0;
    return wasm_rt_grow_memory(m, (uint32_t)(pages - m->pages)) != UINT32_MAX;
}

void Z_envZ_emscripten_memcpy_big(
    struct Z_env_instance_t *env, uint32_t dest, uint32_t src, uint32_t n)
{
    wasm_rt_memory_t *m = env->memory;
    if ((uint64_t)dest + n > m->size || (uint64_t)src + n > m->size)
        wasm_rt_trap(WASM_RT_TRAP_OOB);
    memmove(m->data + dest, m->data + src, n);
}
