# `cmake --install`, and the Debian package: `cpack` in the build folder.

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
install(FILES ${icon} DESTINATION share/icons/hicolor/256x256/apps)
install(FILES ${packaging}/io.pemma.Zindle.desktop DESTINATION share/applications)
install(FILES ${packaging}/io.pemma.Zindle.metainfo.xml DESTINATION share/metainfo)

# The fonts' licences, and those of the sound banks and voices that the sounds are made with.
set(documents share/doc/pemma-zindle)
install(DIRECTORY ${PEMMA_DATA}/licences DESTINATION ${documents})
foreach(package musescore-general-soundfont-small fluid-soundfont-gs festvox-us-slt-hts flite)
  install(FILES /usr/share/doc/${package}/copyright DESTINATION ${documents}/licences RENAME ${package}.txt)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "The Pemma Zindle developers")
set(CPACK_PACKAGE_DESCRIPTION "Feed Pemma, bathe her, dress her, put her to bed and play with her and her cat.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libgl1-mesa-dri")  # SDL opens these as it runs
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libnotify-bin, xdg-utils")
include(CPack)
