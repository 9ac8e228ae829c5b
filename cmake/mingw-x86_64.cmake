# 64-bit Windows with Debian's MinGW-w64; the tests and the report tool run under wine64.
set(ZELVO_MINGW_TRIPLET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
find_program(ZELVO_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(ZELVO_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ZELVO_WINE64})
endif()
