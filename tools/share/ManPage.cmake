# Builds the tevra-vrml man page from the tool's own help: help2man makes it from --help
# and --version, and the help of each command and topic becomes a section of its own.
#   cmake -DTOOL=... -DHELP2MAN=... -DWORK=... -DOUT=.../tevra-vrml.1.gz -P ManPage.cmake

# The text as roff that keeps its lines: backslashes escaped, no line read as a request.
function(as_roff text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out} ".nf\n${text}.fi\n" PARENT_SCOPE)
endfunction()

function(help_of words out)
  execute_process(COMMAND ${TOOL} ${words} OUTPUT_VARIABLE text RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TOOL} ${words} failed")
  endif()
  as_roff("${text}" roff)
  set(${out} "${roff}" PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY ${WORK})
set(include "[COMMANDS]\n")
foreach(command info convert)
  help_of("help;${command}" roff)
  string(APPEND include ".SS ${command}\n${roff}")
endforeach()
set(topics "[TOPICS]\n")
foreach(topic units lists messages)
  help_of("help;${topic}" roff)
  string(APPEND topics ".SS ${topic}\n${roff}")
endforeach()
string(APPEND include "${topics}")
# The examples of --help as they stand (help2man would fill them into one paragraph).
execute_process(COMMAND ${TOOL} --help OUTPUT_VARIABLE help)
string(REGEX MATCH "\nexamples:\n([^\n]+\n)+" examples "${help}")
string(REGEX REPLACE "^\nexamples:\n" "" examples "${examples}")
as_roff("${examples}" roff)
string(APPEND include "[EXAMPLES]\n${roff}")
string(APPEND include "[FILES]\nThe plug-ins are found in the folder tevra/plugins beside libTevraCore.\n")
string(APPEND include "[COPYRIGHT]\nCopyright The TevraVRML authors. BSD 3-Clause licence: see /usr/share/doc/tevra-vrml/copyright.\n")
file(WRITE ${WORK}/include.h2m "${include}")

# help2man runs the tool through a wrapper that leaves out the build tree's plug-in folder
# and the examples (a section of their own), and says "Usage:" as help2man looks for it.
file(WRITE ${WORK}/tevra-vrml
  "#!/bin/sh\n\"${TOOL}\" \"$@\" | sed -e 's|(plug-ins in [^)]*)|(plug-ins in tevra/plugins beside libTevraCore)|' -e 's|^usage:|Usage:|' -e '/^examples:$/,/^$/d'\n")
file(CHMOD ${WORK}/tevra-vrml PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(
  COMMAND ${HELP2MAN} --no-info --section 1 --name "convert VRML files and show what they hold"
          --include ${WORK}/include.h2m --output ${WORK}/tevra-vrml.1 ${WORK}/tevra-vrml
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "help2man failed")
endif()
execute_process(COMMAND gzip -9 -n -c ${WORK}/tevra-vrml.1 OUTPUT_FILE ${OUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "gzip failed")
endif()
