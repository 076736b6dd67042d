// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/console_language.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/run_cli.h"

// The C library's order: LC_ALL over LC_MESSAGES over LANG, an empty value as an unset one.
TEST(ConsoleLanguage, TheFirstSetLocaleVariableDecides) {
  const struct {
    const char *lcAll, *lcMessages, *lang;
    bool german;
  } cases[] = {
      {nullptr, nullptr, nullptr, false},
      {nullptr, nullptr, "de_DE.UTF-8", true},
      {nullptr, nullptr, "de", true},
      {nullptr, nullptr, "de_AT@euro", true},
      {nullptr, nullptr, "en_GB.UTF-8", false},
      {nullptr, nullptr, "C.UTF-8", false},
      {nullptr, nullptr, "dk_DK", false},
      {"C", nullptr, "de_DE.UTF-8", false},
      {"", "", "de_DE.UTF-8", true},
      {nullptr, "de_CH.UTF-8", "en_US.UTF-8", true},
      {"en_US.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LocaleIsGerman(c.lcAll, c.lcMessages, c.lang), c.german)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
}

TEST(ConsoleLanguage, LangTakesTwoNames) {
  bool german = false;
  EXPECT_TRUE(ParseLanguageName("de", german));
  EXPECT_TRUE(german);
  EXPECT_TRUE(ParseLanguageName("en", german));
  EXPECT_FALSE(german);
  for (const char* wrong : {"", "DE", "deutsch", "english", "fr"})
    EXPECT_FALSE(ParseLanguageName(wrong, german)) << wrong;
}

// Every text korbalt-cli prints goes through Say with its English words as a literal: each
// literal in the tool's sources has a German text with as many "{}" as the English one.
TEST(ConsoleLanguage, EveryTextOfTheToolHasItsGermanText) {
  const std::regex call(R"re(Say\(\s*"((?:[^"\\]|\\.)*)"((?:\s*"(?:[^"\\]|\\.)*")*))re");
  const std::regex piece(R"re("((?:[^"\\]|\\.)*)")re");
  const auto unescape = [](const std::string& literal) {
    std::string text;
    for (size_t i = 0; i < literal.size(); ++i)
      text += literal[i] == '\\' && i + 1 < literal.size() ? literal[++i] : literal[i];
    return text;
  };
  const auto placeholders = [](std::string_view text) {
    int count = 0;
    for (size_t at = text.find("{}"); at != std::string_view::npos; at = text.find("{}", at + 2)) ++count;
    return count;
  };
  int texts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(KORBALT_SOURCE_DIR) / "cli")) {
    if (entry.path().extension() != ".cpp") continue;
    std::ifstream file(entry.path());
    const std::string source((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (auto match = std::sregex_iterator(source.begin(), source.end(), call); match != std::sregex_iterator();
         ++match) {
      // A literal continued on the next line ("..." "...") is one text.
      std::string english = unescape((*match)[1].str());
      const std::string rest = (*match)[2].str();
      for (auto more = std::sregex_iterator(rest.begin(), rest.end(), piece); more != std::sregex_iterator(); ++more)
        english += unescape((*more)[1].str());
      const std::string_view german = GermanText(english);
      EXPECT_FALSE(german.empty()) << entry.path().filename() << ": no German text for \"" << english << "\"";
      EXPECT_EQ(placeholders(german), placeholders(english)) << english;
      ++texts;
    }
  }
  EXPECT_GT(texts, 0) << "no Say(\"...\") found in cli/";
}

TEST(ConsoleLanguage, SayFillsTheGapsInTheConsolesLanguage) {
  UseConsoleLanguage(true);
  EXPECT_EQ(Say("column {} is full (move {})", {"4", "7"}), "Spalte 4 ist voll (Zug 7)");
  EXPECT_EQ(Say("not a text of the tool"), "not a text of the tool");
  UseConsoleLanguage(false);
  EXPECT_EQ(Say("column {} is full (move {})", {"4", "7"}), "column 4 is full (move 7)");
  EXPECT_EQ(Say("{} needs a value", {}), "{} needs a value");  // a missing value leaves its gap
}

// Under a German locale (or --lang de) the whole answer is German: the words of the answer
// line, the position's mistakes and the option's mistakes, not only the engine's words.
TEST(ConsoleLanguage, GermanAnswersAreGermanThroughout) {
  const struct {
    std::vector<std::string> args;
    bool toOut;
    std::string expected;  // a part of the answer
  } cases[] = {
      {{"--lang", "de", "evaluate", "52753311433677442422121"}, true, "  Zeit "},
      {{"--lang", "de", "evaluate", "52753311433677442422121"}, true, " s Knoten "},
      {{"--lang", "de", "evaluate", "44x"}, true, "44x  Fehler: 'x' ist keine Spalte von 1 bis 7 (Zug 3)\n"},
      {{"--lang", "de", "solve", "--win", "4444444"}, false, "Spalte 4 ist voll (Zug 7)"},
      {{"--lang", "de", "review", "4", "44"}, false, "nur eine Partie, nicht auch \"44\""},
      {{"--lang", "de", "--hash", "9", "evaluate"},
       false,
       "korbalt-cli: --hash nimmt eine ganze Zahl von 16 bis 27 (2^K Tabelleneinträge), nicht \"9\" "
       "(\"korbalt-cli --help\" zeigt die Befehle und Optionen)\n"},
      {{"--lang", "en", "evaluate", "44x"}, true, "44x  error: 'x' is not a column 1 to 7 (move 3)\n"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunEngineCli(c.args);
    const std::string& answer = c.toOut ? run.out : run.err;
    EXPECT_NE(answer.find(c.expected), std::string::npos) << c.args.back() << ":\n" << answer;
  }
  UseConsoleLanguage(false);
}
