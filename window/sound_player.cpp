// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/sound_player.h"

#include <QDir>
#include <QSoundEffect>
#include <QUrl>

#include "engine/services/regular_file.h"

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

const char* SoundPlayer::FileName(GameSound sound) {
  switch (sound) {
    case GameSound::Drop:
      return "drop.wav";
    case GameSound::Win:
      return "win.wav";
    case GameSound::Loss:
      return "loss.wav";
    case GameSound::Draw:
      return "draw.wav";
  }
  return "";
}

void SoundPlayer::SetFolder(const QString& folder) {
  if (folder == folder_) return;
  folder_ = folder;
  for (QSoundEffect*& effect : effects_) {
    delete effect;
    effect = nullptr;
  }
  if (enabled_) Load();
}

void SoundPlayer::SetEnabled(bool on) {
  enabled_ = on;
  if (on) Load();
}

void SoundPlayer::Load() {
  // Made only when sounds are first switched on: a player who never wants them never
  // opens the audio system.
  for (GameSound sound : {GameSound::Drop, GameSound::Win, GameSound::Loss, GameSound::Draw}) {
    QSoundEffect*& effect = effects_[static_cast<int>(sound)];
    if (effect) continue;
    const QString path = QDir(folder_).filePath(FileName(sound));
    // The audio system opens the file by its name on a thread of its own: a FIFO there would
    // hold that thread, and the process at its exit, for good. Only a regular file of a
    // sound's size is handed over.
    if (!CheckRegularFile(path.toStdString(), LargestFile::Sound).empty()) continue;
    effect = new QSoundEffect(this);
    effect->setSource(QUrl::fromLocalFile(path));
    effect->setVolume(0.6f);
  }
}

void SoundPlayer::Play(GameSound sound) {
  if (!enabled_) return;
  if (QSoundEffect* effect = effects_[static_cast<int>(sound)]) {
    effect->stop();  // a disc landing while the last one still sounds starts it anew
    effect->play();
  }
  emit played(sound);
}
