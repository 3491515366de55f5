# The build's settings reach the program byte for byte, whatever they hold: each value below goes
# through the generated header into a small program, which prints it back in hex.
#   cmake -DMODULE=path/build_values.cmake -DCXX=compiler -DWORK=scratch/folder -P build_values.cmake
cmake_minimum_required(VERSION 3.20)
include("${MODULE}")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

set(v0 "https://apps.example/app/id123456789")
set(v1 "https://x.example/a#b")       # a comment to CMake and to the shell
set(v2 "a;b;c")                       # a list to CMake, a command separator to the shell
set(v3 "$(id) `id` \${HOME}")  # substitutions to the shell and to CMake
set(v4 "\"quoted\" and \\back\\slash")
set(v5 "two\nlines\tand a tab")
set(v6 "Zorellé ✨ @v0@ %s%n ??= \\x41")
set(v7 "")
set(pairs "")
set(body "")
foreach(i RANGE 7)
  list(APPEND pairs k${i} v${i})
  string(APPEND body "  print(zorelle::build::k${i});\n")
endforeach()
zorelle_build_values("${WORK}/values.hpp" zorelle::build ${pairs})
file(WRITE "${WORK}/main.cpp" "#include <cstdio>\n#include \"values.hpp\"\n"
  "static void print(const char* s) {\n"
  "  for (; *s; ++s) std::printf(\"%02x\", static_cast<unsigned char>(*s));\n"
  "  std::printf(\"\\n\");\n}\nint main() {\n${body}}\n")
execute_process(COMMAND "${CXX}" -std=c++20 -Wall -Wextra -Wpedantic -Werror -o "${WORK}/values"
                        "${WORK}/main.cpp"
                RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the generated header does not compile:\n${err}")
endif()
execute_process(COMMAND "${WORK}/values" OUTPUT_VARIABLE printed RESULT_VARIABLE status)
string(REPLACE "\n" ";" printed "${printed}")
set(failures "")
foreach(i RANGE 7)
  string(HEX "${v${i}}" want)
  list(GET printed ${i} got)
  if(NOT got STREQUAL want)
    string(APPEND failures "\n  value ${i} [${v${i}}]: printed ${got}, not ${want}")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "settings changed on their way to the program:${failures}")
endif()
