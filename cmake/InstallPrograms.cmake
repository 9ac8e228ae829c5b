# The programs (component Runtime): the monitor and the report tool, and on Linux the monitor's
# starter, menu entry, AppStream metadata and icons, and the manual pages.

include(GNUInstallDirs)
include(${PROJECT_SOURCE_DIR}/cmake/Changelog.cmake)

# The AppStream id; the menu entry is installed under the same name, as AppStream expects.
set(ZELVO_APP_ID io.github.zelvo.Zelvo)
set(ZELVO_ICON_SIZES 16 32 48 64 128 256)

foreach(program zelvo zelvo-cpuinfo)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime)
    add_dependencies(zelvo_installable ${program})
  endif()
endforeach()

if(WIN32)
  return()
endif()

# The manual pages, compressed as Debian ships them (-n: no name or time stamp inside).
set(ZELVO_MAN_DIR ${PROJECT_BINARY_DIR}/man)
file(MAKE_DIRECTORY ${ZELVO_MAN_DIR})
function(zelvo_manual_page name)
  configure_file(${PROJECT_SOURCE_DIR}/docs/man/${name}.1 ${ZELVO_MAN_DIR}/${name}.1 @ONLY)
  execute_process(COMMAND gzip -9n INPUT_FILE ${ZELVO_MAN_DIR}/${name}.1 OUTPUT_FILE ${ZELVO_MAN_DIR}/${name}.1.gz
                  COMMAND_ERROR_IS_FATAL ANY)
  install(FILES ${ZELVO_MAN_DIR}/${name}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT Runtime)
endfunction()

if(TARGET zelvo-cpuinfo)
  zelvo_manual_page(zelvo-cpuinfo)
endif()

if(NOT TARGET zelvo)
  return()
endif()

zelvo_manual_page(zelvo)
# zelvo.1 describes the starter too.
file(CREATE_LINK zelvo.1.gz ${ZELVO_MAN_DIR}/zelvo-start.1.gz SYMBOLIC)
install(FILES ${ZELVO_MAN_DIR}/zelvo-start.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT Runtime)

install(PROGRAMS ${PROJECT_SOURCE_DIR}/app/desktop/zelvo-start DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime)
install(FILES ${PROJECT_SOURCE_DIR}/app/desktop/zelvo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        RENAME ${ZELVO_APP_ID}.desktop COMPONENT Runtime)
configure_file(${PROJECT_SOURCE_DIR}/app/desktop/zelvo.metainfo.xml ${PROJECT_BINARY_DIR}/${ZELVO_APP_ID}.metainfo.xml
               @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${ZELVO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        COMPONENT Runtime)

# The icon: the SVG, and PNGs drawn from it for desktops that take no SVG.
set(ZELVO_ICON_SVG ${PROJECT_SOURCE_DIR}/app/desktop/zelvo.svg)
install(FILES ${ZELVO_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT Runtime)
find_program(ZELVO_RSVG_CONVERT rsvg-convert)
if(NOT ZELVO_RSVG_CONVERT)
  message(STATUS "rsvg-convert not found (Debian: librsvg2-bin): the icon is installed as SVG only")
  return()
endif()
set(ZELVO_ICON_PNGS)
foreach(size IN LISTS ZELVO_ICON_SIZES)
  set(png ${PROJECT_BINARY_DIR}/icons/${size}x${size}/zelvo.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${ZELVO_RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${ZELVO_ICON_SVG}
    DEPENDS ${ZELVO_ICON_SVG}
    VERBATIM)
  list(APPEND ZELVO_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps COMPONENT Runtime)
endforeach()
add_custom_target(zelvo_icons ALL DEPENDS ${ZELVO_ICON_PNGS})
add_dependencies(zelvo_installable zelvo_icons)
