# Installing the game. Two layouts, chosen by PELLORA_INSTALL_LAYOUT:
#
# - folder (for an install into the player's home: cmake --install build --prefix ~/.local) keeps
#   the ready-to-play folder's shape in PREFIX/lib/pellora: the program beside its cues and the
#   sample backgrounds; the desktop entry starts the program there. The folder is the player's,
#   so the progress file stays beside the program.
# - system (the default: /usr/local, the package's /usr) follows Debian's layout for games: the
#   `pellora` command in PREFIX/games, the program in PREFIX/lib/games/pellora, the cues and
#   backgrounds in PREFIX/share/games/pellora. The program finds its cues beside itself, so they
#   are linked there; the command and the desktop entry start it in the data folder, where it
#   opens the backgrounds. Players cannot write there: the game keeps their progress in their
#   own data folder.
#
# Both add the desktop entry, the icon at every size, the AppStream metainfo and the man page.

set(PELLORA_INSTALL_LAYOUT system CACHE STRING
    "Install layout: system (Debian's layout for games) or folder (one game folder, for a home)")
set_property(CACHE PELLORA_INSTALL_LAYOUT PROPERTY STRINGS system folder)
if(NOT PELLORA_INSTALL_LAYOUT MATCHES "^(system|folder)$")
  message(FATAL_ERROR "PELLORA_INSTALL_LAYOUT is system or folder, not '${PELLORA_INSTALL_LAYOUT}'")
endif()
set(PELLORA_INSTALL_GAME_DIR lib/pellora CACHE STRING
    "Game folder of an install into the home (program, cues, backgrounds), relative to the prefix")
set(PELLORA_INSTALL_PROGRAM_DIR lib/games/pellora CACHE STRING
    "Program folder of a system install, relative to the prefix")
set(PELLORA_INSTALL_DATA_DIR share/games/pellora CACHE STRING
    "Cues and backgrounds of a system install, relative to the prefix")
set(PELLORA_INSTALL_COMMAND_DIR games CACHE STRING
    "Folder of the pellora command of a system install, relative to the prefix")

set(PELLORA_WEBSITE_DOMAIN pellora.example.org CACHE STRING
    "Host name of the game's web site; reversed, it names the game for software centres")
set(PELLORA_WEBSITE https://${PELLORA_WEBSITE_DOMAIN})
string(REPLACE "." ";" labels "${PELLORA_WEBSITE_DOMAIN}")
list(REVERSE labels)
list(JOIN labels "." PELLORA_APPSTREAM_ID)
set(PELLORA_MAINTAINER "The Pellora developers <maintainers@${PELLORA_WEBSITE_DOMAIN}>")

set(install_scripts ${PROJECT_SOURCE_DIR}/cmake/install)

# Sets pellora_program_dir, pellora_data_dir and pellora_command_dir (empty: no command) for the
# rules below, which name them escaped so that they are read when installing. The layout may
# also be given to the install script itself (cmake -DPELLORA_INSTALL_LAYOUT=folder -P
# build/cmake_install.cmake), so that one build can be installed both ways.
install(CODE "
  if(NOT DEFINED PELLORA_INSTALL_LAYOUT)
    set(PELLORA_INSTALL_LAYOUT \"${PELLORA_INSTALL_LAYOUT}\")
  endif()
  set(PELLORA_INSTALL_GAME_DIR \"${PELLORA_INSTALL_GAME_DIR}\")
  set(PELLORA_INSTALL_PROGRAM_DIR \"${PELLORA_INSTALL_PROGRAM_DIR}\")
  set(PELLORA_INSTALL_DATA_DIR \"${PELLORA_INSTALL_DATA_DIR}\")
  set(PELLORA_INSTALL_COMMAND_DIR \"${PELLORA_INSTALL_COMMAND_DIR}\")
  include(\"${install_scripts}/ChooseLayout.cmake\")")

install(TARGETS pellora RUNTIME DESTINATION "\${pellora_program_dir}")
# The build's game folder may also hold a progress file from playing there: only the data goes.
install(DIRECTORY ${PELLORA_GAME_DIR}/ DESTINATION "\${pellora_data_dir}"
        FILES_MATCHING PATTERN "*.wav" PATTERN "bg*.jpg")

# The cue links, the command and the desktop entry name the final places (without DESTDIR).
install(CODE "
  set(PELLORA_DESKTOP_TEMPLATE \"${PROJECT_SOURCE_DIR}/app/desktop/pellora.desktop.in\")
  set(PELLORA_COMMAND_TEMPLATE \"${PROJECT_SOURCE_DIR}/app/desktop/pellora.sh.in\")
  set(PELLORA_INSTALL_WORK \"${CMAKE_BINARY_DIR}/install-work\")
  include(\"${install_scripts}/InstallLaunchers.cmake\")")

foreach(size IN LISTS PELLORA_ICON_SIZES)
  install(FILES ${CMAKE_BINARY_DIR}/icons/${size}x${size}/apps/pellora.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()

configure_file(${PROJECT_SOURCE_DIR}/app/desktop/pellora.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/metainfo/${PELLORA_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/metainfo/${PELLORA_APPSTREAM_ID}.metainfo.xml
        DESTINATION share/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/man/pellora.6.gz DESTINATION share/man/man6)

# A system install documents itself the Debian way: copyright and changelog in share/doc.
configure_file(${PROJECT_SOURCE_DIR}/cmake/package/copyright.in ${CMAKE_BINARY_DIR}/doc/copyright
               @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/cmake/package/changelog.in ${CMAKE_BINARY_DIR}/doc/changelog
               @ONLY)
install(CODE "
  if(pellora_command_dir)
    file(INSTALL DESTINATION \"\${pellora_prefix}/share/doc/pellora\" TYPE FILE
         FILES \"${CMAKE_BINARY_DIR}/doc/copyright\" \"${CMAKE_BINARY_DIR}/doc/changelog.gz\")
  endif()")

# The man page, compressed as Debian wants it; -n keeps the build reproducible.
find_program(GZIP gzip REQUIRED)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/man/pellora.6.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
  COMMAND ${GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/app/desktop/pellora.6 >
          ${CMAKE_BINARY_DIR}/man/pellora.6.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/app/desktop/pellora.6
  COMMENT "Compressing the man page")
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/doc/changelog.gz
  COMMAND ${GZIP} -9 -n -c ${CMAKE_BINARY_DIR}/doc/changelog > ${CMAKE_BINARY_DIR}/doc/changelog.gz
  DEPENDS ${CMAKE_BINARY_DIR}/doc/changelog
  COMMENT "Compressing the changelog")
add_custom_target(pellora_install_docs ALL
                  DEPENDS ${CMAKE_BINARY_DIR}/man/pellora.6.gz ${CMAKE_BINARY_DIR}/doc/changelog.gz)
