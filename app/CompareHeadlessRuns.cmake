# Runs the headless battle twice with ARGS and checks that both runs exit with EXPECT_CODE, print the same
# text, and that the text holds EXPECT_TEXT (each text of it, when it is a list). Every trace is on, so the
# runs compare the engine's own lines (the sounds) too.
foreach(run IN ITEMS 1 2)
    execute_process(COMMAND "${GAME}" --headless --content-dir "${CONTENT}" --trace all ${ARGS}
                    OUTPUT_VARIABLE out${run} ERROR_VARIABLE err${run} RESULT_VARIABLE code${run})
    if(NOT code${run} EQUAL EXPECT_CODE)
        message(FATAL_ERROR "run ${run} exited with ${code${run}}, not ${EXPECT_CODE}:\n${out${run}}\n${err${run}}")
    endif()
endforeach()
if(NOT out1 STREQUAL out2)
    message(FATAL_ERROR "the two runs printed different text:\n--- first\n${out1}\n--- second\n${out2}")
endif()
# FORBID_TEXT, when given: texts that neither run may print, on either stream.
foreach(text IN LISTS FORBID_TEXT)
    foreach(run IN ITEMS 1 2)
        string(FIND "${out${run}}${err${run}}" "${text}" found)
        if(NOT found EQUAL -1)
            message(FATAL_ERROR "run ${run} printed \"${text}\":\n${out${run}}\n${err${run}}")
        endif()
    endforeach()
endforeach()
foreach(text IN LISTS EXPECT_TEXT)
    string(FIND "${out1}" "${text}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "the run did not print \"${text}\":\n${out1}")
    endif()
endforeach()
message(STATUS "${out1}")
