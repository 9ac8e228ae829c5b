# 32-bit Windows with Debian's MinGW-w64. Nothing here runs it: 32-bit Windows programs need
# wine32 and the i386 architecture, so this build is compile-only.
set(ZELVO_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
# The floor, named rather than left to the compiler's default: the P6 family (Pentium Pro and
# later), whose CMOV the MinGW runtime libraries use anyway. No MMX, SSE or SSE2, which a Pentium
# Pro lacks: floating point stays on the x87. scripts/test --windows checks the code for them.
set(ZELVO_I686_FLAGS "-march=i686 -mno-mmx -mno-sse -mno-sse2 -mfpmath=387")
set(CMAKE_C_FLAGS_INIT "${ZELVO_I686_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${ZELVO_I686_FLAGS}")
