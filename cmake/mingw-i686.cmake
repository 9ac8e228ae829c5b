# 32-bit Windows with Debian's MinGW-w64. Nothing here runs it: 32-bit Windows programs need
# wine32 and the i386 architecture, so this build is compile-only.
set(ZELVO_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
