# Where `cmake --install` puts the program, and the Debian package made from the same layout.
#   bin/korbalt, bin/korbalt-cli                      the programs
#   share/korbalt/                                    books, images, lang.cfg, help
#   share/applications, share/icons/hicolor/256x256/apps, share/metainfo, share/man/man6
# The programs find their data as ../share/korbalt from their own folder, so the two folders
# keep their standard names.
include(GNUInstallDirs)
if(NOT CMAKE_INSTALL_BINDIR STREQUAL "bin" OR NOT CMAKE_INSTALL_DATADIR STREQUAL "share")
  message(WARNING "korbalt looks for its data in ../share/korbalt beside its executable; "
                  "with CMAKE_INSTALL_BINDIR=${CMAKE_INSTALL_BINDIR} and CMAKE_INSTALL_DATADIR="
                  "${CMAKE_INSTALL_DATADIR} the installed programs will not find it")
endif()
set(KORBALT_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/korbalt)

install(TARGETS korbalt-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${KORBALT_INSTALL_DATADIR}
        PATTERN "*.desktop" EXCLUDE
        PATTERN "*.metainfo.xml" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/docs/korbalt-cli.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# An installed share/korbalt cannot be written by its users, so the window never makes its
# settings file there on a first run, and the per-user settings would start without the picture
# sets. This read-only settings file names them: the first run copies them into the user's own
# settings, as it does from any read-only settings file. The gaps are those a first run in a
# writable program folder writes (the install test compares the two).
set(KORBALT_SHIPPED_SET_GAPS 0 1 0)
set(ini "[Oberflaeche]\nVersion=${PROJECT_VERSION}\n")
foreach(number RANGE 1 9)
  if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/data/images/set${number})
    break()
  endif()
  math(EXPR index "${number} - 1")
  list(LENGTH KORBALT_SHIPPED_SET_GAPS known)
  set(gap 0)
  if(index LESS known)
    list(GET KORBALT_SHIPPED_SET_GAPS ${index} gap)
  endif()
  string(APPEND ini "[set${number}]\ngap=${gap}\n")
endforeach()
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/generated/installed/korbalt.INI CONTENT "${ini}")
install(FILES ${CMAKE_BINARY_DIR}/generated/installed/korbalt.INI DESTINATION ${KORBALT_INSTALL_DATADIR})

if(KORBALT_WINDOW)
  install(TARGETS korbalt RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${CMAKE_SOURCE_DIR}/docs/korbalt.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${CMAKE_SOURCE_DIR}/data/korbalt.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_SOURCE_DIR}/data/images/korbalt.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
  # The shipped file names the default product page; a build with its own address
  # (KORBALT_WEBSITE_EN, see lang/) installs that one.
  set(metainfo ${CMAKE_SOURCE_DIR}/data/org.example.korbalt.metainfo.xml)
  file(READ ${metainfo} text)
  if(DEFINED KORBALT_WEBSITE_EN)
    string(REPLACE "https://korbalt.example.org/en/" "${KORBALT_WEBSITE_EN}" text "${text}")
  endif()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/generated/org.example.korbalt.metainfo.xml CONTENT "${text}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${metainfo})
  install(FILES ${CMAKE_BINARY_DIR}/generated/org.example.korbalt.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# ---- Debian package (scripts/package) ------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korbalt)
set(CPACK_PACKAGE_VENDOR "Korbalt-Team")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Connect Four game and analysis program with a strong engine")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Korbalt plays Connect Four against you with either colour, lets two people\n"
    "share a board, lets the engine play itself, or plays another copy over TCP\n"
    "with a chat line. It gives every column its game-theoretic value, proves\n"
    "forced wins and losses, and starts games from random openings with a wanted\n"
    "outcome. korbalt-cli answers the same questions on the command line.")
if(DEFINED KORBALT_MAIL)
  set(CPACK_PACKAGE_CONTACT "Korbalt-Team <${KORBALT_MAIL}>")
else()
  set(CPACK_PACKAGE_CONTACT "Korbalt-Team <korbalt@example.org>")
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The dependencies are those of the shared libraries the programs link (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(DEFINED KORBALT_WEBSITE_EN)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KORBALT_WEBSITE_EN})
endif()
include(CPack)
