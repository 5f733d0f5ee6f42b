set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Our presets turn this on. A packager's build takes the distribution's flags, and its own compiler and linker.
option(PEMMA_OUR_BUILD "Warnings as errors, and ccache and mold where they are installed" OFF)

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(PEMMA_OUR_BUILD)
  add_compile_options(-Werror)
endif()
# The compiler's runtime goes into each Windows program, which then needs no library beside it.
if(WIN32)
  add_link_options(-static)
endif()

# CMake takes CXXFLAGS and LDFLAGS from the environment, but not the preprocessor's, which carry the fortify level.
if(DEFINED ENV{CPPFLAGS})
  separate_arguments(preprocessor_flags UNIX_COMMAND "$ENV{CPPFLAGS}")
  add_compile_options(${preprocessor_flags})
endif()

# The web build's C++ library lacks a few parts the game uses; this header supplies them to every file there.
if(EMSCRIPTEN)
  add_compile_options("SHELL:-include ${CMAKE_SOURCE_DIR}/src/platform/web/older_library.h")
endif()

# Paths are hashed relative to the checkout, so several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE AND PEMMA_OUR_BUILD)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

# The build machine's linker: it cannot link for another system (it breaks the Windows link).
if(NOT CMAKE_CROSSCOMPILING)
  find_program(MOLD mold)
endif()
if(MOLD AND PEMMA_OUR_BUILD)
  add_link_options(-fuse-ld=mold)
endif()

# Parsing these takes longer than compiling a typical object of the game, so they are precompiled.
set(PEMMA_COMMON_HEADERS
    <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <span> <string> <string_view>
    <unordered_map> <utility> <vector> <fmt/format.h>)

# Every source file below these folders; a new one is picked up by the next build.
function(sources_in result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
  set(${result} ${found} PARENT_SCOPE)
endfunction()
