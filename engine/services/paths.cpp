// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/paths.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr char Separator = static_cast<char>(fs::path::preferred_separator);

std::string WithSeparator(std::string folder) {
  if (!folder.empty() && folder.back() != Separator) folder += Separator;
  return folder;
}

// The executable's folder, so that the program finds its files wherever it is started from;
// empty (the working folder) when the system cannot tell.
std::string ExecutableFolderWithSeparator() {
  std::error_code error;
  const auto executable = fs::read_symlink("/proc/self/exe", error);
  if (error) return "";
  return executable.parent_path().string() + Separator;
}

// Any one of these marks a folder the program's data was copied into.
bool HoldsProgramData(const fs::path& folder) {
  std::error_code error;
  return fs::is_regular_file(folder / "lang.cfg", error) || fs::is_directory(folder / "books", error) ||
         fs::is_directory(folder / "images", error);
}

// A folder that does not exist yet counts as writable: its writers create it.
bool CanWrite(const std::string& folder) {
  std::error_code error;
  return !fs::exists(folder, error) || access(folder.c_str(), W_OK | X_OK) == 0;
}

// The work folder and the ProgramFolder it was chosen for. A test or a tool that sets
// ProgramFolder on its own thereby writes below that folder again.
std::string ChosenFor;
std::string ChosenWorkFolder;

}  // namespace

std::string ProgramFolder = FindProgramFolder(ExecutableFolderWithSeparator());

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && path.back() != Separator) path += Separator;
  path += name;
  return path;
}

std::string FindProgramFolder(std::string_view executableFolder) {
  const fs::path executable(executableFolder);
  if (executable.empty() || HoldsProgramData(executable)) return WithSeparator(std::string(executableFolder));
  std::error_code error;
  const fs::path installed = (executable / ".." / "share" / "korbalt").lexically_normal();
  if (fs::is_directory(installed, error)) return WithSeparator(installed.string());
  return WithSeparator(std::string(executableFolder));
}

bool IsInstalledDataFolder(std::string_view folder) {
  const fs::path plain = fs::path(folder).lexically_normal();
  const fs::path last = plain.has_filename() ? plain : plain.parent_path();
  return last.filename() == "korbalt" && last.parent_path().filename() == "share";
}

std::string UserDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && fs::path(dataHome).is_absolute()) return WithSeparator(JoinPath(dataHome, "korbalt"));
  const char* home = std::getenv("HOME");
  if (!home || !*home) return "";
  return WithSeparator(JoinPath(JoinPath(JoinPath(home, ".local"), "share"), "korbalt"));
}

std::string FindWorkFolder(std::string_view programFolder) {
  const std::string folder = WithSeparator(std::string(programFolder));
  if (!folder.empty() && !IsInstalledDataFolder(folder) && CanWrite(folder)) return folder;
  const std::string user = UserDataFolder();
  return user.empty() ? folder : user;
}

void ChooseWorkFolder() {
  ChosenFor = ProgramFolder;
  ChosenWorkFolder = FindWorkFolder(ProgramFolder);
  // The user's folder may not exist yet; every writer below it expects it to.
  std::error_code error;
  if (ChosenWorkFolder != ProgramFolder) fs::create_directories(ChosenWorkFolder, error);
}

std::string WorkFolder() { return ChosenFor == ProgramFolder ? ChosenWorkFolder : ProgramFolder; }

std::string BookFilePath(std::string_view suffix) {
  return JoinPath(JoinPath(ProgramFolder, "books"), "book." + std::string(suffix));
}

std::string UserBookFolder() { return JoinPath(JoinPath(WorkFolder(), "work"), "userbook"); }
std::string LearnedFolder() { return JoinPath(JoinPath(WorkFolder(), "work"), "learnpos"); }
std::string UserBookPrefix() { return JoinPath(UserBookFolder(), UserBookStem); }
std::string LearnedPrefix() { return JoinPath(LearnedFolder(), LearnedStem); }
