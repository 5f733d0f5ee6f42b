# WebAssembly in the browser, with Debian's emscripten. The game decodes on threads, so everything is built with
# -pthread (its objects need shared memory); C++ exceptions are off in emscripten unless asked for.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(CMAKE_C_FLAGS_INIT -pthread)
set(CMAKE_CXX_FLAGS_INIT "-pthread -fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-pthread -fexceptions")

include(${CMAKE_CURRENT_LIST_DIR}/third-party.cmake)
pemma_third_party_prefix(web)
