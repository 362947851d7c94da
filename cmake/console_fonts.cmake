# The VGA console fonts of console-setup-linux, mapped to code page 437 (src/platform/console_fonts.h).
set(KURVINO_CONSOLE_FONT_DIR /usr/share/consolefonts)
set(KURVINO_CONSOLE_FONTS ${KURVINO_CONSOLE_FONT_DIR}/Uni2-VGA16.psf.gz ${KURVINO_CONSOLE_FONT_DIR}/Uni2-VGA8.psf.gz)
foreach(font ${KURVINO_CONSOLE_FONTS})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "${font} is missing: install console-setup-linux (scripts/install-deps)")
  endif()
endforeach()

find_package(ZLIB REQUIRED)
add_executable(kurvino-console-fontgen
  ${CMAKE_SOURCE_DIR}/tools/fontgen/console_font.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/codepage437.cpp)
target_include_directories(kurvino-console-fontgen PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(kurvino-console-fontgen PRIVATE ZLIB::ZLIB)

set(KURVINO_CONSOLE_FONT_SOURCE ${KURVINO_GENERATED_DIR}/console_fonts.cpp)
add_custom_command(
  OUTPUT ${KURVINO_CONSOLE_FONT_SOURCE}
  COMMAND kurvino-console-fontgen ${KURVINO_CONSOLE_FONTS} ${KURVINO_CONSOLE_FONT_SOURCE}
  DEPENDS kurvino-console-fontgen ${KURVINO_CONSOLE_FONTS}
  COMMENT "Making the code-page-437 console fonts"
  VERBATIM)
list(APPEND KURVINO_GENERATED_SOURCES ${KURVINO_CONSOLE_FONT_SOURCE})
