// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/settings/temp_folder.h"

namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedVariable {
 public:
  // A null value unsets the variable for the scope, which is not the same as setting it to an
  // empty string.
  ScopedVariable(const char* name, const char* value) : name_(name) {
    // Copied before the change, because setenv and unsetenv may invalidate the pointer that getenv
    // returned. old_ stays without a value when the variable was not set, and the destructor then
    // unsets it again.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedVariable() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

// The functions under test answer folders with a trailing slash, which path::string() does not add
// here.
std::string Folder(const std::filesystem::path& path) { return path.string() + "/"; }

}  // namespace

TEST(Paths, ProgramFolderIsTheExecutablesOwnWhenItHoldsDataElseTheInstalledShare) {
  // One data file is enough to make a folder count: "copied" has only lang.cfg and "copied-books"
  // only a book. "prefix/bin" has neither, so the answer is ../share/korbalt seen from there.
  // Inputs come with and without the trailing slash.
  const TempFolder root;
  root.Write("copied/lang.cfg", "");
  root.Write("copied-books/books/book.sbk", "");
  root.Write("prefix/share/korbalt/lang.cfg", "");
  root.Write("prefix/bin/korbalt", "");
  root.Write("bare/korbalt", "");
  const struct {
    std::string executableFolder, expected;
  } cases[] = {
      {Folder(root.Path() / "copied"), Folder(root.Path() / "copied")},
      {(root.Path() / "copied-books").string(), Folder(root.Path() / "copied-books")},
      {(root.Path() / "prefix/bin").string(), Folder(root.Path() / "prefix/share/korbalt")},
      {Folder(root.Path() / "prefix/bin"), Folder(root.Path() / "prefix/share/korbalt")},
      // Neither: every data file is a miss, looked for beside the executable.
      {(root.Path() / "bare").string(), Folder(root.Path() / "bare")},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FindProgramFolder(c.executableFolder), c.expected) << c.executableFolder;
}

TEST(Paths, UserDataFolderFollowsXdgDataHomeOnlyWhenItIsAbsolute) {
  const struct {
    const char* dataHome;
    const char* home;
    std::string expected;
  } cases[] = {
      {"/data/u", "/home/u", "/data/u/korbalt/"},
      {"/data/u/", "/home/u", "/data/u/korbalt/"},
      {nullptr, "/home/u", "/home/u/.local/share/korbalt/"},
      {"", "/home/u", "/home/u/.local/share/korbalt/"},
      {"relative/data", "/home/u", "/home/u/.local/share/korbalt/"},
      {nullptr, nullptr, ""},
  };
  for (const auto& c : cases) {
    // Both variables are set anew for each case and restored at the end of its iteration, so no
    // case sees the values of another.
    const ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
    const ScopedVariable home("HOME", c.home);
    EXPECT_EQ(UserDataFolder(), c.expected) << (c.dataHome ? c.dataHome : "(unset)");
  }
}

TEST(Paths, WorkFolderIsTheProgramFolderUnlessItIsInstalledOrReadOnly) {
  const TempFolder root;
  // Puts the user's data folder inside the temporary one, so the expected path is known and the
  // real one is not involved.
  const ScopedVariable dataHome("XDG_DATA_HOME", root.Path().c_str());
  root.Write("program/lang.cfg", "");
  root.Write("usr/share/korbalt/lang.cfg", "");
  const std::string user = Folder(root.Path() / "korbalt");
  EXPECT_EQ(FindWorkFolder(Folder(root.Path() / "program")), Folder(root.Path() / "program"));
  EXPECT_EQ(FindWorkFolder((root.Path() / "program").string()), Folder(root.Path() / "program"));
  // Writable, but shared by every user of the machine.
  EXPECT_EQ(FindWorkFolder(Folder(root.Path() / "usr/share/korbalt")), user);
  EXPECT_EQ(FindWorkFolder((root.Path() / "usr/share/korbalt").string()), user);
  // Made by the first write, as --data DIR has it.
  EXPECT_EQ(FindWorkFolder(Folder(root.Path() / "missing")), Folder(root.Path() / "missing"));
}

TEST(Paths, TheChosenWorkFolderHoldsOnlyForItsProgramFolder) {
  const TempFolder root;
  // "data" does not exist yet, so the folder found below can only have been made by
  // ChooseWorkFolder.
  const ScopedVariable dataHome("XDG_DATA_HOME", (root.Path() / "data").c_str());
  root.Write("usr/share/korbalt/lang.cfg", "");
  // ProgramFolder is a global that other tests read too; it is put back at the end.
  const std::string saved = ProgramFolder;
  ProgramFolder = Folder(root.Path() / "usr/share/korbalt");
  // Must follow the assignment above, since the choice is made for the current ProgramFolder.
  ChooseWorkFolder();
  const std::string user = Folder(root.Path() / "data/korbalt");
  EXPECT_EQ(WorkFolder(), user);
  EXPECT_TRUE(std::filesystem::is_directory(user)) << "made at once, for the writers below it";
  EXPECT_EQ(UserBookFolder(), user + "work/userbook");
  EXPECT_EQ(LearnedPrefix(), user + "work/learnpos/learnpos.");
  // Shipped books are still read from the program folder; only what gets written moves to the
  // user's folder.
  EXPECT_EQ(BookFilePath("8"), ProgramFolder + "books/book.8");

  // A folder set afterwards, as the tests and tools do, is written to as it is.
  ProgramFolder = Folder(root.Path() / "elsewhere");
  // ChooseWorkFolder is not called again: the earlier choice lapses because ProgramFolder no
  // longer matches it.
  EXPECT_EQ(WorkFolder(), ProgramFolder);
  EXPECT_EQ(UserBookFolder(), ProgramFolder + "work/userbook");
  ProgramFolder = saved;
}
