# The 0.2 model's module with its heaviest functions served by the host (rnnoise_kernels.c):
# each is renamed and exported under NAME_wasm, for the cases the host leaves to it, and an
# import of the original name takes its place at every call.
s/^([[:space:]]*)\(func \$(rnn_compute_linear_c|rnn_compute_activation_c|rnn_pitch_xcorr) \(type ([0-9]+)\)/\1(func $\2_wasm (type \3)/
/^[[:space:]]*\(import "env" "emscripten_memcpy_big" /a\
  (import "env" "rnn_compute_linear_c" (func $rnn_compute_linear_c (param i32 i32 i32)))\
  (import "env" "rnn_compute_activation_c" (func $rnn_compute_activation_c (param i32 i32 i32 i32)))\
  (import "env" "rnn_pitch_xcorr" (func $rnn_pitch_xcorr (param i32 i32 i32 i32 i32)))
/^[[:space:]]*\(export "memory" \(memory 0\)\)/a\
  (export "rnn_compute_linear_c_wasm" (func $rnn_compute_linear_c_wasm))\
  (export "rnn_compute_activation_c_wasm" (func $rnn_compute_activation_c_wasm))\
  (export "rnn_pitch_xcorr_wasm" (func $rnn_pitch_xcorr_wasm))
