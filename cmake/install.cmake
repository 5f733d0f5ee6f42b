# `cmake --install`, and the package: `cpack` in the build folder makes the Debian package, or on Windows the
# installer.

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(icon ${CMAKE_BINARY_DIR}/pemma-zindle.png)

add_custom_command(
  OUTPUT ${icon}
  COMMAND ${baker} scene ${packaging}/icon.svg ${icon}
  DEPENDS ${packaging}/icon.svg ${CMAKE_BINARY_DIR}/assets.stamp
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Baking the icon"
  VERBATIM)
add_custom_target(icon DEPENDS ${icon})
add_dependencies(icon game-data)
add_dependencies(pemma-zindle icon)

# The game finds its data at ../share from its own folder, wherever that is.
install(TARGETS pemma-zindle DESTINATION bin)
install(DIRECTORY ${PEMMA_DATA} DESTINATION share PATTERN licences EXCLUDE)

# The fonts' licences, and those of the sound banks and voices that the sounds are made with.
set(documents share/doc/pemma-zindle)
install(DIRECTORY ${PEMMA_DATA}/licences DESTINATION ${documents})
foreach(package musescore-general-soundfont-small fluid-soundfont-gs festvox-us-slt-hts flite)
  install(FILES /usr/share/doc/${package}/copyright DESTINATION ${documents}/licences RENAME ${package}.txt)
endforeach()

set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_VENDOR "The Pemma Zindle developers")
set(CPACK_PACKAGE_CONTACT ${CPACK_PACKAGE_VENDOR})
set(CPACK_PACKAGE_DESCRIPTION "Feed Pemma, bathe her, dress her, put her to bed and play with her and her cat.")
if(WIN32)
  include(cmake/windows.cmake)
else()
  include(cmake/debian.cmake)
endif()
include(CPack)
