# Puts the page beside the game in SITE, and gives the service worker the list of files to keep at once and a version
# that changes with any file of the site: cmake -DSOURCES=... -DSITE=... -P web_site.cmake

file(GLOB pages ${SOURCES}/*)
list(FILTER pages EXCLUDE REGEX "/service-worker\\.js$")
file(COPY ${pages} DESTINATION ${SITE})

# The worker keeps the files beside the page at once, and those of data/ as the game fetches them.
file(GLOB files LIST_DIRECTORIES false RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files service-worker.js)
list(SORT files)
file(GLOB_RECURSE later RELATIVE ${SITE} ${SITE}/data/*)
list(SORT later)
set(hashes "")
set(listed "\"./\"")
foreach(name IN LISTS files later)
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND hashes "${name} ${hash}\n")
endforeach()
foreach(name IN LISTS files)
  string(APPEND listed ", \"${name}\"")
endforeach()
string(SHA256 PEMMA_SITE_VERSION "${hashes}")
string(SUBSTRING ${PEMMA_SITE_VERSION} 0 16 PEMMA_SITE_VERSION)
set(PEMMA_SITE_FILES ${listed})
configure_file(${SOURCES}/service-worker.js ${SITE}/service-worker.js @ONLY)
