# Poppins font files, taken from the npm package @expo-google-fonts/poppins (SIL Open Font
# Licence 1.1) at configure time and checked against a pinned SHA-256. Nothing of it is committed.
#
# Offline builds: -DLUMTREL_POPPINS_TARBALL=/path/to/expo-google-fonts-poppins-0.4.1.tgz
#
# Result: LUMTREL_POPPINS_DIR, a folder holding Poppins-<Style>.ttf for all eighteen styles.

set(LUMTREL_POPPINS_VERSION 0.4.1)
set(LUMTREL_POPPINS_SHA256 de5ee7515fec3f68ce73aea4ceec8dee1d51434a3791bcdf1b994e76385a3c89)
set(LUMTREL_POPPINS_TARBALL "" CACHE FILEPATH
    "Local copy of the @expo-google-fonts/poppins ${LUMTREL_POPPINS_VERSION} tarball")

set(_poppins_root ${CMAKE_BINARY_DIR}/third_party/poppins)
set(LUMTREL_POPPINS_DIR ${_poppins_root}/ttf)
set(_poppins_stamp ${_poppins_root}/${LUMTREL_POPPINS_SHA256}.stamp)

if(NOT EXISTS ${_poppins_stamp})
    file(REMOVE_RECURSE ${_poppins_root})
    file(MAKE_DIRECTORY ${_poppins_root})
    if(LUMTREL_POPPINS_TARBALL)
        set(_poppins_tgz ${LUMTREL_POPPINS_TARBALL})
    else()
        find_program(LUMTREL_NPM npm REQUIRED)
        message(STATUS "Fetching @expo-google-fonts/poppins@${LUMTREL_POPPINS_VERSION} with npm")
        execute_process(
            COMMAND ${LUMTREL_NPM} pack @expo-google-fonts/poppins@${LUMTREL_POPPINS_VERSION}
                    --pack-destination ${_poppins_root} --silent
            RESULT_VARIABLE _poppins_rc
            OUTPUT_QUIET)
        set(_poppins_tgz ${_poppins_root}/expo-google-fonts-poppins-${LUMTREL_POPPINS_VERSION}.tgz)
        if(NOT _poppins_rc EQUAL 0 OR NOT EXISTS ${_poppins_tgz})
            message(FATAL_ERROR "npm pack of @expo-google-fonts/poppins failed; "
                "pass -DLUMTREL_POPPINS_TARBALL=<tarball> to build offline")
        endif()
    endif()
    file(SHA256 ${_poppins_tgz} _poppins_actual)
    if(NOT _poppins_actual STREQUAL LUMTREL_POPPINS_SHA256)
        message(FATAL_ERROR "${_poppins_tgz}: SHA-256 ${_poppins_actual}, "
            "expected ${LUMTREL_POPPINS_SHA256}")
    endif()
    file(ARCHIVE_EXTRACT INPUT ${_poppins_tgz} DESTINATION ${_poppins_root}/src)

    # The package names its files by weight ("Poppins_600SemiBold_Italic.ttf"); the bundle uses
    # the family-style names ("Poppins-SemiBoldItalic.ttf").
    set(_weights 100Thin 200ExtraLight 300Light 400Regular 500Medium 600SemiBold 700Bold
                 800ExtraBold 900Black)
    file(MAKE_DIRECTORY ${LUMTREL_POPPINS_DIR})
    foreach(w ${_weights})
        string(REGEX REPLACE "^[0-9]+" "" style ${w})
        set(upright ${style})
        set(italic ${style}Italic)
        if(style STREQUAL "Regular")
            set(italic Italic)
        endif()
        configure_file(${_poppins_root}/src/package/${w}/Poppins_${w}.ttf
                       ${LUMTREL_POPPINS_DIR}/Poppins-${upright}.ttf COPYONLY)
        configure_file(${_poppins_root}/src/package/${w}_Italic/Poppins_${w}_Italic.ttf
                       ${LUMTREL_POPPINS_DIR}/Poppins-${italic}.ttf COPYONLY)
    endforeach()
    configure_file(${_poppins_root}/src/package/LICENSE_FONT ${LUMTREL_POPPINS_DIR}/OFL.txt COPYONLY)
    file(WRITE ${_poppins_stamp} "")
endif()
