# The game in a browser. The build folder's site/ holds static files that any web host can serve: the page, the
# game, its data, the icons, the web app manifest and the service worker.

# The linker's optimiser finds its parser among Debian's node modules, in whatever shell the build is run.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

set(PEMMA_SITE ${CMAKE_BINARY_DIR}/site)
set(site_sources ${PROJECT_SOURCE_DIR}/src/platform/web/site)

set(first_data ${CMAKE_BINARY_DIR}/first-data)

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

  # The icon in the sizes that browsers ask of an installable game.
  set(icons)
  foreach(size 192 512)
    set(sized ${CMAKE_BINARY_DIR}/icon-${size}.svg)
    file(READ ${PROJECT_SOURCE_DIR}/packaging/icon.svg svg)
    string(REGEX REPLACE "width=\"[0-9]+\" height=\"[0-9]+\"" "width=\"${size}\" height=\"${size}\"" svg "${svg}")
    file(CONFIGURE OUTPUT ${sized} CONTENT "${svg}" @ONLY)
    add_custom_command(
      OUTPUT ${PEMMA_SITE}/icon-${size}.png
      COMMAND ${baker} scene ${sized} ${PEMMA_SITE}/icon-${size}.png
      DEPENDS ${sized} ${CMAKE_BINARY_DIR}/assets.stamp
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      COMMENT "Baking the ${size} pixel icon"
      VERBATIM)
    list(APPEND icons ${PEMMA_SITE}/icon-${size}.png)
  endforeach()

  file(GLOB pages CONFIGURE_DEPENDS ${site_sources}/*)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/site.stamp
    COMMAND ${CMAKE_COMMAND} -DSOURCES=${site_sources} -DSITE=${PEMMA_SITE}
            -DICON=${PROJECT_SOURCE_DIR}/packaging/icon.svg -P ${PROJECT_SOURCE_DIR}/cmake/web_site.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/site.stamp
    DEPENDS ${target} ${icons} ${pages} ${PROJECT_SOURCE_DIR}/cmake/web_site.cmake
    COMMENT "Gathering the site"
    VERBATIM)
  add_custom_target(site ALL DEPENDS ${CMAKE_BINARY_DIR}/site.stamp)
endfunction()
