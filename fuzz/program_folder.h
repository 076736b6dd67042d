// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A program folder of the harness's own for the readers that take their data from files:
// in memory (/dev/shm) where there is one, so that a million inputs cost no disk.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/services/paths.h"

namespace fuzz {

inline const std::string& HarnessFolder() {
  static const std::string folder = [] {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    const std::filesystem::path root = base / ("korbalt-fuzz-" + std::to_string(getpid()));
    for (const char* sub : {"books", "work/userbook", "work/learnpos"}) std::filesystem::create_directories(root / sub);
    return root.string() + "/";
  }();
  return folder;
}

inline void WriteWholeFile(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fuzz
