// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/solver/position_code.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace solver {
namespace {

// Packs a position into one 7-bit index per column and mirrors such codes. A table built on first
// use maps height and yellow bits to the index; PositionCodeOf looks up each column there, while
// MirrorCode only swaps the fields. The 103 valid contents take 0 to 102, so 111 collides with
// none and still fits seven bits.
constexpr int NotAContent = 111;

struct ContentTable {
  // index[height][yellow bits]
  std::array<std::array<uint8_t, 64>, 7> index{};

  ContentTable() {
    struct Content {
      std::string text;
      int height;
      unsigned yellow;
    };
    std::vector<Content> contents;
    for (int height = 0; height <= Height; ++height) {
      for (unsigned yellow = 0; yellow < (1u << height); ++yellow) {
        std::string text(Height, '0');
        // Height 2 with yellow bits 1 gives "120000".
        for (int i = 0; i < height; ++i) text[i] = (yellow >> i) & 1 ? '1' : '2';
        if (text.find("1111") == std::string::npos && text.find("2222") == std::string::npos)
          contents.push_back({text, height, yellow});
      }
    }
    std::sort(contents.begin(), contents.end(), [](const Content& a, const Content& b) { return a.text < b.text; });
    // Entries with yellow bits above the height keep this value too.
    for (auto& row : index) row.fill(NotAContent);
    for (size_t i = 0; i < contents.size(); ++i)
      index[contents[i].height][contents[i].yellow] = static_cast<uint8_t>(i);
  }
};

const ContentTable& Table() {
  static const ContentTable table;
  return table;
}

int FieldShift(int column) { return 7 * (Width - column); }  // column 0 (the program's 1) at bit 49

}  // namespace

// The mask bounds only the bits; `height` must be 0 to 6.
int ColumnContentIndex(int height, unsigned yellowBits) { return Table().index[height][yellowBits & 63]; }

uint64_t PositionCodeOf(const Bitboard& board) {
  const uint64_t yellow = board.YellowDiscs();
  uint64_t code = 0;
  for (int c = 0; c < Width; ++c) {
    const int height = __builtin_popcountll(board.occupied & ColumnBits(c));
    const unsigned bits = static_cast<unsigned>((yellow >> (7 * c)) & 0x3F);
    code |= static_cast<uint64_t>(ColumnContentIndex(height, bits)) << FieldShift(c);
  }
  return code;
}

uint64_t MirrorCode(uint64_t code) {
  uint64_t mirrored = 0;
  for (int c = 0; c < Width; ++c) {
    const uint64_t field = (code >> FieldShift(c)) & 0x7F;
    // Column 0's field moves from bit 49 to bit 7; bits 0-6 of `code` are dropped.
    mirrored |= field << FieldShift(Width - 1 - c);
  }
  return mirrored;
}

}  // namespace solver
