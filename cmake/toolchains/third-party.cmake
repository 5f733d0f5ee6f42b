# Where tools/third-party/build put the libraries for this target. The libraries' own builds pass their staging
# folder in PEMMA_THIRD_PARTY_PREFIX; the game's build asks the script at each configure, so that both follow one
# rule and a changed script or toolchain leads to the libraries it builds.
function(pemma_third_party_prefix target)
  if(NOT PEMMA_THIRD_PARTY_PREFIX)
    execute_process(
      COMMAND ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../../tools/third-party/build --where ${target}
      OUTPUT_VARIABLE PEMMA_THIRD_PARTY_PREFIX OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_DIRECTORY ${PEMMA_THIRD_PARTY_PREFIX})
      message(FATAL_ERROR "The ${target} libraries are not built yet: run tools/third-party/build ${target}")
    endif()
    set(PEMMA_THIRD_PARTY_PREFIX ${PEMMA_THIRD_PARTY_PREFIX} PARENT_SCOPE)
  endif()
  # Try-compiles read this file again in a project of their own.
  list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PEMMA_THIRD_PARTY_PREFIX)
  set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ${CMAKE_TRY_COMPILE_PLATFORM_VARIABLES} PARENT_SCOPE)
  list(APPEND CMAKE_FIND_ROOT_PATH ${PEMMA_THIRD_PARTY_PREFIX})
  set(CMAKE_FIND_ROOT_PATH ${CMAKE_FIND_ROOT_PATH} PARENT_SCOPE)
  list(APPEND CMAKE_PREFIX_PATH ${PEMMA_THIRD_PARTY_PREFIX})
  set(CMAKE_PREFIX_PATH ${CMAKE_PREFIX_PATH} PARENT_SCOPE)

  # pkg-config looks there alone, never at the build machine's own libraries.
  set(ENV{PKG_CONFIG_LIBDIR} ${PEMMA_THIRD_PARTY_PREFIX}/lib/pkgconfig:${PEMMA_THIRD_PARTY_PREFIX}/share/pkgconfig)
  set(ENV{PKG_CONFIG_PATH} "")
endfunction()
