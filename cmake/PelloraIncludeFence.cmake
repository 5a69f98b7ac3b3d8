# The include fence, in every build: the core below the hosts includes no header of the machine,
# nothing outside the page's host includes Emscripten's, and the page's host includes nothing of
# the desktop's.
include(${CMAKE_CURRENT_LIST_DIR}/CoreFolders.cmake)
add_custom_target(pellora_layer_check ALL
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
          "-DFOLDERS=${PELLORA_CORE_FOLDERS}"
          "-DHEADERS=SDL;X11;fontconfig;alsa;emscripten"
          -P ${PROJECT_SOURCE_DIR}/cmake/CheckSystemIncludes.cmake
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
          "-DFOLDERS=hosts/sdl;hosts/posix;hosts/desktop;app/desktop" "-DHEADERS=emscripten"
          -P ${PROJECT_SOURCE_DIR}/cmake/CheckSystemIncludes.cmake
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
          "-DFOLDERS=hosts/page;app/web" "-DHEADERS=X11;fontconfig;alsa"
          -P ${PROJECT_SOURCE_DIR}/cmake/CheckSystemIncludes.cmake
  COMMENT "Checking that the core includes nothing of the machine, and each host nothing of another"
  VERBATIM)
