# The web build (preset "web", Emscripten's toolchain). Its libraries are built for WebAssembly
# from Debian's source packages into the build folder once (scripts/build-deps skips what is
# already there), and stand under the same target names as the desktop's. The core (model, game,
# ui) compiles unchanged; only the page's host (hosts/page/) and the program's entry are the page's own.
set(PELLORA_DESKTOP_BUILD ${PROJECT_SOURCE_DIR}/build CACHE PATH
    "The desktop build whose build-time outputs the page takes: the embedded pictures, the sample backgrounds and cues, the icon")
set(PELLORA_WEB_DEPS ${CMAKE_BINARY_DIR}/deps)
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/build-deps web ${PELLORA_WEB_DEPS}
                RESULT_VARIABLE deps_result)
if(NOT deps_result EQUAL 0)
  message(FATAL_ERROR "The web page's libraries could not be built (scripts/build-deps)")
endif()

set(web_prefix ${PELLORA_WEB_DEPS}/prefix)
function(pellora_web_library target archive include_dir)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES
    IMPORTED_LOCATION ${web_prefix}/lib/${archive}
    INTERFACE_INCLUDE_DIRECTORIES ${web_prefix}/include/${include_dir}
    # Searched before Emscripten's own copies of such headers in its system folders.
    IMPORTED_NO_SYSTEM TRUE)
endfunction()
pellora_web_library(SDL2::SDL2 libSDL2.a SDL2)
# SDL's audio for the browser calls two of Emscripten's JavaScript helpers, which Emscripten's
# own SDL port would bring: resuming the page's audio at the first click or key, and calling the
# audio callback. (Named in a file: their names begin with "$", which no shell leaves alone.)
set_property(TARGET SDL2::SDL2 PROPERTY INTERFACE_LINK_OPTIONS
             -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/cmake/web-sdl-helpers.txt)
pellora_web_library(Freetype::Freetype libfreetype.a freetype2)
pellora_web_library(JPEG::JPEG libjpeg.a "")
# The page runs on the browser's one thread, SDL's audio callback included: nothing to link.
add_library(Threads::Threads INTERFACE IMPORTED)

# Errors are exceptions, caught and shown in boxes as on the desktop; Emscripten leaves them out
# unless asked. The page grows its memory as the game asks; it runs only in a browser's page.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1)

enable_testing()
include(cmake/PelloraHeaders.cmake)
add_subdirectory(base)
add_subdirectory(model)
add_subdirectory(game game-library)
add_subdirectory(progress)
add_subdirectory(hosts/page/progressstore)
add_subdirectory(hosts/page/droppedbackgrounds)
add_subdirectory(assets)
add_subdirectory(ui)
add_subdirectory(hosts)
add_subdirectory(app)
include(cmake/PelloraIncludeFence.cmake)
add_subdirectory(bench/web)
add_subdirectory(tests/browser)
