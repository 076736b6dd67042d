# SPDX-FileCopyrightText: 2026 The Korbalt developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Where `cmake --install` puts the program, and the two Debian packages made from the same layout.
#   bin/korbalt, bin/korbalt-cli                      the programs (games/ in the Debian package)
#   share/korbalt/                                    books, images, lang.cfg, help
#   share/applications, share/icons/hicolor/*/apps, share/metainfo, share/man/man6
# The programs find their data as ../share/korbalt from their own folder, so the program folder
# and the data folder are both one level below the prefix.
include(GNUInstallDirs)
set(KORBALT_INSTALL_PROGRAM_DIR ${CMAKE_INSTALL_BINDIR} CACHE STRING
    "Folder below the prefix for the two programs (bin, or games as Debian has it)")
if(KORBALT_INSTALL_PROGRAM_DIR MATCHES "/" OR NOT CMAKE_INSTALL_DATADIR STREQUAL "share")
  message(WARNING "korbalt looks for its data in ../share/korbalt beside its executable; "
                  "with the programs in ${KORBALT_INSTALL_PROGRAM_DIR} and CMAKE_INSTALL_DATADIR="
                  "${CMAKE_INSTALL_DATADIR} the installed programs will not find it")
endif()
set(KORBALT_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/korbalt)
# Installed folders are readable by everyone whatever the umask of the one who installs.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Two components: `programs` (the korbalt package) and `data` (korbalt-data, the same for every
# architecture).
install(TARGETS korbalt-cli RUNTIME DESTINATION ${KORBALT_INSTALL_PROGRAM_DIR} COMPONENT programs)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${KORBALT_INSTALL_DATADIR} COMPONENT data
        PATTERN "*.desktop" EXCLUDE
        PATTERN "*.metainfo.xml" EXCLUDE
        PATTERN "icons" EXCLUDE)

# An installed share/korbalt is never written by the program, so the window never makes its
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
install(FILES ${CMAKE_BINARY_DIR}/generated/installed/korbalt.INI DESTINATION ${KORBALT_INSTALL_DATADIR}
        COMPONENT data)

if(KORBALT_WINDOW)
  install(TARGETS korbalt RUNTIME DESTINATION ${KORBALT_INSTALL_PROGRAM_DIR} COMPONENT programs)
  install(FILES ${CMAKE_SOURCE_DIR}/data/korbalt.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
          COMPONENT programs)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons COMPONENT programs)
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
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT programs)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/debian.cmake)
