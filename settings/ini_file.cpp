#include "ini_file.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <utility>

#include "windows1252.h"

namespace {

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// The value as written to the file: quoted when reading it back would otherwise change it.
std::string StoredValue(const std::string& value) {
  if (value.empty()) return value;
  const bool blankAtEnd = value.front() == ' ' || value.front() == '\t' || value.back() == ' ' || value.back() == '\t';
  const bool quotedAlready = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
  return blankAtEnd || quotedAlready ? '"' + value + '"' : value;
}

}  // namespace

bool ParseDecimal(std::string_view text, int& value) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

IniFile IniFile::Load(const std::filesystem::path& path) {
  IniFile ini;
  ini.sections_.push_back({});
  std::ifstream in(path, std::ios::binary);
  std::string raw;
  while (in && std::getline(in, raw)) {
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const std::string_view bytes = Trim(raw);
    if (!bytes.empty() && bytes.front() == '[' && bytes.find(']') != std::string_view::npos) {
      const auto name = Trim(bytes.substr(1, bytes.find(']') - 1));
      ini.sections_.push_back({Windows1252ToUtf8(name), {}});
      continue;
    }
    const auto equals = bytes.find('=');
    const bool comment = !bytes.empty() && (bytes.front() == ';' || bytes.front() == '#');
    if (comment || equals == std::string_view::npos || Trim(bytes.substr(0, equals)).empty()) {
      ini.sections_.back().lines.push_back({"", Windows1252ToUtf8(raw)});
      continue;
    }
    auto value = Trim(bytes.substr(equals + 1));
    if (value.size() > MaxValueBytes) value = Trim(value.substr(0, MaxValueBytes));
    // Quotes keep blanks at either end of a text that is glued to another ("_connectto").
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    ini.sections_.back().lines.push_back(
        {Windows1252ToUtf8(Trim(bytes.substr(0, equals))), Windows1252ToUtf8(value)});
  }
  return ini;
}

bool IniFile::Save(const std::filesystem::path& path) const {
  std::ostringstream text;
  for (const auto& section : sections_) {
    if (!section.name.empty()) text << '[' << section.name << "]\r\n";
    for (const auto& line : section.lines)
      text << (line.key.empty() ? line.value : line.key + '=' + StoredValue(line.value)) << "\r\n";
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out << Utf8ToWindows1252(text.str());
  out.flush();
  return static_cast<bool>(out);
}

const IniFile::Section* IniFile::FindSection(std::string_view section) const {
  for (const auto& s : sections_)
    if (!s.name.empty() && SameName(s.name, section)) return &s;
  return nullptr;
}

IniFile::Section* IniFile::FindSection(std::string_view section) {
  return const_cast<Section*>(std::as_const(*this).FindSection(section));
}

const std::string* IniFile::Find(std::string_view section, std::string_view key) const {
  const Section* s = FindSection(section);
  if (s == nullptr) return nullptr;
  for (const auto& line : s->lines)
    if (!line.key.empty() && SameName(line.key, key)) return &line.value;
  return nullptr;
}

bool IniFile::HasSection(std::string_view section) const { return FindSection(section) != nullptr; }

bool IniFile::HasKey(std::string_view section, std::string_view key) const {
  return Find(section, key) != nullptr;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view fallback) const {
  const std::string* value = Find(section, key);
  return value != nullptr ? *value : std::string(fallback);
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
  const std::string* text = Find(section, key);
  int value = 0;
  return text != nullptr && ParseDecimal(*text, value) ? value : fallback;
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view text) {
  // A line break inside a value would end it early on the next read.
  std::string value(text);
  for (char& c : value)
    if (c == '\r' || c == '\n') c = ' ';
  Section* s = FindSection(section);
  if (s == nullptr) {
    if (sections_.empty()) sections_.push_back({});
    s = &sections_.emplace_back(Section{std::string(section), {}});
  }
  size_t insertAt = 0;
  for (size_t i = 0; i < s->lines.size(); ++i) {
    Line& line = s->lines[i];
    if (line.key.empty()) continue;
    if (SameName(line.key, key)) {
      line.value = value;
      return;
    }
    insertAt = i + 1;
  }
  s->lines.insert(s->lines.begin() + static_cast<std::ptrdiff_t>(insertAt), {std::string(key), value});
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}
