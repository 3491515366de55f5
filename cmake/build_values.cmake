# zorelle_cpp_string(OUT VALUE): VALUE as a C++ string literal, quotes included, byte for byte.
# Letters, digits and `-./:_` stay as they are; every other byte becomes a three-digit octal
# escape, so that no value (quotes, backslashes, `#`, `;`, `$(...)`, new lines, UTF-8) can reach
# the compiler as anything but the text it is.
function(zorelle_cpp_string out value)
  string(HEX "${value}" hex)
  string(LENGTH "${hex}" length)
  set(literal "\"")
  set(i 0)
  while(i LESS length)
    string(SUBSTRING "${hex}" ${i} 2 byte)
    math(EXPR code "0x${byte}")
    if((code GREATER_EQUAL 48 AND code LESS_EQUAL 58) OR (code GREATER_EQUAL 65 AND code LESS_EQUAL 90)
       OR (code GREATER_EQUAL 97 AND code LESS_EQUAL 122) OR code EQUAL 45 OR code EQUAL 46
       OR code EQUAL 47 OR code EQUAL 95)
      string(ASCII ${code} c)
      string(APPEND literal "${c}")
    else()
      math(EXPR high "${code} / 64")
      math(EXPR middle "${code} / 8 % 8")
      math(EXPR low "${code} % 8")
      string(APPEND literal "\\${high}${middle}${low}")
    endif()
    math(EXPR i "${i} + 2")
  endwhile()
  string(APPEND literal "\"")
  set(${out} "${literal}" PARENT_SCOPE)
endfunction()

# zorelle_build_values(FILE NAMESPACE CONSTANT VARIABLE ...): writes a header declaring each
# CONSTANT as a C string holding the value of the CMake VARIABLE named after it. It is written
# only when it changes, so configuring again with the same values rebuilds nothing.
function(zorelle_build_values file namespace)
  set(text "// Made by CMake from the build's settings; change those, not this file.\n")
  string(APPEND text "#pragma once\n\nnamespace ${namespace} {\n\n")
  set(pairs ${ARGN})
  list(LENGTH pairs n)
  set(i 0)
  while(i LESS n)
    math(EXPR j "${i} + 1")
    list(GET pairs ${i} constant)
    list(GET pairs ${j} variable)
    zorelle_cpp_string(literal "${${variable}}")
    string(APPEND text "inline constexpr char ${constant}[] = ${literal};\n")
    math(EXPR i "${i} + 2")
  endwhile()
  string(APPEND text "\n}  // namespace ${namespace}\n")
  file(CONFIGURE OUTPUT "${file}" CONTENT "${text}" @ONLY)
endfunction()
