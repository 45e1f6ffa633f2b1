# Turns the pinned WebAssembly build of rnnoise into C (run with cmake -P at build time).
#
# Expects: NPM, NODE, SED, WASM2WAT, WAT2WASM, WASM2C (programs), NPM_SPEC, NPM_SHA256,
# NPM_MEMBER (the archive member holding the module: a .wasm file, or a .js file that embeds
# it), NPM_TARBALL (a local copy of the package, may be empty), WORK_DIR, OUT_DIR,
# SED_FILE, JS_TOOL.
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
run_step("wasm2c" "${WASM2C}" "${WORK_DIR}/rnnoise.wasm" -n rnnoise -o "${OUT_DIR}/rnnoise_module.c")

# 6. The adapter is written against this exact set of names (wabt 1.0.32's naming scheme).
file(READ "${OUT_DIR}/rnnoise_module.h" header)
foreach(sym Z_rnnoise_init_module Z_rnnoise_instantiate Z_rnnoise_free Z_rnnoise_instance_t
            Z_env_instance_t Z_envZ_emscripten_resize_heap Z_envZ_emscripten_memcpy_big
            Z_rnnoiseZ___wasm_call_ctors Z_rnnoiseZ_malloc Z_rnnoiseZ_free
            Z_rnnoiseZ_rnnoise_create Z_rnnoiseZ_rnnoise_destroy
            Z_rnnoiseZ_rnnoise_process_frame w2c_memory)
    string(FIND "${header}" "${sym}" at)
    if(at EQUAL -1)
        file(REMOVE "${OUT_DIR}/rnnoise_module.c" "${OUT_DIR}/rnnoise_module.h")
        message(FATAL_ERROR "rnnoise-wasm: the generated header lacks ${sym}; this wasm2c "
                            "(or this package) is not the one the adapter was written for")
    endif()
endforeach()
