# The Windows program's icon, manifest and version, and the installer.

set(windows ${packaging}/windows)
set(icon_ico ${CMAKE_BINARY_DIR}/pemma-zindle.ico)
add_custom_command(
  OUTPUT ${icon_ico}
  COMMAND ${PROJECT_SOURCE_DIR}/tools/png-to-ico ${CMAKE_BINARY_DIR}/icons/256.png ${icon_ico}
  DEPENDS ${CMAKE_BINARY_DIR}/icons/256.png ${PROJECT_SOURCE_DIR}/tools/png-to-ico
  COMMENT "Making the Windows icon"
  VERBATIM)
add_custom_target(windows-icon DEPENDS ${icon_ico})
add_dependencies(pemma-zindle windows-icon)

# The manifest makes the game sharp on a high-density screen, and lets it run with the user's own rights.
set(manifest ${CMAKE_BINARY_DIR}/pemma-zindle.manifest)
configure_file(${windows}/pemma-zindle.manifest ${manifest} @ONLY)
configure_file(${windows}/pemma-zindle.rc ${CMAKE_BINARY_DIR}/pemma-zindle.rc @ONLY)
set_source_files_properties(${CMAKE_BINARY_DIR}/pemma-zindle.rc PROPERTIES OBJECT_DEPENDS "${icon_ico};${manifest}")
target_sources(pemma-zindle PRIVATE ${CMAKE_BINARY_DIR}/pemma-zindle.rc)
# A program of the desktop, which opens no console window.
target_link_options(pemma-zindle PRIVATE -mwindows)

# The licences of what is linked into the program: the libraries, from the Debian packages built of the same sources,
# and the compiler's runtime.
foreach(package libsdl2-2.0-0 libsdl2-image-2.0-0 libwebp7 libzstd1 libogg0 libvorbis0a libfmt9 gcc-mingw-w64-base
                mingw-w64-common)
  install(FILES /usr/share/doc/${package}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR}/licences RENAME ${package}.txt)
endforeach()

set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_VENDOR "The Pemma Zindle developers")
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-windows-x64)
set(CPACK_NSIS_PACKAGE_NAME "Pemma Zindle")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Pemma Zindle")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY io.pemma.Zindle)
set(CPACK_NSIS_MUI_ICON ${icon_ico})
set(CPACK_NSIS_MUI_UNIICON ${icon_ico})
# The installer's script is the game's own: it installs for the current user.
list(PREPEND CMAKE_MODULE_PATH ${windows})
