# What the layers' include paths (cmake/layers.cmake) cannot enforce, checked as a step of the
# build:
#   - every file under src/ lies in a folder that is a layer, so that the build compiles it;
#   - every quoted include names its file from src/ ("engine/core/clock.hpp"), never from the
#     including file's folder ("../x.hpp", "x.hpp"), which the compiler would find without any
#     include path;
#   - SDL's headers only in engine/backend/sdl/ and emscripten's only in engine/backend/web/:
#     both lie in the system's folders, which every layer sees.
#   cmake -DSRC=path/to/src -P check_layers.cmake
set(failures "")
set(layer_folders
  "engine/(core|display|motion|input|audio|access|storage|share|ads|debug)/[^/]+"
  "engine/[^/]+" "engine/backend/(sdl|web)/[^/]+" "(quiz|game)/[^/]+" "(scenes|dialogs)/[^/]+/[^/]+"
  "app/[^/]+" "app/(desktop|web)/[^/]+")
list(JOIN layer_folders "|" in_a_layer)

file(GLOB_RECURSE all "${SRC}/*.cpp" "${SRC}/*.hpp")
foreach(f ${all})
  file(RELATIVE_PATH rel "${SRC}" "${f}")
  if(NOT rel MATCHES "^(${in_a_layer})$")
    set(failures "${failures}\n  ${rel} lies in no layer")
    continue()
  endif()
  file(STRINGS "${f}" includes REGEX "^#include \"")
  foreach(line ${includes})
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
    if(NOT header MATCHES "^(engine|quiz|game|scenes|dialogs|app)/" OR header MATCHES "\\.\\./")
      set(failures "${failures}\n  ${rel} includes \"${header}\", not named from src/")
    endif()
  endforeach()
  foreach(backend "sdl;<SDL;SDL" "web;<emscripten;emscripten")
    list(GET backend 0 name)
    list(GET backend 1 system)
    list(GET backend 2 what)
    if(NOT rel MATCHES "^engine/backend/${name}/")
      file(STRINGS "${f}" used REGEX "^#include ${system}")
      if(used)
        set(failures "${failures}\n  ${rel} includes ${what}")
      endif()
    endif()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "includes that run against the layers:${failures}")
endif()
