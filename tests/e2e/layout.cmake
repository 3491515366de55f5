# Points and blocks the end-to-end templates use as @NAME@, made from the layout and from the
# question bank, so that the scripts follow the bank when its answers change.
#
# Needs ASSETS. Sets:
#   W, H                 the content area of the default headless screen (750x1334 pixels)
#   START NEXT SKIP REMOVE HINT PLAY CANCEL YES NO ANSWER1..ANSWER4   points "X Y"
#   RIGHT_q WRONG_q REMOVED_q  (q = 1..50) points of question q's right answer, of a wrong one
#                        that the remove lifeline leaves, and of the one it takes away;
#   RIGHT_q_K WRONG_q_K REMOVED_q_K  the same as answer numbers 1..4
#   ROUND                script: from question 1 on screen, every question answered right and
#                        NEXT tapped, ending on question 50's celebration with the final dialog
#   ROUND_EXPECT         expectations for ROUND (what follows question 1 being shown)

set(W 800)
set(H 1423)

# Coordinates are kept in tenths of a unit: the dialogs sit around H/2.
function(_units out tenths)
  math(EXPR i "${tenths} / 10")
  math(EXPR f "${tenths} % 10")
  if(f EQUAL 0)
    set(${out} "${i}" PARENT_SCOPE)
  else()
    set(${out} "${i}.${f}" PARENT_SCOPE)
  endif()
endfunction()

function(_point out x y)  # x, y: CMake math expressions in tenths, over w = W*10 and h = H*10
  math(EXPR w "${W} * 10")
  math(EXPR h "${H} * 10")
  string(REPLACE "w" "${w}" x "${x}")
  string(REPLACE "h" "${h}" x "${x}")
  string(REPLACE "w" "${w}" y "${y}")
  string(REPLACE "h" "${h}" y "${y}")
  math(EXPR xt "${x}")
  math(EXPR yt "${y}")
  _units(xs ${xt})
  _units(ys ${yt})
  set(${out} "${xs} ${ys}" PARENT_SCOPE)
endfunction()

_point(START "w / 2" "h - 1970")
_point(NEXT "w / 2" "h - 2350")
_point(SKIP "w / 2 - 2500" "h - 1200")
_point(REMOVE "w / 2" "h - 1200")
_point(HINT "w / 2 + 2500" "h - 1200")
_point(PLAY "w / 2" "h / 2 + 350")
_point(CANCEL "w / 2" "h / 2 + 3050")
_point(YES "w / 2" "h / 2 + 850")
_point(NO "w / 2" "h / 2 + 3600")
foreach(k 1 2 3 4)
  _point(ANSWER${k} "w / 2" "h - 7000 + 1500 * (${k} - 1)")
endforeach()

file(READ "${ASSETS}/questions.json" _bank)
string(JSON _count LENGTH "${_bank}")
if(NOT _count EQUAL 50)
  message(FATAL_ERROR "the bank holds ${_count} questions; these scripts play rounds of 50")
endif()

set(ROUND "")
set(ROUND_EXPECT "")
foreach(q RANGE 1 50)
  math(EXPR i "${q} - 1")
  string(JSON number GET "${_bank}" ${i} number)
  string(JSON right GET "${_bank}" ${i} rightAnswer)
  string(JSON removed GET "${_bank}" ${i} removedAnswer)
  if(NOT number EQUAL q)
    message(FATAL_ERROR "bank entry ${q} has number ${number}")
  endif()
  set(wrong 0)
  foreach(k 1 2 3 4)
    if(wrong EQUAL 0 AND NOT k EQUAL right AND NOT k EQUAL removed)
      set(wrong ${k})
    endif()
  endforeach()
  set(RIGHT_${q}_K ${right})
  set(WRONG_${q}_K ${wrong})
  set(REMOVED_${q}_K ${removed})
  set(RIGHT_${q} "${ANSWER${right}}")
  set(WRONG_${q} "${ANSWER${wrong}}")
  set(REMOVED_${q} "${ANSWER${removed}}")

  string(APPEND ROUND "# question ${q}: answer ${right}\ntap ${RIGHT_${q}}\nwait 2000\ntap ${NEXT}\n")
  # The right answer's click, then the celebration at once with its level line, an advert
  # after every fifth question up to 45, the cheer 100 ms in (its volume, the play, its cap and
  # its fade) and NEXT's click: nothing else. Leaving stops the cheer.
  string(APPEND ROUND_EXPECT "# question ${q}\nthen trace: sound click\nnext trace: scene next none\n"
                             "next level: ${q}\n")
  math(EXPR fifth "${q} % 5")
  if(fifth EQUAL 0 AND q LESS_EQUAL 45)
    string(APPEND ROUND_EXPECT "next trace: advert show\n")
  endif()
  # The praise is said as the celebration appears, NEXT's readiness at 2 s.
  string(APPEND ROUND_EXPECT "next~ trace: say \"Correct! .+\"\n"
                             "next trace: channel 16 volume 0.2\n"
                             "next trace: sound cheers channel 16\n"
                             "next trace: channel 16 cap 4000\n"
                             "next trace: channel 16 fade 4000\n"
                             "next trace: say \"Next is ready.\"\n"
                             "next trace: sound click\n")
  if(q LESS 50)
    math(EXPR following "${q} + 1")
    string(APPEND ROUND "wait 950\n")
    string(APPEND ROUND_EXPECT "next trace: scene ques${following} fade 500\n"
                               "next trace: channel 16 stop\n"
                               "next~ trace: say \"Question ${following} of 50\\. .+\"\n")
  endif()
endforeach()
