#include "paths.h"

#include <filesystem>

namespace {

constexpr char Separator = static_cast<char>(std::filesystem::path::preferred_separator);

// The executable's folder, so that the program finds its files wherever it is started from;
// empty (the working folder) when the system cannot tell.
std::string ExecutableFolderWithSeparator() {
  std::error_code error;
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "";
  return executable.parent_path().string() + Separator;
}

}  // namespace

std::string ProgramFolder = ExecutableFolderWithSeparator();

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && path.back() != Separator) path += Separator;
  path += name;
  return path;
}

std::string BookFilePath(std::string_view suffix) {
  return JoinPath(JoinPath(ProgramFolder, "books"), "book." + std::string(suffix));
}

std::string UserBookFolder() { return JoinPath(JoinPath(ProgramFolder, "work"), "userbook"); }
std::string LearnedFolder() { return JoinPath(JoinPath(ProgramFolder, "work"), "learnpos"); }
std::string UserBookPrefix() { return JoinPath(UserBookFolder(), UserBookStem); }
std::string LearnedPrefix() { return JoinPath(LearnedFolder(), LearnedStem); }
