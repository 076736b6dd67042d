# SPDX-FileCopyrightText: 2026 The Korbalt developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when an include points up the layers (run by CTest as "layers"):
#   engine/solver   includes only engine/solver
#   engine/core     includes engine/core and engine/solver
#   engine/         includes no Qt header
#   net/ and everything else outside window/ and tests/ include nothing of window/
# Usage: cmake -DSOURCE_DIR=<repository root> -P cmake/check_layers.cmake
cmake_minimum_required(VERSION 3.25)
set(failures "")

function(check_folder folder allowed_regex)
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*" "\\1" header "${line}")
      if(line MATCHES "\"" AND NOT header MATCHES "${allowed_regex}")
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
check_folder(engine/services "^engine/")
foreach(folder game cli settings lang net tools fuzz bench)
  check_folder(${folder} "^(engine|game|cli|settings|lang|net|tools|fuzz|tests/support)/|korbalt_version.h")
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "Includes that point up a layer:\n  ${text}")
endif()
