# SPDX-FileCopyrightText: 2026 The Korbalt developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The quick Debian packages (scripts/package, CPack): korbalt with the programs, and
# korbalt-data with what is the same on every architecture (books, databases, pictures, help),
# which korbalt depends on in exactly its version. The source package in debian/ makes the
# same two with debhelper.

# The Debian revision comes from debian/changelog, the source package's, whose copyright and
# changelog the quick packages carry too.
file(STRINGS ${CMAKE_SOURCE_DIR}/debian/changelog top LIMIT_COUNT 1)
string(REGEX MATCH "\\(${PROJECT_VERSION}-([0-9]+)\\)" match "${top}")
if(NOT match)
  message(FATAL_ERROR "debian/changelog does not start with version ${PROJECT_VERSION}-N")
endif()
set(KORBALT_DEBIAN_REVISION ${CMAKE_MATCH_1})

# Each package's /usr/share/doc: the machine-readable copyright and the compressed changelog.
# Only the packages carry them (a plain install has COPYING in its source).
set(changelog ${CMAKE_BINARY_DIR}/generated/debian/changelog.Debian)
add_custom_command(
  OUTPUT ${changelog}.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/debian/changelog ${changelog}
  COMMAND gzip -9nf ${changelog}
  DEPENDS ${CMAKE_SOURCE_DIR}/debian/changelog
  VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${changelog}.gz)
foreach(component programs data)
  set(package korbalt)
  if(component STREQUAL "data")
    set(package korbalt-data)
  endif()
  install(FILES ${CMAKE_SOURCE_DIR}/debian/copyright ${changelog}.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component} EXCLUDE_FROM_ALL)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL programs data)
set(CPACK_PACKAGE_NAME korbalt)
set(CPACK_PACKAGE_VENDOR "The Korbalt developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${KORBALT_DEBIAN_REVISION})
if(DEFINED KORBALT_MAIL)
  set(CPACK_PACKAGE_CONTACT "The Korbalt developers <${KORBALT_MAIL}>")
else()
  set(CPACK_PACKAGE_CONTACT "The Korbalt developers <korbalt@example.org>")
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(DEFINED KORBALT_WEBSITE_EN)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KORBALT_WEBSITE_EN})
else()
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://korbalt.example.org/en/")
endif()

set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME korbalt)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_DEPENDS "korbalt-data (= ${PROJECT_VERSION}-${KORBALT_DEBIAN_REVISION})")
string(CONCAT CPACK_COMPONENT_PROGRAMS_DESCRIPTION
    "Connect Four game and analysis program with a strong engine\n"
    "Korbalt plays Connect Four against you with either colour, lets two people\n"
    "share a board, lets the engine play itself, or plays another copy over TCP\n"
    "with a chat line. It gives every column its game-theoretic value, proves\n"
    "forced wins and losses, and starts games from random openings with a wanted\n"
    "outcome. korbalt-cli answers the same questions on the command line.")
set(CPACK_DEBIAN_DATA_PACKAGE_NAME korbalt-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
string(CONCAT CPACK_COMPONENT_DATA_DESCRIPTION
    "Connect Four game and analysis program - books and pictures\n"
    "The opening books, the perfect book and the position databases of proven\n"
    "results that the Korbalt engine plays and analyses with, its board\n"
    "pictures, language file and help pages. They are the same on every\n"
    "architecture.")
include(CPack)
