#include "message_texts.h"

std::map<std::string, std::string> MessageTexts;

namespace {

// Keep this table sorted by key; every engine and window module adds the keys it shows.
const std::map<std::string, std::string> GermanTexts = {
    {" _book", " Buch"},
    {"_FileExists", "Die Datei existiert bereits. Soll sie überschrieben werden?"},
    {"_Time", "Zeit"},
    {"_book", "Buch"},
    {"_calculating", "rechne ..."},
    {"_cancel", "abgebrochen"},
    {"_delhash", "lösche Hashtabelle ..."},
    {"_depthx", "Tiefe"},
    {"_draw", "Unentschieden"},
    {"_ended", "beendet"},
    {"_fertig", "fertig"},
    {"_fileerr", "Dateifehler"},
    {"_gewinnt", "gewinnt"},
    {"_hash", "Hash"},
    {"_hashdel", "Hashtabelle gelöscht"},
    {"_hashinit", "Hashtabelle angelegt"},
    {"_inithash", "lege Hashtabelle an ..."},
    {"_kNodes", "kKnoten"},
    {"_loaded", "Stellung geladen"},
    {"_loaderror", "Stellung konnte nicht geladen werden"},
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
    {"_saved", "Stellung gespeichert"},
    {"_saveerror", "Stellung konnte nicht gespeichert werden"},
    {"_twoplayers", "Zwei-Spieler-Modus"},
    {"_warnung", "Warnung "},
    {"_wert", "Wert"},
    {"_winwith", "Gewinn mit Spalte "},
    {"_yellow", "Gelb"},
    {"_zug", "Zug"},
};

[[maybe_unused]] const bool Loaded = (LoadDefaultMessageTexts(), true);

}  // namespace

void LoadDefaultMessageTexts() { MessageTexts = GermanTexts; }

const std::string& MessageText(const std::string& key) {
  static const std::string missing = "????";
  const auto it = MessageTexts.find(key);
  return it == MessageTexts.end() ? missing : it->second;
}
