# SPDX-FileCopyrightText: 2026 The Korbalt developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages, made by help2man from the programs' own --help and --version, with the
# hand-written sections of docs/man/<program>.h2m (keys, files, examples). Each page is made
# right after its program is linked, so whatever builds the programs (scripts/run, a preset,
# `--target korbalt korbalt-cli`, debhelper) has the pages `cmake --install` copies. Editing
# the .h2m file relinks the program and so remakes its page. They are installed compressed, as
# Debian wants them. Without help2man there are none, and none are installed.
find_program(KORBALT_HELP2MAN help2man)
find_program(KORBALT_GZIP gzip)
if(NOT (KORBALT_HELP2MAN AND KORBALT_GZIP))
  message(NOTICE "help2man or gzip not found: no manual pages (apt-get install help2man)")
endif()

# korbalt_manual_page(PROGRAM): called where PROGRAM is made (cli/, window/).
function(korbalt_manual_page program)
  if(NOT (KORBALT_HELP2MAN AND KORBALT_GZIP))
    return()
  endif()
  set(include ${CMAKE_SOURCE_DIR}/docs/man/${program}.h2m)
  set(page ${CMAKE_BINARY_DIR}/man/${program}.6)
  set_property(TARGET ${program} APPEND PROPERTY LINK_DEPENDS ${include})
  add_custom_command(TARGET ${program} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    # The programs answer --help without a display; the English texts, whatever the locale.
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen
            ${KORBALT_HELP2MAN} --no-info --no-discard-stderr --section=6 --manual=Games
            --include=${include} --output=${page} $<TARGET_FILE:${program}>
    COMMAND ${KORBALT_GZIP} -9nf ${page}
    COMMENT "Manual page of ${program}"
    VERBATIM)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT programs)
endfunction()
