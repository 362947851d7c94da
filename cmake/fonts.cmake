# Fonts are made at build time from Debian's packages and compiled into the program.
# Each generator adds its .cpp files to KURVINO_GENERATED_SOURCES.
set(KURVINO_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${KURVINO_GENERATED_DIR})
set(KURVINO_GENERATED_SOURCES "")
foreach(part console_fonts hershey_fonts)
  if(EXISTS ${CMAKE_SOURCE_DIR}/cmake/${part}.cmake)
    include(${CMAKE_SOURCE_DIR}/cmake/${part}.cmake)
  endif()
endforeach()
# The generated sources alone, for the web build, whose generators must run on the build machine.
add_custom_target(kurvino_fonts DEPENDS ${KURVINO_GENERATED_SOURCES})
