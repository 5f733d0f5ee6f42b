# Puts the page beside the game in SITE, and gives the service worker the list of the site's files with a digest of
# each. MADE names, between commas, the files that the build made there beside the page and its data/ folder, GAME
# those of them that the page itself loads, the game and its package:
# cmake -DSOURCES=... -DSITE=... -DMADE=... -DGAME=... -P web_site.cmake

# The site holds what this build makes and nothing more: a file that an older build left there, such as the worker of
# a game that ran on threads, would be served, listed below and kept in every player's browser.
string(REPLACE "," ";" made "${MADE}")
file(GLOB page_names RELATIVE ${SOURCES} ${SOURCES}/*)
file(GLOB present LIST_DIRECTORIES true RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM present ${made} ${page_names} data)
foreach(name IN LISTS present)
  file(REMOVE_RECURSE ${SITE}/${name})
endforeach()

file(GLOB pages ${SOURCES}/*)
list(FILTER pages EXCLUDE REGEX "/service-worker\\.js$")
file(COPY ${pages} DESTINATION ${SITE})

# The worker is given every file of the site that it keeps, each with the start of its SHA-256 digest: a new version
# keeps from the one before every file whose bytes are the same, and fetches only the rest. Its version changes with
# any file of the site, the worker's own code among them: a worker whose version is the one in charge would make that
# version's cache anew under it.
file(GLOB files LIST_DIRECTORIES false RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files service-worker.js)
list(SORT files)
file(GLOB_RECURSE later RELATIVE ${SITE} ${SITE}/data/*)
list(SORT later)
file(SHA256 ${SOURCES}/service-worker.js hash)
set(hashes "service-worker.js ${hash}\n")
set(listed "")
foreach(name IN LISTS files later)
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND hashes "${name} ${hash}\n")
  string(SUBSTRING ${hash} 0 16 hash)
  # The page itself is asked for as the site's root too.
  if(name STREQUAL "index.html")
    string(APPEND listed "  \"./\": \"${hash}\",\n")
  endif()
  string(APPEND listed "  \"${name}\": \"${hash}\",\n")
endforeach()
string(SHA256 PEMMA_SITE_VERSION "${hashes}")
string(SUBSTRING ${PEMMA_SITE_VERSION} 0 16 PEMMA_SITE_VERSION)
set(PEMMA_SITE_FILES "${listed}")
string(REPLACE "," "\", \"" PEMMA_SITE_GAME "\"${GAME}\"")
configure_file(${SOURCES}/service-worker.js ${SITE}/service-worker.js @ONLY)
