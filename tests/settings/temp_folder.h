// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh temporary folder per test, removed afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

// The constructor creates a randomly named directory under the system's temp path, Write and Read
// resolve names against it, and the destructor deletes the whole tree.
class TempFolder {
 public:
  TempFolder() {
    std::random_device seed;
    path_ =
        std::filesystem::temp_directory_path() / ("korbalt-test-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code error;
    // The error_code overload doesn't throw on a failed delete; an exception leaving a destructor
    // would terminate the test run.
    std::filesystem::remove_all(path_, error);
  }
  // Two copies would share one folder, and the first destroyed would delete it under the other.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  std::filesystem::path Write(const std::string& name, const std::string& bytes) const {
    const auto file = path_ / name;
    // ofstream creates no directories, so a name like "work/a.txt" needs "work" made first.
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the file can be read once Write
    // returns.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }

  // A file that can't be opened reads as an empty string, just like an empty file.
  std::string Read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path path_;
};
