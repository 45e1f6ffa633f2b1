/* The rnnoise module exactly as published, translated to plain scalar C with nothing of its
 * own replaced: the reference the program's faster build is measured and tested against.
 * Same behaviour as rnnoise.h's functions, under names of its own. */
#ifndef LUMTREL_RNNOISE_SCALAR_H
#define LUMTREL_RNNOISE_SCALAR_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RnnoiseScalarState RnnoiseScalarState;
typedef struct RNNModel RNNModel;

RnnoiseScalarState *rnnoise_scalar_create(RNNModel *model);
void rnnoise_scalar_destroy(RnnoiseScalarState *st);
float rnnoise_scalar_process_frame(RnnoiseScalarState *st, float *out, const float *in);

#ifdef __cplusplus
}
#endif

#endif
