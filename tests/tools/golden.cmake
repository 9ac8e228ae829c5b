# One reference dump's JSON report must equal its golden file; on a difference, show the lines
# that differ (the report puts one value a line, so each names its field).
foreach(f DUMP GOLDEN)
  if(NOT EXISTS ${${f}})
    message(FATAL_ERROR "missing test data: ${${f}}")
  endif()
endforeach()
execute_process(COMMAND ${TOOL} --dump ${DUMP} --json --no-speed --no-load
  RESULT_VARIABLE code OUTPUT_VARIABLE actual ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "zelvo-cpuinfo --dump ${DUMP}: exit ${code}\n${err}")
endif()
string(REPLACE "\r\n" "\n" actual "${actual}")  # Windows writes its line ends
file(READ ${GOLDEN} expected)
if(actual STREQUAL expected)
  return()
endif()
get_filename_component(name ${GOLDEN} NAME_WE)
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/${name}.actual "${actual}")
execute_process(COMMAND diff -u ${GOLDEN} ${WORK}/${name}.actual OUTPUT_VARIABLE diff)
message(FATAL_ERROR "${DUMP}: the report differs from ${GOLDEN} (scripts/update-goldens writes it again):\n${diff}")
