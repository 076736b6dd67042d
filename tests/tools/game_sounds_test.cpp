// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sounds/game_sounds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// Checks the game's sounds in three ways: the shipped files against the generator's output, the
// wave header field by field, and the length and loudness of the generated samples. Two helpers
// serve the tests, one assembling a number from the bytes of a wave file, the other reading a
// whole file into a string. The tests share no state; the first and last each generate the sounds
// anew, while the header test uses five samples of its own.
uint32_t LittleEndian(const std::string& bytes, size_t at, int count) {
  uint32_t value = 0;
  // The highest byte comes last in the file, so the loop runs backwards: 00 80 gives 0x80 and then
  // 0x8000. Without the unsigned cast a byte from 0x80 up could be sign-extended and set every
  // higher bit.
  for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::string ReadFile(const std::string& path) {
  // Binary mode keeps line-end translation from altering sample bytes. A file that cannot be
  // opened reads as an empty string and so shows up as a difference.
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

}  // namespace

// The window plays what lies in data/sounds: it must be what the generator makes today.
TEST(GameSounds, ShippedFilesAreTheGeneratorsOutput) {
  const std::vector<sounds::GameSound> made = sounds::MakeGameSounds();
  // The loop below would pass on an empty list, so the count is settled first.
  ASSERT_EQ(made.size(), 4u);
  for (const sounds::GameSound& sound : made) {
    const std::string shipped = ReadFile(std::string(KORBALT_SOURCE_DIR) + "/data/sounds/" + sound.fileName);
    EXPECT_TRUE(shipped == sounds::WaveFile(sound.samples))
        << sound.fileName << " differs: run korbalt-sounds in the source folder and commit the result";
  }
}

TEST(GameSounds, WaveHeaderDescribesMonoSixteenBitPcm) {
  // Both ends of the 16-bit range and a negative value are among the samples, so a wrong byte
  // order or sign would show.
  const std::vector<int16_t> samples = {0, 1, -1, 32767, -32768};
  const std::string file = sounds::WaveFile(samples);
  ASSERT_EQ(file.size(), 44u + 2 * samples.size());
  EXPECT_EQ(file.substr(0, 4), "RIFF");
  // The RIFF size leaves out its own tag and length field: 44 + 10 bytes make a file of 54, and
  // the field holds 46.
  EXPECT_EQ(LittleEndian(file, 4, 4), file.size() - 8);
  EXPECT_EQ(file.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(LittleEndian(file, 16, 4), 16u);
  EXPECT_EQ(LittleEndian(file, 20, 2), 1u);  // PCM
  EXPECT_EQ(LittleEndian(file, 22, 2), 1u);  // one channel
  EXPECT_EQ(LittleEndian(file, 24, 4), uint32_t(sounds::SampleRate));
  EXPECT_EQ(LittleEndian(file, 28, 4), uint32_t(sounds::SampleRate * 2));
  EXPECT_EQ(LittleEndian(file, 32, 2), 2u);
  EXPECT_EQ(LittleEndian(file, 34, 2), 16u);
  EXPECT_EQ(file.substr(36, 4), "data");
  EXPECT_EQ(LittleEndian(file, 40, 4), 2 * samples.size());
  // Samples start at byte 44 with two bytes each, so the fourth lies at 44 + 2 * 3 = 50; the last,
  // -32768, follows at 52 as 0x8000.
  EXPECT_EQ(LittleEndian(file, 50, 2), 32767u);
  EXPECT_EQ(LittleEndian(file, 52, 2), 0x8000u);
}

// Short enough not to overlap the next move, never clipped, and silent at both ends so
// that a sound cut off or started by the next one does not click.
TEST(GameSounds, SoundsAreShortUnclippedAndStartAndEndInSilence) {
  const struct {
    const char* name;
    double longestSeconds;
  } limits[] = {{"drop.wav", 0.2}, {"win.wav", 1.5}, {"loss.wav", 1.5}, {"draw.wav", 1.5}};
  const std::vector<sounds::GameSound> made = sounds::MakeGameSounds();
  for (const auto& limit : limits) {
    const auto sound = std::find_if(made.begin(), made.end(),
                                    [&](const sounds::GameSound& s) { return std::string(s.fileName) == limit.name; });
    ASSERT_NE(sound, made.end()) << limit.name;
    const std::vector<int16_t>& s = sound->samples;
    // Also guards front() and back() below, which need at least one sample.
    ASSERT_GT(s.size(), 100u);
    EXPECT_LE(s.size(), size_t(limit.longestSeconds * sounds::SampleRate)) << limit.name;
    int loudest = 0;
    for (const int16_t sample : s) loudest = std::max(loudest, std::abs(int(sample)));
    EXPECT_LT(loudest, 32767) << limit.name;
    EXPECT_GT(loudest, 8000) << limit.name << " is hardly audible";
    EXPECT_LT(std::abs(int(s.front())), 2000) << limit.name;
    EXPECT_LT(std::abs(int(s.back())), 300) << limit.name;
  }
}
