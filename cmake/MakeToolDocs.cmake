# Makes the bash completion and the manual page from the built tool itself, so that both follow
# its verbs and options: `cuikit interface bash` prints the completion, `cuikit interface man` the
# verbs section, and help2man reads the tool's --help and --version for the rest.
#   cmake -DTOOL=... -DOUT=... -DEXTRA=<hand-written sections> [-DHELP2MAN=...] -P MakeToolDocs.cmake
function(run_tool output)
  execute_process(COMMAND ${TOOL} ${ARGN} OUTPUT_FILE ${output} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${TOOL} ${ARGN}: exit status ${status}")
  endif()
endfunction()

file(MAKE_DIRECTORY ${OUT})
run_tool(${OUT}/cuikit interface bash)
if(HELP2MAN)
  run_tool(${OUT}/verbs.h2m interface man)
  # The one-line summary under NAME is the first line of --help, past "cuikit: ".
  execute_process(COMMAND ${TOOL} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
  string(REGEX MATCH "^[^\n]*" summary "${help}")
  string(REGEX REPLACE "^cuikit: " "" summary "${summary}")
  execute_process(
    COMMAND ${HELP2MAN} --no-info --section=1 --name=${summary} --include=${OUT}/verbs.h2m
            --include=${EXTRA} --output=${OUT}/cuikit.1 ${TOOL}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "help2man: exit status ${status}")
  endif()
endif()
