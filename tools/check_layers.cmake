# Checks that each folder of src/ includes only itself and what lies below it, bottom to top:
#   engine/core/     the clock's types, console, assets and files: nothing else of the engine;
#   engine/          the engine's own headers only; SDL only in engine/backend/sdl/ and
#                    emscripten only in engine/backend/web/, neither backend using the other;
#   quiz/            the engine and the quiz itself;
#   game/            the game's framework (the game object, scenes, director, builders):
#                    the engine, the quiz and itself;
#   scenes/NAME/,    one screen or dialog each: the layers above and its own folder, never
#   dialogs/NAME/    another screen, another dialog or start-up;
#   app/             start-up both platforms share: everything above, no backend;
#   app/desktop/,    the desktop's and the web's start-up: the shared start-up and their own
#   app/web/         backend, never the other's.
# Every file under src/ must belong to one of these folders.
#   cmake -DSRC=path/to/src -P check_layers.cmake
set(failures "")

# check(FILES REGEX): every quoted include of FILES must match REGEX.
function(check files allowed_regex)
  foreach(f ${files})
    file(RELATIVE_PATH rel "${SRC}" "${f}")
    file(STRINGS "${f}" includes REGEX "^#include \"")
    foreach(line ${includes})
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
      if(NOT header MATCHES "${allowed_regex}")
        set(failures "${failures}\n  ${rel} includes \"${header}\"")
      endif()
    endforeach()
    # Each platform's own headers only in its backend; the backend's only there and in that
    # platform's start-up.
    foreach(backend "sdl;<SDL;SDL;desktop" "web;<emscripten;the web backend;web")
      list(GET backend 0 name)
      list(GET backend 1 system)
      list(GET backend 2 what)
      list(GET backend 3 platform)
      if(NOT rel MATCHES "^engine/backend/${name}/")
        file(STRINGS "${f}" used REGEX "^#include ${system}")
        if(NOT rel MATCHES "^app/${platform}/")
          file(STRINGS "${f}" used_backend REGEX "^#include \"engine/backend/${name}/")
          list(APPEND used ${used_backend})
        endif()
        if(used)
          set(failures "${failures}\n  ${rel} includes ${what}")
        endif()
      endif()
    endforeach()
  endforeach()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# sources(VAR GLOB...): the C++ files under the given folders of src/.
function(sources var)
  set(globs "")
  foreach(folder ${ARGN})
    list(APPEND globs "${SRC}/${folder}/*.cpp" "${SRC}/${folder}/*.hpp")
  endforeach()
  file(GLOB files ${globs})
  set(${var} "${files}" PARENT_SCOPE)
endfunction()

set(below_screens "engine|quiz|game")
file(GLOB_RECURSE all "${SRC}/*.cpp" "${SRC}/*.hpp")
set(covered "")

sources(files engine/core)
check("${files}" "^engine/core/")
list(APPEND covered ${files})
file(GLOB_RECURSE files "${SRC}/engine/*.cpp" "${SRC}/engine/*.hpp")
list(REMOVE_ITEM files ${covered})
check("${files}" "^engine/")
list(APPEND covered ${files})
foreach(layer "quiz;^(engine|quiz)/" "game;^(${below_screens})/"
              "app;^(${below_screens}|scenes|dialogs)/|^app/[^/]+$")
  list(GET layer 0 folder)
  list(GET layer 1 allowed)
  sources(files ${folder})
  check("${files}" "${allowed}")
  list(APPEND covered ${files})
endforeach()
foreach(platform desktop web)
  sources(files app/${platform})
  check("${files}" "^(${below_screens}|scenes|dialogs)/|^app/[^/]+$|^app/${platform}/")
  list(APPEND covered ${files})
endforeach()
foreach(kind scenes dialogs)
  file(GLOB folders LIST_DIRECTORIES true "${SRC}/${kind}/*")
  foreach(dir ${folders})
    file(RELATIVE_PATH own "${SRC}" "${dir}")
    sources(files ${own})
    check("${files}" "^(${below_screens}|${own})/")
    list(APPEND covered ${files})
  endforeach()
endforeach()

list(REMOVE_ITEM all ${covered})
foreach(f ${all})
  file(RELATIVE_PATH rel "${SRC}" "${f}")
  set(failures "${failures}\n  ${rel} lies in no layer")
endforeach()
if(failures)
  message(FATAL_ERROR "includes that run against the layers:${failures}")
endif()
