# `cmake --install`, and the package: `cpack` in the build folder makes the Debian package, or on Windows the
# installer.
include(GNUInstallDirs)

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
if(WIN32)
  set(games_folder bin)
else()
  set(games_folder games)
endif()
set(PEMMA_INSTALL_GAMESDIR ${games_folder} CACHE PATH "Where the game goes, beside ${CMAKE_INSTALL_DATADIR} (Debian's games are in games)")

# The window's own icon is read with the rest of the data; the desktop's come in the usual sizes, and drawn. The
# small sizes, where the large drawing scaled down is a blur, have drawings of their own, pixel by pixel: the same
# pictures on a Linux desktop and in the Windows icon. A Windows display at 125% asks for 20 pixels (the title bar)
# and 40 (Alt+Tab) as well, sizes that a Linux desktop's icons do not come in.
set(icon_sizes 16 24 32 48 64 128 256)
set(icon_baked_sizes ${icon_sizes})
if(WIN32)
  list(APPEND icon_baked_sizes 20 40)
endif()
set(icon_drawn_small 16 20 24 32)
set(window_icon ${PEMMA_DATA}/icon.png)
set(icons ${window_icon} ${CMAKE_BINARY_DIR}/icons/scalable.svg)
set(icon_drawings ${packaging}/icon.svg)
set(bake_icons COMMAND ${baker} scene ${packaging}/icon.svg ${window_icon} --size 64
               COMMAND ${baker} scene ${packaging}/icon.svg ${CMAKE_BINARY_DIR}/icons/scalable.svg)
foreach(size IN LISTS icon_baked_sizes)
  set(drawing ${packaging}/icon.svg)
  if(size IN_LIST icon_drawn_small)
    set(drawing ${packaging}/icon-${size}.svg)
    list(APPEND icon_drawings ${drawing})
  endif()
  list(APPEND icons ${CMAKE_BINARY_DIR}/icons/${size}.png)
  list(APPEND bake_icons COMMAND ${baker} scene ${drawing} ${CMAKE_BINARY_DIR}/icons/${size}.png --size ${size})
endforeach()
add_custom_command(
  OUTPUT ${icons}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons ${bake_icons}
  DEPENDS ${icon_drawings} ${CMAKE_BINARY_DIR}/assets.stamp
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Baking the icons"
  VERBATIM)

# Debian wants the manual page and the change log compressed, and the same bytes from every build.
set(manual ${CMAKE_BINARY_DIR}/pemma-zindle.6.gz)
set(changes ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(
  OUTPUT ${manual} ${changes}
  COMMAND sh -c "gzip -9n <\"$1\" >\"$2\" && gzip -9n <\"$3\" >\"$4\"" - ${packaging}/pemma-zindle.6 ${manual}
          ${packaging}/changelog ${changes}
  DEPENDS ${packaging}/pemma-zindle.6 ${packaging}/changelog
  VERBATIM)
add_custom_target(icon DEPENDS ${icons} ${manual} ${changes})
add_dependencies(icon game-data)
add_dependencies(pemma-zindle icon)

# The game finds its data at ../share from its own folder, wherever that is.
install(TARGETS pemma-zindle DESTINATION ${PEMMA_INSTALL_GAMESDIR})
install(DIRECTORY ${PEMMA_DATA} DESTINATION ${CMAKE_INSTALL_DATADIR} PATTERN licences EXCLUDE)

set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "The Pemma Zindle developers <developers@pemma.io>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "virtual-pet game for young children")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Feed Pemma, bathe her, dress her, put her to bed and play with her and her cat,"
       "in her house, at the park and at the pool. A spoken tutorial shows a child who"
       "cannot read yet what to do. Nothing leaves the computer.")
if(WIN32)
  include(cmake/windows.cmake)
else()
  include(cmake/debian.cmake)
endif()
include(CPack)
