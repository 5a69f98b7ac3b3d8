# The web build (preset "web", Emscripten's toolchain). Its libraries are built for WebAssembly
# from Debian's source packages into the build folder once (scripts/build-web-deps skips what is
# already there), and stand under the same target names as the desktop's.
set(PELLORA_WEB_DEPS ${CMAKE_BINARY_DIR}/deps)
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/build-web-deps ${PELLORA_WEB_DEPS}
                RESULT_VARIABLE deps_result)
if(NOT deps_result EQUAL 0)
  message(FATAL_ERROR "The web page's libraries could not be built (scripts/build-web-deps)")
endif()

set(web_prefix ${PELLORA_WEB_DEPS}/prefix)
function(pellora_web_library target archive include_dir)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES
    IMPORTED_LOCATION ${web_prefix}/lib/${archive}
    INTERFACE_INCLUDE_DIRECTORIES ${web_prefix}/include/${include_dir})
endfunction()
pellora_web_library(SDL2::SDL2 libSDL2.a SDL2)
pellora_web_library(Freetype::Freetype libfreetype.a freetype2)
pellora_web_library(JPEG::JPEG libjpeg.a "")

# The page grows its memory as the game asks; it runs only in a browser's page.
add_link_options(-sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1)

enable_testing()
add_subdirectory(bench/web)
add_subdirectory(tests/browser)
