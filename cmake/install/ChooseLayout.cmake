# Runs at install time: picks the layout (see PelloraInstall.cmake) for the prefix the game is
# installed to. Sets pellora_program_dir, pellora_data_dir and pellora_command_dir, relative to
# the prefix, and pellora_prefix, the prefix as the installed game will see it (without DESTDIR).

cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE pellora_prefix)

set(pellora_in_home FALSE)
set(home "$ENV{HOME}")
if(home MATCHES "^/." AND NOT home STREQUAL "/")
  cmake_path(IS_PREFIX home "${pellora_prefix}" NORMALIZE pellora_in_home)
endif()

if(pellora_in_home)
  set(pellora_program_dir "${PELLORA_INSTALL_GAME_DIR}")
  set(pellora_data_dir "${PELLORA_INSTALL_GAME_DIR}")
  set(pellora_command_dir "")
else()
  set(pellora_program_dir "${PELLORA_INSTALL_PROGRAM_DIR}")
  set(pellora_data_dir "${PELLORA_INSTALL_DATA_DIR}")
  set(pellora_command_dir "${PELLORA_INSTALL_COMMAND_DIR}")
endif()
message(STATUS "Pellora: program in ${pellora_prefix}/${pellora_program_dir}")
