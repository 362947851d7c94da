# Installs Kurvino as a desktop program (cmake --install, honouring CMAKE_INSTALL_PREFIX and
# DESTDIR) and describes its Debian package (the target `package`, through CPack).
include(GNUInstallDirs)

install(TARGETS kurvino-script RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(KURVINO_MANUAL_PAGES kurvino-script)
if(TARGET kurvino-eval)
  install(TARGETS kurvino-eval RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  list(APPEND KURVINO_MANUAL_PAGES kurvino-eval)
endif()

# The icon, drawn at build time with the program's own graphics library: the window's menu entry
# installs it, the web page's manifest names it (make web builds kurvino-icons natively).
set(KURVINO_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
file(MAKE_DIRECTORY ${KURVINO_ICON_DIR})
add_executable(kurvino-icongen ${CMAKE_SOURCE_DIR}/tools/icongen/icon.cpp)
target_link_libraries(kurvino-icongen PRIVATE kurvino_core)
set(KURVINO_ICONS "")
foreach(size 16 24 32 48 64 128 256)
  set(icon ${KURVINO_ICON_DIR}/kurvino-${size}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND kurvino-icongen ${size} ${icon}
    DEPENDS kurvino-icongen
    COMMENT "Drawing the ${size} x ${size} icon"
    VERBATIM)
  list(APPEND KURVINO_ICONS ${icon})
endforeach()
add_custom_target(kurvino-icons ALL DEPENDS ${KURVINO_ICONS})

if(TARGET kurvino)
  install(TARGETS kurvino RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  list(APPEND KURVINO_MANUAL_PAGES kurvino)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/kurvino.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  # What software centres list, named after its component id as AppStream wants; with the version.
  configure_file(${CMAKE_SOURCE_DIR}/packaging/kurvino.metainfo.xml
    ${CMAKE_BINARY_DIR}/metainfo/org.kurvino.kurvino.metainfo.xml @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/metainfo/org.kurvino.kurvino.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  foreach(size 16 24 32 48 64 128 256)
    install(FILES ${KURVINO_ICON_DIR}/kurvino-${size}.png RENAME kurvino.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
endif()

# The manual pages carry the version, and are installed compressed as Debian wants them (gzip -n
# keeps no time stamp, so a rebuild gives the same file).
set(KURVINO_MANUAL_FILES "")
foreach(page ${KURVINO_MANUAL_PAGES})
  set(source ${CMAKE_BINARY_DIR}/man/${page}.1)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/man/${page}.1.in ${source} @ONLY)
  add_custom_command(OUTPUT ${source}.gz
    COMMAND gzip -9 -n -c ${source} > ${source}.gz
    DEPENDS ${source}
    COMMENT "Compressing the manual page ${page}(1)")
  list(APPEND KURVINO_MANUAL_FILES ${source}.gz)
  install(FILES ${source}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
add_custom_target(kurvino-manual-pages ALL DEPENDS ${KURVINO_MANUAL_FILES})

install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/NOTICE
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
file(GLOB KURVINO_DOCS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/*.md)
install(FILES ${KURVINO_DOCS} DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)

# The Debian package. Its dependencies are the libraries the installed programs link, found by
# dpkg-shlibdeps, so they follow the build; cairo, opened only when a PDF is written, is linked by
# none of them and so is named here (1.16 brought the PDF metadata the printout sets).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kurvino)
set(CPACK_PACKAGE_VENDOR "Kurvino")
set(CPACK_PACKAGE_CONTACT "Kurvino team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# The long description is wrapped as dpkg shows it; an empty line parts the paragraphs.
set(CPACK_PACKAGE_DESCRIPTION "\
Kurvino draws and analyses the graphs of school functions: polynomials,
rational functions and general expressions with family parameters. It shows
German 80 x 25 text screens and a 640 x 480 sixteen-colour graphics screen
with the look and feel of 1990s DOS software, in a window, with keyboard,
mouse and PC-speaker sounds.

Besides the program in its window (kurvino) the package holds the same
program on a headless machine driven by a script, for tests, demos and
figures for worksheets (kurvino-script), and a tool that checks and
evaluates one expression (kurvino-eval).")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcairo2 (>= 1.16.0)")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
