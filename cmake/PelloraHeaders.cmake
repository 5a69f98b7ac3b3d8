# Headers are included by their path from the project root ("ui/gfx/Bitmap.h"), but no
# target sees the whole tree: each library folder gets an include root of its own in the build
# folder, holding one symbolic link, at the folder's own path, to that folder:
#
#   build/include-roots/ui-toolkit/ui/toolkit -> <source>/ui/toolkit
#
# A library exports its folder's root, so its headers are found by the library itself and by the
# targets that link it, and by nothing else: including a header of a library that is not linked
# fails to compile. Diagnostics in a header name it through the link; from the folder's name on,
# the path is the header's path in the source tree.

# pellora_headers(<target> <PUBLIC|PRIVATE|INTERFACE> [<folder>...])
# Makes the headers of each folder (relative to the project root; by default the folder of the
# calling CMakeLists.txt) reachable for <target>, and with PUBLIC or INTERFACE for whatever
# links <target>.
function(pellora_headers target scope)
  set(folders ${ARGN})
  if(NOT folders)
    file(RELATIVE_PATH folders ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  foreach(folder IN LISTS folders)
    string(REPLACE "/" "-" root_name ${folder})
    set(root ${PROJECT_BINARY_DIR}/include-roots/${root_name})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} ${scope} $<BUILD_INTERFACE:${root}>)
  endforeach()
endfunction()
