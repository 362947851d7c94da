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
# libpng (the page makes its PNGs from the canvas) and PDF files through cairo (the page makes its
# printout itself, src/programs/pdf_printout_page.cpp).
list(FILTER KURVINO_WEB_SOURCES EXCLUDE REGEX "/src/platform/(sdl|headless)/")
list(FILTER KURVINO_WEB_SOURCES EXCLUDE REGEX "/src/app/window_main\\.cpp$")
list(FILTER KURVINO_WEB_SOURCES EXCLUDE REGEX "/src/platform/png_file\\.cpp$")
list(FILTER KURVINO_WEB_SOURCES EXCLUDE REGEX "/src/programs/(pdf_printout|cairo_library)\\.cpp$")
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

# The page beside the program: its own script, the manifest and the service worker that make it an
# installable page that works offline, pdf-lib for its printout (from the npm package that
# scripts/install-deps --web installs into web-test/node_modules; no CDN), and the icon.
if(NOT KURVINO_PDF_LIB)
  set(KURVINO_PDF_LIB ${CMAKE_SOURCE_DIR}/web-test/node_modules/pdf-lib/dist/pdf-lib.min.js)
endif()
if(NOT EXISTS ${KURVINO_PDF_LIB})
  message(FATAL_ERROR "pdf-lib is missing (${KURVINO_PDF_LIB}): run scripts/install-deps --web")
endif()
if(NOT KURVINO_HOST_ICON_DIR)
  message(FATAL_ERROR "KURVINO_HOST_ICON_DIR must name a native build's drawn icons (make web)")
endif()
set(KURVINO_WEB_COPIES "")
foreach(file index.html kurvino-page.js kurvino.webmanifest)
  list(APPEND KURVINO_WEB_COPIES ${CMAKE_SOURCE_DIR}/src/platform/web/${file} ${file})
endforeach()
list(APPEND KURVINO_WEB_COPIES ${KURVINO_PDF_LIB} pdf-lib.min.js)
foreach(size 48 128 256)
  list(APPEND KURVINO_WEB_COPIES ${KURVINO_HOST_ICON_DIR}/kurvino-${size}.png kurvino-${size}.png)
endforeach()
set(KURVINO_WEB_PAGE_FILES "")
while(KURVINO_WEB_COPIES)
  list(POP_FRONT KURVINO_WEB_COPIES source name)
  add_custom_command(OUTPUT ${KURVINO_WEB_OUTPUT_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${KURVINO_WEB_OUTPUT_DIR}/${name}
    DEPENDS ${source})
  list(APPEND KURVINO_WEB_PAGE_FILES ${KURVINO_WEB_OUTPUT_DIR}/${name})
endwhile()

# The service worker keeps every file of the page; its version is a digest of them all, so that a
# change of any file changes the worker, which the browser then installs at the next visit.
set(KURVINO_SERVICE_WORKER ${KURVINO_WEB_OUTPUT_DIR}/service-worker.js)
add_custom_command(OUTPUT ${KURVINO_SERVICE_WORKER}
  COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${CMAKE_SOURCE_DIR}/src/platform/web/service-worker.js.in
          -DOUTPUT=${KURVINO_SERVICE_WORKER} -DFOLDER=${KURVINO_WEB_OUTPUT_DIR}
          -P ${CMAKE_SOURCE_DIR}/cmake/web_service_worker.cmake
  DEPENDS ${KURVINO_WEB_PAGE_FILES} kurvino-web ${CMAKE_SOURCE_DIR}/src/platform/web/service-worker.js.in
          ${CMAKE_SOURCE_DIR}/cmake/web_service_worker.cmake)
add_custom_target(kurvino-web-page ALL DEPENDS ${KURVINO_WEB_PAGE_FILES} ${KURVINO_SERVICE_WORKER})
