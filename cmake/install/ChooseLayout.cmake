# Runs at install time: sets up the layout PELLORA_INSTALL_LAYOUT names (see
# PelloraInstall.cmake). Sets pellora_program_dir, pellora_data_dir and pellora_command_dir,
# relative to the prefix, and pellora_prefix, the prefix as the installed game will see it
# (without DESTDIR).

cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE pellora_prefix)

if(PELLORA_INSTALL_LAYOUT STREQUAL "folder")
  set(pellora_program_dir "${PELLORA_INSTALL_GAME_DIR}")
  set(pellora_data_dir "${PELLORA_INSTALL_GAME_DIR}")
  set(pellora_command_dir "")
elseif(PELLORA_INSTALL_LAYOUT STREQUAL "system")
  set(pellora_program_dir "${PELLORA_INSTALL_PROGRAM_DIR}")
  set(pellora_data_dir "${PELLORA_INSTALL_DATA_DIR}")
  set(pellora_command_dir "${PELLORA_INSTALL_COMMAND_DIR}")
else()
  message(FATAL_ERROR "PELLORA_INSTALL_LAYOUT is system or folder, not '${PELLORA_INSTALL_LAYOUT}'")
endif()
message(STATUS "Pellora: program in ${pellora_prefix}/${pellora_program_dir}")
