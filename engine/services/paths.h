// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's files live. It reads everything below ProgramFolder and writes (work/,
// the autosave and the quick save) below WorkFolder(). Paths are joined with the platform's
// separator.
#pragma once

#include <string>
#include <string_view>

// Ends with the separator. Starts as the folder the program's data is found in for this
// executable (FindProgramFolder); the console tool's --data and the tests set another. Set it
// before the engine object is made: that opens the databases.
extern std::string ProgramFolder;

// folder + separator + name, with no doubled separator when folder already ends with one.
std::string JoinPath(std::string_view folder, std::string_view name);

// The data folder for an executable in executableFolder: that folder itself when it holds
// the program's data (a copied program folder such as build/bin), else the installed data
// folder ../share/korbalt beside it when that exists, else the executable's folder (every
// data file then is a miss). Ends with the separator.
std::string FindProgramFolder(std::string_view executableFolder);

// Whether folder is an installed data folder (one named share/korbalt). All users of the
// installation share it and the next install replaces it: the program never writes there.
bool IsInstalledDataFolder(std::string_view folder);

// The user's own data folder: $XDG_DATA_HOME/korbalt, or ~/.local/share/korbalt when
// XDG_DATA_HOME is unset or not absolute. Ends with the separator; empty without a home.
std::string UserDataFolder();

// Where a program reading programFolder writes: that folder when it can be written (or does
// not exist yet) and is not an installed data folder (one named share/korbalt, which all
// users share), else UserDataFolder(). Ends with the separator.
std::string FindWorkFolder(std::string_view programFolder);

// Makes FindWorkFolder(ProgramFolder) the work folder, once, at start-up: the choice holds
// while ProgramFolder stays as it is. Later runs choose the same folder and so read what
// earlier runs wrote.
void ChooseWorkFolder();
// The chosen work folder; ProgramFolder itself when none was chosen for it.
std::string WorkFolder();

// ProgramFolder + "books" + separator + "book." + suffix: "sbk", "8", "10", "12", ...
std::string BookFilePath(std::string_view suffix);

// The user book and the learned positions: folder and file stem; a file is
// folder + separator + stem + decimal MoveCount.
std::string UserBookFolder();  // WorkFolder() + "work/userbook"
std::string LearnedFolder();   // WorkFolder() + "work/learnpos"
inline constexpr std::string_view UserBookStem = "userbook.";
inline constexpr std::string_view LearnedStem = "learnpos.";
// folder + separator + stem: the prefix ReadBookResult takes.
std::string UserBookPrefix();
std::string LearnedPrefix();
