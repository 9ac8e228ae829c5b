# KelCpu40 as an installed library (component Development): its headers under include/kelcpu40/,
# its static libraries, the CMake package KelCpu40 with the target KelCpu40::KelCpu40, and
# kelcpu40.pc for pkg-config.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# Every header cpu/KelCpu40.h reaches, by the paths it includes them with (what
# `g++ -MM` lists for a file that includes it alone). The one list to trim when the public header
# reaches fewer.
set(KELCPU40_PUBLIC_HEADERS
  cpu/ICpuBoolean.h
  cpu/ICpuCacheAssociativity.h
  cpu/ICpuCacheSource.h
  cpu/ICpuFeature.h
  cpu/ICpuFeatureSet.h
  cpu/ICpuNumber.h
  cpu/ICpuSegmentedCache.h
  cpu/ICpuSignatureInformation.h
  cpu/ICpuWord.h
  cpu/ICpuidInformation.h
  cpu/IProcessorCache.h
  cpu/IProcessorCount.h
  cpu/IProcessorCpuid.h
  cpu/IProcessorErrata.h
  cpu/IProcessorFeatures.h
  cpu/IProcessorInformation.h
  cpu/IProcessorName.h
  cpu/IProcessorSerial.h
  cpu/IProcessorSignature.h
  cpu/IProcessorSpeedInformation.h
  cpu/IProcessorTopology.h
  cpu/IProcessorUsage.h
  cpu/IProcessorVendor.h
  cpu/KelCpu.h
  cpu/KelCpu40.h
  cpu/KelCpuBase.h
  cpu/KelCpuLibrary.h
  cpu/ProcessorLoads.h
  platform/RefCounted.h)

# The library and every static library it links, each after the ones that use it: the order
# pkg-config's link line needs.
if(WIN32)
  set(KELCPU40_PLATFORM_BACKEND zelvo_platform_windows)
else()
  set(KELCPU40_PLATFORM_BACKEND zelvo_platform_linux)
endif()
set(KELCPU40_STATIC_LIBRARIES
  KelCpu40
  zelvo_cpuload
  KelCpu40Text
  zelvo_platform
  ${KELCPU40_PLATFORM_BACKEND}
  zelvo_folder_hive
  zelvo_regular_file
  zelvo_perfdata)
if(WIN32)
  # The UTF-16 conversions the Windows backend and the file reader call.
  list(APPEND KELCPU40_STATIC_LIBRARIES zelvo_wide_text)
endif()

set(KELCPU40_INCLUDE_DIR ${CMAKE_INSTALL_INCLUDEDIR}/kelcpu40)
set(KELCPU40_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/KelCpu40)

foreach(header IN LISTS KELCPU40_PUBLIC_HEADERS)
  cmake_path(GET header PARENT_PATH folder)
  install(FILES ${PROJECT_SOURCE_DIR}/${header} DESTINATION ${KELCPU40_INCLUDE_DIR}/${folder} COMPONENT Development)
endforeach()

install(TARGETS ${KELCPU40_STATIC_LIBRARIES} zelvo_platform_api
  EXPORT KelCpu40Targets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
  INCLUDES DESTINATION ${KELCPU40_INCLUDE_DIR})
install(EXPORT KelCpu40Targets NAMESPACE KelCpu40:: DESTINATION ${KELCPU40_CMAKE_DIR} COMPONENT Development)
add_dependencies(zelvo_installable ${KELCPU40_STATIC_LIBRARIES})

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/KelCpu40Config.cmake.in
  ${PROJECT_BINARY_DIR}/KelCpu40Config.cmake INSTALL_DESTINATION ${KELCPU40_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/KelCpu40ConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/KelCpu40Config.cmake ${PROJECT_BINARY_DIR}/KelCpu40ConfigVersion.cmake
  DESTINATION ${KELCPU40_CMAKE_DIR} COMPONENT Development)

# The .pc file finds the prefix from its own place, so it serves any prefix: the package's /usr,
# `cmake --install --prefix`, or a package unpacked anywhere.
file(RELATIVE_PATH KELCPU40_PC_TO_PREFIX /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" KELCPU40_PC_TO_PREFIX "${KELCPU40_PC_TO_PREFIX}")
list(TRANSFORM KELCPU40_STATIC_LIBRARIES PREPEND -l OUTPUT_VARIABLE KELCPU40_PC_LIBS)
list(JOIN KELCPU40_PC_LIBS " " KELCPU40_PC_LIBS)
configure_file(${PROJECT_SOURCE_DIR}/cmake/kelcpu40.pc.in ${PROJECT_BINARY_DIR}/kelcpu40.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/kelcpu40.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT Development)
