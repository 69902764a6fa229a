# Merges a source whose one table is nested 200,000 deep: the tool exits 1 and names the file.
file(MAKE_DIRECTORY "${WORK}")
string(REPEAT "[" 200000 open)
string(REPEAT "]" 200000 close)
file(WRITE "${WORK}/deep.json" "{\"table\": ${open}${close}}")
execute_process(COMMAND "${TOOL}" merge "${WORK}/out.json" "${WORK}/deep.json"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
if(NOT code EQUAL 1)
    message(FATAL_ERROR "merge exited with ${code}, not 1:\n${out}\n${err}")
endif()
string(FIND "${err}" "${WORK}/deep.json is nested deeper than 512 levels" found)
if(found EQUAL -1)
    message(FATAL_ERROR "merge did not say the file is nested too deep:\n${err}")
endif()
