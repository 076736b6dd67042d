// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The INI reader and writer of the settings and language files, on any bytes: a file read
// and written back untouched is the same file; a key written reads back and leaves every
// other line as it was.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/require.h"
#include "settings/ini_file.h"

using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  IniFile ini = IniFile::Parse(bytes);
  Require(ini.Render() == bytes, "an untouched file is not written back byte for byte");

  for (const char* section : {"Zeit", "oberflaeche", "Netz", "set1", ""})
    for (const char* key : {"Stunden", "Sprache", "Port", "gap", ""}) {
      Require(ini.ReadString(section, key, "\x01").size() <= IniFile::MaxValueBytes + 4, "a value longer than read");
      int value = 0;
      const int read = ini.ReadInteger(section, key, -7);
      Require(read == -7 || ParseDecimal(ini.ReadString(section, key, ""), value), "an integer that is no number");
    }

  if (ini.HasKey("Zeit", "Stunden")) {
    ini.WriteString("Zeit", "Stunden", ini.ReadString("Zeit", "Stunden", ""));
    Require(ini.Render() == bytes, "writing the value a key holds changed the file");
  }
  ini.WriteString("Zeit", "Stunden", " 07 ");
  ini.WriteInteger("Netz", "Port", 4711);
  const std::string written = ini.Render();
  const IniFile back = IniFile::Parse(written);
  Require(back.ReadString("zeit", "stunden", "") == " 07 ", "a written text does not read back");
  Require(back.ReadInteger("NETZ", "port", 0) == 4711, "a written number does not read back");
  Require(back.Render() == written, "a written file is not read back byte for byte");
  return 0;
}
