// Where the program's files live: everything below ProgramFolder, the folder of the
// executable. Paths are joined with the platform's separator.
#pragma once

#include <string>
#include <string_view>

// Ends with the separator. Starts as the executable's folder; the console tool's --data and
// the tests set another. Set it before the engine object is made: that opens the databases.
extern std::string ProgramFolder;

// folder + separator + name, with no doubled separator when folder already ends with one.
std::string JoinPath(std::string_view folder, std::string_view name);

// ProgramFolder + "books" + separator + "book." + suffix: "sbk", "8", "10", "12", ...
std::string BookFilePath(std::string_view suffix);

// The user book and the learned positions: folder and file stem; a file is
// folder + separator + stem + decimal MoveCount.
std::string UserBookFolder();     // ProgramFolder + "work/userbook"
std::string LearnedFolder();      // ProgramFolder + "work/learnpos"
inline constexpr std::string_view UserBookStem = "userbook.";
inline constexpr std::string_view LearnedStem = "learnpos.";
// folder + separator + stem: the prefix ReadBookResult takes.
std::string UserBookPrefix();
std::string LearnedPrefix();
