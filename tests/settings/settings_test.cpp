// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include <cstdlib>
#include <limits>

#include "engine/core/memory.h"
#include "engine/services/paths.h"
#include "settings/settings_keys.h"
#include "tests/settings/file_size_limit.h"
#include "tests/settings/temp_folder.h"

namespace {

// A program folder with the executable "korbalt" and a per-user folder beside it.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { ProgramFolder = program_.Path().string() + "/"; }

  SettingsStore Store() const { return SettingsStore(program_.Path() / below_, "korbalt", user_.Path() / "cfg"); }
  void WriteSettingsFile(const std::string& text) const { program_.Write(SettingsFileText(), text); }
  std::string SettingsFileText() const { return (below_ / "korbalt.INI").string(); }
  // The first run reads a read-only settings file and copies its sets; saving and the next
  // run use the per-user file only.
  void CheckSavingGoesToTheUserFile(const std::string& original) const;
  Settings LoadFrom(const std::string& text) const {
    WriteSettingsFile(text);
    return LoadSettings(Store());
  }

  TempFolder program_;
  TempFolder user_;
  std::filesystem::path below_;  // the program folder inside program_
};

// Makes a file unwritable even for root (chmod is not enough there); undone on destruction.
class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(std::filesystem::path path) : path_(std::move(path)) {
    std::filesystem::permissions(path_, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                            std::filesystem::perms::others_read);
    if (!Writable()) return;
    immutable_ = std::system(("chattr +i '" + path_.string() + "' 2>/dev/null").c_str()) == 0;
  }
  ~ReadOnlyFile() {
    if (immutable_) {
      [[maybe_unused]] const int rc = std::system(("chattr -i '" + path_.string() + "'").c_str());
    }
  }
  bool Writable() const { return static_cast<bool>(std::ofstream(path_, std::ios::app)); }

 private:
  std::filesystem::path path_;
  bool immutable_ = false;
};

}  // namespace

TEST(SettingsFileName, ReplacesTheExtension) {
  EXPECT_EQ(SettingsFileName("x.exe"), "x.INI");
  EXPECT_EQ(SettingsFileName("korbalt"), "korbalt.INI");
}

TEST_F(SettingsTest, FirstRunInAnEmptyFolderGivesTheDefaultsAndCreatesTheFile) {
  const Settings s = LoadSettings(Store());

  // The write probe created the file with "Stunden" = "0".
  EXPECT_TRUE(std::filesystem::exists(program_.Path() / "korbalt.INI"));
  EXPECT_EQ(s.hours, "0");
  EXPECT_EQ(s.minutes, "00");
  EXPECT_EQ(s.seconds, "10");
  EXPECT_FALSE(s.infinite);
  EXPECT_EQ(s.book, 2);
  EXPECT_TRUE(s.userbook);
  EXPECT_TRUE(s.cache);
  EXPECT_EQ(s.learnThreshold, 150);
  EXPECT_EQ(s.hashIndex, 24);
  EXPECT_FALSE(s.masterMode);
  EXPECT_TRUE(s.memTest);
  EXPECT_FALSE(s.autosave);
  EXPECT_TRUE(s.saveOnExit);
  EXPECT_TRUE(s.showMove);
  EXPECT_EQ(s.language, "Deutsch");
  EXPECT_EQ(s.currentSet, 1);
  EXPECT_EQ(s.cellGap, 0);
  EXPECT_TRUE(s.pictureSets.empty());  // no shipped set folders here
  EXPECT_EQ(s.randomMoves, 4);
  EXPECT_TRUE(s.randomWin && s.randomLost && s.randomDraw);
  EXPECT_EQ(s.port, 1024);
  EXPECT_EQ(s.version, "1.0");
  // Nothing stored yet: the window chooses the language from the system's.
  EXPECT_FALSE(s.languageStored);
  EXPECT_TRUE(s.animation);
  EXPECT_FALSE(s.sound);
  EXPECT_EQ(s.statistics, GameStatistics());
}

TEST_F(SettingsTest, AStoredLanguageCountsEvenWhenItIsTooShort) {
  EXPECT_TRUE(LoadFrom("[Oberflaeche]\nSprache=English\n").languageStored);
  const Settings shortName = LoadFrom("[Oberflaeche]\nSprache=E\n");
  EXPECT_TRUE(shortName.languageStored);
  EXPECT_EQ(shortName.language, "Deutsch");
  EXPECT_FALSE(LoadFrom("[Oberflaeche]\nAktset=2\n").languageStored);
}

TEST_F(SettingsTest, FirstRunOffersTheShippedPictureSets) {
  std::filesystem::create_directories(program_.Path() / "images" / "set1");
  std::filesystem::create_directories(program_.Path() / "images" / "set2");
  const Settings s = LoadSettings(Store());
  ASSERT_EQ(s.pictureSets.size(), 2u);
  EXPECT_EQ(s.pictureSets[0].number, 1);
  EXPECT_EQ(s.pictureSets[0].gap, 0);
  EXPECT_EQ(s.pictureSets[1].number, 2);
  EXPECT_EQ(s.pictureSets[1].gap, 1);
  EXPECT_EQ(ReadPictureSetGap(Store(), 2), 1);

  // Only a fresh file is seeded: sets the user removed stay removed.
  WriteSettingsFile("[set1]\ngap=1\n");
  const Settings again = LoadSettings(Store());
  ASSERT_EQ(again.pictureSets.size(), 1u);
  EXPECT_EQ(again.cellGap, 1);
}

TEST_F(SettingsTest, PictureSetsEndAtTheFirstMissingNumber) {
  const Settings s = LoadFrom("[set1]\ngap=0\n[set2]\ngap=1\n[set4]\ngap=0\n[Oberflaeche]\nAktset=4\n");
  ASSERT_EQ(s.pictureSets.size(), 2u);
  EXPECT_EQ(s.pictureSets[1].number, 2);
  EXPECT_EQ(s.currentSet, 4);  // the window finds no menu entry for it and beeps
  EXPECT_EQ(s.cellGap, 0);
}

TEST_F(SettingsTest, HashIndexBelow24NeedsMasterMode) {
  struct Case {
    const char* stored;
    bool masterMode;
    int expected;
  };
  const Case cases[] = {
      {"20", false, 24}, {"20", true, 20},   {"0", false, 24}, {"0", true, 0},
      {"26", false, 26}, {"abc", false, 24}, {"", true, 24},
  };
  for (const auto& c : cases) {
    const Settings s = LoadFrom(std::string("[Suche]\nHashIndex=") + c.stored +
                                "\n[Master]\nMasterMode=" + (c.masterMode ? "1" : "0") + "\n");
    EXPECT_EQ(s.hashIndex, c.expected) << c.stored << (c.masterMode ? " master" : "");
  }
}

TEST(HashIndexToAllocate, LiesInTheMenuRangeAndFitsTheMemory) {
  struct Case {
    int stored;
    int beforeFitting;
  };
  const Case cases[] = {{0, 24}, {10, 16}, {16, 16}, {22, 22}, {27, 27}, {40, 27}};
  for (const bool memTest : {false, true}) {
    for (const auto& c : cases) {
      Settings s = DefaultSettings();
      s.hashIndex = c.stored;
      s.memTest = memTest;
      EXPECT_EQ(HashIndexToAllocate(s), FitHashToMemory(c.beforeFitting, memTest)) << c.stored;
    }
  }
}

TEST_F(SettingsTest, BookChoiceOutsideTheMenuIsPassedOnUnchanged) {
  EXPECT_EQ(LoadFrom("[Buch]\nBuch=7\n").book, 7);  // the window invokes no book entry for it
  EXPECT_EQ(LoadFrom("[Buch]\nBuch=0\n").book, 0);
}

TEST_F(SettingsTest, TheHighestOfSeveralRandomChoicesWins) {
  const Settings s = LoadFrom("[Oberflaeche]\nRandom2=1\nRandom6=1\nRandomLost=0\n");
  EXPECT_EQ(s.randomMoves, 7);
  EXPECT_FALSE(s.randomLost);
  EXPECT_TRUE(s.randomWin);

  ASSERT_TRUE(SaveSettings(Store(), s));
  const IniFile saved = IniFile::Load(Store().SettingsFile());
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(saved.ReadInteger("Oberflaeche", "Random" + std::to_string(i), -1), i == 6 ? 1 : 0) << i;
}

TEST_F(SettingsTest, NamesMatchWithoutRegardToCase) {
  const Settings s = LoadFrom("[OBERFLAECHE]\nAUTOSAVE=1\naktSET=2\nsprache=English\n[SET2]\nGAP=1\n[set1]\ngap=0\n");
  EXPECT_TRUE(s.autosave);
  EXPECT_EQ(s.currentSet, 2);
  EXPECT_EQ(s.cellGap, 1);
  EXPECT_EQ(s.language, "English");
  EXPECT_EQ(s.pictureSets.size(), 2u);
}

TEST_F(SettingsTest, ValuesThatAreNoNumbersGiveTheDefaults) {
  const Settings s = LoadFrom(
      "[Netz]\nPort=abc\n[Buch]\nBuch=perfect\nlernwert=1e3\nUserbook=ja\n[Oberflaeche]\nAktset=\nshowmove=x\n");
  EXPECT_EQ(s.port, 1024);
  EXPECT_EQ(s.book, 2);
  EXPECT_EQ(s.learnThreshold, 150);
  EXPECT_TRUE(s.userbook);
  EXPECT_EQ(s.currentSet, 1);
  EXPECT_TRUE(s.showMove);
}

TEST_F(SettingsTest, ShortLanguageNamesMeanGerman) {
  EXPECT_EQ(LoadFrom("[Oberflaeche]\nSprache=\n").language, "Deutsch");
  EXPECT_EQ(LoadFrom("[Oberflaeche]\nSprache=E\n").language, "Deutsch");
  EXPECT_EQ(LoadFrom("[Oberflaeche]\nSprache=EN\n").language, "EN");
}

// What the program learned is emptied only by readable settings that carry an older version
// stamp: resetting the settings (deleting the file, or its Version line) must not lose it.
TEST_F(SettingsTest, OnlyAnOlderVersionStampEmptiesTheLearningFolders) {
  struct Case {
    const char* situation;
    std::string file;  // the settings file; "-" for none
    bool emptied;
  };
  const Case cases[] = {
      {"an older stamp", "[Oberflaeche]\nVersion=2.0\n", true},
      {"the first version", "[Oberflaeche]\nVersion=1.0\n", true},
      {"the current stamp", "[Oberflaeche]\nVersion=2.1.2\n", false},
      {"a newer program's stamp", "[Oberflaeche]\nVersion=2.10\n", false},
      {"no settings file (deleted to reset the settings)", "-", false},
      {"no Version line", "[Oberflaeche]\nSprache=English\n", false},
      {"an empty Version", "[Oberflaeche]\nVersion=\n", false},
      {"the stamp followed by a NUL byte", std::string("[Oberflaeche]\nVersion=2.1.2\0\n", 29), false},
      {"a stamp that is no version", "[Oberflaeche]\nVersion=2.1.2beta\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.situation);
    std::filesystem::remove(Store().SettingsFile());
    program_.Write("work/userbook/userbook.12", "1234567");
    program_.Write("work/learnpos/learnpos.20", "7654321");
    if (c.file != "-") WriteSettingsFile(c.file);
    LoadSettings(Store());
    EXPECT_EQ(std::filesystem::exists(program_.Path() / "work/userbook/userbook.12"), !c.emptied);
    EXPECT_EQ(std::filesystem::exists(program_.Path() / "work/learnpos/learnpos.20"), !c.emptied);
    EXPECT_TRUE(std::filesystem::is_directory(program_.Path() / "work/learnpos"));
  }
}

// Settings last saved by a newer program: this one neither empties the learned files nor
// writes the stamp down to its own, which would make the newer program empty them at its next
// start. Statistics beyond this program's counters come back as the largest count, not as none.
TEST_F(SettingsTest, ANewerProgramsStampAndLargeStatisticsAreKept) {
  program_.Write("work/userbook/userbook.12", "1234567");
  Settings s =
      LoadFrom("[Oberflaeche]\nVersion=2.10\n[Statistik]\nStufe1=99999999999 1 1\nStufe2=3 -1 2\nZweiSpieler=4 5 6\n");
  EXPECT_EQ(s.version, "2.10");
  EXPECT_EQ(s.statistics.Counts(StatisticsRow::Level1), (ResultCounts{std::numeric_limits<int>::max(), 1, 1}));
  EXPECT_EQ(s.statistics.Counts(StatisticsRow::Level2), (ResultCounts{3, 0, 2}));
  s.statistics.Add(StatisticsRow::Level1, GameOutcome::Lost);
  ASSERT_TRUE(SaveSettings(Store(), s));
  const IniFile file = IniFile::Load(Store().SettingsFile());
  EXPECT_EQ(file.ReadString("Oberflaeche", "Version", ""), "2.10");
  EXPECT_EQ(file.ReadString("Statistik", "Stufe1", ""), "2147483647 1 2");
  EXPECT_EQ(file.ReadString("Statistik", "ZweiSpieler", ""), "4 5 6");
  EXPECT_EQ(LoadSettings(Store()).version, "2.10");
  EXPECT_TRUE(std::filesystem::exists(program_.Path() / "work/userbook/userbook.12"));

  // An older stamp is brought up to this version.
  Settings old = LoadFrom("[Oberflaeche]\nVersion=2.0\n");
  ASSERT_TRUE(SaveSettings(Store(), old));
  EXPECT_EQ(LoadSettings(Store()).version, "2.1.2");
}

TEST(IsOlderVersion, ComparesDottedNumbers) {
  const struct {
    const char* stamp;
    bool older;
  } cases[] = {{"1.0", true},     {"2.1.1", true}, {"2.1", true},  {"2.0.9", true},       {"2.1.2", false},
               {"2.1.10", false}, {"3", false},    {"", false},    {"2..1", false},       {".2", false},
               {"2.1.2 ", false}, {"-1", false},   {"1.x", false}, {"99999999999", false}};
  for (const auto& c : cases) EXPECT_EQ(IsOlderVersion(c.stamp, "2.1.2"), c.older) << '"' << c.stamp << '"';
}

// A start on a full disk: the write probe and the save fail part-way. The settings file
// keeps every byte, so the version it holds still counts and no learned file is lost.
TEST_F(SettingsTest, AFullDiskLosesNeitherTheSettingsNorTheLearnedFiles) {
  const std::string file =
      "[Zeit]\r\nStunden=01\r\nSekunden=25\r\n[Oberflaeche]\r\nSprache=English\r\nVersion=2.1.2\r\n";
  WriteSettingsFile(file);
  program_.Write("work/userbook/ub7", "1234567");
  program_.Write("work/learnpos/lp9", "7654321");
  Settings loaded;
  bool saved = true;
  {
    const FileSizeLimit full(file.size() / 2);
    loaded = LoadSettings(Store());
    loaded.seconds = "40";
    saved = SaveSettings(Store(), loaded);
  }
  EXPECT_FALSE(saved);
  EXPECT_EQ(program_.Read("korbalt.INI"), file);
  EXPECT_EQ(loaded.hours, "01");
  EXPECT_EQ(loaded.language, "English");
  EXPECT_TRUE(std::filesystem::exists(program_.Path() / "work/userbook/ub7"));
  EXPECT_TRUE(std::filesystem::exists(program_.Path() / "work/learnpos/lp9"));
  // With room on the disk again the next start reads the same settings.
  EXPECT_EQ(LoadSettings(Store()).seconds, "25");
}

// Settings that cannot be read give the defaults, but they are no older version: the
// learned files stay, and the probe does not overwrite what it could not read.
TEST_F(SettingsTest, UnreadableSettingsKeepTheLearnedFiles) {
  std::filesystem::create_directories(Store().SettingsFile());  // exists, but no file to read
  program_.Write("work/userbook/ub7", "1234567");
  const Settings s = LoadSettings(Store());
  EXPECT_EQ(s.seconds, "10");
  EXPECT_TRUE(std::filesystem::exists(program_.Path() / "work/userbook/ub7"));
  EXPECT_TRUE(std::filesystem::is_directory(Store().SettingsFile()));
}

// A FIFO in the settings file's place would hang the window at its first showing, and a file of
// 100 MB would hold it for many seconds: both are refused with a line that says so, neither is
// rewritten, and the learned files stay.
TEST_F(SettingsTest, ASettingsFileThatIsNoFileOrTooLargeIsRefusedAndLeftAsItIs) {
  const std::string large = "[Zeit]\nSekunden=25\n" + std::string(IniFile::MaxFileBytes, ';') + "\n";
  const struct {
    const char* situation;
    bool fifo;
    const char* reason;
  } cases[] = {{"a FIFO", true, "not a regular file"}, {"more than 1 MB", false, "bytes, more than the 1048576"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.situation);
    std::filesystem::remove(Store().SettingsFile());
    std::filesystem::remove_all(user_.Path() / "cfg");
    if (c.fifo)
      ASSERT_EQ(mkfifo(Store().SettingsFile().c_str(), 0600), 0);
    else
      WriteSettingsFile(large);
    program_.Write("work/userbook/userbook.12", "1234567");
    Settings s = LoadSettings(Store());
    EXPECT_EQ(s.seconds, "10");
    ASSERT_EQ(s.problems.size(), 1u);
    EXPECT_EQ(s.problems[0].find(Store().SettingsFile().string() + " is not used: "), 0u) << s.problems[0];
    EXPECT_NE(s.problems[0].find(c.reason), std::string::npos) << s.problems[0];
    EXPECT_TRUE(std::filesystem::exists(program_.Path() / "work/userbook/userbook.12"));
    s.seconds = "40";
    EXPECT_TRUE(SaveSettings(Store(), s));  // into the per-user file
    if (c.fifo) {
      EXPECT_TRUE(std::filesystem::is_fifo(Store().SettingsFile()));
    } else {
      EXPECT_EQ(program_.Read("korbalt.INI"), large);
    }
    EXPECT_EQ(LoadSettings(Store()).seconds, "40");
  }
}

// Saved into the per-user file while the program's folder was full, the settings of that
// session must not give way to the older settings file once the folder has room again.
TEST_F(SettingsTest, TheNewerOfTheTwoFilesIsRead) {
  using namespace std::chrono_literals;
  const struct {
    const char* situation;
    bool userFileNewer;
    bool userFileHoldsSettings;
    const char* seconds;
  } cases[] = {
      {"per-user file written last", true, true, "40"},
      {"settings file written last", false, true, "25"},
      {"per-user file newer but without settings", true, false, "25"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.situation);
    WriteSettingsFile("[Zeit]\nSekunden=25\n[Oberflaeche]\nVersion=2.1.2\n");
    std::filesystem::create_directories(user_.Path() / "cfg");
    user_.Write("cfg/Korbalt2.ini",
                c.userFileHoldsSettings ? "[Zeit]\nSekunden=40\n[Oberflaeche]\nAktset=1\n" : "[set1]\ngap=0\n");
    const auto now = std::filesystem::file_time_type::clock::now();
    std::filesystem::last_write_time(Store().SettingsFile(), c.userFileNewer ? now - 60s : now);
    std::filesystem::last_write_time(Store().UserFile(), c.userFileNewer ? now : now - 60s);
    Settings s = LoadSettings(Store());
    EXPECT_EQ(s.seconds, c.seconds);
    // Saving writes the settings file again, which from then on is the newer one.
    s.seconds = "33";
    ASSERT_TRUE(SaveSettings(Store(), s));
    EXPECT_EQ(LoadSettings(Store()).seconds, "33");
  }
}

// A save that fails says why: here neither file can be written, each being a folder.
TEST_F(SettingsTest, AFailedSaveSaysWhy) {
  std::filesystem::create_directories(Store().SettingsFile());
  std::filesystem::create_directories(Store().UserFile());
  const Settings s = LoadSettings(Store());
  std::string problem;
  EXPECT_FALSE(SaveSettings(Store(), s, &problem));
  EXPECT_EQ(problem.find(Store().UserFile().string() + " could not be written: "), 0u) << problem;
}

TEST_F(SettingsTest, SavedSettingsSurviveARestart) {
  Settings s = LoadFrom("; my notes\n[Master]\nMasterMode=1\n[Zeit]\nStunden=01\n");
  EXPECT_EQ(s.hours, "01");       // the write probe does not change it
  EXPECT_FALSE(s.chooserStored);  // no choice yet: the new-game chooser greets this start
  s.minutes = "02";
  s.seconds = "30";
  s.infinite = true;
  s.book = 1;
  s.userbook = false;
  s.hashIndex = 18;
  s.autosave = true;
  s.saveOnExit = false;
  s.showMove = false;
  s.language = "English";
  s.currentSet = 12;
  s.cellGap = 1;
  s.randomMoves = 9;
  s.randomDraw = false;
  s.animation = false;
  s.sound = true;
  s.chooserOpponent = 2;
  s.chooserColour = 1;
  s.statistics.Add(StatisticsRow::Level2, GameOutcome::Lost);
  s.statistics.Add(StatisticsRow::Network, GameOutcome::Drawn);
  ASSERT_TRUE(SaveSettings(Store(), s));

  const Settings back = LoadSettings(Store());
  EXPECT_EQ(back.hours, "01");
  EXPECT_EQ(back.minutes, "02");
  EXPECT_EQ(back.seconds, "30");
  EXPECT_TRUE(back.infinite);
  EXPECT_EQ(back.book, 1);
  EXPECT_FALSE(back.userbook);
  EXPECT_EQ(back.hashIndex, 18);
  EXPECT_TRUE(back.autosave);
  EXPECT_FALSE(back.saveOnExit);
  EXPECT_FALSE(back.showMove);
  EXPECT_EQ(back.language, "English");
  EXPECT_EQ(back.currentSet, 12);
  EXPECT_EQ(back.cellGap, 1);
  EXPECT_EQ(back.randomMoves, 9);
  EXPECT_FALSE(back.randomDraw);
  EXPECT_EQ(back.version, "2.1.2");
  EXPECT_FALSE(back.animation);
  EXPECT_TRUE(back.sound);
  EXPECT_TRUE(back.chooserStored);
  EXPECT_EQ(back.chooserOpponent, 2);
  EXPECT_EQ(back.chooserColour, 1);
  EXPECT_EQ(back.statistics, s.statistics);

  // Keys that are only edited by hand are never written; the hand-written ones stay.
  const IniFile file = IniFile::Load(Store().SettingsFile());
  for (const SettingsKey& key : SettingsKeys) {
    const bool handWritten = key.name == std::string("MasterMode");
    if (!key.saved) {
      EXPECT_EQ(file.HasKey(key.section, key.name), handWritten) << key.name;
    }
  }
  EXPECT_NE(program_.Read("korbalt.INI").find("; my notes"), std::string::npos);
  EXPECT_EQ(file.ReadInteger("set12", "gap", -1), 1);
}

void SettingsTest::CheckSavingGoesToTheUserFile(const std::string& original) const {
  Settings first = LoadSettings(Store());
  EXPECT_FALSE(Store().ProbeSettingsFile());
  EXPECT_EQ(first.seconds, "25");
  EXPECT_EQ(first.language, "English");
  EXPECT_EQ(first.cellGap, 1);
  EXPECT_EQ(IniFile::Load(Store().UserFile()).ReadInteger("set2", "gap", -1), 1);

  first.seconds = "40";
  ASSERT_TRUE(SaveSettings(Store(), first));
  EXPECT_EQ(program_.Read(SettingsFileText()), original);

  const Settings second = LoadSettings(Store());
  EXPECT_EQ(second.seconds, "40");
  EXPECT_EQ(second.language, "English");
  EXPECT_EQ(second.currentSet, 2);
  ASSERT_EQ(second.pictureSets.size(), 2u);
  EXPECT_EQ(ReadPictureSetGap(Store(), 2), 1);
}

TEST_F(SettingsTest, AReadOnlySettingsFileSendsSavingToTheUserFile) {
  WriteSettingsFile("[Zeit]\nSekunden=25\n[Oberflaeche]\nSprache=English\nAktset=2\n[set1]\ngap=0\n[set2]\ngap=1\n");
  ReadOnlyFile readOnly(Store().SettingsFile());
  const std::string original = program_.Read("korbalt.INI");
  if (!readOnly.Writable()) {
    CheckSavingGoesToTheUserFile(original);
    return;
  }
  // Root writes a read-only file, and without the capability to make it immutable (as in
  // most containers) the checks run as the unprivileged user nobody, in a child process.
  ASSERT_EQ(geteuid(), 0u) << "the settings file stayed writable for a user who is not root";
  std::filesystem::permissions(user_.Path(), std::filesystem::perms::all);
  EXPECT_EXIT(
      {
        if (setgid(65534) != 0 || setuid(65534) != 0) std::_Exit(3);
        CheckSavingGoesToTheUserFile(original);
        std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

// An installed data folder is shared by every user of the installation and replaced by the
// next install, so its settings file is read but never written, even where its owner could.
TEST_F(SettingsTest, AnInstalledDataFolderIsNeverWrittenWhateverItsPermissions) {
  below_ = std::filesystem::path("prefix") / "share" / "korbalt";
  WriteSettingsFile("[Zeit]\nSekunden=25\n[Oberflaeche]\nSprache=English\nAktset=2\n[set1]\ngap=0\n[set2]\ngap=1\n");
  CheckSavingGoesToTheUserFile(program_.Read(SettingsFileText()));
}

TEST_F(SettingsTest, AFirstRunInAnInstalledDataFolderCreatesNoSettingsFileThere) {
  below_ = std::filesystem::path("share") / "korbalt";
  std::filesystem::create_directories(program_.Path() / below_);
  const Settings settings = LoadSettings(Store());
  EXPECT_EQ(settings.seconds, DefaultSettings().seconds);
  EXPECT_FALSE(std::filesystem::exists(Store().SettingsFile()));
  ASSERT_TRUE(SaveSettings(Store(), settings));
  EXPECT_FALSE(std::filesystem::exists(Store().SettingsFile()));
  EXPECT_TRUE(std::filesystem::exists(Store().UserFile()));
}
