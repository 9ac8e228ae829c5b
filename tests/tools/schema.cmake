# Every golden report, and live reports with the sections the goldens leave out (speed, load,
# system), are valid against docs/report-schema.json.
file(GLOB goldens ${GOLDEN}/*.json)
if(NOT goldens OR NOT EXISTS ${SCHEMA})
  message(FATAL_ERROR "missing test data: ${SCHEMA} or the golden reports in ${GOLDEN}")
endif()
file(MAKE_DIRECTORY ${WORK})
set(live ${WORK}/live.json ${WORK}/replayed.json)
execute_process(COMMAND ${TOOL} --json --system OUTPUT_FILE ${WORK}/live.json RESULT_VARIABLE code1)
execute_process(COMMAND ${TOOL} --json --dump ${DUMP} --clock 1800 OUTPUT_FILE ${WORK}/replayed.json
  RESULT_VARIABLE code2)
if(NOT code1 EQUAL 0 OR NOT code2 EQUAL 0)
  message(FATAL_ERROR "zelvo-cpuinfo --json: exit ${code1} (live), ${code2} (replayed)")
endif()
execute_process(COMMAND python3 ${CHECK} ${SCHEMA} ${goldens} ${live}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "reports the schema refuses (exit ${code}):\n${out}${err}")
endif()
