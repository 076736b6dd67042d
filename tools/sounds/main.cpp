// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// korbalt-sounds [FOLDER]: writes the game's sounds into FOLDER (default data/sounds).
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/sounds/game_sounds.h"

// Synthesises the sounds in memory and writes each as a WAV file, stopping with exit code 1 at the
// first one that fails; files written before it stay.
int main(int argc, char** argv) {
  const std::filesystem::path folder = argc > 1 ? argv[1] : "data/sounds";
  std::error_code error;
  // This overload does not throw; a folder that cannot be made shows up as a failed write below.
  std::filesystem::create_directories(folder, error);
  for (const sounds::GameSound& sound : sounds::MakeGameSounds()) {
    const std::filesystem::path path = folder / sound.fileName;
    std::ofstream file(path, std::ios::binary);
    const std::string bytes = sounds::WaveFile(sound.samples);
    if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
      std::cerr << "korbalt-sounds: cannot write " << path << "\n";
      return 1;
    }
    std::cout << path.string() << ": " << sound.samples.size() << " samples\n";
  }
  return 0;
}
