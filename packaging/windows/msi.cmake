# CPack's External generator runs this with the staged files: the x86-64 MSI, made by msitools'
# wixl (Debian: wixl) from packaging/windows/zelvo.wxs. CPack's own WIX generator needs the WiX
# toolset, which runs on Windows only.
find_program(ZELVO_WIXL wixl)
if(NOT ZELVO_WIXL)
  message(FATAL_ERROR "The MSI needs msitools' wixl (Debian: wixl)")
endif()
# The programs' component (the debug files are a component of their own), wherever CPack put it.
file(GLOB_RECURSE monitor "${CPACK_TEMPORARY_DIRECTORY}/zelvo.exe")
list(LENGTH monitor found)
if(NOT found EQUAL 1)
  message(FATAL_ERROR "No single zelvo.exe among the staged files in ${CPACK_TEMPORARY_DIRECTORY}: ${monitor}")
endif()
cmake_path(GET monitor PARENT_PATH bin)
cmake_path(GET bin PARENT_PATH stage)
set(msi "${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.msi")
# wixl takes a file's source relative to where it runs, or to an include folder (the icon's).
execute_process(
  COMMAND "${ZELVO_WIXL}" --arch x64 -D "Version=${CPACK_PACKAGE_VERSION}" -I "${CPACK_ZELVO_WINDOWS_DIR}"
          -o "${msi}" "${CPACK_ZELVO_WINDOWS_DIR}/zelvo.wxs"
  WORKING_DIRECTORY "${stage}"
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "wixl could not make ${msi}")
endif()
set(CPACK_EXTERNAL_BUILT_PACKAGES "${msi}")
