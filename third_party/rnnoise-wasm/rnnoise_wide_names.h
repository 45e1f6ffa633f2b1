/* The public names of the module translated as "rnnoise", given another name for its second
 * compilation (rnnoise_module_wide.c); its imports keep theirs, so both compilations share the
 * runtime and the host kernels. A name the translation adds later shows up at link time as a
 * symbol defined twice. */
#ifndef LUMTREL_RNNOISE_WIDE_NAMES_H
#define LUMTREL_RNNOISE_WIDE_NAMES_H

#define Z_rnnoise_init_module Z_rnnoise_wide_init_module
#define Z_rnnoise_instantiate Z_rnnoise_wide_instantiate
#define Z_rnnoise_free Z_rnnoise_wide_free
#define Z_rnnoiseZ___wasm_call_ctors Z_rnnoise_wideZ___wasm_call_ctors
#define Z_rnnoiseZ_malloc Z_rnnoise_wideZ_malloc
#define Z_rnnoiseZ_free Z_rnnoise_wideZ_free
#define Z_rnnoiseZ_memory Z_rnnoise_wideZ_memory
#define Z_rnnoiseZ_table Z_rnnoise_wideZ_table
#define Z_rnnoiseZ_rnnoise_init Z_rnnoise_wideZ_rnnoise_init
#define Z_rnnoiseZ_rnnoise_create Z_rnnoise_wideZ_rnnoise_create
#define Z_rnnoiseZ_rnnoise_destroy Z_rnnoise_wideZ_rnnoise_destroy
#define Z_rnnoiseZ_rnnoise_process_frame Z_rnnoise_wideZ_rnnoise_process_frame
#define Z_rnnoiseZ_rnn_compute_linear_c_wasm Z_rnnoise_wideZ_rnn_compute_linear_c_wasm
#define Z_rnnoiseZ_rnn_compute_activation_c_wasm Z_rnnoise_wideZ_rnn_compute_activation_c_wasm
#define Z_rnnoiseZ_rnn_pitch_xcorr_wasm Z_rnnoise_wideZ_rnn_pitch_xcorr_wasm

#endif
