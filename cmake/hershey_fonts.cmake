# The stroked graphics fonts from the Hershey fonts of hershey-fonts-data
# (src/platform/stroked_font.h): small font, Gothic, triplex script.
set(KURVINO_HERSHEY_FONT_DIR /usr/share/hershey-fonts)
set(KURVINO_HERSHEY_FONTS
  ${KURVINO_HERSHEY_FONT_DIR}/futural.jhf
  ${KURVINO_HERSHEY_FONT_DIR}/gothicger.jhf
  ${KURVINO_HERSHEY_FONT_DIR}/scriptc.jhf)
foreach(font ${KURVINO_HERSHEY_FONTS})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "${font} is missing: install hershey-fonts-data (scripts/install-deps)")
  endif()
endforeach()

add_executable(kurvino-hershey-fontgen ${CMAKE_SOURCE_DIR}/tools/fontgen/hershey_font.cpp)

set(KURVINO_STROKED_FONT_SOURCE ${KURVINO_GENERATED_DIR}/stroked_fonts.cpp)
add_custom_command(
  OUTPUT ${KURVINO_STROKED_FONT_SOURCE}
  COMMAND kurvino-hershey-fontgen ${KURVINO_HERSHEY_FONTS} ${KURVINO_STROKED_FONT_SOURCE}
  DEPENDS kurvino-hershey-fontgen ${KURVINO_HERSHEY_FONTS}
  COMMENT "Making the stroked graphics fonts from the Hershey fonts"
  VERBATIM)
list(APPEND KURVINO_GENERATED_SOURCES ${KURVINO_STROKED_FONT_SOURCE})
