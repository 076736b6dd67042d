// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ini_file.h"

#include <gtest/gtest.h>

#include "tests/settings/file_size_limit.h"
#include "tests/settings/temp_folder.h"

namespace {

// Checks IniFile against real files in a TempFolder made afresh for each load, so no state passes
// between tests. Tests that only read go through Parse, which writes the text, loads it and
// returns just the IniFile, with no path left to save to. Tests of writing keep the folder in
// scope, change values in memory with WriteString or WriteInteger, and then compare Render or the
// bytes that Save put on disk. Many of them load the saved file a second time, because a value
// must both be written and read back the same.
IniFile Parse(const std::string& text) {
  TempFolder folder;
  return IniFile::Load(folder.Write("t.ini", text));
}

}  // namespace

TEST(IniFile, ReadsValuesByCaseInsensitiveNames) {
  // CRLF and LF line ends are mixed on purpose: "Aktset = 2 \r\n" must read as "2", without the
  // blanks or the carriage return.
  const IniFile ini = Parse(
      "[Oberflaeche]\r\n"
      "Aktset = 2 \r\n"
      "Sprache=English\n"
      "Titel= a=b = c \n"
      "Quoted= \"verbunden mit \" \n"
      "Half=\"open\n"
      "[Zeit]\n"
      "Stunden=01\n"
      "Leer=\n");
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  };
  // Only the first "=" splits a line, so Titel keeps "a=b = c". A pair of quotes is taken off and
  // protects the blank inside it, while the lone quote of Half belongs to the value. Leer is
  // present but empty and gives "", not the default; Sprache exists only in another section, so
  // Zeit gives the default.
  const Case cases[] = {
      {"Oberflaeche", "Aktset", "2"},
      {"OBERFLAECHE", "AktSet", "2"},
      {"oberflaeche", "sprache", "English"},
      {"Oberflaeche", "Titel", "a=b = c"},
      {"Oberflaeche", "Quoted", "verbunden mit "},
      {"Oberflaeche", "Half", "\"open"},
      {"Zeit", "Stunden", "01"},
      {"Zeit", "Leer", ""},
      {"Zeit", "Sprache", "default"},
      {"Netz", "Port", "default"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ini.ReadString(c.section, c.key, "default"), c.expected) << c.section << "/" << c.key;
}

TEST(IniFile, IntegersAndFlagsFallBackWhenTheTextIsNoNumber) {
  const IniFile ini = Parse("[s]\nzero=0\nneg=-12\nplus=+7\nword=abc\nmixed=12a\nempty=\nflag=5\nhuge=99999999999\n");
  struct Case {
    const char* key;
    int expected;
  };
  // The fallback 42 is none of the stored numbers, so a 42 can only come from falling back. "12a"
  // must not be read as 12, and 99999999999 does not fit a 32-bit int.
  const Case cases[] = {{"zero", 0},   {"neg", -12}, {"plus", 7},  {"word", 42},   {"mixed", 42},
                        {"empty", 42}, {"flag", 5},  {"huge", 42}, {"missing", 42}};
  for (const auto& c : cases) EXPECT_EQ(ini.ReadInteger("s", c.key, 42), c.expected) << c.key;
  // Each default here is the opposite of the stored flag, so a read that fell back would fail the
  // test. Any non-zero number such as 5 counts as true.
  EXPECT_TRUE(ini.ReadBool("s", "flag", false));
  EXPECT_FALSE(ini.ReadBool("s", "zero", true));
  EXPECT_TRUE(ini.ReadBool("s", "word", true));
}

TEST(IniFile, LongValuesAreCutTo2047Bytes) {
  const IniFile ini = Parse("[s]\nlong=" + std::string(3000, 'x') + "\n");
  // Only the value handed out is cut. The line in the file keeps its full length, as
  // LinesItDoesNotWriteStayByteForByte checks with a value of the same 3000 bytes.
  EXPECT_EQ(ini.ReadString("s", "long", "").size(), IniFile::MaxValueBytes);
}

TEST(IniFile, ConvertsWindows1252ToUtf8AndBack) {
  TempFolder folder;
  // The literal is split after \xFC because a hex escape takes in every hex digit that follows,
  // and the "c" of "ck" is one.
  IniFile ini = IniFile::Load(folder.Write("t.ini",
                                           "[Deutsch]\nmiBackCaption=Zug &zur\xFC"
                                           "ck\n"));
  EXPECT_EQ(ini.ReadString("deutsch", "miBackCaption", ""), "Zug &zurück");
  ini.WriteString("Deutsch", "miLayoutCaption", "&Oberfläche");
  ASSERT_TRUE(ini.Save(folder.Path() / "t.ini"));
  EXPECT_NE(folder.Read("t.ini").find("miLayoutCaption=&Oberfl\xE4"
                                      "che"),
            std::string::npos);
}

TEST(IniFile, WritingKeepsWhatItDoesNotTouch) {
  TempFolder folder;
  IniFile ini = IniFile::Load(
      folder.Write("t.ini", "; hand-written\n[Zeit]\nstunden=02\nExtra=keep me\n[Master]\nMasterMode=1\n"));
  ini.WriteString("ZEIT", "Stunden", "03");     // replaces, whatever the case
  ini.WriteString("Zeit", "Minuten", "15");     // joins its section
  ini.WriteInteger("set2", "gap", 1);           // opens a new section
  ini.WriteString("Zeit", "Sekunden", "a\nb");  // a line break cannot split the value
  ini.WriteString("Netz", "Prefix", " mit ");   // blanks at the ends survive
  // Reading strips a pair of quotes, so a value that has its own must be written in a way that
  // brings them back.
  ini.WriteString("Netz", "Said", "\"hi\"");
  ASSERT_TRUE(ini.Save(folder.Path() / "t.ini"));

  const std::string text = folder.Read("t.ini");
  EXPECT_NE(text.find("; hand-written"), std::string::npos);
  // The key keeps the file's lower-case spelling although it was written as "Stunden"; only the
  // value changes.
  EXPECT_NE(text.find("stunden=03"), std::string::npos);
  const IniFile back = IniFile::Load(folder.Path() / "t.ini");
  EXPECT_EQ(back.ReadString("Zeit", "Extra", ""), "keep me");
  EXPECT_EQ(back.ReadString("Zeit", "Minuten", ""), "15");
  EXPECT_EQ(back.ReadString("Zeit", "Sekunden", ""), "a b");
  EXPECT_EQ(back.ReadString("Netz", "Prefix", ""), " mit ");
  EXPECT_EQ(back.ReadString("Netz", "Said", ""), "\"hi\"");
  EXPECT_TRUE(back.ReadBool("Master", "MasterMode", false));
  EXPECT_EQ(back.ReadInteger("Set2", "GAP", -1), 1);
  // Minuten has to stand before the next section header: added at the end of the file it would
  // belong to another section.
  EXPECT_LT(text.find("Minuten"), text.find("[Master]"));
}

TEST(IniFile, MissingFileReadsEmptyAndUnwritablePathFailsToSave) {
  TempFolder folder;
  const IniFile ini = IniFile::Load(folder.Path() / "absent.ini");
  EXPECT_FALSE(ini.HasSection("Zeit"));
  EXPECT_EQ(ini.ReadString("Zeit", "Stunden", "00"), "00");
  EXPECT_FALSE(ini.Save(folder.Path()));                      // a folder is no file
  EXPECT_FALSE(ini.Save(folder.Path() / "no" / "such.ini"));  // nor is a path into nowhere
}

// What the program does not write stays byte for byte: a value longer than it reads, quotes,
// text after "]", line ends of either kind, a missing last line end, a byte-order mark.
TEST(IniFile, LinesItDoesNotWriteStayByteForByte) {
  const std::string longValue(3000, 'x');
  const std::string files[] = {
      "[Zeit] ; hand-made\r\nStunden=01\r\nNote=\"quoted\"\r\nLong=" + longValue + "\r\n",
      "[Zeit]\nStunden = 01\nodd line without equals\n\n;comment\n[Netz]\nPort=1024",
      "\xEF\xBB\xBF[Zeit]\r\nStunden=01\r\n",
      "x=1\n[Zeit]\nStunden=01\r\n  [Deutsch]  trailing\nk=v\n",
  };
  for (const std::string& text : files) {
    TempFolder folder;
    IniFile ini = IniFile::Load(folder.Write("t.ini", text));
    EXPECT_EQ(ini.Render(), text);
    ini.WriteString("Zeit", "Stunden", "01");  // the same value: not even this line changes
    EXPECT_EQ(ini.Render(), text);

    ini.WriteString("zeit", "stunden", "02");
    // Netz is either missing or the last section in these texts, so this line lands behind all the
    // old ones and the comparison of the beginning below holds.
    ini.WriteString("Netz", "Adresse", "127.0.0.1");
    ASSERT_TRUE(ini.Save(folder.Path() / "t.ini"));
    const std::string saved = folder.Read("t.ini");
    // Every line of the old file but the one written is still there, in its place.
    std::string expected = text;
    const size_t at = expected.find("Stunden");
    // The written line loses the blanks around "=" and ends in CRLF even in a file with LF ends:
    // the 13 bytes "Stunden = 01\n" become the 12 bytes "Stunden=02\r\n".
    expected.replace(at, expected.find('\n', at) + 1 - at, "Stunden=02\r\n");
    EXPECT_EQ(saved.substr(0, expected.size()), expected) << text.substr(0, 40);
    const IniFile back = IniFile::Load(folder.Path() / "t.ini");
    EXPECT_EQ(back.ReadString("Zeit", "Stunden", ""), "02");
    EXPECT_EQ(back.ReadString("Netz", "Adresse", ""), "127.0.0.1");
  }
}

TEST(IniFile, AByteOrderMarkHidesNoSectionAndMeansUtf8) {
  const IniFile ini = Parse(
      "\xEF\xBB\xBF[Zeit]\r\nStunden=01\r\n[Deutsch]\r\nmiBackCaption=Zug &zur\xC3\xBC"
      "ck\r\n");
  EXPECT_EQ(ini.ReadString("Zeit", "Stunden", "none"), "01");
  EXPECT_EQ(ini.ReadString("Deutsch", "miBackCaption", ""), "Zug &zurück");
  // Without the mark the same bytes are Windows-1252.
  EXPECT_EQ(Parse("[Deutsch]\nmiBackCaption=\xC3\xBC\n").ReadString("Deutsch", "miBackCaption", ""), "Ã¼");
  // In a UTF-8 file a malformed byte is no character.
  EXPECT_EQ(Parse("\xEF\xBB\xBF[s]\nk=a\xFF"
                  "b\n")
                .ReadString("s", "k", ""),
            "a?b");
}

TEST(IniFile, AFailedWriteLeavesTheOldFile) {
  TempFolder folder;
  const std::string old = "[Zeit]\r\nStunden=01\r\n[Oberflaeche]\r\nVersion=2.1.2\r\n";
  const auto path = folder.Write("t.ini", old);
  IniFile ini = IniFile::Load(path);
  ini.WriteString("Oberflaeche", "Sprache", std::string(100000, 'a'));
  {
    // The old file has 50 bytes, so the limit is 60, far below the 100000-byte value: the write
    // has to fail part-way. The block ends before the checks so that the limit is lifted again.
    FileSizeLimit full(old.size() + 10);  // the disk fills while the new file is written
    EXPECT_FALSE(ini.Save(path));
  }
  EXPECT_EQ(folder.Read("t.ini"), old);
  // Nothing is left behind beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

// The file is replaced, not rewritten: what the user set up around it must survive that.
TEST(IniFile, ReplacingKeepsALinkALinkAndTheFilesPermissions) {
  TempFolder folder;
  const auto real = folder.Write("elsewhere/t.ini", "[Zeit]\nStunden=01\n");
  // Others get no access here, which a newly created file commonly would grant, so permissions
  // that were not carried over show up.
  std::filesystem::permissions(real, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_read);
  const auto link = folder.Path() / "t.ini";
  std::filesystem::create_symlink(real, link);
  IniFile ini = IniFile::Load(link);
  ini.WriteString("Zeit", "Stunden", "02");
  // Saving goes through the link's path: renaming a new file onto that path would put a regular
  // file in the link's place and leave the real one at 01.
  ASSERT_TRUE(ini.Save(link));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(folder.Read("elsewhere/t.ini"), "[Zeit]\nStunden=02\r\n");
  EXPECT_EQ(
      std::filesystem::status(real).permissions() & std::filesystem::perms::all,
      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read);
}
