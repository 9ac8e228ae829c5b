# The Windows downloads: a portable ZIP of the programs and the licence (component Runtime), their
# debug files in a ZIP of their own (component debug), and for x86-64 an MSI made by msitools'
# wixl (packaging/windows/msi.cmake). The library's headers and archives stay out of them.

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt COMPONENT Runtime)
foreach(program zelvo zelvo-cpuinfo)
  if(TARGET ${program})
    install(FILES $<TARGET_FILE:${program}>.debug DESTINATION bin COMPONENT debug)
  endif()
endforeach()

set(CPACK_GENERATOR ZIP)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(CPACK_SYSTEM_NAME win64)
  list(APPEND CPACK_GENERATOR External)
else()
  set(CPACK_SYSTEM_NAME win32)
endif()
set(CPACK_COMPONENTS_ALL Runtime debug)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_ARCHIVE_RUNTIME_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${CPACK_SYSTEM_NAME})
set(CPACK_ARCHIVE_DEBUG_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${CPACK_SYSTEM_NAME}-debug)
set(CPACK_EXTERNAL_ENABLE_STAGING ON)
set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${PROJECT_SOURCE_DIR}/packaging/windows/msi.cmake)
set(CPACK_ZELVO_WINDOWS_DIR ${PROJECT_SOURCE_DIR}/packaging/windows)
