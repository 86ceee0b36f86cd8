# The layers of cmake/Layers.txt. Each has an include root in the build tree holding links to
# its own folders alone; code sees the roots of its layer and of the layers it may use, so an
# include that crosses a layer the wrong way is not found and the build stops there.
file(STRINGS "${CMAKE_SOURCE_DIR}/cmake/Layers.txt" decant_layer_lines REGEX "^[a-z]+:")
foreach(line IN LISTS decant_layer_lines)
  string(REGEX MATCH "^([a-z]+):([^|]*)[|](.*)$" matched "${line}")
  set(layer "${CMAKE_MATCH_1}")
  separate_arguments(folders UNIX_COMMAND "${CMAKE_MATCH_2}")
  separate_arguments(DECANT_LAYER_${layer}_USES UNIX_COMMAND "${CMAKE_MATCH_3}")
  foreach(folder IN LISTS folders)
    set(DECANT_FOLDER_${folder}_LAYER ${layer})
    file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/layers/${layer}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${CMAKE_BINARY_DIR}/layers/${layer}/${folder}"
         SYMBOLIC)
  endforeach()
endforeach()
# Tests, fuzz targets and benchmarks sit above every layer, and their shared parts have roots
# of their own.
foreach(outside IN ITEMS tests fuzz)
  file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/layers/${outside}")
  file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${outside}"
       "${CMAKE_BINARY_DIR}/layers/${outside}/${outside}" SYMBOLIC)
endforeach()

# `target` sees the given layers and every layer they may use.
function(decant_sees target)
  set(roots)
  foreach(layer IN LISTS ARGN)
    foreach(seen IN ITEMS ${layer} ${DECANT_LAYER_${layer}_USES})
      list(APPEND roots "${CMAKE_BINARY_DIR}/layers/${seen}")
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES roots)
  target_include_directories(${target} PRIVATE ${roots})
endfunction()

# Libraries collect the sources of their folders, so adding a file needs no edit here; each
# sees the layers of its folders.
function(decant_library name)
  set(sources)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    # A layer whose folders are still empty links like any other.
    set(sources "${CMAKE_BINARY_DIR}/${name}_empty.cpp")
    file(WRITE "${sources}" "")
  endif()
  add_library(${name} STATIC ${sources})
  set(layers)
  foreach(dir IN LISTS ARGN)
    string(REGEX REPLACE "/.*" "" top "${dir}")
    list(APPEND layers ${DECANT_FOLDER_${top}_LAYER})
  endforeach()
  decant_sees(${name} ${layers})
endfunction()

# The engine's interfaces hold no implementation, so they have no sources of their own;
# every header of the layer is compiled once on its own roots, so that one reaching above
# the layer stops the build too.
function(decant_header_layer name layer)
  set(text "")
  foreach(folder IN LISTS ARGN)
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}"
         "${CMAKE_SOURCE_DIR}/${folder}/*.h")
    foreach(header IN LISTS headers)
      string(APPEND text "#include \"${header}\"\n")
    endforeach()
  endforeach()
  file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/layers/${name}.cpp" CONTENT "${text}")
  add_library(${name} STATIC "${CMAKE_BINARY_DIR}/layers/${name}.cpp")
  decant_sees(${name} ${layer})
endfunction()

# One test program per folder of tests/ that holds test sources, each a CTest entry named
# after the folder: tests/<layer or source folder>/<area> tests that folder's code.
# Suites of the rules layer link it alone: no engine, no window. Suites under engine/ link
# the engine layer alone, so they never wait on game code.
# A suite may hand some of its tests to CTest entries of their own, so that slow ones run
# beside the rest: DECANT_SPLIT_<suite>_FILTER is the start of their full names and
# DECANT_SPLIT_<suite>_PARTS the ends that make one entry each ("<suite>/<part>").
set(DECANT_SPLIT_newscrepts_board_FILTER "ShippedLevels/PlayEveryLevel.*/")
set(DECANT_SPLIT_newscrepts_board_PARTS Easy Normal Hard)
function(decant_tests root)
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${root}/*.cpp")
  file(GLOB_RECURSE support CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${root}/support/*.cpp")
  # The harness every suite above the rules shares, compiled once; it needs the engine alone.
  add_library(decant_test_support STATIC ${support})
  # The image library too, for the tests that read back the pictures the game saved.
  target_link_libraries(decant_test_support PUBLIC decant_engine GTest::gtest GTest::gmock
                        SDL2_image::SDL2_image)
  target_include_directories(decant_test_support PRIVATE "${CMAKE_BINARY_DIR}/layers/tests")
  decant_sees(decant_test_support engine)
  set(suites)
  foreach(source IN LISTS all_sources)
    get_filename_component(dir "${source}" DIRECTORY)
    file(RELATIVE_PATH suite "${CMAKE_SOURCE_DIR}/${root}" "${dir}")
    if(NOT suite MATCHES "^support(/|$)")
      list(APPEND suites "${suite}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES suites)
  foreach(suite IN LISTS suites)
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${root}/${suite}/*.cpp")
    string(REPLACE "/" "_" id "${suite}")
    set(target "test_${id}")
    add_executable(${target} ${sources})
    # Suites with the support files take their main from there: it fails undeclared error
    # lines.
    if(suite STREQUAL "rules")
      target_link_libraries(${target} PRIVATE decant_rules GTest::gtest_main GTest::gmock)
      set(layers rules)
    elseif(suite MATCHES "^engine/")
      target_link_libraries(${target} PRIVATE decant_test_support decant_headless decant_sdl
                            decant_sdl_audio GTest::gtest GTest::gmock)
      set(layers engine)
    else()
      target_link_libraries(${target} PRIVATE decant_test_support decant_app decant_tools
                            decant_sdl_audio GTest::gtest GTest::gmock)
      set(layers app tools)
    endif()
    # Each suite sees the layers it tests.
    target_include_directories(${target} PRIVATE "${CMAKE_BINARY_DIR}/layers/tests")
    decant_sees(${target} ${layers})
    target_compile_definitions(${target} PRIVATE
      DECANT_SOURCE_DIR="${CMAKE_SOURCE_DIR}" DECANT_BINARY_DIR="${CMAKE_BINARY_DIR}")
    set(entries ${suite})
    set(filters "*")
    if(DEFINED DECANT_SPLIT_${id}_FILTER)
      set(filters "-${DECANT_SPLIT_${id}_FILTER}*")
      foreach(part IN LISTS DECANT_SPLIT_${id}_PARTS)
        list(APPEND entries "${suite}/${part}")
        list(APPEND filters "${DECANT_SPLIT_${id}_FILTER}${part}")
      endforeach()
    endif()
    foreach(entry filter IN ZIP_LISTS entries filters)
      add_test(NAME ${entry} COMMAND ${target} --gtest_brief=1 "--gtest_filter=${filter}")
      set_tests_properties(${entry} PROPERTIES ENVIRONMENT
        "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;DECANT_SOURCE_DIR=${CMAKE_SOURCE_DIR};XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache")
    endforeach()
  endforeach()
endfunction()

function(decant_benchmarks root)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${root}/*.cpp")
  if(sources)
    add_executable(decant_bench ${sources})
    target_link_libraries(decant_bench PRIVATE decant_tools decant_content decant_headless
                          decant_sdl benchmark::benchmark)
    decant_sees(decant_bench app tools)
  endif()
endfunction()

# Every tests/scripts/*.script is played by the game itself, headless, on a fresh store.
function(decant_play_scripts root)
  file(GLOB scripts CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${root}/*.script")
  foreach(script IN LISTS scripts)
    get_filename_component(name "${script}" NAME_WE)
    set(data "${CMAKE_BINARY_DIR}/script-data/${name}")
    add_test(NAME script_${name}
             COMMAND sh -c "rm -rf \"$1\" && exec \"$2\" --headless --data-dir \"$1\" --seed 1 --script \"$3\""
                     play "${data}" "$<TARGET_FILE:decant>" "${script}")
    # The log file goes beside the script's store, never into the home of whoever runs the tests.
    set_tests_properties(script_${name} PROPERTIES ENVIRONMENT
      "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;XDG_STATE_HOME=${CMAKE_BINARY_DIR}/script-state/${name}")
  endforeach()
endfunction()

# Each fuzz/NameTarget.cpp reads one kind of outside input. With DECANT_FUZZ it links
# libFuzzer and fuzz_NAME runs it; otherwise it plays fuzz/corpus/NAME and the crashes kept
# in fuzz/crashes/NAME as a test, so a fixed fault stays fixed.
set(DECANT_FUZZ_EXTRA_options app/options/Options.cpp)
# clang 14 fails on coroutine frames built with the fuzzer's coverage counters, so sources
# with coroutines are built without them: the readers we fuzz have none.
function(decant_fuzz_skip_coroutines)
  file(GLOB_RECURSE sources "${CMAKE_SOURCE_DIR}/*/*.cpp")
  foreach(source IN LISTS sources)
    if(source MATCHES "/build[^/]*/")
      continue()
    endif()
    file(STRINGS "${source}" coroutine REGEX "co_await|co_yield|co_return" LIMIT_COUNT 1)
    if(coroutine)
      set_property(SOURCE "${source}" APPEND PROPERTY COMPILE_OPTIONS -fno-sanitize=fuzzer-no-link)
    endif()
  endforeach()
endfunction()
if(DECANT_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  decant_fuzz_skip_coroutines()
endif()
function(decant_fuzz_targets root)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${root}/*Target.cpp")
  foreach(source IN LISTS sources)
    get_filename_component(stem "${source}" NAME_WE)
    string(REGEX REPLACE "Target$" "" stem "${stem}")
    string(REGEX REPLACE "([a-z])([A-Z])" "\\1_\\2" stem "${stem}")
    string(TOLOWER "${stem}" name)
    set(extra)
    foreach(file IN LISTS DECANT_FUZZ_EXTRA_${name})
      list(APPEND extra "${CMAKE_SOURCE_DIR}/${file}")
    endforeach()
    if(DECANT_FUZZ)
      add_executable(fuzz_${name} ${source} ${extra})
      target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    else()
      add_executable(fuzz_${name} ${source} ${extra} "${CMAKE_SOURCE_DIR}/${root}/ReplayMain.cpp")
      add_test(NAME fuzz_replay_${name}
               COMMAND fuzz_${name} "${CMAKE_SOURCE_DIR}/${root}/corpus/${name}"
                       "${CMAKE_SOURCE_DIR}/${root}/crashes/${name}")
    endif()
    target_link_libraries(fuzz_${name} PRIVATE decant_tools decant_content)
    target_include_directories(fuzz_${name} PRIVATE "${CMAKE_BINARY_DIR}/layers/fuzz")
    decant_sees(fuzz_${name} app tools)
  endforeach()
endfunction()
