# Every build of the report tool (static and shared C library) writes numbers with the separators
# of a decimal-comma locale, made here from the system's locale sources.
foreach(f DUMP)
  if(NOT EXISTS ${${f}})
    message(FATAL_ERROR "missing test data: ${${f}}")
  endif()
endforeach()
set(locales ${WORK}/locales)
file(MAKE_DIRECTORY ${locales})
execute_process(COMMAND localedef -i de_DE -f UTF-8 ${locales}/de_DE.UTF-8
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT EXISTS ${locales}/de_DE.UTF-8/LC_NUMERIC)
  message(FATAL_ERROR "localedef could not make de_DE.UTF-8 (Debian: locales): exit ${code}\n${out}\n${err}")
endif()
foreach(tool ${TOOLS})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LOCPATH=${locales} LC_ALL=de_DE.UTF-8
            ${tool} --dump ${DUMP} --clock 1800 --no-load
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${tool}: exit ${code}\n${err}")
  endif()
  foreach(expected "Level 2: +256,0 Kb" "Speed: +1,8 Ghz")
    if(NOT out MATCHES "${expected}")
      message(FATAL_ERROR "${tool} under de_DE.UTF-8: expected /${expected}/ in:\n${out}")
    endif()
  endforeach()
endforeach()
