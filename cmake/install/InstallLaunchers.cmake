# Runs at install time, after ChooseLayout.cmake and the program and data files: links the cues
# beside the program when they live in a separate data folder, writes the pellora command of a
# system install and the desktop entry. Both start the game in its data folder, where it opens
# the backgrounds. Needs PELLORA_DESKTOP_TEMPLATE, PELLORA_COMMAND_TEMPLATE and
# PELLORA_INSTALL_WORK (a build-folder place to configure into).

# Installs into different places may run at once (the tests, a package build): each configures
# into a folder of its own.
string(MD5 install_id "$ENV{DESTDIR}${pellora_prefix}")
set(work "${PELLORA_INSTALL_WORK}/${install_id}")

cmake_path(APPEND pellora_prefix "${pellora_program_dir}" OUTPUT_VARIABLE program_dir)
cmake_path(APPEND pellora_prefix "${pellora_data_dir}" OUTPUT_VARIABLE data_dir)
cmake_path(APPEND program_dir "pellora" OUTPUT_VARIABLE program)

# The program looks for its cues in its own folder. Relative links keep the install movable.
if(NOT program_dir STREQUAL data_dir)
  file(GLOB cues RELATIVE "$ENV{DESTDIR}${data_dir}" "$ENV{DESTDIR}${data_dir}/*.wav")
  cmake_path(RELATIVE_PATH data_dir BASE_DIRECTORY "${program_dir}" OUTPUT_VARIABLE data_from_program)
  foreach(cue IN LISTS cues)
    message(STATUS "Linking: $ENV{DESTDIR}${program_dir}/${cue}")
    file(CREATE_LINK "${data_from_program}/${cue}" "$ENV{DESTDIR}${program_dir}/${cue}" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${program_dir}/${cue}")
  endforeach()
endif()

# A word for the shell, quoted whatever it holds.
function(shell_word out text)
  string(REPLACE "'" "'\\''" text "${text}")
  set(${out} "'${text}'" PARENT_SCOPE)
endfunction()

set(launcher "${program}")
if(pellora_command_dir)
  cmake_path(APPEND pellora_prefix "${pellora_command_dir}" OUTPUT_VARIABLE command_dir)
  cmake_path(APPEND command_dir "pellora" OUTPUT_VARIABLE launcher)
  shell_word(PELLORA_COMMAND_DATA_DIR "${data_dir}")
  shell_word(PELLORA_COMMAND_PROGRAM "${program}")
  configure_file("${PELLORA_COMMAND_TEMPLATE}" "${work}/pellora" @ONLY)
  file(INSTALL DESTINATION "${command_dir}" TYPE PROGRAM FILES "${work}/pellora")
endif()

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

desktop_exec_argument(PELLORA_DESKTOP_EXEC "${launcher}")
desktop_string(PELLORA_DESKTOP_PATH "${data_dir}")
configure_file("${PELLORA_DESKTOP_TEMPLATE}" "${work}/pellora.desktop" @ONLY)
file(INSTALL DESTINATION "${pellora_prefix}/share/applications" TYPE FILE
     FILES "${work}/pellora.desktop")
