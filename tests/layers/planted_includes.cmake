# The layers hold: a small tree of src/'s folders, built with the game's own layer libraries
# (cmake/layers.cmake), with one upward include planted in each of many files, quoted or
# angle-bracketed, between layers and inside the engine. Every planted file must fail to compile
# on its planted include, and every allowed include must compile. The text check
# (tools/check_layers.cmake) must name what the include paths cannot see.
#   cmake -DLAYERS=cmake/layers.cmake -DCHECK=tools/check_layers.cmake -DWORK=scratch
#         -P planted_includes.cmake
set(tree "${WORK}/src")
file(REMOVE_RECURSE "${WORK}")
# Each: a file of the tree, and what it includes. In a header at most one per layer, since all of a
# layer's headers are compiled in one file, which stops at its first missing one.
set(planted
  "engine/core/clock.hpp includes \"engine/display/node.hpp\""
  "engine/display/node.cpp includes \"engine/access/access.hpp\""
  "engine/display/stage.cpp includes <game/game.hpp>"
  "engine/motion/tween.cpp includes \"engine/runtime.hpp\""
  "engine/input/touch.cpp includes <engine/audio/audio.hpp>"
  "engine/access/access.hpp includes \"engine/storage/box.hpp\""
  "engine/debug/dump.cpp includes \"engine/runtime.hpp\""
  "engine/runtime.cpp includes \"engine/backend/sdl/window.hpp\""
  "engine/display/node.hpp includes \"quiz/question_bank.hpp\""
  "quiz/bank.hpp includes \"game/game.hpp\""
  "game/game.hpp includes \"scenes/start/title_scene.hpp\""
  "game/director.cpp includes <dialogs/reward/reward.hpp>"
  "scenes/start/title.hpp includes \"scenes/ques/question_scene.hpp\""
  "scenes/ques/question.cpp includes \"app/session.hpp\""
  "scenes/next/sparkle_rows.hpp includes \"dialogs/reward/reward.hpp\""
  "dialogs/reward/reward.cpp includes \"scenes/next/final_dialog.hpp\""
  "app/session.hpp includes \"app/desktop/headless_game.hpp\""
  "app/scenes.cpp includes <engine/backend/web/host.hpp>"
  "app/web/boot.cpp includes \"app/desktop/script.hpp\""
  "app/desktop/paths.cpp includes \"engine/backend/web/host.hpp\""
  "engine/backend/sdl/window.cpp includes \"engine/backend/web/host.hpp\""
  "engine/backend/web/host.cpp includes <app/web/boot.hpp>")
set(allowed
  "engine/core/time.hpp includes \"engine/core/ticks.hpp\""
  "engine/motion/tween.hpp includes \"engine/display/shape.hpp\""
  "engine/access/tree.cpp includes <engine/input/keys.hpp>"
  "engine/runtime.hpp includes \"engine/debug/dump_format.hpp\""
  "quiz/stock.cpp includes \"engine/runtime.hpp\""
  "game/scene.hpp includes \"quiz/state.hpp\""
  "scenes/start/share.hpp includes \"scenes/start/share_text.hpp\""
  "scenes/start/share.cpp includes <game/scene.hpp>"
  "dialogs/reward/panel.cpp includes \"game/scene.hpp\""
  "app/scenes.hpp includes \"scenes/ques/lifelines.hpp\""
  "app/desktop/window_parts.cpp includes \"engine/backend/sdl/audio.hpp\""
  "app/web/page.cpp includes \"engine/backend/web/audio.hpp\""
  "engine/backend/sdl/audio.cpp includes \"engine/runtime.hpp\"")
# Every header anyone includes exists, so that only the layers decide what compiles.
foreach(entry ${planted} ${allowed})
  string(REPLACE " includes " ";" entry "${entry}")
  list(GET entry 0 file)
  list(GET entry 1 header)
  string(REGEX REPLACE "[\"<>]" "" header "${header}")
  foreach(name ${file} ${header})
    if(NOT EXISTS "${tree}/${name}")
      if(name MATCHES "\\.hpp$")
        file(WRITE "${tree}/${name}" "#pragma once\n")
      else()
        file(WRITE "${tree}/${name}" "")
      endif()
    endif()
  endforeach()
endforeach()
foreach(entry ${planted} ${allowed})
  string(REPLACE " includes " ";" entry "${entry}")
  list(GET entry 0 file)
  list(GET entry 1 header)
  file(APPEND "${tree}/${file}" "#include ${header}\n")
endforeach()
# What only the text check sees: a file in no layer, SDL outside its backend, a relative include.
file(WRITE "${tree}/misc/stray.hpp" "#pragma once\n")
file(WRITE "${tree}/app/desktop/sdl_user.cpp" "#include <SDL.h>\n")
file(WRITE "${tree}/engine/display/relative.cpp" "#include \"../../game/game.hpp\"\n")

file(WRITE "${WORK}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.20)
project(planted CXX)
include(${LAYERS})
zorelle_shared_layers(${tree})
zorelle_platform_layers(${tree} sdl desktop)
zorelle_platform_layers(${tree} web web)
")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK} -B ${WORK}/build -G Ninja
                        -DCMAKE_COLOR_DIAGNOSTICS=OFF
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the planted tree does not configure:\n${out}")
endif()
# Ninja compiles every file it can, whatever failed before (-k 0).
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build -j 4 -- -k 0
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
set(problems "")
if(rc EQUAL 0)
  string(APPEND problems "\n  the tree with upward includes built")
endif()
foreach(entry ${planted})
  string(REPLACE " includes " ";" entry "${entry}")
  list(GET entry 0 file)
  list(GET entry 1 header)
  string(REGEX REPLACE "[\"<>]" "" header "${header}")
  string(REGEX REPLACE "[.]" "[.]" file_re "${file}")
  string(REGEX REPLACE "[.]" "[.]" header_re "${header}")
  set(pattern "/${file_re}:[0-9]+:[0-9]+: fatal error: ${header_re}:")
  if(NOT out MATCHES "${pattern}")
    string(APPEND problems "\n  compiled: ${file} including ${header}")
  endif()
endforeach()
foreach(entry ${allowed})
  string(REPLACE " includes " ";" entry "${entry}")
  list(GET entry 0 file)
  string(REGEX REPLACE "[.]" "[.]" file_re "${file}")
  set(pattern "/${file_re}:[0-9]+:[0-9]+: ")
  if(out MATCHES "${pattern}")
    string(APPEND problems "\n  refused though allowed: ${file}")
  endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${tree} -P ${CHECK}
                RESULT_VARIABLE rc ERROR_VARIABLE said OUTPUT_VARIABLE said)
foreach(expected "misc/stray.hpp lies in no layer" "app/desktop/sdl_user.cpp includes SDL"
                 "engine/display/relative.cpp includes \"../../game/game.hpp\", not named from src/")
  string(FIND "${said}" "${expected}" at)
  if(at EQUAL -1)
    string(APPEND problems "\n  the text check did not say: ${expected}")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "the layers missed:${problems}\nthe build said:\n${out}\nthe text check said:\n${said}")
endif()
