# Fails when a library outside the platform layer includes a header of the machine's window
# system, audio or font configuration: the game, the model and the user interface must build
# for any front end, so SDL, X11, fontconfig and ALSA stay behind the platform library. Our own
# headers need no such check: the include roots already keep each library to what it links.
#
#   cmake -DSOURCE_DIR=<project root> -DFOLDERS=<folder;...> -P CheckSystemIncludes.cmake

set(forbidden "#[ \t]*include[ \t]*<(SDL[^>]*|X11/[^>]*|fontconfig/[^>]*|alsa/[^>]*)>")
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
  message(FATAL_ERROR "Only ui/platform may include SDL, X11, fontconfig or ALSA headers:\n  ${listed}")
endif()
