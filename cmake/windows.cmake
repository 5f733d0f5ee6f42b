# The Windows program's icon, manifest and version, the texts that go beside it, and the installer.

set(windows ${packaging}/windows)
set(CPACK_PACKAGE_VENDOR "The Pemma Zindle developers")
set(CPACK_PACKAGE_HOMEPAGE_URL https://pemma.io/zindle/)
set(copyright_line "Copyright 2026 The Pemma Zindle developers. Free software under the GNU GPL, version 3 or later.")

# Windows picks the image made for the size it shows, in the title bar, the taskbar, Explorer and the Start menu, at
# each scale of the display: the title bar 16, 20 or 24 pixels at 100, 125 or 150%, and Alt+Tab twice that.
set(ico_sizes 16 20 24 32 40 48 64 256)
list(TRANSFORM ico_sizes PREPEND ${CMAKE_BINARY_DIR}/icons/ OUTPUT_VARIABLE ico_pngs)
list(TRANSFORM ico_pngs APPEND .png)
set(icon_ico ${CMAKE_BINARY_DIR}/pemma-zindle.ico)
add_custom_command(
  OUTPUT ${icon_ico}
  COMMAND ${PROJECT_SOURCE_DIR}/tools/png-to-ico ${icon_ico} ${ico_pngs}
  DEPENDS ${ico_pngs} ${PROJECT_SOURCE_DIR}/tools/png-to-ico
  COMMENT "Making the Windows icon"
  VERBATIM)

# The installer's pictures, from the game's own drawings.
set(installer_pictures ${CMAKE_BINARY_DIR}/installer/sidebar.bmp ${CMAKE_BINARY_DIR}/installer/header.bmp)
add_custom_command(
  OUTPUT ${installer_pictures}
  COMMAND ${baker} scene ${windows}/sidebar.svg ${CMAKE_BINARY_DIR}/installer/sidebar.bmp
  COMMAND ${baker} scene ${windows}/header.svg ${CMAKE_BINARY_DIR}/installer/header.bmp
  DEPENDS ${windows}/sidebar.svg ${windows}/header.svg ${CMAKE_BINARY_DIR}/assets.stamp
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Drawing the installer's pictures"
  VERBATIM)

# What a parent may read beside the game, with the line ends of Windows: the game's licence, those of the parts it
# holds, and what changed, each release headed by its name, version and day rather than as Debian writes it.
set(licence_txt ${CMAKE_BINARY_DIR}/installer/LICENSE.txt)
set(notices_txt ${CMAKE_BINARY_DIR}/installer/THIRD-PARTY-LICENCES.txt)
set(changes_txt ${CMAKE_BINARY_DIR}/installer/CHANGELOG.txt)
add_custom_command(
  OUTPUT ${licence_txt} ${changes_txt}
  COMMAND sh -c "sed 's/$/\\r/' \"$1\" >\"$2\" && awk -f \"$5\" \"$3\" | sed 's/$/\\r/' >\"$4\"" -
          ${PROJECT_SOURCE_DIR}/LICENSE ${licence_txt} ${packaging}/changelog ${changes_txt} ${windows}/changes.awk
  DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE ${packaging}/changelog ${windows}/changes.awk
  VERBATIM)
add_custom_command(
  OUTPUT ${notices_txt}
  COMMAND ${PROJECT_SOURCE_DIR}/tools/licence-notices ${windows}/licences.list ${notices_txt}
  DEPENDS ${windows}/licences.list ${PROJECT_SOURCE_DIR}/tools/licence-notices
  COMMENT "Gathering the licences of the parts the game holds"
  VERBATIM)
add_custom_target(windows-files DEPENDS ${icon_ico} ${installer_pictures} ${licence_txt} ${notices_txt} ${changes_txt})
add_dependencies(windows-files icon)
add_dependencies(pemma-zindle windows-files)
install(FILES ${licence_txt} ${notices_txt} ${changes_txt} DESTINATION .)

# The manifest makes the game sharp on a high-density screen, and lets it run with the user's own rights.
set(manifest ${CMAKE_BINARY_DIR}/pemma-zindle.manifest)
configure_file(${windows}/pemma-zindle.manifest ${manifest} @ONLY)
configure_file(${windows}/pemma-zindle.rc ${CMAKE_BINARY_DIR}/pemma-zindle.rc @ONLY)
# The resource compiler tells of no file that it reads, so the icon and the manifest are named for it. A source's
# properties belong to a folder: they are set for the folder where the program is made, or a changed icon would be
# built into a fresh build only.
set_source_files_properties(${CMAKE_BINARY_DIR}/pemma-zindle.rc TARGET_DIRECTORY pemma-zindle
                            PROPERTIES OBJECT_DEPENDS "${icon_ico};${manifest}")
target_sources(pemma-zindle PRIVATE ${CMAKE_BINARY_DIR}/pemma-zindle.rc)
# A program of the desktop, which opens no console window.
target_link_options(pemma-zindle PRIVATE -mwindows)

set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-windows-x64)
set(CPACK_NSIS_PACKAGE_NAME "Pemma Zindle")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Pemma Zindle")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY io.pemma.Zindle)
set(CPACK_NSIS_MUI_ICON ${icon_ico})
set(CPACK_NSIS_MUI_UNIICON ${icon_ico})
set(CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP ${CMAKE_BINARY_DIR}/installer/sidebar.bmp)
set(CPACK_NSIS_MUI_HEADERIMAGE ${CMAKE_BINARY_DIR}/installer/header.bmp)
set(CPACK_NSIS_GAME_LICENCE ${licence_txt})
set(CPACK_PACKAGE_LEGAL_COPYRIGHT ${copyright_line})
# The game is signed in the folder that is packed, before the installer is made; the installer script signs the
# uninstaller and then itself.
set(CPACK_PRE_BUILD_SCRIPTS ${windows}/sign-game.cmake)
list(APPEND CPACK_PRE_BUILD_SCRIPTS ${windows}/game-files.cmake)
set(CPACK_SIGN_TOOL ${PROJECT_SOURCE_DIR}/tools/sign-windows)
set(CPACK_NAME_UNINSTALLER_TOOL ${PROJECT_SOURCE_DIR}/tools/name-uninstaller)
# The installer's script is the game's own: it installs for the current user.
list(PREPEND CMAKE_MODULE_PATH ${windows})
