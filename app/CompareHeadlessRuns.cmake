# Runs the headless battle twice with ARGS and checks that both runs exit with EXPECT_CODE, print the same
# text, and that the text holds each line of the list EXPECT_TEXT.
foreach(run IN ITEMS 1 2)
    execute_process(COMMAND "${GAME}" --headless --content-dir "${CONTENT}" ${ARGS}
                    OUTPUT_VARIABLE out${run} ERROR_VARIABLE err${run} RESULT_VARIABLE code${run})
    if(NOT code${run} EQUAL EXPECT_CODE)
        message(FATAL_ERROR "run ${run} exited with ${code${run}}, not ${EXPECT_CODE}:\n${out${run}}\n${err${run}}")
    endif()
endforeach()
if(NOT out1 STREQUAL out2)
    message(FATAL_ERROR "the two runs printed different text:\n--- first\n${out1}\n--- second\n${out2}")
endif()
foreach(text IN LISTS EXPECT_TEXT)
    string(FIND "${out1}" "${text}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "the run did not print \"${text}\":\n${out1}")
    endif()
endforeach()
message(STATUS "${out1}")
