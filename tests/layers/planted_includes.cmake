# The layer check itself: a small tree with one upward include planted in each layer must fail
# with every one of them named, and the includes that are allowed must pass unnamed.
#   cmake -DCHECK=path/to/check_layers.cmake -DWORK=scratch/folder -P planted_includes.cmake
set(tree "${WORK}/src")
file(REMOVE_RECURSE "${tree}")
# Each: a file of the tree > the header it includes.
set(planted
  "engine/core/clock.hpp>engine/display/node.hpp"
  "engine/display/node.hpp>quiz/question_bank.hpp"
  "quiz/bank.hpp>game/game.hpp"
  "game/game.hpp>scenes/start/title_scene.hpp"
  "game/director.hpp>dialogs/reward/reward.hpp"
  "scenes/start/title.hpp>scenes/ques/question_scene.hpp"
  "scenes/ques/question.hpp>app/session.hpp"
  "scenes/next/praise.hpp>dialogs/reward/reward.hpp"
  "dialogs/reward/reward.hpp>scenes/next/final_dialog.hpp"
  "app/session.hpp>app/desktop/headless_game.hpp"
  "app/web/main.cpp>app/desktop/script.hpp"
  "app/web/boot.cpp>engine/backend/sdl/window.hpp"
  "app/scenes.cpp>engine/backend/web/host.hpp")
set(allowed
  "engine/core/time.hpp>engine/core/clock.hpp"
  "engine/motion/tween.hpp>engine/display/node.hpp"
  "game/scene.hpp>quiz/bank.hpp"
  "scenes/start/share.hpp>scenes/start/title.hpp"
  "scenes/start/share.cpp>game/game.hpp"
  "dialogs/reward/reward.cpp>game/scene.hpp"
  "app/scenes.hpp>scenes/ques/question.hpp"
  "app/desktop/main.cpp>engine/backend/sdl/window.hpp"
  "app/web/host.cpp>engine/backend/web/host.hpp")
foreach(entry ${planted} ${allowed})
  string(REPLACE ">" ";" entry "${entry}")
  list(GET entry 0 file)
  list(GET entry 1 header)
  file(APPEND "${tree}/${file}" "#include \"${header}\"\n")
endforeach()
file(WRITE "${tree}/misc/stray.hpp" "#pragma once\n")
file(WRITE "${tree}/app/desktop/paths.cpp" "#include <SDL.h>\n")

execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${tree} -P ${CHECK}
                RESULT_VARIABLE rc ERROR_VARIABLE out OUTPUT_VARIABLE out2)
set(problems "")
if(rc EQUAL 0)
  string(APPEND problems "\n  the check passed a tree with upward includes")
endif()
foreach(entry ${planted})
  string(REPLACE ">" ";" entry "${entry}")
  list(GET entry 0 file)
  list(GET entry 1 header)
  string(FIND "${out}" "${file} includes" at)
  if(at EQUAL -1)
    string(APPEND problems "\n  not named: ${file} including ${header}")
  endif()
endforeach()
foreach(entry ${allowed})
  string(REPLACE ">" ";" entry "${entry}")
  list(GET entry 0 file)
  string(FIND "${out}" "${file} " at)
  if(NOT at EQUAL -1)
    string(APPEND problems "\n  named though allowed: ${file}")
  endif()
endforeach()
foreach(expected "misc/stray.hpp lies in no layer" "app/desktop/paths.cpp includes SDL")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    string(APPEND problems "\n  not said: ${expected}")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "the layer check missed:${problems}\nit said:\n${out}")
endif()
