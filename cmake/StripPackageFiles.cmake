# Run by CPack between staging the files and packing them, as Debian's dh_strip would: static
# libraries lose their debugging sections, and every library and program the compiler's
# .comment and .note sections (the build id, .note.gnu.build-id, stays for the debug package).
# The programs' debugging sections go to the debug package after this.

if(NOT CPACK_ZELVO_STRIP OR NOT CPACK_ZELVO_OBJCOPY)
  message(FATAL_ERROR "No strip or objcopy was found at configure time (Debian: binutils)")
endif()
set(unneeded --remove-section=.comment --remove-section=.note)
file(GLOB_RECURSE archives LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.a")
foreach(archive IN LISTS archives)
  execute_process(COMMAND "${CPACK_ZELVO_STRIP}" --strip-debug ${unneeded} --enable-deterministic-archives "${archive}"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(GLOB_RECURSE files LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
list(FILTER files INCLUDE REGEX "/bin/[^/]+$")
foreach(program IN LISTS files)
  file(READ "${program}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")  # ELF, not a script
    execute_process(COMMAND "${CPACK_ZELVO_OBJCOPY}" ${unneeded} "${program}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
