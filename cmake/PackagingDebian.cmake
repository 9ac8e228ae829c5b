# The Debian packages, one a component: zelvo (Runtime: the programs) with zelvo-dbgsym (their
# debugging symbols), and libkelcpu40-dev (Development: the library). scripts/package builds them.

include(GNUInstallDirs)
include(${PROJECT_SOURCE_DIR}/cmake/Changelog.cmake)

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Runtime Development)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${ZELVO_PACKAGE_REVISION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# Both packages come from one source, whose name the changelog carries.
set(CPACK_DEBIAN_PACKAGE_SOURCE zelvo)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# 0644 and 0755 for the control files, as dpkg-deb expects.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# CPack 3.25 writes the one CPACK_PACKAGE_DESCRIPTION_SUMMARY above every component's description;
# each description below starts with its own synopsis instead.
unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME zelvo)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
# Stripped programs; their debugging symbols go to zelvo-dbgsym, found by build id.
set(CPACK_DEBIAN_RUNTIME_DEBUGINFO_PACKAGE ON)
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION
  "tiny desktop monitor of processor load and free memory
Zelvo shows a small borderless window just above the taskbar with the
processor's name, a load gauge for each of the first two processors and the
installed and available memory, and a tray icon with the free-memory
percentage. Its refresh interval, colours and borders are set in a settings
dialog; it keeps its settings and its position in two plain files.

The package also holds zelvo-cpuinfo, which reports what the KelCpu40 library
knows about every processor (vendor, signature, name, features, caches,
topology, serial number, errata, clock speed and load) as text or JSON, and
replays raw CPUID dumps, such as the output of cpuid -r.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libkelcpu40-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION
  "CPU identification library KelCpu40 (static library and headers)
KelCpu40 executes CPUID on a chosen logical processor and decodes the vendor,
signature, name, feature sets, caches, topology, serial number, clock speed,
errata and per-processor load, through a process-wide facade of
reference-counted interfaces.

This package holds the headers, the static libraries, the CMake package
(find_package(KelCpu40) gives the target KelCpu40::KelCpu40) and the
pkg-config file kelcpu40.pc. The library needs a C++20 compiler.")

# Static libraries lose their debugging sections in the package, as Debian's own do; the build
# tree and `cmake --install` keep them.
set(CPACK_ZELVO_STRIP "${CMAKE_STRIP}")
set(CPACK_ZELVO_OBJCOPY "${CMAKE_OBJCOPY}")
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/StripPackageFiles.cmake)

# Every package's copyright (machine-readable, from LICENSE) and changelog. Installed only into
# the packages: `cmake --install` without a component leaves them out.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE ZELVO_LICENSE LIMIT 65536)
if(NOT ZELVO_LICENSE MATCHES "^MIT License\n\nCopyright \\(c\\) ([^\n]+)\n\n(.+)$")
  message(FATAL_ERROR "${PROJECT_SOURCE_DIR}/LICENSE: expected \"MIT License\", a blank line, "
                      "\"Copyright (c) YEAR HOLDER\", a blank line and the licence text")
endif()
set(ZELVO_COPYRIGHT_HOLDER "${CMAKE_MATCH_1}")
# A DEP-5 licence text: every line indented by one space, an empty line as " .".
string(REGEX REPLACE "\n+$" "" ZELVO_LICENSE_TEXT "${CMAKE_MATCH_2}")
string(REGEX REPLACE "\n\n" "\n.\n" ZELVO_LICENSE_TEXT "${ZELVO_LICENSE_TEXT}")
string(REGEX REPLACE "\n" "\n " ZELVO_LICENSE_TEXT " ${ZELVO_LICENSE_TEXT}")
set(ZELVO_DEBIAN_DIR ${PROJECT_BINARY_DIR}/debian)
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/copyright.in ${ZELVO_DEBIAN_DIR}/copyright @ONLY)
execute_process(COMMAND gzip -9n INPUT_FILE ${ZELVO_CHANGELOG} OUTPUT_FILE ${ZELVO_DEBIAN_DIR}/changelog.Debian.gz
                COMMAND_ERROR_IS_FATAL ANY)
foreach(component Runtime Development)
  string(TOUPPER ${component} upper)
  install(FILES ${ZELVO_DEBIAN_DIR}/copyright ${ZELVO_DEBIAN_DIR}/changelog.Debian.gz
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_DEBIAN_${upper}_PACKAGE_NAME}
          COMPONENT ${component} EXCLUDE_FROM_ALL)
endforeach()
