# The game in a browser. The build folder's site/ holds static files that any web host can serve: the page, the
# game, its data, the icons, the web app manifest and the service worker.

# The linker's optimiser finds its parser among Debian's node modules, in whatever shell the build is run.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

set(PEMMA_SITE ${CMAKE_BINARY_DIR}/site)
set(site_sources ${PROJECT_SOURCE_DIR}/src/platform/web/site)

set(first_data ${CMAKE_BINARY_DIR}/first-data)

# The maskable icon, which a phone's launcher crops to a circle or any other shape: the desktop icon's sky fills the
# whole square, and the rest of the picture shrinks into the safe zone, the middle circle of 80 % of the side.
file(READ ${PROJECT_SOURCE_DIR}/packaging/icon.svg icon_svg)
string(REGEX MATCH "<svg[^>]*>" icon_root "${icon_svg}")
string(REGEX MATCH "viewBox=\"(-?[0-9]+) (-?[0-9]+) ([0-9]+) ([0-9]+)\"" icon_view "${icon_root}")
if(NOT icon_view)
  message(FATAL_ERROR "packaging/icon.svg has no viewBox of whole numbers, from which the maskable icon is made")
endif()
set(icon_left ${CMAKE_MATCH_1})
set(icon_top ${CMAKE_MATCH_2})
set(icon_width ${CMAKE_MATCH_3})
set(icon_height ${CMAKE_MATCH_4})
math(EXPR icon_x "${icon_left} + ${icon_width} / 2")
math(EXPR icon_y "${icon_top} + ${icon_height} / 2")
math(EXPR icon_back_x "0 - ${icon_x}")
math(EXPR icon_back_y "0 - ${icon_y}")
string(REGEX MATCH "<rect class=\"blue\"[^>]*/>" icon_tile "${icon_svg}")
if(NOT icon_tile)
  message(FATAL_ERROR "packaging/icon.svg has no tile, <rect class=\"blue\" .../>, for the maskable icon to widen")
endif()
string(REPLACE "${icon_root}" "" icon_picture "${icon_svg}")
string(REPLACE "${icon_tile}" "" icon_picture "${icon_picture}")
string(REPLACE "</svg>" "" icon_picture "${icon_picture}")
set(maskable_icon ${CMAKE_BINARY_DIR}/icon-maskable.svg)
file(CONFIGURE OUTPUT ${maskable_icon} @ONLY CONTENT "${icon_root}
  <rect class=\"blue\" x=\"${icon_left}\" y=\"${icon_top}\" width=\"${icon_width}\" height=\"${icon_height}\" stroke-width=\"0\"/>
  <g transform=\"translate(${icon_x} ${icon_y}) scale(.8) translate(${icon_back_x} ${icon_back_y})\">${icon_picture}</g>
</svg>
")

function(add_web_site target)
  # What the first screens need goes into the package that the page loads before the first tap; the rest into the
  # site's data/ folder, from which the game fetches it while she plays.
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/web-data.stamp
    COMMAND ${CMAKE_COMMAND} -DDATA=${PEMMA_DATA} -DHEADERS=${PEMMA_GENERATED}/assets -DFIRST=${first_data}
            -DLATER=${PEMMA_SITE}/data -P ${PROJECT_SOURCE_DIR}/cmake/web_data.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/web-data.stamp
    DEPENDS ${CMAKE_BINARY_DIR}/assets.stamp ${PROJECT_SOURCE_DIR}/cmake/web_data.cmake
    COMMENT "Splitting the data into what comes first and what comes while she plays"
    VERBATIM)
  add_custom_target(web-data DEPENDS ${CMAKE_BINARY_DIR}/web-data.stamp)
  add_dependencies(${target} web-data)

  # The game runs on the page's one thread. Its memory starts small and grows as the rooms that she visits need it.
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -sMAX_WEBGL_VERSION=2 -sFORCE_FILESYSTEM=1 -sEXPORTED_RUNTIME_METHODS=callMain,ccall,FS -sENVIRONMENT=web
    --js-library ${PROJECT_SOURCE_DIR}/src/platform/web/sound_needs.js -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=pemma_sound_needs
    --preload-file ${first_data}@/data)
  set_target_properties(${target} PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${PEMMA_SITE}
                                             LINK_DEPENDS "${CMAKE_BINARY_DIR}/web-data.stamp;${PROJECT_SOURCE_DIR}/src/platform/web/sound_needs.js")

  # The desktop's icon, baked as the desktop's are: at each size that browsers ask of an installable game, the
  # iPad's home screen among them, and whole as SVG for the loading screen.
  set(icon ${PROJECT_SOURCE_DIR}/packaging/icon.svg)
  set(icons ${PEMMA_SITE}/icon.svg ${PEMMA_SITE}/icon-maskable.png)
  set(bake_icons COMMAND ${baker} scene ${icon} ${PEMMA_SITE}/icon.svg)
  foreach(size 180 192 512)
    list(APPEND icons ${PEMMA_SITE}/icon-${size}.png)
    list(APPEND bake_icons COMMAND ${baker} scene ${icon} ${PEMMA_SITE}/icon-${size}.png --size ${size})
  endforeach()
  add_custom_command(
    OUTPUT ${icons}
    ${bake_icons}
    COMMAND ${baker} scene ${maskable_icon} ${PEMMA_SITE}/icon-maskable.png --size 512
    DEPENDS ${icon} ${maskable_icon} ${CMAKE_BINARY_DIR}/assets.stamp
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Baking the icons"
    VERBATIM)

  file(GLOB pages CONFIGURE_DEPENDS ${site_sources}/*)
  # The files that the build makes beside the page, named for the gathering, which removes any other.
  set(made ${target}.js ${target}.wasm ${target}.data)
  foreach(icon_file IN LISTS icons)
    get_filename_component(icon_name ${icon_file} NAME)
    list(APPEND made ${icon_name})
  endforeach()
  string(JOIN "," made ${made})
  string(JOIN "," game ${target}.js ${target}.wasm ${target}.data)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/site.stamp
    COMMAND ${CMAKE_COMMAND} -DSOURCES=${site_sources} -DSITE=${PEMMA_SITE} -DMADE=${made} -DGAME=${game}
            -P ${PROJECT_SOURCE_DIR}/cmake/web_site.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/site.stamp
    DEPENDS ${target} ${icons} ${pages} ${PROJECT_SOURCE_DIR}/cmake/web_site.cmake
    COMMENT "Gathering the site"
    VERBATIM)
  add_custom_target(site ALL DEPENDS ${CMAKE_BINARY_DIR}/site.stamp)
endfunction()
