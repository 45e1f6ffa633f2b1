# Turns the pinned WebAssembly build of rnnoise into C (run with cmake -P at build time).
#
# Expects: NPM, NODE, SED, WASM2WAT, WAT2WASM, WASM2C (programs), NPM_SPEC, NPM_SHA256,
# NPM_MEMBER (the archive member holding the module: a .wasm file, or a .js file that embeds
# it), NPM_TARBALL (a local copy of the package, may be empty), WORK_DIR, OUT_DIR,
# SED_FILE, JS_TOOL, HOST_KERNELS_SED (may be empty: no host kernels).
#
# Writes two translations: OUT_DIR/scalar, the module as published, named rnnoise_scalar, and
# OUT_DIR/fast, named rnnoise, with the functions HOST_KERNELS_SED names turned into imports.
cmake_minimum_required(VERSION 3.18)

foreach(var NPM_SPEC NPM_SHA256 NPM_MEMBER WORK_DIR OUT_DIR SED_FILE WASM2WAT WAT2WASM WASM2C SED)
    if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
        message(FATAL_ERROR "rnnoise-wasm: ${var} is not set")
    endif()
endforeach()

function(run_step what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "rnnoise-wasm: ${what} failed (${rc}):\n${out}\n${err}")
    endif()
endfunction()

function(check_hash file)
    file(SHA256 "${file}" actual)
    if(NOT actual STREQUAL NPM_SHA256)
        message(FATAL_ERROR "rnnoise-wasm: ${file} has SHA-256 ${actual}, expected ${NPM_SHA256}")
    endif()
endfunction()

file(MAKE_DIRECTORY "${WORK_DIR}" "${OUT_DIR}")

# 1. The package: a given tarball, the one fetched before, or a fresh npm pack.
set(download_dir "${WORK_DIR}/download")
if(NPM_TARBALL)
    if(NOT EXISTS "${NPM_TARBALL}")
        message(FATAL_ERROR "rnnoise-wasm: RNNOISE_NPM_TARBALL ${NPM_TARBALL} does not exist")
    endif()
    set(tarball "${NPM_TARBALL}")
else()
    file(GLOB tarball "${download_dir}/*.tgz")
    list(LENGTH tarball n)
    if(n EQUAL 1)
        file(SHA256 "${tarball}" cached)
        if(NOT cached STREQUAL NPM_SHA256)
            set(tarball "")
        endif()
    else()
        set(tarball "")
    endif()
    if(NOT tarball)
        if(NOT NPM)
            message(FATAL_ERROR "rnnoise-wasm: npm was not found; install it or set "
                                "RNNOISE_NPM_TARBALL to a local copy of ${NPM_SPEC}")
        endif()
        file(REMOVE_RECURSE "${download_dir}")
        file(MAKE_DIRECTORY "${download_dir}")
        run_step("npm pack ${NPM_SPEC}" "${NPM}" pack "${NPM_SPEC}" --pack-destination "${download_dir}")
        file(GLOB tarball "${download_dir}/*.tgz")
        list(LENGTH tarball n)
        if(NOT n EQUAL 1)
            message(FATAL_ERROR "rnnoise-wasm: npm pack left no single tarball in ${download_dir}")
        endif()
    endif()
endif()

# 2. Only the pinned bytes go any further.
check_hash("${tarball}")

# 3. The one member that holds the module.
set(extract_dir "${WORK_DIR}/extract")
file(REMOVE_RECURSE "${extract_dir}")
file(ARCHIVE_EXTRACT INPUT "${tarball}" DESTINATION "${extract_dir}" PATTERNS "${NPM_MEMBER}")
set(member "${extract_dir}/${NPM_MEMBER}")
if(NOT EXISTS "${member}")
    message(FATAL_ERROR "rnnoise-wasm: ${NPM_MEMBER} is not in ${tarball}")
endif()

# 4. A .js member embeds the module as base64.
set(orig "${WORK_DIR}/orig.wasm")
if(NPM_MEMBER MATCHES "\\.js$")
    if(NOT NODE)
        message(FATAL_ERROR "rnnoise-wasm: node is needed to take the module out of ${NPM_MEMBER}")
    endif()
    run_step("decoding ${NPM_MEMBER}" "${NODE}" "${JS_TOOL}" "${member}" "${orig}")
else()
    configure_file("${member}" "${orig}" COPYONLY)
endif()

# 5. Real export names, then C.
run_step("wasm2wat" "${WASM2WAT}" "${orig}" -o "${WORK_DIR}/orig.wat")
execute_process(COMMAND "${SED}" -E -f "${SED_FILE}" "${WORK_DIR}/orig.wat"
                OUTPUT_FILE "${WORK_DIR}/named.wat" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "rnnoise-wasm: renaming the exports failed (${rc})")
endif()
run_step("wat2wasm" "${WAT2WASM}" --debug-names "${WORK_DIR}/named.wat" -o "${WORK_DIR}/rnnoise.wasm")

function(translate wasm name dir)
    file(MAKE_DIRECTORY "${OUT_DIR}/${dir}")
    run_step("wasm2c" "${WASM2C}" "${wasm}" -n ${name} -o "${OUT_DIR}/${dir}/rnnoise_module.c")
endfunction()

translate("${WORK_DIR}/rnnoise.wasm" rnnoise_scalar scalar)
if(HOST_KERNELS_SED)
    execute_process(COMMAND "${SED}" -E -f "${HOST_KERNELS_SED}" "${WORK_DIR}/named.wat"
                    OUTPUT_FILE "${WORK_DIR}/host.wat" RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "rnnoise-wasm: turning functions into imports failed (${rc})")
    endif()
    run_step("wat2wasm" "${WAT2WASM}" --debug-names "${WORK_DIR}/host.wat" -o "${WORK_DIR}/host.wasm")
    translate("${WORK_DIR}/host.wasm" rnnoise fast)
else()
    translate("${WORK_DIR}/rnnoise.wasm" rnnoise fast)
endif()

# 6. The adapter is written against this exact set of names (wabt 1.0.32's naming scheme).
function(check_names dir name)
    set(header "${OUT_DIR}/${dir}/rnnoise_module.h")
    file(READ "${header}" text)
    set(wanted Z_${name}_init_module Z_${name}_instantiate Z_${name}_free Z_${name}_instance_t
               Z_env_instance_t Z_envZ_emscripten_resize_heap Z_envZ_emscripten_memcpy_big
               Z_${name}Z___wasm_call_ctors Z_${name}Z_malloc Z_${name}Z_free
               Z_${name}Z_rnnoise_create Z_${name}Z_rnnoise_destroy
               Z_${name}Z_rnnoise_process_frame w2c_memory ${ARGN})
    foreach(sym ${wanted})
        string(FIND "${text}" "${sym}" at)
        if(at EQUAL -1)
            file(REMOVE "${OUT_DIR}/${dir}/rnnoise_module.c" "${header}")
            message(FATAL_ERROR "rnnoise-wasm: the generated header lacks ${sym}; this wasm2c "
                                "(or this package) is not the one the adapter was written for")
        endif()
    endforeach()
endfunction()

check_names(scalar rnnoise_scalar)
if(HOST_KERNELS_SED)
    set(kernels "")
    foreach(f rnn_compute_linear_c rnn_compute_activation_c rnn_pitch_xcorr)
        list(APPEND kernels Z_envZ_${f} Z_rnnoiseZ_${f}_wasm)
    endforeach()
    check_names(fast rnnoise ${kernels})
else()
    check_names(fast rnnoise)
endif()
