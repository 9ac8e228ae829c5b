# zelvo-cpuinfo --openmetrics: what promtool (Debian: prometheus) accepts as the Prometheus text
# format, with the values of a reference dump, and with the load on this machine.
if(NOT EXISTS ${DUMP})
  message(FATAL_ERROR "missing test data: ${DUMP}")
endif()
find_program(PROMTOOL promtool)
if(NOT PROMTOOL)
  message(FATAL_ERROR "promtool is missing (Debian: prometheus, in scripts/lib/common.sh's test packages)")
endif()

function(check_metrics)
  execute_process(COMMAND ${TOOL} --openmetrics ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "zelvo-cpuinfo --openmetrics ${ARGN}: exit ${code}\n${err}")
  endif()
  file(WRITE ${WORK}/metrics.prom "${out}")
  execute_process(COMMAND ${PROMTOOL} check metrics INPUT_FILE ${WORK}/metrics.prom
    RESULT_VARIABLE code OUTPUT_VARIABLE lint ERROR_VARIABLE lint)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "promtool check metrics refuses --openmetrics ${ARGN} (exit ${code}):\n${lint}\n${out}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY ${WORK})
check_metrics(--dump ${DUMP})
foreach(line
    "zelvo_cpu_info{processor=\"1\",vendor=\"GenuineIntel\",name=\"Intel Pentium III\",family=\"6\",model=\"7\",stepping=\"3\"} 1"
    "zelvo_cpu_cache_size_bytes{processor=\"0\",level=\"1\",type=\"data\"} 16384"
    "zelvo_cpu_cache_size_bytes{processor=\"1\",level=\"2\",type=\"unified\"} 524288"
    "zelvo_cpu_packages 2"
    "zelvo_cpu_cores 2"
    "zelvo_cpu_logical_processors 2")
  string(FIND "${out}" "\n${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "--openmetrics --dump ${DUMP}: no line '${line}' in:\n${out}")
  endif()
endforeach()
if(out MATCHES "zelvo_cpu_load")
  message(FATAL_ERROR "a replayed dump has no load, yet:\n${out}")
endif()

check_metrics()
if(NOT out MATCHES "\nzelvo_cpu_load_percent{processor=\"0\"} [0-9]+\n")
  message(FATAL_ERROR "--openmetrics on this machine: no load in:\n${out}")
endif()
