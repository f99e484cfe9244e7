# SPDX-FileCopyrightText: 2026 The Corvana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` lays out and what `cpack -G DEB` packs: the program,
# its assets under share/corvana, and what a desktop needs to list it.
set(APP_ID org.corvana.Corvana)
# Installing and packaging need the program, not the tests and benchmarks.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS corvana RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Opened by the program when the camera is first needed (see CMakeLists.txt).
install(TARGETS corvana-vision LIBRARY DESTINATION ${VISION_MODULE_DIR})
# The settings and profile a source-tree run may have left in data/src are
# the user's, never part of an installation.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/images ${CMAKE_SOURCE_DIR}/data/sound
  DESTINATION ${CMAKE_INSTALL_DATADIR}/corvana)
install(FILES ${QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/corvana/translations)
# The font's licence is named in the copyright file, which Debian wants as the
# one place for licences; its text is Debian's common Apache-2.0.
install(FILES ${CMAKE_SOURCE_DIR}/data/src/RobotoMono-Light.ttf DESTINATION ${CMAKE_INSTALL_DATADIR}/corvana/src)

install(FILES ${PACKAGING_DIR}/${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PACKAGING_DIR}/${APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 48 64 128 256)
  install(FILES ${PACKAGING_DIR}/icons/${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${APP_ID}.png)
endforeach()
install(FILES ${PACKAGING_DIR}/icons/scalable.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${APP_ID}.svg)

# Debian wants the manual page and the changelog compressed, reproducibly; a
# package without a Debian revision is native, so its changelog is changelog.gz.
# The changelog and the copyright are debian/'s, so that this installation and
# the package dpkg-buildpackage makes carry the same texts.
set(DEBIAN_DIR ${CMAKE_SOURCE_DIR}/debian)
set(COMPRESSED_DOCS ${CMAKE_BINARY_DIR}/packaging)
add_custom_command(OUTPUT ${COMPRESSED_DOCS}/corvana.1.gz ${COMPRESSED_DOCS}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${COMPRESSED_DOCS}
  COMMAND gzip -9nc ${PACKAGING_DIR}/corvana.1 > ${COMPRESSED_DOCS}/corvana.1.gz
  COMMAND gzip -9nc ${DEBIAN_DIR}/changelog > ${COMPRESSED_DOCS}/changelog.gz
  DEPENDS ${PACKAGING_DIR}/corvana.1 ${DEBIAN_DIR}/changelog)
add_custom_target(corvana_docs ALL DEPENDS ${COMPRESSED_DOCS}/corvana.1.gz ${COMPRESSED_DOCS}/changelog.gz)
install(FILES ${COMPRESSED_DOCS}/corvana.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${DEBIAN_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${COMPRESSED_DOCS}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
# What lintian is told about the bundled font, in both packages alike.
install(FILES ${DEBIAN_DIR}/corvana.lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME corvana)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvana)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The fields below repeat debian/control's, so that both packages say the same.
set(CPACK_PACKAGE_CONTACT "The Corvana developers <team@corvana.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn a display into a touch surface with a webcam and a light")
set(CPACK_PACKAGE_DESCRIPTION "Corvana watches a display through a webcam and moves the mouse where a
small coloured light points, holding the left button like a finger or
drawing like a pen. Calibrate once by clicking the display's corners in
the camera picture, then start tracking from the main window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libout123 plays nothing without the output modules this package brings.
set(CPACK_DEBIAN_PACKAGE_DEPENDS mpg123)
# Qt's own words in the boxes (Yes, No, Cancel) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qttranslations5-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
