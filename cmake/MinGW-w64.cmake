# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (gcc-mingw-w64-x86-64-posix,
# g++-mingw-w64-x86-64-posix). The posix flavour is the one whose C++ library has std::thread and
# std::mutex; the win32 flavour has neither.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)
# Libraries and headers come from the cross compiler's own tree and from the folders the build
# adds (the libraries built from Debian's sources), never from the machine's Linux ones; the
# build's tools are the machine's.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
