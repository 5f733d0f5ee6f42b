# Bakes assets/ into the game data and a header of constants for each folder: the target `game-data`.

set(PEMMA_BAKE "$ENV{PEMMA_BAKE}" CACHE FILEPATH "A ready-made pemma-bake to use instead of building one")
set(PEMMA_DATA ${CMAKE_BINARY_DIR}/share/pemma-zindle)
set(PEMMA_GENERATED ${CMAKE_BINARY_DIR}/generated)

# The data is the same on every system, so a build for another one bakes with the build machine's pemma-bake:
# the default build's, unless PEMMA_BAKE names another.
if(CMAKE_CROSSCOMPILING)
  if(NOT PEMMA_BAKE)
    set_property(CACHE PEMMA_BAKE PROPERTY VALUE ${CMAKE_SOURCE_DIR}/build/bin/pemma-bake)
  endif()
  if(NOT EXISTS ${PEMMA_BAKE})
    message(FATAL_ERROR "There is no ${PEMMA_BAKE} to bake the data with: build it first "
                        "(cmake --build --preset default --target pemma-bake)")
  endif()
endif()
if(PEMMA_BAKE)
  set(baker ${PEMMA_BAKE})
else()
  add_subdirectory(tools/bake)
  set(baker pemma-bake)
endif()

set(assets ${CMAKE_SOURCE_DIR}/assets)
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS RELATIVE ${assets} ${assets}/*)

# Naming the headers lets the build see which of them a bake has changed, and recompile only their users.
set(headers ${asset_files})
list(FILTER headers INCLUDE REGEX "/.*\\.(svg|poses|toml|abc)$")
list(TRANSFORM headers REPLACE "/[^/]*$" ".h")
list(APPEND headers fonts.h)
list(REMOVE_DUPLICATES headers)
list(TRANSFORM headers PREPEND ${PEMMA_GENERATED}/assets/)

# The list is a dependency too, so that removing a file bakes again.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/assets.list CONTENT "${asset_files}")
list(TRANSFORM asset_files PREPEND ${assets}/)

add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/assets.stamp
  BYPRODUCTS ${headers}
  COMMAND ${baker} build ${assets} --data ${PEMMA_DATA} --headers ${PEMMA_GENERATED}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/assets.stamp
  DEPENDS ${baker} ${asset_files} ${CMAKE_BINARY_DIR}/assets.list
  COMMENT "Baking pictures and sounds"
  VERBATIM)
add_custom_target(game-data ALL DEPENDS ${CMAKE_BINARY_DIR}/assets.stamp)

if(EXISTS ${assets}/settings.ini)
  configure_file(${assets}/settings.ini ${PEMMA_DATA}/settings.ini COPYONLY)
endif()
