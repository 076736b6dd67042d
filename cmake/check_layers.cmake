# SPDX-FileCopyrightText: 2026 The Korbalt developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when an include leaves the picture of docs/architecture.md (run by CTest as "layers").
# Each folder names the folders it may include besides itself; nothing else is allowed:
#   engine/solver    -
#   engine/core      engine/solver
#   engine/services  engine/core engine/solver
#   game/            engine/
#   settings/        engine/
#   lang/ net/       engine/ settings/          (not each other)
#   cli/             engine/ game/
#   window/          everything above, never tests/
#   tools/           engine/                     (the data tools)
#   fuzz/ bench/     what they exercise, never window/
# engine/ includes no Qt header at all.
# Usage: cmake -DSOURCE_DIR=<repository root> -P cmake/check_layers.cmake
cmake_minimum_required(VERSION 3.25)
set(failures "")

# The generated version header sits in the build folder; every layer may name it.
set(version_header "korbalt_version\\.h$")

function(check_folder folder allowed_regex)
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*" "\\1" header "${line}")
      if(line MATCHES "\"" AND NOT header MATCHES "${allowed_regex}" AND NOT header MATCHES "${version_header}")
        file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
        list(APPEND failures "${name}: ${header}")
      elseif(line MATCHES "<Q" AND folder MATCHES "^engine")
        file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
        list(APPEND failures "${name}: Qt in the engine: ${header}")
      endif()
    endforeach()
  endforeach()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

check_folder(engine/solver "^engine/solver/")
check_folder(engine/core "^engine/(core|solver)/")
check_folder(engine/services "^engine/(services|core|solver)/")
check_folder(game "^(engine|game)/")
check_folder(settings "^(engine|settings)/")
check_folder(lang "^(engine|settings|lang)/")
check_folder(net "^(engine|settings|net)/")
check_folder(cli "^(engine|game|cli)/")
check_folder(window "^(engine|game|settings|lang|net|window)/")
check_folder(tools "^(engine|tools)/")
check_folder(fuzz "^(engine|game|settings|lang|net|cli|fuzz|tests/support)/")
check_folder(bench "^(engine|game|bench|tests/support)/")

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "Includes that leave the layers of docs/architecture.md:\n  ${text}")
endif()
