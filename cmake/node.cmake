# The web build's driver and test programs run under node, so that the plays and the tests prove the game's rules
# there too, on one thread as in the page. They see the machine's own files (the data, the plays, their homes).
function(runs_under_node target)
  if(EMSCRIPTEN)
    target_link_options(${target} PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1)
  endif()
endfunction()
