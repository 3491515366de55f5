# One end-to-end test: each script in turn through the real game, headless and traced, over one
# data folder that starts empty; then trace_check reads everything the runs printed, followed by
# the three lifeline boxes they left on disk.
#
#   cmake -DGAME=path/zorelle -DCHECK=path/trace_check -DASSETS=dir -DWORK=dir
#         -DSCRIPTS="a.script|b.script" -DEXPECT=x.expect -P run.cmake
#
# Scripts and expectations are templates (@NAME@ from layout.cmake); their filled-in copies,
# the outputs (run1.txt, ...) and the data folder stay in WORK to look at after a failure.
cmake_minimum_required(VERSION 3.20)

foreach(v GAME CHECK ASSETS WORK SCRIPTS EXPECT)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "run.cmake needs -D${v}=...")
  endif()
endforeach()

include("${CMAKE_CURRENT_LIST_DIR}/layout.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")

get_filename_component(expectName "${EXPECT}" NAME)
configure_file("${EXPECT}" "${WORK}/${expectName}" @ONLY)

string(REPLACE "|" ";" SCRIPTS "${SCRIPTS}")
set(outputs "")
set(n 0)
foreach(script IN LISTS SCRIPTS)
  math(EXPR n "${n} + 1")
  get_filename_component(scriptName "${script}" NAME)
  set(filled "${WORK}/${n}-${scriptName}")
  configure_file("${script}" "${filled}" @ONLY)
  execute_process(
    COMMAND "${GAME}" --headless --trace --seed 1 --assets "${ASSETS}" --data-dir "${WORK}/data"
            --script "${filled}"
    OUTPUT_FILE "${WORK}/run${n}.txt"
    ERROR_VARIABLE err
    RESULT_VARIABLE status)
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "run ${n} (${scriptName}) ended with status ${status}:\n${err}")
  endif()
  # A warning (storage trouble) or a sanitizer's report is a failure too.
  if(NOT err STREQUAL "")
    message(FATAL_ERROR "run ${n} (${scriptName}) wrote to standard error:\n${err}")
  endif()
  list(APPEND outputs "${WORK}/run${n}.txt")
endforeach()
foreach(box skips removes hints)
  list(APPEND outputs "${WORK}/data/${box}.json")
endforeach()

execute_process(COMMAND "${CHECK}" "${WORK}/${expectName}" ${outputs} RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "the output in ${WORK} does not meet ${expectName} (see above)")
endif()
