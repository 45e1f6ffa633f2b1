# Shared build helpers.
#
# lumtrel_add_library(<name> [DEPS <targets>...] [EXCLUDE <files>...])
#   A static library of every .cpp/.c/.h/.qrc/.ui file directly in the calling folder, except the
#   EXCLUDE file names. The folder list is read again at build time, so new files need no edit
#   here. A folder with no sources yet becomes an interface library carrying its dependencies.
#
#   Its C++ files, like the tests', start from a shared precompiled header (see below).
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

# A test's own options, after the build type's. What a test measures runs in the libraries, built
# as the program is; the test's own code gains nothing from -O3 but the time to compile it, about
# a third of its build.
set(LUMTREL_TEST_COMPILE_OPTIONS $<$<NOT:$<CONFIG:Debug>>:-O1>)

# Precompiled headers. Parsing Qt's headers again was the larger part of compiling each of some
# 550 files; each library and test file now starts from a header compiled once and shared by all the
# targets of its kind: libraries without widgets, libraries with widgets, and tests (compiled as
# the tests are). Each holds only what most of its files include, not whole Qt modules: loading a
# header costs every file about a second per 100 MB, more than a rarely used part saves.
# A shared header is only used with the macros it was made with (GCC checks, -Winvalid-pch says
# so, and warnings are errors): mpv's flags define _REENTRANT, which the C library's headers
# test, so the targets that link mpv get a header of their own.
# -DLUMTREL_PRECOMPILED_HEADERS=OFF compiles every file from its own includes alone. That is the
# default under a compiler launcher such as ccache: GCC writes a header differently each time it
# is made, so a cache could never serve a file compiled with one in a new build folder.
if(CMAKE_CXX_COMPILER_LAUNCHER)
    set(pch_default OFF)
else()
    set(pch_default ON)
endif()
option(LUMTREL_PRECOMPILED_HEADERS "Compile the libraries and tests with shared precompiled headers"
    ${pch_default})
set(LUMTREL_PCH_STD <algorithm> <atomic> <functional> <memory> <utility> <vector>)
set(LUMTREL_PCH_CORE <QByteArray> <QCoreApplication> <QDateTime> <QDebug> <QDir> <QElapsedTimer>
    <QEvent> <QFile> <QFileInfo> <QHash> <QJsonArray> <QJsonDocument> <QJsonObject> <QList> <QMap>
    <QMetaType> <QMutex> <QObject> <QPointer> <QRegularExpression> <QSet> <QStandardPaths>
    <QString> <QStringList> <QThread> <QTimer> <QUrl> <QUuid> <QVariant> <QVector>)
set(LUMTREL_PCH_WIDGETS <QApplication> <QDialog> <QHBoxLayout> <QImage> <QKeyEvent> <QLabel>
    <QMouseEvent> <QPainter> <QPixmap> <QPushButton> <QVBoxLayout> <QWidget>)
# The tests include all of Qt Core through <QtTest>.
set(LUMTREL_PCH_TEST <QtTest> <QApplication> <QLabel> <QPushButton>)

# The shared headers, made in the top folder before the libraries so that no folder's own
# settings reach them: lumtrel_pch_<kind> and lumtrel_pch_<kind>_mpv for each kind, each an
# object library of one empty file whose only product is the header, compiled with the options
# and macros of the targets that reuse it.
function(lumtrel_add_precompiled_headers)
    if(NOT LUMTREL_PRECOMPILED_HEADERS)
        return()
    endif()
    set(core_libs Qt5::Core)
    set(core_headers ${LUMTREL_PCH_CORE} ${LUMTREL_PCH_STD})
    set(widgets_libs Qt5::Widgets)
    set(widgets_headers ${LUMTREL_PCH_CORE} ${LUMTREL_PCH_WIDGETS} ${LUMTREL_PCH_STD})
    set(test_libs Qt5::Widgets Qt5::Network Qt5::Test)
    set(test_headers ${LUMTREL_PCH_TEST} ${LUMTREL_PCH_STD})
    set(test_options ${LUMTREL_TEST_COMPILE_OPTIONS})
    foreach(kind core widgets test)
        foreach(suffix "" _mpv)
            set(pch lumtrel_pch_${kind}${suffix})
            set(source ${CMAKE_CURRENT_BINARY_DIR}/pch/${pch}.cpp)
            if(NOT EXISTS ${source})
                file(WRITE ${source} "// Only the precompiled header of this target is used.\n")
            endif()
            add_library(${pch} OBJECT EXCLUDE_FROM_ALL ${source})
            target_link_libraries(${pch} PRIVATE ${${kind}_libs})
            if(suffix)
                target_link_libraries(${pch} PRIVATE PkgConfig::MPV)
            endif()
            target_compile_options(${pch} PRIVATE ${${kind}_options})
            set_target_properties(${pch} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
            target_precompile_headers(${pch} PRIVATE ${${kind}_headers})
        endforeach()
    endforeach()
endfunction()

# Compiles <target>'s C++ files with the shared header of its kind: "test", or "library" for
# one of the libraries with or without widgets, whichever it links.
function(lumtrel_use_pch target kind)
    if(NOT LUMTREL_PRECOMPILED_HEADERS)
        return()
    endif()
    if(kind STREQUAL "library")
        lumtrel_links(widgets ${target} Qt5::Widgets)
        if(widgets)
            set(kind widgets)
        else()
            set(kind core)
        endif()
    endif()
    set(pch lumtrel_pch_${kind})
    lumtrel_links(mpv ${target} PkgConfig::MPV)
    if(mpv)
        set(pch ${pch}_mpv)
    endif()
    set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM ${pch})
endfunction()

# <out> is TRUE if <target> links <wanted>, directly or through the libraries it links.
function(lumtrel_links out target wanted)
    set(queue ${target})
    set(seen "")
    while(queue)
        list(POP_FRONT queue t)
        if(t STREQUAL wanted)
            set(${out} TRUE PARENT_SCOPE)
            return()
        endif()
        if(t IN_LIST seen OR NOT TARGET ${t})
            continue()
        endif()
        list(APPEND seen ${t})
        get_target_property(type ${t} TYPE)
        if(type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(links ${t} INTERFACE_LINK_LIBRARIES)
        else()
            get_target_property(links ${t} LINK_LIBRARIES)
        endif()
        if(links)
            list(APPEND queue ${links})
        endif()
    endwhile()
    set(${out} FALSE PARENT_SCOPE)
endfunction()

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
        lumtrel_use_pch(${name} library)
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
        target_compile_options(${name} PRIVATE ${LUMTREL_TEST_COMPILE_OPTIONS})
        lumtrel_use_pch(${name} test)
        # Automoc's own file is empty for a test that includes its .moc; loading the header
        # would be all its cost.
        set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
            PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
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
