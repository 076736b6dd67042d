// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/turn_line.h"

#include "engine/core/position.h"
#include "engine/services/message_texts.h"

namespace {

QString Text(const char* key) { return QString::fromStdString(MessageText(key)); }
QString ColourName(int colour) { return Text(colour == Yellow ? "_yellow" : "_red"); }
QString WithColour(const char* key, int colour) { return Text(key).replace("%1", ColourName(colour)); }

bool AgainstEngine(OpponentKind mode) {
  return mode == OpponentKind::PlayerEngine || mode == OpponentKind::EnginePlayer;
}

QString Result(const TurnSituation& s) {
  if (s.drawn) return Text("_resultdraw");
  if (s.network) return Text(s.winner == s.playerColour ? "_resultyou" : "_resultpartner");
  if (AgainstEngine(s.mode)) return Text(s.winner == s.playerColour ? "_resultyou" : "_resultengine");
  return WithColour("_resultcolour", s.winner);
}

QString Turn(const TurnSituation& s) {
  if (s.network) return WithColour(s.remoteToMove ? "_turnpartner" : "_turnyou", s.sideToMove);
  switch (s.mode) {
    case OpponentKind::TwoPlayers:
      return WithColour("_turntwo", s.sideToMove);
    case OpponentKind::EngineEngine:
      return WithColour("_turnmatch", s.sideToMove);
    default:
      break;
  }
  if (s.engineThinking) return WithColour("_turnengine", s.sideToMove);
  return WithColour(s.sideToMove == s.playerColour ? "_turnyou" : "_turnenginewaits", s.sideToMove);
}

}  // namespace

QString TurnLineText(const TurnSituation& s) {
  const QString line = s.won || s.drawn ? Result(s) : Turn(s);
  // Only where the person at the window has a colour of their own.
  const bool hasColour = s.network || AgainstEngine(s.mode);
  if (s.announcedColour == 0 || !hasColour) return line;
  return WithColour("_colourchange", s.announcedColour) + line;
}

void PlayerColour::NewGame(OpponentKind mode) { Reset(mode == OpponentKind::EnginePlayer ? Red : Yellow); }

void PlayerColour::Reset(int colour) {
  colour_ = colour;
  announced_ = 0;
}

void PlayerColour::Played(int colour) {
  // Playing on with the announced colour: the player has seen it.
  if (colour == colour_) announced_ = 0;
  Become(colour);
}

void PlayerColour::EngineComputes(int sideToMove) { Become(-sideToMove); }
void PlayerColour::ClickPlaysNext(int sideToMove) { Become(sideToMove); }

void PlayerColour::Become(int colour) {
  if (colour == colour_) return;
  colour_ = colour;
  // With two colours a second change before the player moved gives back the colour they had
  // (two moves taken back): nothing to announce then.
  announced_ = announced_ != 0 ? 0 : colour;
}
