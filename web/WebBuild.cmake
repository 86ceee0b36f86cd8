# The browser build: the same game, linked for WebAssembly, in a page that fills the window.
# Everything it reads ships in the page's data file: the level files and settings, and the
# two fonts at the paths the game looks for them on Debian. Art and sound are made at
# start-up, as on the desktop.

# The level tools stay on the desktop: the page never runs them, and they need threads.
set(decant_no_tools "${CMAKE_BINARY_DIR}/decant_tools_in_page.cpp")
file(WRITE "${decant_no_tools}" "")
set_target_properties(decant_tools PROPERTIES SOURCES "${decant_no_tools}")

decant_library(decant_web app/web)
target_link_libraries(decant_web PUBLIC decant_game decant_sdl)
target_link_libraries(decant PRIVATE decant_web)

set(decant_page_dir "${CMAKE_BINARY_DIR}/page")
set(decant_fonts /usr/share/fonts/truetype/dejavu)
foreach(font IN ITEMS DejaVuSans.ttf DejaVuSans-Bold.ttf)
  if(NOT EXISTS "${decant_fonts}/${font}")
    message(FATAL_ERROR "${decant_fonts}/${font} is missing: install fonts-dejavu-core")
  endif()
endforeach()
file(GLOB decant_page_levels CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/levels/*.json")
list(FILTER decant_page_levels EXCLUDE REGEX "/generator\\.json$")

set(decant_preload)
foreach(file IN LISTS decant_page_levels)
  get_filename_component(leaf "${file}" NAME)
  list(APPEND decant_preload "SHELL:--preload-file ${file}@/levels/${leaf}")
endforeach()
foreach(font IN ITEMS DejaVuSans.ttf DejaVuSans-Bold.ttf)
  list(APPEND decant_preload "SHELL:--preload-file ${decant_fonts}/${font}@${decant_fonts}/${font}")
endforeach()

set_target_properties(decant PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${decant_page_dir}"
                      LINK_DEPENDS "${decant_page_levels}")
target_link_options(decant PRIVATE
  -O2
  ${decant_preload}
  -lidbfs.js
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  # SDL's sound calls these from the page; its audio context waits for the first touch.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/sdl-page-functions.json
  -sEXPORTED_FUNCTIONS=_main,_decant_probe
  -sEXPORTED_RUNTIME_METHODS=FS,ccall,callMain,addRunDependency,removeRunDependency)

configure_file(web/index.html "${decant_page_dir}/index.html" COPYONLY)
configure_file(web/page.js "${decant_page_dir}/page.js" COPYONLY)
