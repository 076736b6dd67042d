// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sounds/game_sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sounds {
namespace {

// One note: a sine with its octave, a quick attack and an exponential fade, so that notes
// following each other never click.
void AddNote(std::vector<double>& wave, double startSeconds, double seconds, double frequency, double loudness) {
  const int first = static_cast<int>(startSeconds * SampleRate);
  const int count = static_cast<int>(seconds * SampleRate);
  if (wave.size() < static_cast<size_t>(first + count)) wave.resize(first + count, 0.0);
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / SampleRate;
    const double attack = std::min(1.0, t / 0.008);
    const double release = std::min(1.0, (seconds - t) / 0.02);
    const double fade = std::exp(-3.0 * t / seconds);
    const double phase = 2 * std::numbers::pi * frequency * t;
    wave[first + i] += loudness * attack * release * fade * (std::sin(phase) + 0.3 * std::sin(2 * phase));
  }
}

// A disc landing: a low thump whose pitch falls as it stops, with a short knock on top.
std::vector<double> Drop() {
  const double seconds = 0.12;
  std::vector<double> wave(static_cast<size_t>(seconds * SampleRate));
  double phase = 0;
  uint32_t noise = 12345;
  for (size_t i = 0; i < wave.size(); ++i) {
    const double t = static_cast<double>(i) / SampleRate;
    const double frequency = 90 + 140 * std::exp(-t / 0.02);
    phase += 2 * std::numbers::pi * frequency / SampleRate;
    noise = noise * 1664525u + 1013904223u;  // a fixed sequence: the file is the same every run
    const double knock = (static_cast<double>(noise >> 8) / (1u << 24) - 0.5) * std::exp(-t / 0.004);
    const double attack = std::min(1.0, t / 0.002);
    const double release = std::min(1.0, (seconds - t) / 0.015);
    wave[i] = attack * release * (0.8 * std::sin(phase) * std::exp(-t / 0.04) + 0.5 * knock);
  }
  return wave;
}

std::vector<double> Notes(std::initializer_list<double> frequencies, double step, double length) {
  std::vector<double> wave;
  double start = 0;
  for (const double frequency : frequencies) {
    AddNote(wave, start, length, frequency, 0.45);
    start += step;
  }
  return wave;
}

std::vector<int16_t> ToSamples(const std::vector<double>& wave) {
  std::vector<int16_t> samples(wave.size());
  for (size_t i = 0; i < wave.size(); ++i)
    samples[i] = static_cast<int16_t>(std::lround(std::clamp(wave[i], -1.0, 1.0) * 30000));
  return samples;
}

void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::vector<GameSound> MakeGameSounds() {
  // Notes in hertz: C major rising for a win, C minor falling for a loss, an open fifth
  // that neither rises nor falls for a draw.
  return {
      {"drop.wav", ToSamples(Drop())},
      {"win.wav", ToSamples(Notes({523.25, 659.25, 783.99, 1046.5}, 0.11, 0.35))},
      {"loss.wav", ToSamples(Notes({392.0, 311.13, 261.63}, 0.2, 0.5))},
      {"draw.wav", ToSamples(Notes({392.0, 261.63, 392.0}, 0.16, 0.3))},
  };
}

std::string WaveFile(const std::vector<int16_t>& samples) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::string out = "RIFF";
  PutLittleEndian(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  PutLittleEndian(out, 16, 4);  // format chunk size
  PutLittleEndian(out, 1, 2);   // PCM
  PutLittleEndian(out, 1, 2);   // mono
  PutLittleEndian(out, SampleRate, 4);
  PutLittleEndian(out, SampleRate * 2, 4);  // bytes per second
  PutLittleEndian(out, 2, 2);               // bytes per frame
  PutLittleEndian(out, 16, 2);              // bits per sample
  out += "data";
  PutLittleEndian(out, dataBytes, 4);
  for (const int16_t sample : samples) PutLittleEndian(out, static_cast<uint16_t>(sample), 2);
  return out;
}

}  // namespace sounds
