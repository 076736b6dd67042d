// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/language_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "engine/services/message_texts.h"
#include "settings/ini_file.h"
#include "tests/settings/temp_folder.h"

namespace {

// Checks how a section of lang.cfg becomes the texts of the program. LoadLanguage returns control
// texts, set captions, the German flag and any problem, and it also replaces the message texts
// that MessageText and HashSizeCaption read afterwards. Those outlive the call, so a test that
// reads them loads its own language first. The ShippedLanguageFile tests use the real data folder,
// the others a TempFolder.
const std::filesystem::path ShippedFolder = std::filesystem::path(KORBALT_SOURCE_DIR) / "data";

// Returns the first entry that matches both control and property. "(not set)" keeps an absent
// entry apart from one that was filled with question marks.
std::string TextOf(const LanguageTexts& texts, const std::string& control, ControlProperty property) {
  for (const auto& t : texts.controls)
    if (t.control == control && t.property == property) return t.text;
  return "(not set)";
}

// A language section with every key, each text naming its key, minus the keys left out.
std::string FullSection(const std::string& name, const std::vector<std::string>& leftOut = {}) {
  std::string text = "[" + name + "]\n";
  // Writes lines such as btnNewHint=Test:btnNewHint, so a text that lands on the wrong control or
  // message shows which key it came from.
  auto add = [&](std::string_view key) {
    if (std::find(leftOut.begin(), leftOut.end(), key) == leftOut.end())
      text += std::string(key) + "=" + name + ":" + std::string(key) + "\n";
  };
  for (const auto key : MessageKeys) add(key);
  for (const auto& key : ControlKeys) add(key.key);
  return text;
}

}  // namespace

TEST(LanguageFile, MissingFileGivesQuestionMarksEverywhere) {
  TempFolder empty;
  const LanguageTexts texts = LoadLanguage(empty.Path(), "Deutsch");
  // The one entry beyond ControlKeys is miLoadBook, whose caption is derived from miNormbook's and
  // has no key of its own.
  ASSERT_EQ(texts.controls.size(), ControlKeys.size() + 1);
  for (const auto& t : texts.controls) EXPECT_EQ(t.text, t.control == "miLoadBook" ? "????..." : "????") << t.control;
  // Searches instead of comparing, because some messages get a space glued on even when the text
  // is missing.
  for (const auto key : MessageKeys) EXPECT_NE(MessageText(std::string(key)).find("????"), std::string::npos) << key;
  EXPECT_TRUE(texts.setCaptions.empty());
  // The flag follows the requested name, so it is set even though no file was found.
  EXPECT_TRUE(texts.german);
  EXPECT_TRUE(ListLanguages(empty.Path()).empty());
}

// Something other than a language file in lang.cfg's place is looked at, not read: a FIFO
// would block the window forever, a huge file would hold it for seconds. The texts are those
// of a missing file, and the problem names the file.
TEST(LanguageFile, NoRegularFileOrATooLargeOneIsRefusedWithItsReason) {
  const struct {
    const char* situation;
    bool fifo;
    const char* reason;
  } cases[] = {{"a FIFO", true, "not a regular file"}, {"more than 1 MB", false, "more than the 1048576"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.situation);
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / LanguageFileName;
    // The large file starts with a complete, valid section and passes the limit by that section's
    // length. Reading just its beginning would therefore yield real texts and fail the checks for
    // question marks below.
    if (c.fifo)
      ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    else
      folder.Write(LanguageFileName, FullSection("Deutsch") + std::string(IniFile::MaxFileBytes, ';'));
    const LanguageTexts texts = LoadLanguage(folder.Path(), "Deutsch");
    // Position 0 means the problem text begins with the full path of the file.
    EXPECT_EQ(texts.problem.find(file.string() + " is not used: "), 0u) << texts.problem;
    EXPECT_NE(texts.problem.find(c.reason), std::string::npos) << texts.problem;
    EXPECT_EQ(TextOf(texts, "lblOnMove", ControlProperty::Caption), "????");
    EXPECT_EQ(MessageText("_newgame"), "????");
    EXPECT_TRUE(ListLanguages(folder.Path()).empty());
  }
}

TEST(LanguageFile, AKeyMissingFromTheSectionShowsQuestionMarksAlone) {
  TempFolder folder;
  // Leaves out one control key and one message key, so both lookups are tested for a gap that must
  // not spread to neighbouring keys.
  folder.Write("lang.cfg", FullSection("Test", {"btnNewHint", "_newgame"}));
  const LanguageTexts texts = LoadLanguage(folder.Path(), "Test");
  for (const auto& key : ControlKeys) {
    const std::string expected = key.key == "btnNewHint" ? "????" : "Test:" + std::string(key.key);
    EXPECT_EQ(TextOf(texts, std::string(key.control), key.property), expected) << key.key;
  }
  EXPECT_EQ(MessageText("_newgame"), "????");
  EXPECT_EQ(MessageText("_twoplayers"), "Test:_twoplayers");
  EXPECT_FALSE(texts.german);
}

TEST(LanguageFile, ComposesTheTextsThatAreGluedToOthers) {
  TempFolder folder;
  folder.Write("lang.cfg", FullSection("Test"));
  const LanguageTexts texts = LoadLanguage(folder.Path(), "Test");
  struct Case {
    std::string key;
    std::string expected;
  };
  // Some messages are joined to other text and carry the space themselves: after _winwith, before
  // _Hauptvariante. BookStatusKey reuses the text of _book with a leading space, while _book
  // itself stays bare.
  const Case cases[] = {
      {"_winwith", "Test:_winwith "}, {"_mymove", "Test:_mymove "},   {"_warnung", "Test:_warnung "},
      {"_book", "Test:_book"},        {BookStatusKey, " Test:_book"}, {"_Hauptvariante", " Test:_Hauptvariante"},
      {"_newgame", "Test:_newgame"},
  };
  for (const auto& c : cases) EXPECT_EQ(MessageText(c.key), c.expected) << c.key;
  EXPECT_EQ(TextOf(texts, "miLoadBook", ControlProperty::Caption), "Test:miNormbookCaption...");
}

TEST(LanguageFile, ListsEndAtTheFirstGapOrEndMarker) {
  TempFolder folder;
  // lang2 is absent, so lang3 is never reached; Set3 is absent, so Glas is dropped. In the English
  // section "fertich" is the end marker and hides Wood. The mixed case of [deutsch] and set1 must
  // not matter.
  folder.Write("lang.cfg",
               "[languages]\nlang1=Deutsch\nlang3=English\n"
               "[deutsch]\nSet1=Klassisch\nSet2=Holz\nSet4=Glas\n"
               "[English]\nset1=Classic\nSet2=fertich\nSet3=Wood\n");
  EXPECT_EQ(ListLanguages(folder.Path()), std::vector<std::string>{"Deutsch"});
  EXPECT_EQ(LoadLanguage(folder.Path(), "Deutsch").setCaptions, (std::vector<std::string>{"Klassisch", "Holz"}));
  EXPECT_EQ(LoadLanguage(folder.Path(), "English").setCaptions, std::vector<std::string>{"Classic"});
}

TEST(LanguageFile, SectionNamesIgnoreCaseButGermanNeedsTheExactName) {
  TempFolder folder;
  folder.Write("lang.cfg", "[DEUTSCH]\n_yellow=Gelb\n");
  const LanguageTexts texts = LoadLanguage(folder.Path(), "deutsch");
  EXPECT_EQ(MessageText("_yellow"), "Gelb");
  EXPECT_FALSE(texts.german);  // help and the German About box follow "Deutsch" only
  EXPECT_TRUE(LoadLanguage(folder.Path(), "Deutsch").german);
}

// An editor that saves lang.cfg as UTF-8 puts a byte-order mark before the first section.
TEST(LanguageFile, AByteOrderMarkHidesNeitherTheListNorItsTexts) {
  TempFolder folder;
  // The line ends are CRLF as well, so a carriage return left on a value would make the language
  // names below differ.
  folder.Write("lang.cfg", "\xEF\xBB\xBF[languages]\r\nlang1=Deutsch\r\nlang2=English\r\n" + FullSection("Deutsch"));
  EXPECT_EQ(ListLanguages(folder.Path()), (std::vector<std::string>{"Deutsch", "English"}));
  const LanguageTexts texts = LoadLanguage(folder.Path(), "Deutsch");
  EXPECT_EQ(TextOf(texts, "btnNew", ControlProperty::Hint), "Deutsch:btnNewHint");
}

TEST(LanguageFile, HashSizeCaptionGivesMegabytes) {
  TempFolder folder;
  // The literal is split after \xDF because a hex escape takes every hex digit that follows, and
  // the "e" would become part of it. The quotes in the file preserve the blank after the equals
  // sign.
  folder.Write("lang.cfg",
               "[Deutsch]\n_hashsize=\"&Hashgr\xF6\xDF"
               "e = \"\n");  // Windows-1252
  // Called only for its effect on the message texts, from which HashSizeCaption takes its label.
  LoadLanguage(folder.Path(), "Deutsch");
  struct Case {
    uint64_t entries;
    std::string expected;
  };
  // An entry counts as 8 bytes: 2^17 entries are 1 MB and 2^24 are 128 MB. The half megabyte of
  // 2^16 is written with a decimal comma and one more blank in front. The expected texts are
  // UTF-8, so the Windows-1252 bytes must have been converted.
  const Case cases[] = {
      {uint64_t{1} << 16, "&Hashgröße =  0,5 MB"},
      {uint64_t{1} << 17, "&Hashgröße = 1 MB"},
      {uint64_t{1} << 24, "&Hashgröße = 128 MB"},
      {uint64_t{1} << 27, "&Hashgröße = 1024 MB"},
  };
  for (const auto& c : cases) EXPECT_EQ(HashSizeCaption(c.entries), c.expected) << c.entries;
  EXPECT_EQ(HashSizeCaption(uint64_t{1} << 16, " MByte"), "&Hashgröße =  0,5 MByte");
  EXPECT_EQ(HashSizeCaption(uint64_t{1} << 20, " MByte"), "&Hashgröße = 8 MByte");
}

TEST(ShippedLanguageFile, EveryLanguageHasEveryKey) {
  const std::vector<std::string> languages = ListLanguages(ShippedFolder);
  // The list is compared exactly and in order, so adding a shipped language means extending it
  // here.
  ASSERT_EQ(languages, (std::vector<std::string>{"Deutsch", "English"}));
  // Reads the raw file because LoadLanguage would replace a missing key with question marks, which
  // are not empty and would hide the gap.
  const IniFile file = IniFile::Load(ShippedFolder / LanguageFileName);
  for (const auto& language : languages) {
    for (const auto key : MessageKeys)
      EXPECT_FALSE(file.ReadString(language, key, "").empty()) << language << " " << key;
    for (const auto& key : ControlKeys)
      EXPECT_FALSE(file.ReadString(language, key.key, "").empty()) << language << " " << key.key;
    EXPECT_EQ(LoadLanguage(ShippedFolder, language).setCaptions.size(), 3u) << language;
  }
}

TEST(ShippedLanguageFile, GermanCarriesTheDesignTexts) {
  const LanguageTexts texts = LoadLanguage(ShippedFolder, "Deutsch");
  // Keys without a design text have nothing to compare with and are skipped.
  for (const auto& key : ControlKeys)
    if (!key.designText.empty()) {
      EXPECT_EQ(TextOf(texts, std::string(key.control), key.property), key.designText) << key.key;
    }
  EXPECT_EQ(MessageText("_yellow") + " " + MessageText("_gewinnt"), "Gelb gewinnt");
}

TEST(ShippedLanguageFile, IsWindows1252) {
  TempFolder copy;
  std::filesystem::copy_file(ShippedFolder / LanguageFileName, copy.Path() / "lang.cfg");
  const std::string bytes = copy.Read("lang.cfg");
  // Split after \xFC for the same reason as above: "c" is a hex digit. The byte FC is the
  // single-byte u umlaut; UTF-8 would store C3 BC, hence the search for C3 below.
  EXPECT_NE(bytes.find("Zug &zur\xFC"
                       "ck"),
            std::string::npos);
  EXPECT_EQ(bytes.find("\xC3"), std::string::npos);  // no UTF-8 sequences for umlauts
}
