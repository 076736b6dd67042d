// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A small INI reader/writer: sections in square brackets, "key=value" lines.
// Section and key names match without regard to ASCII letter case; a value is the
// text after the first "=", trimmed, at most 2047 bytes of the file; a pair of quotes
// around it is removed, so that a value can begin or end with blanks. The file is
// Windows-1252 text, or UTF-8 when it begins with a UTF-8 byte-order mark; the strings of
// this interface are UTF-8.
// Writing changes only the lines of the keys written with a new value: every other byte of
// the file (comments, long or quoted values, text after "]", line ends, the byte-order
// mark) is written back as it was read. A file is replaced in one step, through a
// temporary file beside it, so that a failed write leaves the old file as it was.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/regular_file.h"

class IniFile {
 public:
  static constexpr size_t MaxValueBytes = 2047;
  // Settings and language files are a few kilobytes; a larger file is someone else's, and
  // reading it would hold the window for seconds.
  static constexpr int64_t MaxFileBytes = LargestFile::Settings;  // a language file is no larger

  IniFile() = default;

  // Reads the file; a missing or unreadable file reads as empty.
  static IniFile Load(const std::filesystem::path& path, std::string* problem = nullptr);
  // Reads the file; a missing file reads as empty, a file that exists but cannot be read
  // gives nothing. So does anything that is no regular file (a FIFO would block the reader
  // until a writer came) and a file larger than MaxFileBytes: neither is opened for reading
  // beyond a look at what it is. `problem`, when given, gets one line naming the file and
  // why it is not used ("" when it is read or missing).
  static std::optional<IniFile> Read(const std::filesystem::path& path, std::string* problem = nullptr);
  // The file's bytes.
  static IniFile Parse(std::string_view bytes);

  // The bytes Save writes.
  std::string Render() const;
  // Replaces the file in one step; false when it cannot be created or written, and then
  // the file is as it was before. `problem`, when given, gets why.
  bool Save(const std::filesystem::path& path, std::string* problem = nullptr) const;

  bool HasSection(std::string_view section) const;
  bool HasKey(std::string_view section, std::string_view key) const;

  std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;
  // A value that is no decimal number gives the fallback.
  int ReadInteger(std::string_view section, std::string_view key, int fallback) const;
  // Read as an integer; any value other than 0 means set.
  bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;

  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);

 private:
  struct Line {
    std::string raw;    // the bytes as read, with the line end; empty when the line is new or rewritten
    std::string key;    // empty for a line that holds no key (comment, blank, stray text)
    std::string value;  // as read: trimmed, cut and unquoted
  };
  struct Section {
    std::string raw;   // the section line as read; empty for a new section
    std::string name;  // empty for the lines before the first section
    std::vector<Line> lines;
  };

  const std::string* Find(std::string_view section, std::string_view key) const;
  Section* FindSection(std::string_view section);
  const Section* FindSection(std::string_view section) const;
  std::string Decode(std::string_view bytes) const;
  std::string Encode(std::string_view text) const;

  std::vector<Section> sections_;
  bool utf8_ = false;  // the file began with a UTF-8 byte-order mark
};

// Decimal digits with an optional sign, nothing else; false for anything that is no int.
bool ParseDecimal(std::string_view text, int& value);
