# Shared build helpers.
#
# lumtrel_add_library(<name> [DEPS <targets>...] [EXCLUDE <files>...])
#   A static library of every .cpp/.c/.h/.qrc/.ui file directly in the calling folder, except the
#   EXCLUDE file names. The folder list is read again at build time, so new files need no edit
#   here. A folder with no sources yet becomes an interface library carrying its dependencies.
#
# lumtrel_add_tests(LIBS <targets>... [LABEL logic|gui])
#   One Qt Test executable and one CTest test per tst_*.cpp file in the calling folder, each
#   linked with LIBS, lumtrel_testsupport and Qt5::Test, and labelled for `ctest -L`: `logic`
#   for folders whose tests need no screen (they run on Qt's offscreen platform, so
#   `ctest -L logic` works without an X server), `gui` (the default) for the rest, each run
#   under a virtual X server of its own. A test named in tests/costs.txt is started before the
#   cheaper ones.

# Where the program and everything it reads from its own folder (web pages, the companion, the
# hardware-detection sample) are installed together; bin/ gets a link to the program.
set(LUMTREL_INSTALL_DIR lib/lumtrel)

function(lumtrel_add_library name)
    cmake_parse_arguments(A "" "" "DEPS;EXCLUDE" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/*.c
        ${CMAKE_CURRENT_SOURCE_DIR}/*.h
        ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc
        ${CMAKE_CURRENT_SOURCE_DIR}/*.ui)
    foreach(excluded ${A_EXCLUDE})
        list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
    endforeach()
    set(has_code FALSE)
    foreach(s ${sources})
        if(s MATCHES "\\.(cpp|c)$")
            set(has_code TRUE)
        endif()
    endforeach()
    if(has_code)
        add_library(${name} STATIC ${sources})
        # Automoc does not rescan when a header joins the target in an incremental build: when
        # the file list changed, drop its stamp so that it runs again.
        set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.txt)
        set(previous "")
        if(EXISTS ${list_file})
            file(READ ${list_file} previous)
        endif()
        if(NOT previous STREQUAL "${sources}")
            file(WRITE ${list_file} "${sources}")
            file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
        endif()
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} PUBLIC ${A_DEPS})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${A_DEPS})
    endif()
endfunction()

function(lumtrel_add_tests)
    cmake_parse_arguments(A "" "LABEL" "LIBS" ${ARGN})
    if(NOT A_LABEL)
        set(A_LABEL gui)
    endif()
    if(NOT A_LABEL MATCHES "^(logic|gui)$")
        message(FATAL_ERROR "lumtrel_add_tests: LABEL is logic or gui, not ${A_LABEL}")
    endif()
    set(platform "")
    if(A_LABEL STREQUAL "logic")
        set(platform ";QT_QPA_PLATFORM=offscreen")
    endif()
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    file(STRINGS ${PROJECT_SOURCE_DIR}/tests/costs.txt costs REGEX "^tst_")
    foreach(t ${tests})
        get_filename_component(name ${t} NAME_WE)
        add_executable(${name} ${t})
        target_link_libraries(${name} PRIVATE ${A_LIBS} lumtrel_testsupport Qt5::Test)
        # What a test measures runs in the libraries, built as the program is; the test's own
        # code gains nothing from -O3 but the time to compile it, about a third of its build.
        target_compile_options(${name} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-O1>)
        if(A_LABEL STREQUAL "gui")
            # Each screen test gets a virtual X server of its own (see scripts/xvfb-test).
            add_test(NAME ${name}
                COMMAND ${PROJECT_SOURCE_DIR}/scripts/xvfb-test $<TARGET_FILE:${name}> -v1)
        else()
            add_test(NAME ${name} COMMAND ${name} -v1)
        endif()
        # Every test gets a home of its own, so nothing touches the real one or another test's.
        # -v1 above names each test function as it starts, so a test stopped at its limit shows
        # where it hung.
        set(home ${CMAKE_BINARY_DIR}/test-home/${name})
        set_tests_properties(${name} PROPERTIES
            LABELS ${A_LABEL}
            ENVIRONMENT "HOME=${home};XDG_CONFIG_HOME=${home}/.config;XDG_DATA_HOME=${home}/.local/share;XDG_CACHE_HOME=${home}/.cache;XDG_VIDEOS_DIR=${home}/Videos;XDG_MUSIC_DIR=${home}/Music;LUMTREL_TEST_BINARY_DIR=${CMAKE_BINARY_DIR};LUMTREL_SOURCE_DIR=${PROJECT_SOURCE_DIR}${platform}")
        set(limit ${LUMTREL_TEST_LIMIT})
        set(cost ${costs})
        list(FILTER cost INCLUDE REGEX "^${name} ")
        if(cost)
            string(REGEX REPLACE "^[^ ]+ " "" cost "${cost}")
            set_tests_properties(${name} PROPERTIES COST ${cost})
            math(EXPR measured "${cost} * ${LUMTREL_TEST_LIMIT_FACTOR}")
            if(measured GREATER limit)
                set(limit ${measured})
            endif()
        endif()
        lumtrel_test_limit(${limit} ${name})
    endforeach()
endfunction()

# Test functions that keep every core busy on purpose (tests/support/BusyCores.h), each given as
# program:function: they skip in their program's own entry and each runs in one of its own,
# <program>_busy_<function>, alone, so its busy threads slow no other test.
function(lumtrel_busy_machine_tests)
    foreach(entry ${ARGN})
        string(REPLACE ":" ";" entry ${entry})
        list(GET entry 0 program)
        list(GET entry 1 function)
        set(name ${program}_busy_${function})
        add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/xvfb-test
            $<TARGET_FILE:${program}> -v1 ${function})
        get_test_property(${program} ENVIRONMENT environment)
        get_test_property(${program} LABELS labels)
        set_tests_properties(${name} PROPERTIES
            RUN_SERIAL ON LABELS "${labels}" ENVIRONMENT "${environment};LUMTREL_BUSY_MACHINE=1")
        lumtrel_test_limit(${LUMTREL_TEST_LIMIT} ${name})
    endforeach()
endfunction()

# A test's limit, so that one hang cannot spend the whole run. A test named in tests/costs.txt
# gets a few times the seconds it took there (a full run, about one core per test, as on a busy
# two-core machine); every other test took under a minute there and gets ten minutes, a few
# times its slowest seen on two cores. Qt Test's watchdog stops a single test function a little
# before CTest would stop the program, and says which function it was.
set(LUMTREL_TEST_LIMIT 600)
set(LUMTREL_TEST_LIMIT_FACTOR 4)
function(lumtrel_test_limit seconds)
    math(EXPR function_ms "${seconds} * 900")
    foreach(t ${ARGN})
        set_tests_properties(${t} PROPERTIES TIMEOUT ${seconds})
        set_property(TEST ${t} APPEND PROPERTY ENVIRONMENT QTEST_FUNCTION_TIMEOUT=${function_ms})
    endforeach()
endfunction()
