# What a Linux desktop shows of the game, and the Debian package.

install(FILES ${icon} DESTINATION share/icons/hicolor/256x256/apps)
install(FILES ${packaging}/io.pemma.Zindle.desktop DESTINATION share/applications)
install(FILES ${packaging}/io.pemma.Zindle.metainfo.xml DESTINATION share/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libgl1-mesa-dri")  # SDL opens these as it runs
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libnotify-bin, xdg-utils")
