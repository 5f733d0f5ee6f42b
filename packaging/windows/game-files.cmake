# Run by cpack once the game is in the folder to be packed: names each of its files for the installer, which refuses a
# folder that holds a file of one of these names of the parent's own.
file(GLOB_RECURSE files RELATIVE ${CPACK_TEMPORARY_INSTALL_DIRECTORY} ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*)
list(APPEND files Uninstall.exe)
list(SORT files)
set(text "!macro ForEachGameFile DO\n")
foreach(file IN LISTS files)
  string(REPLACE / \\ file ${file})
  string(APPEND text "  !insertmacro \${DO} \"${file}\"\n")
endforeach()
file(WRITE ${CPACK_TEMPORARY_INSTALL_DIRECTORY}-files.nsh "${text}!macroend\n")
