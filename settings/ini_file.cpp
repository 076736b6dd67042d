// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ini_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <charconv>
#include <utility>

#include "engine/services/regular_file.h"
#include "settings/windows1252.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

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
  const bool quotedAlready =
      value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
  return blankAtEnd || quotedAlready ? '"' + value + '"' : value;
}

QString FileName(const std::filesystem::path& path) { return QFile::decodeName(path.c_str()); }

}  // namespace

bool ParseDecimal(std::string_view text, int& value) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

std::string IniFile::Decode(std::string_view bytes) const {
  return utf8_ ? ValidUtf8(bytes) : Windows1252ToUtf8(bytes);
}

std::string IniFile::Encode(std::string_view text) const { return utf8_ ? ValidUtf8(text) : Utf8ToWindows1252(text); }

IniFile IniFile::Parse(std::string_view bytes) {
  IniFile ini;
  ini.sections_.push_back({});
  ini.utf8_ = bytes.starts_with(ByteOrderMark);
  for (size_t start = 0; start < bytes.size();) {
    const size_t end = bytes.find('\n', start);
    const size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
    const std::string_view raw = bytes.substr(start, next - start);
    // An editor's byte-order mark is no part of the first section's name or key.
    std::string_view text = start == 0 && ini.utf8_ ? raw.substr(ByteOrderMark.size()) : raw;
    start = next;
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);

    const std::string_view trimmed = Trim(text);
    if (!trimmed.empty() && trimmed.front() == '[' && trimmed.find(']') != std::string_view::npos) {
      const auto name = Trim(trimmed.substr(1, trimmed.find(']') - 1));
      ini.sections_.push_back({std::string(raw), ini.Decode(name), {}});
      continue;
    }
    const auto equals = trimmed.find('=');
    const bool comment = !trimmed.empty() && (trimmed.front() == ';' || trimmed.front() == '#');
    if (comment || equals == std::string_view::npos || Trim(trimmed.substr(0, equals)).empty()) {
      ini.sections_.back().lines.push_back({std::string(raw), "", ""});
      continue;
    }
    auto value = Trim(trimmed.substr(equals + 1));
    if (value.size() > MaxValueBytes) value = Trim(value.substr(0, MaxValueBytes));
    // Quotes keep blanks at either end of a text that is glued to another ("_connectto").
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    ini.sections_.back().lines.push_back(
        {std::string(raw), ini.Decode(Trim(trimmed.substr(0, equals))), ini.Decode(value)});
  }
  return ini;
}

std::optional<IniFile> IniFile::Read(const std::filesystem::path& path, std::string* problem) {
  std::string bytes;
  const std::string why = ReadSmallRegularFile(path, MaxFileBytes, bytes);
  if (problem) *problem = why.empty() ? "" : path.string() + " is not used: " + why;
  if (!why.empty()) return std::nullopt;
  return Parse(bytes);
}

IniFile IniFile::Load(const std::filesystem::path& path, std::string* problem) {
  return Read(path, problem).value_or(IniFile());
}

std::string IniFile::Render() const {
  std::string out;
  const auto append = [&out](std::string_view bytes) {
    // A last line without its end gets one when something follows it.
    if (!out.empty() && out.back() != '\n') out += "\r\n";
    out += bytes;
  };
  for (const auto& section : sections_) {
    if (!section.raw.empty())
      append(section.raw);
    else if (!section.name.empty())
      append('[' + Encode(section.name) + "]\r\n");
    for (const auto& line : section.lines)
      append(!line.raw.empty() ? line.raw : Encode(line.key) + '=' + Encode(StoredValue(line.value)) + "\r\n");
  }
  return out;
}

bool IniFile::Save(const std::filesystem::path& path, std::string* problem) const {
  const auto failed = [&](const QString& why) {
    if (problem) *problem = path.string() + " could not be written: " + why.toStdString();
    return false;
  };
  // A read-only file stays read-only, although its folder would allow the rename; a link is
  // written through, so that it stays a link.
  const QFileInfo target(FileName(path));
  if (target.exists() && !target.isWritable()) return failed("the file is read-only");
  // QSaveFile writes a temporary file beside the target, syncs it and renames it over the
  // target. Unbuffered, so that a write the disk takes only in part reports its short count
  // here; a buffered one would lose that in the flush and let the cut file replace the old.
  QSaveFile file(target.isSymLink() ? target.canonicalFilePath() : target.filePath());
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failed(file.errorString());
  const std::string bytes = Render();
  if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
    const QString why = file.errorString();
    file.cancelWriting();
    return failed(why);
  }
  if (!file.commit()) return failed(file.errorString());
  if (problem) problem->clear();
  return true;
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

bool IniFile::HasKey(std::string_view section, std::string_view key) const { return Find(section, key) != nullptr; }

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
  // The value a key holds written back (the write probe does this) leaves its line as it was.
  if (const std::string* held = Find(section, key); held != nullptr && *held == text) return;
  // A line break inside a value would end it early on the next read.
  std::string value(text);
  for (char& c : value)
    if (c == '\r' || c == '\n') c = ' ';
  Section* s = FindSection(section);
  if (s == nullptr) {
    if (sections_.empty()) sections_.push_back({});
    s = &sections_.emplace_back(Section{"", std::string(section), {}});
  }
  size_t insertAt = 0;
  for (size_t i = 0; i < s->lines.size(); ++i) {
    Line& line = s->lines[i];
    if (line.key.empty()) continue;
    if (SameName(line.key, key)) {
      line.value = value;
      line.raw.clear();
      return;
    }
    insertAt = i + 1;
  }
  s->lines.insert(s->lines.begin() + static_cast<std::ptrdiff_t>(insertAt), {"", std::string(key), value});
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}
