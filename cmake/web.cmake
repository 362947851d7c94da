# The web page (make web): the program core and the web backend compiled to WebAssembly with
# emscripten into KURVINO_WEB_OUTPUT_DIR, a static folder of index.html, its scripts and the .wasm.
# The font generators must run on the build machine, so the fonts come from a native build's
# generated sources (KURVINO_HOST_GENERATED_DIR, target kurvino_fonts there).
if(NOT KURVINO_HOST_GENERATED_DIR OR NOT EXISTS ${KURVINO_HOST_GENERATED_DIR}/console_fonts.cpp)
  message(FATAL_ERROR "KURVINO_HOST_GENERATED_DIR must name a native build's generated fonts (make web)")
endif()
if(NOT KURVINO_WEB_OUTPUT_DIR)
  set(KURVINO_WEB_OUTPUT_DIR ${CMAKE_BINARY_DIR}/page)
endif()

file(GLOB_RECURSE KURVINO_WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
# Host-only files stay out: the SDL window and its entry, the headless machine, PNG files through
# libpng (the page makes its PNGs from the canvas) and PDF files through cairo.
list(FILTER KURVINO_WEB_SOURCES EXCLUDE REGEX "/src/platform/(sdl|headless)/")
list(FILTER KURVINO_WEB_SOURCES EXCLUDE REGEX "/src/app/window_main\\.cpp$")
list(FILTER KURVINO_WEB_SOURCES EXCLUDE REGEX "/src/platform/png_file\\.cpp$")
list(FILTER KURVINO_WEB_SOURCES EXCLUDE REGEX "cairo")
# The machine's own programs (the pocket calculator and the screen-print driver, whose printout
# needs cairo) are not on the page yet: its commands meet no interpreter, as without COMSPEC.
list(FILTER KURVINO_WEB_SOURCES EXCLUDE REGEX "/src/programs/")
file(GLOB KURVINO_HOST_GENERATED_SOURCES ${KURVINO_HOST_GENERATED_DIR}/*.cpp)

add_executable(kurvino-web ${KURVINO_WEB_SOURCES} ${KURVINO_HOST_GENERATED_SOURCES}
  ${CMAKE_SOURCE_DIR}/bench/sweep_workload.cpp ${CMAKE_SOURCE_DIR}/bench/web_bench_entry.cpp)
target_include_directories(kurvino-web PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/bench
  ${KURVINO_HOST_GENERATED_DIR})
target_compile_options(kurvino-web PRIVATE -O3
  -include ${CMAKE_SOURCE_DIR}/src/platform/web/libcxx_compat.h)
# Asyncify lets Poll and Sleep hand control to the browser inside the program's blocking loops.
# Every function that might be on the stack then is instrumented, which slows it; never_waiting.txt
# names the busy code that never waits (the evaluator, the drawing primitives), one name pattern a
# line as the linker's names read, so that it runs at full speed.
set(KURVINO_NEVER_WAITING ${CMAKE_SOURCE_DIR}/src/platform/web/never_waiting.txt)
target_link_options(kurvino-web PRIVATE -O3 -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sASYNCIFY_REMOVE=@${KURVINO_NEVER_WAITING}
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -lidbfs.js
  "-sEXPORTED_FUNCTIONS=_main,_kurvino_bench"
  "-sEXPORTED_RUNTIME_METHODS=FS,ccall,addRunDependency,removeRunDependency")
set_target_properties(kurvino-web PROPERTIES OUTPUT_NAME kurvino SUFFIX .js LINK_DEPENDS ${KURVINO_NEVER_WAITING}
  RUNTIME_OUTPUT_DIRECTORY ${KURVINO_WEB_OUTPUT_DIR})

# The page and its own script beside the program.
set(KURVINO_WEB_PAGE_FILES "")
foreach(file index.html kurvino-page.js)
  add_custom_command(OUTPUT ${KURVINO_WEB_OUTPUT_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/src/platform/web/${file} ${KURVINO_WEB_OUTPUT_DIR}/${file}
    DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/${file})
  list(APPEND KURVINO_WEB_PAGE_FILES ${KURVINO_WEB_OUTPUT_DIR}/${file})
endforeach()
add_custom_target(kurvino-web-page ALL DEPENDS ${KURVINO_WEB_PAGE_FILES})
