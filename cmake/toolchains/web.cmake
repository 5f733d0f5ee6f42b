# WebAssembly in the browser, with Debian's emscripten. The game runs on the page's one thread: workers and shared
# memory would need a page that is cross-origin isolated, which most hosts cannot make it. So nothing is built with
# -pthread, and the libraries that could start threads of their own are built without them. C++ exceptions are off
# in emscripten unless asked for.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(CMAKE_CXX_FLAGS_INIT -fexceptions)
set(CMAKE_EXE_LINKER_FLAGS_INIT -fexceptions)
set(SDL_PTHREADS OFF CACHE BOOL "The page has one thread" FORCE)
set(ZSTD_MULTITHREAD_SUPPORT OFF CACHE BOOL "The page has one thread" FORCE)

include(${CMAKE_CURRENT_LIST_DIR}/third-party.cmake)
pemma_third_party_prefix(web)
