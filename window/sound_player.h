// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sounds: a disc landing, a won game, a lost game and a draw, from the WAV files
// in the program's "sounds" folder. Off until switched on; a missing file or a machine
// without an audio device is silent, never an error.
#pragma once

#include <QObject>
#include <QString>
#include <array>

class QSoundEffect;

enum class GameSound { Drop, Win, Loss, Draw };

class SoundPlayer : public QObject {
  Q_OBJECT
 public:
  explicit SoundPlayer(QObject* parent = nullptr);

  // The folder holding drop.wav, win.wav, loss.wav and draw.wav.
  void SetFolder(const QString& folder);
  // Switching on loads the four sounds, so that the first one plays without delay.
  void SetEnabled(bool on);
  bool Enabled() const { return enabled_; }
  void Play(GameSound sound);
  // Whether the sound's file was taken: a regular file of a sound's size in the folder.
  bool HasSound(GameSound sound) const { return effects_[static_cast<int>(sound)] != nullptr; }

  static const char* FileName(GameSound sound);

 signals:
  // A sound was asked for while sounds are on, whether or not the machine can play it.
  void played(GameSound sound);

 private:
  void Load();
  bool enabled_ = false;
  QString folder_;
  std::array<QSoundEffect*, 4> effects_{};
};
