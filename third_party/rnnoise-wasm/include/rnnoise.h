/* rnnoise's usual C interface, served by the WebAssembly build translated to C. */
#ifndef LUMTREL_RNNOISE_H
#define LUMTREL_RNNOISE_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct DenoiseState DenoiseState;
typedef struct RNNModel RNNModel;

/* Samples per frame: 480, i.e. 10 ms at 48 kHz. */
int rnnoise_get_frame_size(void);

/* A new denoiser with the built-in model; model must be NULL. Returns NULL on failure.
 * Every state is independent, so different states may be used from different threads. */
DenoiseState *rnnoise_create(RNNModel *model);

void rnnoise_destroy(DenoiseState *st);

/* Denoises one frame of floats in 16-bit range; out and in may be the same buffer.
 * Returns the voice probability, or -1 (with out zeroed) once the state has failed. */
float rnnoise_process_frame(DenoiseState *st, float *out, const float *in);

#ifdef __cplusplus
}
#endif

#endif
