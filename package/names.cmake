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
  # Semicolons and brackets would split the lists below; they come back when the files are
  # written.
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "[" "<open>" text "${text}")
  string(REPLACE "]" "<close>" text "${text}")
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

# The lines "  NAME  summary" of the section under "heading:" of a help text, as lists of the
# names and of the summaries.
function(section text heading names summaries)
  string(FIND "${text}" "\n${heading}:\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${PROGRAM}: no \"${heading}:\" in its help")
  endif()
  string(REGEX REPLACE ".*\n${heading}:\n" "" lines "${text}")
  string(REGEX REPLACE "\n\n.*" "" lines "${lines}")
  string(REPLACE "\n" ";" lines "${lines}")
  set(nameList "")
  set(summaryList "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^  ([a-z][a-z0-9-]*) +(.*)$")
      list(APPEND nameList "${CMAKE_MATCH_1}")
      list(APPEND summaryList "${CMAKE_MATCH_2}")
    endif()
  endforeach()
  if(NOT nameList)
    message(FATAL_ERROR "${PROGRAM}: nothing under \"${heading}:\" in its help")
  endif()
  set(${names} "${nameList}" PARENT_SCOPE)
  set(${summaries} "${summaryList}" PARENT_SCOPE)
endfunction()

run(help --help)
section("${help}" Commands commands commandSummaries)

# Every "--name" of a command's help is one of its options.
foreach(command IN LISTS commands)
  run(commandHelp ${command} --help)
  string(REGEX MATCHALL "--[a-z][a-z0-9-]*" options "${commandHelp}")
  list(APPEND options --help)
  list(REMOVE_DUPLICATES options)
  set(options_${command} ${options})
  set(help_${command} "${commandHelp}")
endforeach()

# The formats of fade, under "Formats:" of its help.
section("${help_fade}" Formats formats formatSummaries)
set(formatEntries "")
foreach(name summary IN ZIP_LISTS formats formatSummaries)
  roff_name(${name} roffName)
  roff_text("${summary}" roffSummary)
  list(APPEND formatEntries ".TP 14\n${roffName}\n${roffSummary}")
endforeach()
list(JOIN formatEntries "\n" VELKOR_FORMATS_ROFF)

# The styles, a line "Name  what it does: example → result" each under style --list.
run(styleList style --list)
string(STRIP "${styleList}" styleList)
# A backslash at the end of a line would escape the semicolon that splits the lines.
string(REPLACE "\\" "<backslash>" styleList "${styleList}")
string(REPLACE "\n" ";" styleLines "${styleList}")
set(styles "")
set(styleEntries "")
foreach(line IN LISTS styleLines)
  if(NOT line MATCHES "^([A-Za-z]+)  +(.+)$")
    message(FATAL_ERROR "${PROGRAM} style --list: no name and summary in \"${line}\"")
  endif()
  list(APPEND styles "${CMAKE_MATCH_1}")
  roff_name(${CMAKE_MATCH_1} roffName)
  string(REPLACE "<backslash>" "\\" summary "${CMAKE_MATCH_2}")
  roff_text("${summary}" roffSummary)
  string(REPLACE "→" "\\(->" roffSummary "${roffSummary}")
  list(APPEND styleEntries ".TP\n${roffName}\n${roffSummary}")
endforeach()
list(JOIN styleEntries "\n" VELKOR_STYLES_ROFF)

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
  string(REPLACE "<open>" "[" text "${text}")
  string(REPLACE "<close>" "]" text "${text}")
  file(WRITE ${output} "${text}")
endfunction()
write(velkor-text.1.in velkor-text.1)
execute_process(COMMAND gzip -9nf velkor-text.1 COMMAND_ERROR_IS_FATAL ANY)
write(velkor-text.bash.in velkor-text.bash)
