# Runs the headless battle with ARGS under SEED_A and under SEED_B: both exit with 0, and the two seeds print
# different battles (the seed reaches the battle).
foreach(run IN ITEMS A B)
    execute_process(COMMAND "${GAME}" --headless --content-dir "${CONTENT}" --trace all --seed "${SEED_${run}}" ${ARGS}
                    OUTPUT_VARIABLE out${run} ERROR_VARIABLE err${run} RESULT_VARIABLE code${run})
    if(NOT code${run} EQUAL 0)
        message(FATAL_ERROR "the run of seed ${SEED_${run}} exited with ${code${run}}:\n${out${run}}\n${err${run}}")
    endif()
    # The launch line names the seed itself: what counts is the battle after it.
    string(REGEX REPLACE "[^\n]* launch [^\n]*\n" "" battle${run} "${out${run}}")
endforeach()
if(battleA STREQUAL battleB)
    message(FATAL_ERROR "the seeds ${SEED_A} and ${SEED_B} printed the same battle:\n${outA}")
endif()
