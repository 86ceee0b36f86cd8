# Libraries collect the sources of their folders, so adding a file needs no edit here.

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
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# One test program per folder under tests/, each a single CTest entry.
set(DECANT_ENGINE_SUITES engine store anim ui render)
# Suites of the rules layer link it alone: no engine, no window.
set(DECANT_RULES_SUITES rules)
function(decant_tests root)
  file(GLOB dirs LIST_DIRECTORIES true "${CMAKE_SOURCE_DIR}/${root}/*")
  file(GLOB_RECURSE support CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${root}/support/*.cpp")
  foreach(dir IN LISTS dirs)
    if(NOT IS_DIRECTORY "${dir}")
      continue()
    endif()
    get_filename_component(leaf "${dir}" NAME)
    if(leaf STREQUAL "support")
      continue()
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
    if(NOT sources)
      continue()
    endif()
    set(target "test_${leaf}")
    if(leaf IN_LIST DECANT_RULES_SUITES)
      add_executable(${target} ${sources})
    else()
      add_executable(${target} ${sources} ${support})
    endif()
    # Engine suites link the engine layer alone, so they never wait on game code.
    if(leaf IN_LIST DECANT_RULES_SUITES)
      target_link_libraries(${target} PRIVATE decant_rules GTest::gtest_main GTest::gmock)
    elseif(leaf IN_LIST DECANT_ENGINE_SUITES)
      target_link_libraries(${target} PRIVATE decant_headless decant_sdl decant_sdl_audio GTest::gtest_main
                            GTest::gmock)
    else()
      target_link_libraries(${target} PRIVATE decant_app decant_tools decant_sdl_audio
                            GTest::gtest_main GTest::gmock)
    endif()
    target_compile_definitions(${target} PRIVATE
      DECANT_SOURCE_DIR="${CMAKE_SOURCE_DIR}" DECANT_BINARY_DIR="${CMAKE_BINARY_DIR}")
    add_test(NAME ${leaf} COMMAND ${target} --gtest_brief=1)
    set_tests_properties(${leaf} PROPERTIES ENVIRONMENT
      "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;DECANT_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  endforeach()
endfunction()

function(decant_benchmarks root)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${root}/*.cpp")
  if(sources)
    add_executable(decant_bench ${sources})
    target_link_libraries(decant_bench PRIVATE decant_tools decant_game decant_headless decant_sdl
                          benchmark::benchmark)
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
