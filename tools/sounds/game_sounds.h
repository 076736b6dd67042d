// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's four sounds, synthesised: a disc landing, a won game, a lost game and a draw.
// korbalt-sounds writes them as WAV files into data/sounds/, where the window plays them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sounds {

inline constexpr int SampleRate = 22050;

struct GameSound {
  const char* fileName;          // below data/sounds/
  std::vector<int16_t> samples;  // mono
};

// The four sounds, the same samples on every run.
std::vector<GameSound> MakeGameSounds();

// A RIFF/WAVE file of 16-bit little-endian mono PCM at SampleRate.
std::string WaveFile(const std::vector<int16_t>& samples);

}  // namespace sounds
