# The web build's driver and test programs run under node, so that the plays and the tests prove the game's rules
# there too. They see the machine's own files (the data, the plays, their homes), and their threads come from a
# pool made at the start, because node starts a thread only once the program has returned to it.
function(runs_under_node target)
  if(EMSCRIPTEN)
    target_link_options(${target} PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node,worker -sEXIT_RUNTIME=1
                        -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=256MB -sPTHREAD_POOL_SIZE=8)
  endif()
endfunction()
