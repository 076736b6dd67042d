#include "message_texts.h"

std::map<std::string, std::string> MessageTexts;

namespace {

// Keep this table sorted by key; every engine and window module adds the keys it shows.
const std::map<std::string, std::string> GermanTexts = {
    {"_delhash", "lösche Hashtabelle ..."},
    {"_draw", "Unentschieden"},
    {"_gewinnt", "gewinnt"},
    {"_hashdel", "Hashtabelle gelöscht"},
    {"_hashinit", "Hashtabelle angelegt"},
    {"_inithash", "lege Hashtabelle an ..."},
    {"_moveback", "Zug zurückgenommen"},
    {"_newgame", "Neues Spiel"},
    {"_red", "Rot"},
    {"_twoplayers", "Zwei-Spieler-Modus"},
    {"_yellow", "Gelb"},
};

[[maybe_unused]] const bool Loaded = (LoadDefaultMessageTexts(), true);

}  // namespace

void LoadDefaultMessageTexts() { MessageTexts = GermanTexts; }

const std::string& MessageText(const std::string& key) {
  static const std::string missing = "????";
  const auto it = MessageTexts.find(key);
  return it == MessageTexts.end() ? missing : it->second;
}
