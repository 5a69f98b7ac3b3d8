# Fails when a source file in one of FOLDERS includes a header under one of the header roots in
# HEADERS: the game, the model and the user interface must build for any host, so the machine's
# window system, audio, font configuration and browser stay behind the hosts, and each host
# keeps to its own. Our own headers need no such check: the include roots already keep each
# library to what it links.
#
#   cmake -DSOURCE_DIR=<project root> -DFOLDERS=<folder;...> -DHEADERS=<root;...> -P CheckSystemIncludes.cmake
#
# A header root is the first part of the header's name: "SDL" covers <SDL.h> and <SDL_syswm.h>,
# "X11" <X11/Xlib.h>, "emscripten" <emscripten.h> and <emscripten/html5.h>.

list(JOIN HEADERS "|" roots)
set(forbidden "#[ \t]*include[ \t]*<(${roots})[^>]*>")
set(offenders "")
foreach(folder IN LISTS FOLDERS)
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} hits REGEX "${forbidden}")
    if(hits)
      file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
      list(APPEND offenders "${name}: ${hits}")
    endif()
  endforeach()
endforeach()
if(offenders)
  list(JOIN offenders "\n  " listed)
  list(JOIN FOLDERS ", " folders)
  list(JOIN HEADERS ", " headers)
  message(FATAL_ERROR "${folders} may not include headers of ${headers}:\n  ${listed}")
endif()
