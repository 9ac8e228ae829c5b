# What both MinGW-w64 toolchains share; the including file sets ZELVO_MINGW_TRIPLET first.
# Debian's win32-threads compilers: their runtime imports nothing newer than the oldest Windows
# the programs run on (the posix-threads ones pull in GetTickCount64 and more).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${ZELVO_MINGW_TRIPLET}-gcc-win32)
set(CMAKE_CXX_COMPILER ${ZELVO_MINGW_TRIPLET}-g++-win32)
set(CMAKE_RC_COMPILER ${ZELVO_MINGW_TRIPLET}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${ZELVO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
