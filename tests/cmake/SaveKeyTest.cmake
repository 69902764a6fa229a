# Run with cmake -P: -DSOURCE_DIR=<source tree> -DCXX=<C++ compiler> -DWORK_DIR=<scratch folder>.
# Every printable character of a save key must reach the program as it is, and a key that is not 16
# printable ASCII characters must stop the configuration.
include("${SOURCE_DIR}/cmake/SaveKey.cmake")

if(DEFINED KEY)
    game_save_key_bytes("${KEY}" bytes)
    return()
endif()

file(MAKE_DIRECTORY "${WORK_DIR}")
file(WRITE "${WORK_DIR}/key.cpp" [[
#include <cstdio>
constexpr char key[] = {GAME_SAVE_KEY_BYTES};
int main() { std::fwrite(key, 1, sizeof key, stdout); }
]])

set(good_1 [[bD7rK2wq9LxT4mVz]])
set(good_2 [[a;b"c\d e'f$g`h#]])
set(good_3 [[\\;;""~ !%&*()<>]])
foreach(name good_1 good_2 good_3)
    set(key "${${name}}")
    game_save_key_bytes("${key}" bytes)
    execute_process(COMMAND "${CXX}" -std=c++20 "-DGAME_SAVE_KEY_BYTES=${bytes}" "${WORK_DIR}/key.cpp"
                            -o "${WORK_DIR}/key"
                    RESULT_VARIABLE built ERROR_VARIABLE errors)
    if(NOT built EQUAL 0)
        message(FATAL_ERROR "the key ${key} does not compile: ${errors}")
    endif()
    execute_process(COMMAND "${WORK_DIR}/key" OUTPUT_VARIABLE printed)
    if(NOT printed STREQUAL key)
        message(FATAL_ERROR "the key ${key} reached the program as ${printed}")
    endif()
endforeach()

foreach(bad "short" "seventeen chars!!" "tab\there 16 char" "é is not ascii!")
    execute_process(COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${SOURCE_DIR}" "-DKEY=${bad}"
                            -P "${CMAKE_CURRENT_LIST_FILE}"
                    RESULT_VARIABLE refused OUTPUT_QUIET ERROR_QUIET)
    if(refused EQUAL 0)
        message(FATAL_ERROR "the key '${bad}' was taken")
    endif()
endforeach()
