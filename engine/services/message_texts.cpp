// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/services/message_texts.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace {

// Holds the message texts and the decimal mark, and lets the language be switched while other
// threads read. A switch puts a whole table into a list under a lock and then points CurrentTexts
// at it; readers follow that pointer without a lock. Replaced tables stay in the list, so
// references handed out earlier remain valid until ForgetEarlierMessageTexts drops them. The
// German texts are published during static initialisation; a lookup before that finds an empty
// table and gets the placeholder.
constinit std::atomic<const MessageTable*> CurrentTexts{nullptr};

// Every table ever published; a deque keeps their addresses when it grows. Language switches
// are rare and a table is a few kilobytes.
struct PublishedTables {
  std::mutex lock;
  std::deque<MessageTable> tables;
};

// A function-local static is built on the first call, so an initialiser in another source file may
// publish texts before this file's own variables are set up.
PublishedTables& Published() {
  static PublishedTables published;
  return published;
}

// Keep this table sorted by key; every engine and window module adds the keys it shows.
const MessageTable GermanTexts = {
    {" _book", " Buch"},
    {"_FileExists", "Die Datei existiert bereits. Soll sie überschrieben werden?"},
    {"_Hashanpassung", "Für die gewählte Größe der Hashtabelle reicht der Speicher nicht; sie wurde verkleinert."},
    {"_Time", "Zeit"},
    {"_book", "Buch"},
    {"_calculating", "rechne ..."},
    {"_cancel", "abgebrochen"},
    {"_cancelbutton", "Abbrechen"},
    {"_dbunused", "Datenbank unbrauchbar, nicht benutzt: "},
    {"_delhash", "lösche Hashtabelle ..."},
    {"_depthx", "Tiefe"},
    {"_draw", "Unentschieden"},
    {"_ended", "beendet"},
    {"_fertig", "fertig"},
    {"_fileerr", "Dateifehler"},
    {"_gaveup", "Aufgegeben: das Spiel zählt als verloren"},
    {"_gewinnt", "gewinnt"},
    {"_hash", "Hash"},
    {"_hashdel", "Hashtabelle gelöscht"},
    {"_hashinit", "Hashtabelle angelegt"},
    {"_hashsize", "&Hashgröße = "},
    {"_hint", "Tipp: Spalte"},
    {"_inithash", "lege Hashtabelle an ..."},
    {"_kNodes", "kKnoten"},
    {"_loaded", "Stellung geladen"},
    {"_loaderror", "Stellung konnte nicht geladen werden"},
    {"_loadtitle", "Stellung laden"},
    {"_looklost", "suche Verlust ..."},
    {"_lookwin", "suche Gewinn ..."},
    {"_lostfound", "Verlust gefunden"},
    {"_moveback", "Zug zurückgenommen"},
    {"_mymove", "Mein Zug: "},
    {"_newgame", "Neues Spiel"},
    {"_nolost", "kein Verlust gefunden"},
    {"_nowin", "kein Gewinn gefunden"},
    {"_readerr", "Die Datei ist beschädigt; die bis dahin gelesenen Züge wurden gespielt."},
    {"_red", "Rot"},
    {"_reviewafter", "nachher"},
    {"_reviewbefore", "vorher"},
    {"_reviewbetter", "besser"},
    {"_reviewcolour", "Farbe"},
    {"_reviewcolumn", "Spalte"},
    {"_reviewmistake", "Fehler"},
    {"_reviewmove", "Zug"},
    {"_reviewof", "von"},
    {"_reviewpos", "Stellung"},
    {"_saved", "Stellung gespeichert"},
    {"_saveerror", "Stellung konnte nicht gespeichert werden"},
    {"_savetitle", "Stellung speichern"},
    {"_statclose", "&Schließen"},
    {"_statdrawn", "unentschieden"},
    {"_statgames", "Spiele"},
    {"_statlost", "verloren"},
    {"_statnetwork", "Netzwerk"},
    {"_statreset", "&Zurücksetzen"},
    {"_stattitle", "Statistik"},
    {"_stattwoplayers", "Zwei Spieler (für Gelb)"},
    {"_statwon", "gewonnen"},
    {"_twoplayers", "Zwei-Spieler-Modus"},
    {"_warnung", "Warnung "},
    {"_wert", "Wert"},
    {"_winwith", "Gewinn mit Spalte "},
    {"_yellow", "Gelb"},
    {"_zug", "Zug"},
    // network play
    {"_addrunavail", "Adresse %1 gibt es auf diesem Rechner nicht"},
    {"_badaddress", "Netzwerkadresse in den Einstellungen ungültig: \"%1\""},
    {"_connerror", "Verbindungsfehler"},
    {"_moveoutofturn", "Zug des Partners in Spalte %1 abgelehnt: er ist nicht am Zug"},
    {"_moverefused", "Zug des Partners in Spalte %1 abgelehnt: Spalte voll oder Partie beendet"},
    {"_netflood", "Der Partner sendet mehr, als ein Spiel braucht: Verbindung getrennt"},
    {"_noconnection", "keine Verbindung"},
    {"_portbusy", "Port %1 belegt"},
    {"_portdenied", "Port %1: keine Berechtigung"},
};

// The same keys in English, for the command-line tool outside a German locale; the window's
// English comes from the language file.
const MessageTable EnglishTexts = {
    {" _book", " book"},
    {"_FileExists", "The file already exists. Overwrite it?"},
    {"_Time", "Time"},
    {"_book", "book"},
    {"_hint", "Hint: column"},
    {"_calculating", "thinking ..."},
    {"_cancel", "cancelled"},
    {"_Hashanpassung", "There is not enough memory for the chosen hash size; the hash table was made smaller."},
    {"_dbunused", "database unusable, not used: "},
    {"_delhash", "clearing hash table ..."},
    {"_depthx", "Depth"},
    {"_draw", "Draw"},
    {"_ended", "finished"},
    {"_fertig", "done"},
    {"_fileerr", "File error"},
    {"_gewinnt", "wins"},
    {"_hash", "Hash"},
    {"_hashdel", "hash table cleared"},
    {"_hashinit", "hash table allocated"},
    {"_hashsize", "&Hash size = "},
    {"_inithash", "allocating hash table ..."},
    {"_kNodes", "kN"},
    {"_loaded", "Position loaded"},
    {"_loaderror", "The position could not be loaded"},
    {"_looklost", "searching for a loss ..."},
    {"_lookwin", "searching for a win ..."},
    {"_lostfound", "Loss found"},
    {"_moveback", "Move taken back"},
    {"_mymove", "My move: "},
    {"_newgame", "New game"},
    {"_nolost", "no loss found"},
    {"_nowin", "no win found"},
    {"_readerr", "The position file is damaged; the moves read up to the fault were played."},
    {"_red", "Red"},
    {"_reviewafter", "after"},
    {"_reviewbefore", "before"},
    {"_reviewbetter", "better"},
    {"_reviewcolour", "colour"},
    {"_reviewcolumn", "column"},
    {"_reviewmistake", "mistake"},
    {"_reviewmove", "move"},
    {"_reviewof", "of"},
    {"_reviewpos", "position"},
    {"_saved", "Position saved"},
    {"_saveerror", "The position could not be saved"},
    {"_twoplayers", "two-player mode"},
    {"_warnung", "Warning "},
    {"_wert", "Value"},
    {"_winwith", "Win with column "},
    {"_yellow", "Yellow"},
    {"_zug", "Move"},
    // giving up, the dialogs' titles and buttons, the statistics; network play
    {"_addrunavail", "address %1 does not exist on this computer"},
    {"_badaddress", "invalid network address in the settings: \"%1\""},
    {"_cancelbutton", "Cancel"},
    {"_connerror", "connection error"},
    {"_gaveup", "Given up: the game counts as lost"},
    {"_loadtitle", "Load position"},
    {"_moveoutofturn", "partner's move in column %1 refused: not the partner's turn"},
    {"_moverefused", "partner's move in column %1 refused: column full or game over"},
    {"_netflood", "the partner sends more than any game needs: disconnected"},
    {"_noconnection", "no connection"},
    {"_portbusy", "port %1 is in use"},
    {"_portdenied", "port %1: permission denied"},
    {"_savetitle", "Save position"},
    {"_statclose", "&Close"},
    {"_statdrawn", "drawn"},
    {"_statgames", "games"},
    {"_statlost", "lost"},
    {"_statnetwork", "Network"},
    {"_statreset", "&Reset"},
    {"_stattitle", "Statistics"},
    {"_stattwoplayers", "Two players (for Yellow)"},
    {"_statwon", "won"},
};

// Read by the engine thread's time texts while the console may switch; a plain byte suffices.
constinit std::atomic<char> CurrentDecimalMark{','};

// Must stay below GermanTexts: variables of one file are initialised in order of definition, and
// further up this would copy a table not yet built. The comma expression only turns the call into
// a value for the constant.
[[maybe_unused]] const bool Loaded = (LoadDefaultMessageTexts(), true);

}  // namespace

void ReplaceMessageTexts(MessageTable texts) {
  PublishedTables& published = Published();
  const std::lock_guard guard(published.lock);
  // Adding at the end of a deque leaves its other elements in place, so readers of the current
  // table are undisturbed; a vector could move them.
  published.tables.push_back(std::move(texts));
  // Release pairs with the acquire in MessageTexts: whoever sees the new address also sees the
  // finished table. It has to follow push_back, which gives the table its final address.
  CurrentTexts.store(&published.tables.back(), std::memory_order_release);
}

// Call this only when no thread still uses a table or string obtained before the last switch,
// since such references dangle afterwards; readers take no lock that would hold the erase back. Of
// three tables the first two go.
void ForgetEarlierMessageTexts() {
  PublishedTables& published = Published();
  const std::lock_guard guard(published.lock);
  // Erasing from the front of a deque leaves the current (last) table where it is.
  if (published.tables.size() > 1) published.tables.erase(published.tables.begin(), published.tables.end() - 1);
}

// Texts and mark are two separate stores, so a thread reading in between can briefly pair the new
// language with the old mark.
void LoadDefaultMessageTexts() {
  // Passed by value, so a copy is published and GermanTexts itself stays whole for later switches.
  ReplaceMessageTexts(GermanTexts);
  CurrentDecimalMark.store(',', std::memory_order_relaxed);
}

void LoadEnglishMessageTexts() {
  ReplaceMessageTexts(EnglishTexts);
  CurrentDecimalMark.store('.', std::memory_order_relaxed);
}

char DecimalMark() { return CurrentDecimalMark.load(std::memory_order_relaxed); }
// Changes the mark alone. Loading a built-in language overwrites it, so a different mark has to be
// set after the load.
void SetDecimalMark(char mark) { CurrentDecimalMark.store(mark, std::memory_order_relaxed); }

// These tables are not in the published list: the reference does not follow a language switch and
// stays valid after ForgetEarlierMessageTexts.
const MessageTable& BuiltInMessageTexts(bool german) { return german ? GermanTexts : EnglishTexts; }

const MessageTable& MessageTexts() {
  // An empty table that lasts as long as the program's other statics, so a caller during early
  // initialisation gets something to search and no null.
  static const MessageTable none;
  const MessageTable* texts = CurrentTexts.load(std::memory_order_acquire);
  return texts != nullptr ? *texts : none;
}

// The returned string belongs to its table, so copy it if it must survive
// ForgetEarlierMessageTexts.
const std::string& MessageText(const std::string& key) {
  static const std::string missing = "????";
  // The table is fetched once, so find and end belong to the same one even if a switch happens in
  // between.
  const MessageTable& texts = MessageTexts();
  // A leading space is part of the key: in German " _book" gives " Buch" and "_book" gives "Buch".
  const auto it = texts.find(key);
  return it == texts.end() ? missing : it->second;
}
