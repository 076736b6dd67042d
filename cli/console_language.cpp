// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/console_language.h"

#include <atomic>
#include <cstdlib>
#include <utility>

#include "cli/json_text.h"
#include "engine/services/message_texts.h"

namespace {

// Chooses between English and German for the tool's own sentences and for the engine's message
// texts. The choice can be read from the environment or from a language name, and
// UseConsoleLanguage puts it into effect by setting this flag and loading the matching message
// texts. Say then looks the English sentence up in the table through GermanText and fills in the
// values. The English text is itself the key, so a sentence changed at its caller must be changed
// in the table too. The flag is atomic, so threads may read it while another sets it.
std::atomic<bool> German{false};

// korbalt-cli's texts: English, and German with the same "{}" in the same order.
constexpr std::pair<std::string_view, std::string_view> Texts[] = {
    // Words of the answer lines
    {"time", "Zeit"},
    {"nodes", "Knoten"},
    {"column", "Spalte"},
    {"value", "Wert"},
    {"depth", "Tiefe"},
    {"book", "Buch"},
    {"error", "Fehler"},
    {"proven", "bewiesen"},
    {"not proven", "nicht bewiesen"},
    {"attempt", "Versuch"},
    // Positions
    {"'{}' is not a column 1 to 7 (move {})", "'{}' ist keine Spalte von 1 bis 7 (Zug {})"},
    {"the game was already won by four in a row (move {})",
     "die Partie war schon durch vier in einer Reihe gewonnen (Zug {})"},
    {"column {} is full (move {})", "Spalte {} ist voll (Zug {})"},
    {"the game is over: the last move made four in a row",
     "die Partie ist aus: der letzte Zug machte vier in einer Reihe"},
    {"the board is full", "das Brett ist voll"},
    {"one position only, not also \"{}\"", "nur eine Stellung, nicht auch \"{}\""},
    {"one game only, not also \"{}\"", "nur eine Partie, nicht auch \"{}\""},
    {"the engine played no move", "die Engine hat keinen Zug gespielt"},
    {"the line is longer than {} bytes, longer than any position",
     "die Zeile ist länger als {} Bytes, länger als jede Stellung"},
    // Options
    {"no command given", "kein Befehl angegeben"},
    {"unknown command \"{}\"", "unbekannter Befehl \"{}\""},
    {"unknown option \"{}\"", "unbekannte Option \"{}\""},
    {"unknown argument \"{}\"", "unbekanntes Argument \"{}\""},
    {"{} needs a value", "{} braucht einen Wert"},
    {"\"korbalt-cli --help\" lists the commands and options", "\"korbalt-cli --help\" zeigt die Befehle und Optionen"},
    {"--data needs a folder", "--data braucht einen Ordner"},
    {"--hash takes a whole number from {} to {} (2^K table entries), not \"{}\"",
     "--hash nimmt eine ganze Zahl von {} bis {} (2^K Tabelleneinträge), nicht \"{}\""},
    {"--threads takes a whole number from 1 to {}, not \"{}\"",
     "--threads nimmt eine ganze Zahl von 1 bis {}, nicht \"{}\""},
    {"--book takes none, wide or perfect, not \"{}\"", "--book nimmt none, wide oder perfect, nicht \"{}\""},
    {"--lang takes de or en, not \"{}\"", "--lang nimmt de oder en, nicht \"{}\""},
    {"--seed takes a whole number from 0 to 18446744073709551615, not \"{}\"",
     "--seed nimmt eine ganze Zahl von 0 bis 18446744073709551615, nicht \"{}\""},
    {"--infinite takes no value", "--infinite nimmt keinen Wert"},
    {"--time takes seconds, such as 0.5, not \"{}\"", "--time nimmt Sekunden wie 0.5, nicht \"{}\""},
    {"--games takes a number of games from 1, not \"{}\"", "--games nimmt eine Zahl von Partien ab 1, nicht \"{}\""},
    {"--plies takes a number of plies from 1 to 10, not \"{}\"",
     "--plies nimmt eine Zahl von Halbzügen von 1 bis 10, nicht \"{}\""},
    {"--want takes the outcomes + (won), - (lost) and = (drawn), not \"{}\"",
     "--want nimmt die Ausgänge + (gewonnen), - (verloren) und = (remis), nicht \"{}\""},
    {"--plies N is needed", "--plies N fehlt"},
    {"--level takes two players A,B, each a level 1 to 5 or \"random\", not \"{}\"",
     "--level nimmt zwei Spieler A,B, jeder eine Stufe 1 bis 5 oder \"random\", nicht \"{}\""},
    {"give one of --win and --loss", "geben Sie eines von --win und --loss an"},
    {"the games start from the empty board; unexpected \"{}\"",
     "die Partien beginnen mit dem leeren Brett; unerwartet: \"{}\""},
    {"warning: \"{}\" has no books folder; without the opening books and the position databases the analysis "
     "can take minutes",
     "Warnung: \"{}\" hat keinen Ordner books; ohne die Eröffnungsbücher und die Stellungsdatenbanken kann die "
     "Analyse Minuten dauern"},
    // review
    {"{} moves, {} mistakes", "{} Züge, {} Fehler"},
    {"{} moves, 1 mistake", "{} Züge, 1 Fehler"},
    {"cancelled", "abgebrochen"},
    {"yellow", "Gelb"},
    {"red", "Rot"},
    {"mistake, better:", "Fehler, besser:"},
    {"mistake", "Fehler"},
    // match
    {"yellow wins", "Gelb gewinnt"},
    {"red wins", "Rot gewinnt"},
    {"draw", "remis"},
    {"random", "zufällig"},
    {"game {}", "Partie {}"},
    {"yellow {}, red {}", "Gelb {}, Rot {}"},
    {"the match ended after {} of {} games", "das Match endete nach {} von {} Partien"},
    {"level {} won {}, level {} won {}, {} drawn", "Stufe {} gewann {}, Stufe {} gewann {}, {} remis"},
    // random
    {"no position database (books/book.8, book.10, book.12) in \"{}\"; give --time S to try without them",
     "keine Stellungsdatenbank (books/book.8, book.10, book.12) in \"{}\"; mit --time S geht es ohne sie"},
    {"no opening: stopped after {} ms", "keine Eröffnung: abgebrochen nach {} ms"},
    // play
    {"Two players, one board. Type a column 1-7, b (back), f (forward), n (new game) or q (quit).",
     "Zwei Spieler, ein Brett. Geben Sie eine Spalte 1-7 ein, b (zurück), f (vor), n (neue Partie) oder q (Ende)."},
    {"Game over: b takes a move back, n starts a new game.",
     "Partie aus: b nimmt einen Zug zurück, n beginnt eine neue Partie."},
    {"The board is full: b takes a move back, n starts a new game.",
     "Das Brett ist voll: b nimmt einen Zug zurück, n beginnt eine neue Partie."},
    {"The game is over: b takes a move back, n starts a new game.",
     "Die Partie ist aus: b nimmt einen Zug zurück, n beginnt eine neue Partie."},
    {"Yellow (Y) to move, disc {}.", "Gelb (Y) ist am Zug, Stein {}."},
    {"Red (R) to move, disc {}.", "Rot (R) ist am Zug, Stein {}."},
    {"Nothing to take back.", "Nichts zurückzunehmen."},
    {"Nothing to replay: no move was taken back.", "Nichts zu wiederholen: kein Zug wurde zurückgenommen."},
    {"Column {} is full.", "Spalte {} ist voll."},
    {"Not understood: \"{}\". Type a column 1-7, b (back), f (forward), n (new game) or q (quit).",
     "Nicht verstanden: \"{}\". Geben Sie eine Spalte 1-7 ein, b (zurück), f (vor), n (neue Partie) oder q "
     "(Ende)."},
    {"korbalt-cli play takes no arguments; it reads its moves from standard input.",
     "korbalt-cli play nimmt keine Argumente; es liest die Züge von der Standardeingabe."},
};

}  // namespace

// The first variable that is set and not empty decides alone, even when it names some other
// language: with LC_MESSAGES "en_US" and LANG "de_DE" the answer is false.
bool LocaleIsGerman(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* value : {lcAll, lcMessages, lang}) {
    // A variable set to the empty string counts as not set, and the next one is asked.
    if (value == nullptr || *value == '\0') continue;
    // Only the beginning is compared, so "de", "de_AT" and "de_DE.UTF-8" all count as German.
    // Capital letters do not match.
    return std::string_view(value).starts_with("de");
  }
  // With none of the three set the language is English.
  return false;
}

// Passes the variables in their POSIX order of precedence: LC_ALL overrides LC_MESSAGES, and LANG
// is the fallback.
bool EnvironmentIsGerman() {
  return LocaleIsGerman(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

// Takes exactly "de" or "en". For another name `german` keeps the value it had, so a caller's
// default survives a bad option.
bool ParseLanguageName(std::string_view name, bool& german) {
  if (name != "de" && name != "en") return false;
  german = name == "de";
  return true;
}

// The flag and the message texts must change together: DepthInReport searches the engine's reports
// for a word from the message texts, while the words around it on the progress line come from Say.
void UseConsoleLanguage(bool german) {
  German = german;
  if (german)
    LoadDefaultMessageTexts();
  else
    LoadEnglishMessageTexts();
}

bool ConsoleIsGerman() { return German; }

// Needs the exact English text, placeholders and punctuation included, and goes through the table
// from the top. The empty view means that there is no translation; a view that is found points
// into the constant table and stays valid.
std::string_view GermanText(std::string_view english) {
  for (const auto& [en, de] : Texts)
    if (en == english) return de;
  return {};
}

// Fills the placeholders from left to right: "column {} is full (move {})" with "3" and "7" gives
// "Spalte 3 ist voll (Zug 7)" in German. The values carry no names, so each translation must use
// them in the English order.
std::string Say(std::string_view english, std::initializer_list<std::string> values) {
  const std::string_view german = German ? GermanText(english) : std::string_view();
  // A sentence missing from the table is said in English rather than left out.
  const std::string_view text = german.empty() ? english : german;
  std::string said;
  auto value = values.begin();
  for (size_t i = 0; i < text.size(); ++i) {
    // With too few values the remaining "{}" stay in the text as they are, and surplus values are
    // ignored. Only the sentence is scanned, so a "{}" inside a value is not filled in again.
    if (text.compare(i, 2, "{}") == 0 && value != values.end()) {
      // Values go in through JsonEscaped, the sentence itself does not: callers pass values as
      // they are and must expect the escaped form in the result.
      said += JsonEscaped(*value++);
      // Steps over the closing brace; the loop's own step takes the opening one.
      ++i;
    } else {
      said += text[i];
    }
  }
  return said;
}
