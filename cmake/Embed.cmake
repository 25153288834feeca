# Files embedded into the library as constant texts. Each file becomes a std::string_view in
# namespace cuikit::embedded, named by its file name in lower camel case (report.css becomes
# reportCss), in one source made at build time and made again when a file changes.
#
#   cuikit_embed(TARGET GENERATED_SOURCE FILE...)
#
# The same file, run as a script (cmake -DOUTPUT=... -DINPUTS=a|b -P Embed.cmake), writes the
# source.

if(CMAKE_SCRIPT_MODE_FILE)
  string(REPLACE "|" ";" inputs "${INPUTS}")
  set(text "// Made at build time by cmake/Embed.cmake; do not edit.\n#include <string_view>\n\n")
  string(APPEND text "namespace cuikit::embedded {\n")
  foreach(input IN LISTS inputs)
    get_filename_component(name "${input}" NAME)
    string(REPLACE "." ";" parts "${name}")
    set(symbol "")
    foreach(part IN LISTS parts)
      if(symbol STREQUAL "")
        set(symbol "${part}")
      else()
        string(SUBSTRING "${part}" 0 1 first)
        string(TOUPPER "${first}" first)
        string(SUBSTRING "${part}" 1 -1 rest)
        string(APPEND symbol "${first}${rest}")
      endif()
    endforeach()
    file(READ "${input}" hex HEX)
    string(LENGTH "${hex}" digits)
    math(EXPR size "${digits} / 2")
    # Every byte as a hexadecimal escape, 32 to a line: no escape can run into the next byte,
    # and no compiler's limit on the length of one literal is reached.
    string(APPEND text "\nextern const std::string_view ${symbol}{\n")
    set(at 0)
    while(at LESS digits)
      string(SUBSTRING "${hex}" ${at} 64 chunk)
      string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" chunk "${chunk}")
      string(APPEND text "    \"${chunk}\"\n")
      math(EXPR at "${at} + 64")
    endwhile()
    if(size EQUAL 0)
      string(APPEND text "    \"\"\n")
    endif()
    string(APPEND text "    , ${size}};\n")
  endforeach()
  string(APPEND text "\n}  // namespace cuikit::embedded\n")
  # Written only when it changed, so an unchanged file builds nothing again.
  file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT "${text}" @ONLY)
  return()
endif()

set(CUIKIT_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(cuikit_embed target output)
  set(inputs "")
  foreach(file IN LISTS ARGN)
    get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    list(APPEND inputs "${file}")
  endforeach()
  string(REPLACE ";" "|" joined "${inputs}")
  add_custom_command(OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} "-DOUTPUT=${output}" "-DINPUTS=${joined}" -P "${CUIKIT_EMBED_SCRIPT}"
    DEPENDS ${inputs} "${CUIKIT_EMBED_SCRIPT}"
    COMMENT "Embedding ${ARGN}"
    VERBATIM)
  target_sources(${target} PRIVATE "${output}")
endfunction()
