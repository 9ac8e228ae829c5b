# What a shipped Windows program carries: the icon (packaging/windows/zelvo.ico), version
# information from project(VERSION) and a manifest (common controls 6, per-monitor DPI awareness,
# the supported systems, asInvoker, so no file virtualisation), compiled by MinGW's windres; and
# its debug information split off into <program>.exe.debug beside it, which the stripped program
# names through a debug link.
#   zelvo_windows_program(TARGET NAME DESCRIPTION)
function(zelvo_windows_program target name description)
  set(packaging ${PROJECT_SOURCE_DIR}/packaging/windows)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/resources/${target})
  set(ZELVO_RC_TARGET ${target})
  set(ZELVO_RC_NAME ${name})
  set(ZELVO_RC_DESCRIPTION ${description})
  set(ZELVO_RC_FILE_NAME ${target}.exe)
  set(ZELVO_RC_ICON ${packaging}/zelvo.ico)
  set(ZELVO_RC_MANIFEST ${dir}/${target}.manifest)
  set(ZELVO_RC_VERSION_DOTS ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
  set(ZELVO_RC_VERSION_COMMAS ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0)
  configure_file(${packaging}/program.manifest.in ${ZELVO_RC_MANIFEST} @ONLY)
  configure_file(${packaging}/program.rc.in ${dir}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${dir}/${target}.rc)
  # windres reports no dependencies: the icon and the manifest are named here.
  set_source_files_properties(${dir}/${target}.rc PROPERTIES OBJECT_DEPENDS "${ZELVO_RC_ICON};${ZELVO_RC_MANIFEST}")

  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug ${target}.exe ${target}.exe.debug
    COMMAND ${CMAKE_OBJCOPY} --strip-all --add-gnu-debuglink=${target}.exe.debug ${target}.exe
    WORKING_DIRECTORY $<TARGET_FILE_DIR:${target}>
    COMMENT "Splitting the debug information of ${target}.exe off into ${target}.exe.debug"
    VERBATIM)
endfunction()
