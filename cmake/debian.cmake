# What a Linux desktop shows of the game, and the Debian package.

set(themes ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
foreach(size IN LISTS icon_sizes)
  install(FILES ${CMAKE_BINARY_DIR}/icons/${size}.png DESTINATION ${themes}/${size}x${size}/apps RENAME pemma-zindle.png)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/icons/scalable.svg DESTINATION ${themes}/scalable/apps RENAME pemma-zindle.svg)
install(FILES ${packaging}/io.pemma.Zindle.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/io.pemma.Zindle.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The licence of the game, and those of the fonts, the sound bank and the voices that its data is made with.
install(FILES ${packaging}/copyright ${changes} DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${PEMMA_DATA}/licences DESTINATION ${CMAKE_INSTALL_DOCDIR})
foreach(package musescore-general-soundfont-small fluid-soundfont-gs festvox-us-slt-hts festlex-cmu festlex-poslex flite)
  install(FILES /usr/share/doc/${package}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR}/licences RENAME ${package}.txt)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://pemma.io/zindle/)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libgl1-mesa-dri")  # SDL opens these as it runs
# SDL shows its message boxes with zenity, or else draws them with the X server's fonts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "zenity | xfonts-base")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libnotify-bin, xdg-utils")
