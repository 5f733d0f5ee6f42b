# Splits the game's data for the site. What the owner's logo, the home screen and the story need comes with the page,
# before the first tap; the rest waits in the site's data/ folder, and the game fetches it while she plays, in the
# order of the list that this writes: room by room, as a new player meets them. What no line names comes last.
#   cmake -DDATA=... -DHEADERS=... -DFIRST=... -DLATER=... -P web_data.cmake
# A line is a folder of assets/ (its pages and the sounds that its header names), or one sound.

set(first
  fonts render/logo flow effects sounds sounds/weather mu_welcome
  tutorial/home ui/hud ui/dialogs economy/items economy/shop economy/inventory progression tutorial/narrator
  services services/screens characters/pemma characters/cat render/scenery
  tutorial/story tutorial/story/cot tutorial/story/stork tutorial/story/journey tutorial/story/mom tutorial/story/cat
  mu_story)

set(later
  outdoors/map tutorial/lines ui/dialogs/previews mu_worldmap mu_worldmap2
  rooms/house/living characters/mom characters/things rooms/house/signs rooms/house/toys mu_room1
  rooms/kitchen/room rooms/kitchen/food rooms/kitchen/fridge rooms/kitchen/sink rooms/kitchen/oven rooms/kitchen/juice
  rooms/house/bedroom rooms/house/wardrobe
  rooms/bathroom/room rooms/bathroom/tools rooms/bathroom/mirror rooms/bathroom/bathtub
  rooms/house/tv rooms/house/book mu_room2 mu_room3
  outdoors/park minigames/frame mu_outdoor minigames/balloons minigames/cards minigames/crane minigames/icecream
  minigames/basketball outdoors/pool minigames/swing
  economy/shop_room mu_shop2 ui/legacy)

# The files of one line, as the manifest names them.
function(files_of line out)
  if(line MATCHES "^(sd|mu)_")
    set(${out} sounds/${line}.ogg PARENT_SCOPE)
    return()
  endif()
  file(GLOB pages RELATIVE ${DATA} ${DATA}/pages/${line}-*.webp)
  list(SORT pages COMPARE NATURAL)
  set(sounds)
  if(EXISTS ${HEADERS}/${line}.h)
    file(STRINGS ${HEADERS}/${line}.h named REGEX "engine::Sound [a-z0-9_]+")
    foreach(entry IN LISTS named)
      string(REGEX REPLACE ".*engine::Sound ([a-z0-9_]+).*" "sounds/\\1.ogg" sound "${entry}")
      list(APPEND sounds ${sound})
    endforeach()
  endif()
  set(${out} ${pages} ${sounds} PARENT_SCOPE)
endfunction()

set(first_files manifest.bin settings.ini)
foreach(line IN LISTS first)
  files_of(${line} found)
  list(APPEND first_files ${found})
endforeach()
set(later_files)
foreach(line IN LISTS later)
  files_of(${line} found)
  list(APPEND later_files ${found})
endforeach()
file(GLOB_RECURSE everything RELATIVE ${DATA} ${DATA}/*)
list(SORT everything)
list(APPEND later_files ${everything})
list(REMOVE_DUPLICATES later_files)
list(REMOVE_ITEM later_files ${first_files})
list(REMOVE_DUPLICATES first_files)

# Only what is wanted is copied, and only when it changed, so that the site's files keep their dates.
file(REMOVE_RECURSE ${FIRST})
foreach(name IN LISTS first_files)
  if(NOT EXISTS ${DATA}/${name})
    message(FATAL_ERROR "${name} is not in the game's data")
  endif()
  get_filename_component(folder ${FIRST}/${name} DIRECTORY)
  file(COPY ${DATA}/${name} DESTINATION ${folder})
endforeach()
string(REPLACE ";" "\n" listed "${later_files}")
file(WRITE ${FIRST}/later.txt "${listed}\n")

file(GLOB_RECURSE stale RELATIVE ${LATER} ${LATER}/*)
list(REMOVE_ITEM stale ${later_files})
foreach(name IN LISTS stale)
  file(REMOVE ${LATER}/${name})
endforeach()
foreach(name IN LISTS later_files)
  get_filename_component(folder ${LATER}/${name} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  file(COPY_FILE ${DATA}/${name} ${LATER}/${name} ONLY_IF_DIFFERENT)
endforeach()
