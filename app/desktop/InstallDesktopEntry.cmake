# Runs at install time: writes the desktop entry with the prefix the game is installed to, so
# that --prefix and DESTDIR both work. Needs PELLORA_DESKTOP_TEMPLATE, PELLORA_DESKTOP_WORK (a
# build-folder file to configure into) and PELLORA_INSTALL_GAME_DIR (the game folder, relative
# to the prefix).

# The prefix as the desktop will see it: absolute, without DESTDIR.
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
cmake_path(APPEND prefix "${PELLORA_INSTALL_GAME_DIR}" OUTPUT_VARIABLE game_dir)
cmake_path(APPEND game_dir "pellora" OUTPUT_VARIABLE program)

# Every value in a desktop entry turns "\" into "\\"; Exec also needs quoting when the path
# holds a character that its own word splitting would act on.
function(desktop_string out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(desktop_exec_argument out text)
  if(text MATCHES "[ \t\n\"'\\\\><~|&;$*?#()`]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" text "${text}")
    set(text "\"${text}\"")
  endif()
  # The field code character starts a field code anywhere in Exec; a literal one is doubled.
  string(REPLACE "%" "%%" text "${text}")
  desktop_string(text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

desktop_exec_argument(PELLORA_DESKTOP_EXEC "${program}")
desktop_string(PELLORA_DESKTOP_PATH "${game_dir}")
configure_file("${PELLORA_DESKTOP_TEMPLATE}" "${PELLORA_DESKTOP_WORK}" @ONLY)
file(INSTALL DESTINATION "${prefix}/share/applications" TYPE FILE FILES "${PELLORA_DESKTOP_WORK}"
     RENAME pellora.desktop)
