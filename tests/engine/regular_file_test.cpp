// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/regular_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "tests/settings/temp_folder.h"

namespace {

// What stands in a data file's or a user's file's place: the reader must come back at once
// with the file's bytes, or with why it did not read them. A FIFO without a writer would block
// an ordinary open for reading for good, and one without a reader an open for writing. The
// look before another library opens a file (a sound) and the open for appending (the
// autosave, the learned files) refuse the same files.
TEST(ReadSmallRegularFile, ReadsRegularFilesUpToTheLimitAndRefusesTheRest) {
  TempFolder folder;
  constexpr int64_t Limit = 1000;
  enum Kind { File, Fifo, Folder, Missing };
  const struct {
    const char* situation;
    Kind kind;
    std::string bytes;
    const char* reason;  // "" when read (or missing)
  } cases[] = {
      {"a small file", File, "[Zeit]\nStunden=01\n", ""},
      {"an empty file", File, "", ""},
      {"exactly at the limit", File, std::string(Limit, 'x'), ""},
      {"one byte over the limit", File, std::string(Limit + 1, 'x'), "1001 bytes, more than the 1000"},
      {"a FIFO", Fifo, "", "not a regular file"},
      {"a folder", Folder, "", "not a regular file"},
      {"missing", Missing, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.situation);
    const std::filesystem::path path = folder.Path() / (std::string("f") + std::to_string(&c - cases));
    if (c.kind == File) folder.Write(path.filename().string(), c.bytes);
    if (c.kind == Fifo) {
      ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    }
    if (c.kind == Folder) std::filesystem::create_directory(path);
    std::string bytes = "left over";
    const std::string why = ReadSmallRegularFile(path, Limit, bytes);
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    EXPECT_EQ(why.empty(), std::string(c.reason).empty()) << why;
    EXPECT_EQ(bytes, why.empty() ? c.bytes : "");

    const std::string look = CheckRegularFile(path, Limit);
    EXPECT_EQ(look, c.kind == Missing ? "missing" : why);

    std::string writeWhy;
    const int fd = OpenRegularFile(path, O_WRONLY | O_CREAT | O_APPEND, Limit, writeWhy);
    EXPECT_EQ(fd >= 0, std::string(c.reason).empty()) << writeWhy;
    EXPECT_EQ(writeWhy.empty(), fd >= 0);
    if (c.kind == Fifo) {
      EXPECT_EQ(writeWhy, "not a regular file");
    }
    if (fd >= 0) {
      EXPECT_EQ(::write(fd, "+", 1), 1);  // a regular file is written as usual
      ::close(fd);
    }
  }
}

}  // namespace
