# The Windows build (preset "windows", cmake/MinGW-w64.cmake). Its libraries are built as static
# libraries from Debian's source packages into the build folder once (scripts/build-deps skips
# what is already there), so the program needs no DLL beside it. Its tests run as Windows
# programs under Wine (tests/windows).
set(PELLORA_WINDOWS_DEPS ${CMAKE_BINARY_DIR}/deps)
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/build-deps windows ${PELLORA_WINDOWS_DEPS}
                RESULT_VARIABLE deps_result)
if(NOT deps_result EQUAL 0)
  message(FATAL_ERROR "The Windows program's libraries could not be built (scripts/build-deps)")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${PELLORA_WINDOWS_DEPS}/prefix)
find_package(SDL2 CONFIG REQUIRED)
find_package(Freetype REQUIRED)
find_package(JPEG REQUIRED)
find_package(Threads REQUIRED)

# Nothing of the compiler's own runtime (libstdc++, libgcc, winpthread) as a DLL: every program
# runs from any folder, and under Wine, as it is.
add_link_options(-static)

if(BUILD_TESTING)
  # GoogleTest from the source Debian's libgtest-dev ships, built for Windows with the tests.
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  enable_testing()
endif()

# The desktop build's outputs the program takes as they are: the built-in pictures, the cues, the
# sample backgrounds and the fonts cut down for the page.
set(PELLORA_DESKTOP_BUILD ${PROJECT_SOURCE_DIR}/build CACHE PATH
    "The desktop build whose build-time outputs the Windows program takes")
# The ready-to-play folder: the program beside everything it reads.
set(PELLORA_GAME_DIR ${CMAKE_BINARY_DIR}/game)
file(MAKE_DIRECTORY ${PELLORA_GAME_DIR})
add_custom_target(pellora_game_folder ALL)

include(cmake/PelloraHeaders.cmake)
add_subdirectory(base)
add_subdirectory(model)
add_subdirectory(game game-library)
add_subdirectory(progress)
add_subdirectory(assets)
add_subdirectory(ui)
add_subdirectory(hosts)
add_subdirectory(app)
if(BUILD_TESTING)
  # The sound's tests synthesise the cues they read.
  add_subdirectory(tools/sounds)
  add_subdirectory(tests/windows)
endif()
