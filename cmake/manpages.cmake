# SPDX-FileCopyrightText: 2026 The Korbalt developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages, made at build time by help2man from the programs' own --help and --version,
# with the hand-written sections of docs/man/<program>.h2m (keys, files, examples). They are
# installed compressed, as Debian wants them. Without help2man there are none.
find_program(KORBALT_HELP2MAN help2man)
find_program(KORBALT_GZIP gzip)
set(KORBALT_MANPAGES)
if(KORBALT_HELP2MAN AND KORBALT_GZIP)
  set(programs korbalt-cli)
  if(KORBALT_WINDOW)
    list(APPEND programs korbalt)
  endif()
  foreach(program ${programs})
    set(include ${CMAKE_SOURCE_DIR}/docs/man/${program}.h2m)
    set(page ${CMAKE_BINARY_DIR}/man/${program}.6)
    add_custom_command(
      OUTPUT ${page}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
      # The programs answer --help without a display; the English texts, whatever the locale.
      COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen
              ${KORBALT_HELP2MAN} --no-info --no-discard-stderr --section=6 --manual=Games
              --include=${include} --output=${page} $<TARGET_FILE:${program}>
      COMMAND ${KORBALT_GZIP} -9nf ${page}
      DEPENDS ${program} ${include}
      COMMENT "Manual page of ${program}"
      VERBATIM)
    list(APPEND KORBALT_MANPAGES ${page}.gz)
  endforeach()
  add_custom_target(manpages ALL DEPENDS ${KORBALT_MANPAGES})
  install(FILES ${KORBALT_MANPAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT programs)
else()
  message(STATUS "help2man or gzip not found: no manual pages (apt-get install help2man)")
endif()
