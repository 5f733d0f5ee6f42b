# Run by cpack once the game is in the folder to be packed, and signed there: lists its files for the installer's
# script. The script refuses a folder that holds a file of the parent's own with one of their names, makes sure of room
# for each file before it writes it, asks for what the files take on a disk of 4 KiB clusters (NTFS's own, where each
# file takes whole clusters), and refuses a folder too long for the longest of their names.
set(packed ${CPACK_TEMPORARY_INSTALL_DIRECTORY})
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${packed} ${packed}/*)
list(SORT files)
set(taken_kib 0)
set(longest 13)  # Uninstall.exe
set(folder .)
set(names "  !insertmacro \${DO} \"Uninstall.exe\"\n")
set(writes "")
foreach(file IN LISTS files)
  file(SIZE ${packed}/${file} bytes)
  math(EXPR taken_kib "${taken_kib} + (${bytes} + 4095) / 4096 * 4")
  string(LENGTH "${file}" length)
  if(length GREATER longest)
    set(longest ${length})
  endif()
  get_filename_component(parent "${file}" DIRECTORY)
  if(parent STREQUAL "")
    set(parent .)
  endif()
  string(REPLACE "$" "$$" name "${file}")
  string(REPLACE "/" "\\" name "${name}")
  if(NOT parent STREQUAL folder)
    set(folder ${parent})
    string(REPLACE "$" "$$" out "${parent}")
    string(REPLACE "/" "\\" out "${out}")
    string(APPEND writes "  SetOutPath \"$INSTDIR\\${out}\"\n")
  endif()
  string(APPEND names "  !insertmacro \${DO} \"${name}\"\n")
  string(APPEND writes "  !insertmacro GameFile \"${name}\" ${bytes}\n")
endforeach()
file(WRITE ${packed}-files.nsh
     "!define GAME_FILES_KIB ${taken_kib}\n!define LONGEST_NAME ${longest}\n"
     "!macro ForEachGameFile DO\n${names}!macroend\n"
     "!macro WriteGameFiles\n  SetOutPath \"$INSTDIR\"\n${writes}!macroend\n")
