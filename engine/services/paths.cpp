#include "paths.h"

#include <filesystem>

std::string ProgramFolder;

namespace {
constexpr char Separator = static_cast<char>(std::filesystem::path::preferred_separator);
}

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
