# Shared flags and the helpers every folder uses to declare its target.

add_library(game_options INTERFACE)
target_compile_options(game_options INTERFACE -Wall -Wextra)
if(DEFINED ENV{CI})
    target_compile_options(game_options INTERFACE -Werror)
endif()
target_include_directories(game_options INTERFACE "${PROJECT_SOURCE_DIR}/src")
if(GAME_DEV_BUILD)
    target_compile_definitions(game_options INTERFACE GAME_DEV_BUILD=1)
endif()
if(NOT GAME_SANITIZE AND NOT GAME_BUILD_FUZZ)
    # Linked statically, every test and bench executable carries its own copy of the debug info: full
    # info made them some 450 MB apiece and the trees outgrew the disk. The default build keeps line
    # tables (backtraces and breakpoints by line), compressed; a Debug build has the full info.
    target_compile_options(game_options INTERFACE $<$<CONFIG:RelWithDebInfo>:-g1 -gz>)
    target_link_options(game_options INTERFACE $<$<CONFIG:RelWithDebInfo>:-Wl,--compress-debug-sections=zlib>)
endif()
if(GAME_SANITIZE)
    # Line tables are all a sanitizer report needs; full debug info would triple the tree on disk, and
    # compressed they take a fifth of the room.
    target_compile_options(game_options INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined -g1 -gz)
    target_link_options(game_options INTERFACE -fsanitize=address,undefined -Wl,--compress-debug-sections=zlib)
endif()

# game_library(<name> [DIRS <folders>...] [DEPS <targets>...] [EXCLUDE <files>...])
# One library per source folder: every .cpp directly in the calling folder belongs to it, but the files
# EXCLUDE names (a part of the folder built apart). DIRS names the folders instead, for one library whose
# parts are kept in folders of their own.
function(game_library name)
    cmake_parse_arguments(ARG "" "" "DIRS;DEPS;EXCLUDE" ${ARGN})
    set(globs "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    if(ARG_DIRS)
        list(TRANSFORM ARG_DIRS PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/" OUTPUT_VARIABLE globs)
        list(TRANSFORM globs APPEND "/*.cpp")
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${globs})
    foreach(excluded ${ARG_EXCLUDE})
        list(REMOVE_ITEM sources "${CMAKE_CURRENT_SOURCE_DIR}/${excluded}")
    endforeach()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC game_options ${ARG_DEPS})
endfunction()

# game_test_suite(<name> [TIMEOUT <seconds>] [DEPS <targets>...])
# One test executable per folder under tests/, every .cpp in that folder. TIMEOUT overrides ctest's default
# for the suite's tests.
function(game_test_suite name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "DEPS" ${ARGN})
    set(properties ENVIRONMENT "GAME_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
    if(ARG_TIMEOUT)
        list(APPEND properties TIMEOUT ${ARG_TIMEOUT})
    endif()
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE game_options ${ARG_DEPS} GTest::gtest_main GTest::gmock)
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
        PROPERTIES ${properties})
endfunction()

# Adds each listed subfolder that exists, so folders can arrive one at a time.
function(game_add_subdirectories)
    foreach(dir ${ARGN})
        if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
            add_subdirectory(${dir})
        endif()
    endforeach()
endfunction()

# Fuzz builds instrument every library for coverage; the targets link libFuzzer's main.
set(GAME_FUZZ_SECONDS 20 CACHE STRING "How long ctest runs each fuzz target")
if(GAME_BUILD_FUZZ)
    # clang 14 cannot emit the function-type check of coroutine frames in coverage-instrumented
    # code ("Cannot represent a difference across sections"), so that one check is left out.
    target_compile_options(game_options INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-omit-frame-pointer)
    target_link_options(game_options INTERFACE -fsanitize=address,undefined)
endif()

# game_fuzz_target(<name> SOURCES <files>... DEPS <targets>...)
# Registers a ctest that runs the target for GAME_FUZZ_SECONDS on a scratch copy of the folder's
# corpus/ (when it has one), so a run never writes into the source tree.
function(game_fuzz_target name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;SEED_FILES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE game_options ${ARG_DEPS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set(corpus "${CMAKE_CURRENT_BINARY_DIR}/${name}_corpus")
    set(seeds "${CMAKE_CURRENT_SOURCE_DIR}/corpus")
    # Seed files made by the build (SEED_FILES) join the committed corpus.
    set(copy_seed_files "")
    foreach(file IN LISTS ARG_SEED_FILES)
        string(APPEND copy_seed_files " && cp '${file}' '${corpus}/'")
    endforeach()
    add_test(NAME ${name}
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1
                sh -c "rm -rf '${corpus}' && mkdir -p '${corpus}' && { [ ! -d '${seeds}' ] || cp -r '${seeds}/.' '${corpus}/'; }${copy_seed_files} && exec \"$0\" -max_total_time=${GAME_FUZZ_SECONDS} -rss_limit_mb=2048 -timeout=10 '${corpus}'"
                $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 600)
endfunction()
