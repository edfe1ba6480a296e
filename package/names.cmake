# cmake -DPROGRAM=velkor-text -DSOURCE_DIR=package -DVERSION=x.y.z -P names.cmake
#
# Writes velkor-text.1.gz and velkor-text.bash into the working directory from their templates,
# with the commands, options, formats and styles that the program names in its --help, its
# commands' --help and style --list. Fails when the manual leaves out a command or an option.

function(run output)
  execute_process(COMMAND ${PROGRAM} ${ARGN} OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${ARGN} failed (${status})")
  endif()
  # Semicolons would split the lists below; they come back when the files are written.
  string(REPLACE ";" "<semicolon>" text "${text}")
  set(${output} "${text}" PARENT_SCOPE)
endfunction()

# "\fBname\fR" for roff, with the dashes of names as minus signs.
function(roff_name name output)
  string(REPLACE "-" "\\-" name "${name}")
  set(${output} "\\fB${name}\\fR" PARENT_SCOPE)
endfunction()

function(roff_text text output)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
  set(${output} "${text}" PARENT_SCOPE)
endfunction()

# The commands: the lines "  NAME  summary" after "Commands:".
run(help --help)
string(REGEX REPLACE ".*\nCommands:\n" "" commandLines "${help}")
string(REGEX REPLACE "\n\n.*" "" commandLines "${commandLines}")
string(REGEX MATCHALL "(^|\n)  [a-z][a-z0-9-]*" commands "${commandLines}")
list(TRANSFORM commands REPLACE "^\n?  " "")

# Every "--name" of a command's help is one of its options.
foreach(command IN LISTS commands)
  run(commandHelp ${command} --help)
  string(REGEX MATCHALL "--[a-z][a-z0-9-]*" options "${commandHelp}")
  list(APPEND options --help)
  list(REMOVE_DUPLICATES options)
  set(options_${command} ${options})
  set(help_${command} "${commandHelp}")
endforeach()

# The formats: the lines "  --format NAME  what it is" of fade --help.
string(REGEX MATCHALL "\n  --format [a-z0-9-]+ +[^\n]*" formatLines "${help_fade}")
set(formats "")
set(formatEntries "")
foreach(line IN LISTS formatLines)
  string(REGEX REPLACE "^\n  --format ([a-z0-9-]+) +(.*)$" "\\1" name "${line}")
  string(REGEX REPLACE "^\n  --format ([a-z0-9-]+) +(.*)$" "\\2" summary "${line}")
  list(APPEND formats ${name})
  roff_name(${name} roffName)
  roff_text("${summary}" roffSummary)
  list(APPEND formatEntries ".TP 14\n${roffName}\n${roffSummary}")
endforeach()
list(JOIN formatEntries "\n" VELKOR_FORMATS_ROFF)
if(NOT formats)
  message(FATAL_ERROR "fade --help names no formats")
endif()

run(styleList style --list)
string(STRIP "${styleList}" styleList)
string(REPLACE "\n" ";" styles "${styleList}")
set(styleNames "")
foreach(style IN LISTS styles)
  roff_name(${style} roffName)
  list(APPEND styleNames ${roffName})
endforeach()
list(JOIN styleNames ",\n" VELKOR_STYLES_ROFF)

# The manual: every command and option must be in it.
file(READ ${SOURCE_DIR}/velkor-text.1.in manual)
foreach(command IN LISTS commands)
  string(FIND "${manual}" ".B ${command}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "velkor-text.1.in has no entry for the command ${command}")
  endif()
  foreach(option IN LISTS options_${command})
    string(REPLACE "-" "\\-" roffOption "${option}")
    string(FIND "${manual}" "${roffOption}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "velkor-text.1.in does not name ${option} of ${command}")
    endif()
  endforeach()
endforeach()

list(JOIN commands " " VELKOR_COMMANDS)
list(JOIN formats " " VELKOR_FORMATS)
list(JOIN styles " " VELKOR_STYLES)
foreach(command IN LISTS commands)
  list(JOIN options_${command} " " VELKOR_OPTIONS_${command})
endforeach()

function(write template output)
  file(READ ${SOURCE_DIR}/${template} text)
  string(CONFIGURE "${text}" text @ONLY)
  string(REPLACE "<semicolon>" ";" text "${text}")
  file(WRITE ${output} "${text}")
endfunction()
write(velkor-text.1.in velkor-text.1)
execute_process(COMMAND gzip -9nf velkor-text.1 COMMAND_ERROR_IS_FATAL ANY)
write(velkor-text.bash.in velkor-text.bash)
