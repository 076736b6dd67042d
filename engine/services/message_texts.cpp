#include "message_texts.h"

std::map<std::string, std::string> MessageTexts;

namespace {

// Keep this table sorted by key; every engine and window module adds the keys it shows.
const std::map<std::string, std::string> GermanTexts = {
    {" _book", " Buch"},
    {"_Time", "Zeit"},
    {"_book", "Buch"},
    {"_calculating", "rechne ..."},
    {"_delhash", "lösche Hashtabelle ..."},
    {"_depthx", "Tiefe"},
    {"_draw", "Unentschieden"},
    {"_gewinnt", "gewinnt"},
    {"_hash", "Hash"},
    {"_hashdel", "Hashtabelle gelöscht"},
    {"_hashinit", "Hashtabelle angelegt"},
    {"_inithash", "lege Hashtabelle an ..."},
    {"_kNodes", "kKnoten"},
    {"_moveback", "Zug zurückgenommen"},
    {"_mymove", "Mein Zug: "},
    {"_newgame", "Neues Spiel"},
    {"_red", "Rot"},
    {"_twoplayers", "Zwei-Spieler-Modus"},
    {"_wert", "Wert"},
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
