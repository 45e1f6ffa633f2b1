/* Native versions of the translated module's heaviest functions: its matrix products, which
 * take three quarters of its time as scalar C, the activations and the pitch correlation. The build
 * turns the module's own function into an import served from here (see host-kernels.sed) and keeps
 * the original as an export.
 *
 * Each kernel does exactly the arithmetic of the module's code, so the output does not change
 * by a bit: float rows are accumulated lane by lane in the module's order, with a separate
 * multiply and add, and 8-bit products are summed as integers where the module sums them in
 * floats whose every partial sum is an integer below 2^24 (exact either way). A layer of a
 * shape or size outside what is checked here goes to the module's own code. */
#include "rnnoise_module.h"
#include "rnnoise_wasm.h"
#include "rnnoise_wasm_env.h"

#include <immintrin.h>
#include <math.h>
#include <stdatomic.h>
#include <stdint.h>
#include <string.h>

/* The layer description in linear memory, as 32-bit words. */
enum {
    L_BIAS,
    L_SUBIAS,
    L_WEIGHTS,
    L_FLOAT_WEIGHTS,
    L_WEIGHTS_IDX,
    L_DIAG,
    L_SCALE,
    L_INPUTS,
    L_OUTPUTS,
    L_WORDS
};

/* 8-bit layers: inputs quantized to bytes; past 1024 of them an integer sum of products could
 * reach 2^24, where the module's float sums start rounding. */
enum { MAX_INT8_INPUTS = 1024 };

enum { LEVEL_MODULE = 0, LEVEL_BASELINE = 1, LEVEL_AVX2 = 2, LEVEL_UNSET = -1 };

static atomic_int s_level = LEVEL_UNSET;

static int best_level(void)
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? LEVEL_AVX2 : LEVEL_BASELINE;
}

static int level(void)
{
    int l = atomic_load_explicit(&s_level, memory_order_relaxed);
    if (l == LEVEL_UNSET) {
        l = best_level();
        atomic_store_explicit(&s_level, l, memory_order_relaxed);
    }
    return l;
}

int rnnoise_wasm_kernel_level(void)
{
    return level();
}

int rnnoise_wasm_kernels(int wanted)
{
    const int best = best_level();
    const int l = wanted < LEVEL_MODULE ? best : (wanted < best ? wanted : best);
    atomic_store_explicit(&s_level, l, memory_order_relaxed);
    return l;
}

/* ---- checks on what the module hands over ---- */

typedef struct
{
    const uint8_t *data;
    uint64_t size;
} Memory;

static int fits(const Memory *m, uint64_t at, uint64_t bytes)
{
    return at <= m->size && bytes <= m->size - at;
}

static uint32_t word(const Memory *m, uint32_t at)
{
    uint32_t v;
    memcpy(&v, m->data + at, sizeof v);
    return v;
}

/* Block-sparse weights come in groups of 8 rows by 4 columns, listed per block of 8 rows by an
 * index: a count, then that many column numbers, each the first of a group's 4 columns. Reads
 * the next block's count and answers it, 0 for none, or -1 if the block's column numbers or
 * weights would leave memory or it is too long for exact 8-bit sums. */
static inline size_t bytes_left(const void *at, const uint8_t *end)
{
    return (const uint8_t *)at <= end ? (size_t)(end - (const uint8_t *)at) : 0;
}

static inline int next_block(
    const int32_t **idx, const void *weights, size_t group_bytes, const uint8_t *end)
{
    const int32_t *p = *idx;
    if (bytes_left(p, end) < 4)
        return -1;
    const int32_t count = *p++;
    *idx = p;
    if (count <= 0)
        return 0;
    if (count > MAX_INT8_INPUTS / 4 || bytes_left(p, end) / 4 < (size_t)count
        || bytes_left(weights, end) / group_bytes < (size_t)count)
        return -1;
    return count;
}

/* Whether a listed group's 4 columns lie inside the input. */
static inline int column_ok(int32_t col, int cols)
{
    return cols >= 4 && (uint32_t)col <= (uint32_t)(cols - 4);
}

static int disjoint(uint64_t a, uint64_t a_bytes, uint64_t b, uint64_t b_bytes)
{
    return a + a_bytes <= b || b + b_bytes <= a;
}

/* ---- 8-bit weights ---- */

/* The module's quantization of an input: the low byte of floor(127 x + 0.5), computed in double
 * from the float product, with the trap-free conversion's INT32_MIN for anything out of
 * range; cvttsd gives exactly that. */
static void quantize_baseline(int8_t *q, const float *x, int n)
{
    for (int i = 0; i < n; ++i) {
        const double v = floor((double)(x[i] * 127.0f) + 0.5);
        q[i] = (int8_t)(uint8_t)(uint32_t)_mm_cvttsd_si32(_mm_set_sd(v));
    }
}

__attribute__((target("avx2"))) static void quantize_avx2(int8_t *q, const float *x, int n)
{
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128 scaled = _mm_mul_ps(_mm_loadu_ps(x + i), _mm_set1_ps(127.0f));
        const __m256d v
            = _mm256_floor_pd(_mm256_add_pd(_mm256_cvtps_pd(scaled), _mm256_set1_pd(0.5)));
        const __m128i ints = _mm256_cvttpd_epi32(v);
        const __m128i bytes = _mm_shuffle_epi8(
            ints, _mm_setr_epi8(0, 4, 8, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1));
        const int32_t four = _mm_cvtsi128_si32(bytes);
        memcpy(q + i, &four, 4);
    }
    quantize_baseline(q + i, x + i, n - i);
}

/* Each group is 8 rows by 4 columns of weights, row by row; y gets the 8 rows' integer dot
 * products with the group's 4 inputs. With idx, the groups of each 8-row block are listed;
 * without, they cover the columns in order. */
static int int8_groups_baseline(float *out, const int8_t *w, const int8_t *xq, const int32_t *idx,
    int rows, int cols, const uint8_t *end)
{
    for (int r = 0; r < rows; r += 8) {
        const int count = idx ? next_block(&idx, w, 32, end) : cols / 4;
        if (count < 0)
            return 0;
        __m128i a0 = _mm_setzero_si128(), a1 = a0, a2 = a0, a3 = a0;
        for (int j = 0; j < count; ++j) {
            const int col = idx ? *idx++ : 4 * j;
            if (!column_ok(col, cols))
                return 0;
            int32_t x4;
            memcpy(&x4, xq + col, 4);
            const __m128i xb = _mm_set1_epi32(x4);
            const __m128i xv = _mm_srai_epi16(_mm_unpacklo_epi8(xb, xb), 8);
            const __m128i w0 = _mm_loadu_si128((const __m128i *)w);
            const __m128i w1 = _mm_loadu_si128((const __m128i *)(w + 16));
            /* Bytes widened by pairing each with itself and shifting the sign down. */
            a0 = _mm_add_epi32(
                a0, _mm_madd_epi16(_mm_srai_epi16(_mm_unpacklo_epi8(w0, w0), 8), xv));
            a1 = _mm_add_epi32(
                a1, _mm_madd_epi16(_mm_srai_epi16(_mm_unpackhi_epi8(w0, w0), 8), xv));
            a2 = _mm_add_epi32(
                a2, _mm_madd_epi16(_mm_srai_epi16(_mm_unpacklo_epi8(w1, w1), 8), xv));
            a3 = _mm_add_epi32(
                a3, _mm_madd_epi16(_mm_srai_epi16(_mm_unpackhi_epi8(w1, w1), 8), xv));
            w += 32;
        }
        /* Each accumulator holds two rows as two half sums; add the halves. */
        const __m128 f0 = _mm_castsi128_ps(a0), f1 = _mm_castsi128_ps(a1);
        const __m128 f2 = _mm_castsi128_ps(a2), f3 = _mm_castsi128_ps(a3);
        const __m128i lo = _mm_add_epi32(_mm_castps_si128(_mm_shuffle_ps(f0, f1, 0x88)),
            _mm_castps_si128(_mm_shuffle_ps(f0, f1, 0xDD)));
        const __m128i hi = _mm_add_epi32(_mm_castps_si128(_mm_shuffle_ps(f2, f3, 0x88)),
            _mm_castps_si128(_mm_shuffle_ps(f2, f3, 0xDD)));
        _mm_storeu_ps(out + r, _mm_cvtepi32_ps(lo));
        _mm_storeu_ps(out + r + 4, _mm_cvtepi32_ps(hi));
    }
    return 1;
}

__attribute__((target("avx2"))) static int int8_groups_avx2(float *out, const int8_t *w,
    const int8_t *xq, const int32_t *idx, int rows, int cols, const uint8_t *end)
{
    for (int r = 0; r < rows; r += 8) {
        const int count = idx ? next_block(&idx, w, 32, end) : cols / 4;
        if (count < 0)
            return 0;
        __m256i lo = _mm256_setzero_si256(), hi = lo;
        for (int j = 0; j < count; ++j) {
            const int col = idx ? *idx++ : 4 * j;
            if (!column_ok(col, cols))
                return 0;
            int32_t x4;
            memcpy(&x4, xq + col, 4);
            const __m256i xv = _mm256_cvtepi8_epi16(_mm_set1_epi32(x4));
            const __m256i wv = _mm256_loadu_si256((const __m256i *)w);
            lo = _mm256_add_epi32(
                lo, _mm256_madd_epi16(_mm256_cvtepi8_epi16(_mm256_castsi256_si128(wv)), xv));
            hi = _mm256_add_epi32(
                hi, _mm256_madd_epi16(_mm256_cvtepi8_epi16(_mm256_extracti128_si256(wv, 1)), xv));
            w += 32;
        }
        /* Rows 0-3 are in lo and 4-7 in hi, each as two half sums; the horizontal add leaves
         * them as 0 1 4 5 | 2 3 6 7. */
        const __m256i sums = _mm256_permute4x64_epi64(_mm256_hadd_epi32(lo, hi), 0xD8);
        _mm256_storeu_ps(out + r, _mm256_cvtepi32_ps(sums));
    }
    return 1;
}

/* ---- float weights ---- */

/* Columns stored one after another, rows (a multiple of 8) within each. */
static void float_dense_baseline(float *out, const float *w, int rows, int cols, const float *x)
{
    for (int r = 0; r < rows; r += 8) {
        __m128 y0 = _mm_setzero_ps(), y1 = y0;
        for (int c = 0; c < cols; ++c) {
            const __m128 xv = _mm_set1_ps(x[c]);
            const float *wc = w + (size_t)c * (size_t)rows + r;
            y0 = _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(wc), xv), y0);
            y1 = _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(wc + 4), xv), y1);
        }
        _mm_storeu_ps(out + r, y0);
        _mm_storeu_ps(out + r + 4, y1);
    }
}

__attribute__((target("avx2"))) static void float_dense_avx2(
    float *out, const float *w, int rows, int cols, const float *x)
{
    for (int r = 0; r < rows; r += 8) {
        __m256 y = _mm256_setzero_ps();
        for (int c = 0; c < cols; ++c) {
            const __m256 wc = _mm256_loadu_ps(w + (size_t)c * (size_t)rows + r);
            y = _mm256_add_ps(_mm256_mul_ps(wc, _mm256_set1_ps(x[c])), y);
        }
        _mm256_storeu_ps(out + r, y);
    }
}

/* Groups of 8 rows by 4 columns, column by column, listed per 8-row block as for 8 bits. */
static int float_sparse_baseline(float *out, const float *w, const int32_t *idx, int rows, int cols,
    const float *x, const uint8_t *end)
{
    for (int r = 0; r < rows; r += 8) {
        const int count = next_block(&idx, w, 128, end);
        if (count < 0)
            return 0;
        __m128 y0 = _mm_setzero_ps(), y1 = y0;
        for (int j = 0; j < count; ++j) {
            const int32_t col = *idx++;
            if (!column_ok(col, cols))
                return 0;
            const float *xj = x + col;
            for (int k = 0; k < 4; ++k, w += 8) {
                const __m128 xv = _mm_set1_ps(xj[k]);
                y0 = _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(w), xv), y0);
                y1 = _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(w + 4), xv), y1);
            }
        }
        _mm_storeu_ps(out + r, y0);
        _mm_storeu_ps(out + r + 4, y1);
    }
    return 1;
}

__attribute__((target("avx2"))) static int float_sparse_avx2(float *out, const float *w,
    const int32_t *idx, int rows, int cols, const float *x, const uint8_t *end)
{
    for (int r = 0; r < rows; r += 8) {
        const int count = next_block(&idx, w, 128, end);
        if (count < 0)
            return 0;
        __m256 y = _mm256_setzero_ps();
        for (int j = 0; j < count; ++j) {
            const int32_t col = *idx++;
            if (!column_ok(col, cols))
                return 0;
            const float *xj = x + col;
            for (int k = 0; k < 4; ++k, w += 8)
                y = _mm256_add_ps(_mm256_mul_ps(_mm256_loadu_ps(w), _mm256_set1_ps(xj[k])), y);
        }
        _mm256_storeu_ps(out + r, y);
    }
    return 1;
}

/* ---- elementwise ---- */

/* out[i] = a[i] * out[i] and out[i] = a[i] + out[i]; n a multiple of 4. */
static void multiply_rows(float *out, const float *a, int n)
{
    for (int i = 0; i < n; i += 4)
        _mm_storeu_ps(out + i, _mm_mul_ps(_mm_loadu_ps(a + i), _mm_loadu_ps(out + i)));
}

static void add_rows(float *out, const float *a, int n)
{
    for (int i = 0; i < n; i += 4)
        _mm_storeu_ps(out + i, _mm_add_ps(_mm_loadu_ps(a + i), _mm_loadu_ps(out + i)));
}

/* ---- the layer ---- */

/* One linear layer: out = W in (+ bias) (+ diag * in for each of the three gates), with W of
 * float or 8-bit weights (times a per-row scale), dense or block-sparse. */
void Z_envZ_rnn_compute_linear_c(struct Z_env_instance_t *env, u32 layer, u32 out_at, u32 in_at)
{
    const Memory m = { env->memory->data, env->memory->size };
    const int l = level();
    if (l == LEVEL_MODULE || !fits(&m, layer, L_WORDS * 4))
        goto module;
    uint32_t f[L_WORDS];
    for (int i = 0; i < L_WORDS; ++i)
        f[i] = word(&m, layer + 4u * (uint32_t)i);
    const int cols = (int32_t)f[L_INPUTS], rows = (int32_t)f[L_OUTPUTS];
    const int int8 = !f[L_FLOAT_WEIGHTS] && f[L_WEIGHTS];
    if (rows <= 0 || cols <= 0 || rows % 8 || (!f[L_FLOAT_WEIGHTS] && !f[L_WEIGHTS])
        || (int8 && (cols > MAX_INT8_INPUTS || (!f[L_WEIGHTS_IDX] && cols % 4))))
        goto module;
    const uint64_t out_bytes = (uint64_t)rows * 4, in_bytes = (uint64_t)cols * 4;
    if (!fits(&m, out_at, out_bytes) || !fits(&m, in_at, in_bytes)
        || !disjoint(out_at, out_bytes, in_at, in_bytes)
        || (f[L_BIAS] && !fits(&m, f[L_BIAS], out_bytes))
        || (int8 && !fits(&m, f[L_SCALE], out_bytes))
        || (f[L_DIAG] && (rows != 3 * cols || !fits(&m, f[L_DIAG], out_bytes))))
        goto module;
    /* Sparse weights are checked block by block as the kernels go. */
    const uint64_t weight_bytes = (uint64_t)rows * (uint64_t)cols * (int8 ? 1 : 4);
    if (!f[L_WEIGHTS_IDX] && !fits(&m, int8 ? f[L_WEIGHTS] : f[L_FLOAT_WEIGHTS], weight_bytes))
        goto module;

    uint8_t *data = env->memory->data;
    const uint8_t *end = data + m.size;
    float *out = (float *)(data + out_at);
    const float *in = (const float *)(data + in_at);
    const int32_t *idx = f[L_WEIGHTS_IDX] ? (const int32_t *)(data + f[L_WEIGHTS_IDX]) : NULL;
    const int avx2 = l >= LEVEL_AVX2;
    if (!int8) {
        const float *w = (const float *)(data + f[L_FLOAT_WEIGHTS]);
        if (!idx)
            (avx2 ? float_dense_avx2 : float_dense_baseline)(out, w, rows, cols, in);
        else if (!(avx2 ? float_sparse_avx2 : float_sparse_baseline)(
                     out, w, idx, rows, cols, in, end))
            goto module;
    } else {
        int8_t xq[MAX_INT8_INPUTS];
        (avx2 ? quantize_avx2 : quantize_baseline)(xq, in, cols);
        const int8_t *w = (const int8_t *)(data + f[L_WEIGHTS]);
        if (!(avx2 ? int8_groups_avx2 : int8_groups_baseline)(out, w, xq, idx, rows, cols, end))
            goto module;
        multiply_rows(out, (const float *)(data + f[L_SCALE]), rows);
    }
    if (f[L_BIAS])
        add_rows(out, (const float *)(data + f[L_BIAS]), rows);
    if (f[L_DIAG]) {
        const float *diag = (const float *)(data + f[L_DIAG]);
        for (int g = 0; g < 3; ++g) {
            for (int i = 0; i < cols; ++i)
                out[g * cols + i] = diag[g * cols + i] * in[i] + out[g * cols + i];
        }
    }
    return;

module :
    /* A kernel that stopped half-way has written only out, which this computes afresh. */
    Z_rnnoiseZ_rnn_compute_linear_c_wasm(
        (Z_rnnoise_instance_t *)env->instance, layer, out_at, in_at);
}

/* ---- activations ---- */

enum { ACTIVATION_SIGMOID = 1, ACTIVATION_TANH = 2 };

/* The module's rational tanh, clamped to [-1, 1] with NaN kept, on 4 lanes. */
static __m128 tanh_lanes(__m128 x)
{
    const __m128 x2 = _mm_mul_ps(x, x);
    __m128 num = _mm_add_ps(_mm_mul_ps(x2, _mm_set1_ps(0.608630419f)), _mm_set1_ps(96.3923569f));
    num = _mm_add_ps(_mm_mul_ps(num, x2), _mm_set1_ps(952.528015f));
    num = _mm_mul_ps(num, x);
    __m128 den = _mm_add_ps(_mm_mul_ps(x2, _mm_set1_ps(11.8860092f)), _mm_set1_ps(413.368011f));
    den = _mm_add_ps(_mm_mul_ps(den, x2), _mm_set1_ps(952.723999f));
    /* minps/maxps answer their second operand when either is NaN. */
    const __m128 y = _mm_min_ps(_mm_set1_ps(1.0f), _mm_div_ps(num, den));
    return _mm_max_ps(_mm_set1_ps(-1.0f), y);
}

static __m128 sigmoid_lanes(__m128 x)
{
    const __m128 half = _mm_set1_ps(0.5f);
    return _mm_add_ps(_mm_mul_ps(tanh_lanes(_mm_mul_ps(x, half)), half), half);
}

/* out = f(in) elementwise, in place or not; other activations are the module's. */
void Z_envZ_rnn_compute_activation_c(
    struct Z_env_instance_t *env, u32 out_at, u32 in_at, u32 n_in, u32 activation)
{
    const Memory m = { env->memory->data, env->memory->size };
    const int n = (int32_t)n_in;
    const uint64_t bytes = (uint64_t)(n > 0 ? n : 0) * 4;
    if (level() == LEVEL_MODULE
        || (activation != ACTIVATION_SIGMOID && activation != ACTIVATION_TANH) || n <= 0
        || !fits(&m, out_at, bytes) || !fits(&m, in_at, bytes)
        || (out_at != in_at && !disjoint(out_at, bytes, in_at, bytes))) {
        Z_rnnoiseZ_rnn_compute_activation_c_wasm(
            (Z_rnnoise_instance_t *)env->instance, out_at, in_at, n_in, activation);
        return;
    }
    float *out = (float *)(env->memory->data + out_at);
    const float *in = (const float *)(env->memory->data + in_at);
    const int sigmoid = activation == ACTIVATION_SIGMOID;
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128 x = _mm_loadu_ps(in + i);
        _mm_storeu_ps(out + i, sigmoid ? sigmoid_lanes(x) : tanh_lanes(x));
    }
    if (i < n) {
        float tail[4] = { 0, 0, 0, 0 };
        memcpy(tail, in + i, (size_t)(n - i) * 4);
        const __m128 x = _mm_loadu_ps(tail);
        _mm_storeu_ps(tail, sigmoid ? sigmoid_lanes(x) : tanh_lanes(x));
        memcpy(out + i, tail, (size_t)(n - i) * 4);
    }
}

/* ---- pitch correlation ---- */

/* xcorr[lag] = sum over i < len of x[i] y[lag + i], for lag < max_pitch, each sum taken in
 * order of i from zero. */
static void xcorr_baseline(float *xcorr, const float *x, const float *y, int len, int max_pitch)
{
    int lag = 0;
    for (; lag + 4 <= max_pitch; lag += 4) {
        __m128 sum = _mm_setzero_ps();
        for (int i = 0; i < len; ++i)
            sum = _mm_add_ps(_mm_mul_ps(_mm_set1_ps(x[i]), _mm_loadu_ps(y + lag + i)), sum);
        _mm_storeu_ps(xcorr + lag, sum);
    }
    for (; lag < max_pitch; ++lag) {
        float sum = 0;
        for (int i = 0; i < len; ++i)
            sum = x[i] * y[lag + i] + sum;
        xcorr[lag] = sum;
    }
}

__attribute__((target("avx2"))) static void xcorr_avx2(
    float *xcorr, const float *x, const float *y, int len, int max_pitch)
{
    int lag = 0;
    for (; lag + 16 <= max_pitch; lag += 16) {
        __m256 a = _mm256_setzero_ps(), b = a;
        for (int i = 0; i < len; ++i) {
            const __m256 xi = _mm256_set1_ps(x[i]);
            a = _mm256_add_ps(_mm256_mul_ps(xi, _mm256_loadu_ps(y + lag + i)), a);
            b = _mm256_add_ps(_mm256_mul_ps(xi, _mm256_loadu_ps(y + lag + 8 + i)), b);
        }
        _mm256_storeu_ps(xcorr + lag, a);
        _mm256_storeu_ps(xcorr + lag + 8, b);
    }
    xcorr_baseline(xcorr + lag, x, y + lag, len, max_pitch - lag);
}

void Z_envZ_rnn_pitch_xcorr(
    struct Z_env_instance_t *env, u32 x_at, u32 y_at, u32 xcorr_at, u32 len_in, u32 max_in)
{
    const Memory m = { env->memory->data, env->memory->size };
    const int len = (int32_t)len_in, max_pitch = (int32_t)max_in;
    const int l = level();
    if (l == LEVEL_MODULE || len <= 0 || max_pitch <= 0 || !fits(&m, x_at, (uint64_t)len * 4)
        || !fits(&m, y_at, ((uint64_t)len + (uint64_t)max_pitch - 1) * 4)
        || !fits(&m, xcorr_at, (uint64_t)max_pitch * 4)
        || !disjoint(xcorr_at, (uint64_t)max_pitch * 4, x_at, (uint64_t)len * 4)
        || !disjoint(xcorr_at, (uint64_t)max_pitch * 4, y_at,
            ((uint64_t)len + (uint64_t)max_pitch - 1) * 4)) {
        Z_rnnoiseZ_rnn_pitch_xcorr_wasm(
            (Z_rnnoise_instance_t *)env->instance, x_at, y_at, xcorr_at, len_in, max_in);
        return;
    }
    const uint8_t *data = env->memory->data;
    (l >= LEVEL_AVX2 ? xcorr_avx2 : xcorr_baseline)((float *)(data + xcorr_at),
        (const float *)(data + x_at), (const float *)(data + y_at), len, max_pitch);
}
