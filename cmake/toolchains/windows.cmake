# 64-bit Windows, with Debian's mingw-w64 in its posix-threads flavour (std::thread needs it).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/third-party.cmake)
pemma_third_party_prefix(windows)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests and other programs run at build time go through wine.
find_program(PEMMA_WINE NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(PEMMA_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PEMMA_WINE})
endif()
