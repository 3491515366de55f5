# The layers of src/, bottom to top, each a library of its own. A layer's include path holds its
# own headers and, through the libraries it links, those of the layers below it; nothing else.
# So an include that reaches upward, quoted or angle-bracketed, names a file no include path
# holds, and its compile fails.
#
#   engine/core/      the clock's types, console, assets and files
#   engine/display/, engine/motion/, engine/input/, engine/audio/, engine/access/,
#   engine/storage/, engine/share/, engine/ads/, engine/debug/   in this order, each above the last
#   engine/           the runtime that wires them (runtime.*)
#   engine/backend/sdl/, engine/backend/web/   one platform each, above the whole engine
#   quiz/             the question bank, the lifelines, the shared game state
#   game/             the game's framework: Game, Scene, SceneDirector, builders, key table
#   scenes/NAME/, dialogs/NAME/   one screen or dialog each, on the framework alone
#   app/              start-up both platforms share: every screen and dialog, no backend
#   app/desktop/, app/web/   each platform's start-up: the shared start-up and its own backend
#
# A layer's headers are linked one by one into a folder of the build tree of its own
# (layers/TARGET/, under the same paths as in src/), and that folder is the layer's include path.
# One extra file of each layer includes every header of it, so that a header which only the
# layers above include is held to its own layer's include path too.

# zorelle_layer(TARGET SRC FOLDER... [BELOW TARGET...]): a library of the .cpp files of the given
# folders of SRC (each folder's own files, not its subfolders), above the BELOW libraries.
function(zorelle_layer target src)
  cmake_parse_arguments(PARSE_ARGV 2 layer "" "" "BELOW")
  set(stage ${CMAKE_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${stage})
  set(sources "")
  set(every_header "")
  foreach(folder ${layer_UNPARSED_ARGUMENTS})
    file(GLOB cpp CONFIGURE_DEPENDS ${src}/${folder}/*.cpp)
    file(GLOB hpp CONFIGURE_DEPENDS ${src}/${folder}/*.hpp)
    # A program's own file is the program's, not the layer's.
    list(REMOVE_ITEM cpp ${src}/${folder}/main.cpp ${src}/${folder}/poster_rules.cpp)
    list(APPEND sources ${cpp})
    file(MAKE_DIRECTORY ${stage}/${folder})
    foreach(header ${hpp})
      get_filename_component(name ${header} NAME)
      file(CREATE_LINK ${header} ${stage}/${folder}/${name} SYMBOLIC)
      string(APPEND every_header "#include \"${folder}/${name}\"\n")
    endforeach()
  endforeach()
  set(headers_cpp ${CMAKE_BINARY_DIR}/layers/${target}_headers.cpp)
  file(CONFIGURE OUTPUT ${headers_cpp} CONTENT "${every_header}")
  add_library(${target} STATIC ${sources} ${headers_cpp})
  target_include_directories(${target} PUBLIC ${stage})
  target_link_libraries(${target} PUBLIC ${layer_BELOW})
endfunction()

# zorelle_shared_layers(SRC): every layer below the platforms' start-up, but the backends.
# The engine's whole is zorelle_engine; the start-up both platforms share is zorelle_app.
function(zorelle_shared_layers src)
  set(below "")
  foreach(folder core display motion input audio access storage share ads debug)
    zorelle_layer(zorelle_engine_${folder} ${src} engine/${folder} BELOW ${below})
    set(below zorelle_engine_${folder})
  endforeach()
  zorelle_layer(zorelle_engine ${src} engine BELOW ${below})
  zorelle_layer(zorelle_quiz ${src} quiz BELOW zorelle_engine)
  zorelle_layer(zorelle_game ${src} game BELOW zorelle_quiz)
  set(screens "")
  foreach(kind scene dialog)
    file(GLOB folders LIST_DIRECTORIES true CONFIGURE_DEPENDS ${src}/${kind}s/*)
    foreach(dir ${folders})
      if(IS_DIRECTORY ${dir})
        get_filename_component(name ${dir} NAME)
        zorelle_layer(zorelle_${kind}_${name} ${src} ${kind}s/${name} BELOW zorelle_game)
        list(APPEND screens zorelle_${kind}_${name})
      endif()
    endforeach()
  endforeach()
  zorelle_layer(zorelle_app ${src} app BELOW ${screens})
endfunction()

# zorelle_platform_layers(SRC BACKEND PLATFORM): the backend engine/backend/BACKEND/ as
# zorelle_BACKEND, above the engine, and the platform's start-up app/PLATFORM/ as
# zorelle_app_PLATFORM, above the shared start-up and that backend (its main.cpp, and the web's
# poster_rules.cpp, are left to their programs).
function(zorelle_platform_layers src backend platform)
  zorelle_layer(zorelle_${backend} ${src} engine/backend/${backend} BELOW zorelle_engine)
  zorelle_layer(zorelle_app_${platform} ${src} app/${platform} BELOW zorelle_app zorelle_${backend})
endfunction()

# zorelle_text_check(SRC): what the include paths cannot say, checked at every build that
# changes a file of SRC (tools/check_layers.cmake): the platforms' system headers, includes
# written from src/, every file in a layer.
function(zorelle_text_check src)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${src}/*.cpp ${src}/*.hpp)
  set(stamp ${CMAKE_BINARY_DIR}/layers/text_check.stamp)
  set(check ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../tools/check_layers.cmake)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSRC=${src} -P ${check}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${check}
    COMMENT "Checking the includes the layers' paths cannot")
  add_custom_target(zorelle_layer_text_check ALL DEPENDS ${stamp})
  add_dependencies(zorelle_engine_core zorelle_layer_text_check)
endfunction()
