// A small INI reader/writer: sections in square brackets, "key=value" lines.
// Section and key names match without regard to ASCII letter case; a value is the
// text after the first "=", trimmed, at most 2047 bytes of the file; a pair of quotes
// around it is removed, so that a value can begin or end with blanks. The file is
// Windows-1252 text; the strings of this interface are UTF-8. Writing keeps every
// section, key and comment it does not touch.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class IniFile {
 public:
  static constexpr size_t MaxValueBytes = 2047;

  IniFile() = default;

  // Reads the file; a missing or unreadable file reads as empty.
  static IniFile Load(const std::filesystem::path& path);

  // Writes the whole file; false when it cannot be created or written.
  bool Save(const std::filesystem::path& path) const;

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
  // A line of a section: a key with its value, or (empty key) a line kept as it was.
  struct Line {
    std::string key;
    std::string value;
  };
  struct Section {
    std::string name;  // empty for the lines before the first section
    std::vector<Line> lines;
  };

  const std::string* Find(std::string_view section, std::string_view key) const;
  Section* FindSection(std::string_view section);
  const Section* FindSection(std::string_view section) const;

  std::vector<Section> sections_;
};

// Decimal digits with an optional sign, nothing else; false for anything that is no int.
bool ParseDecimal(std::string_view text, int& value);
