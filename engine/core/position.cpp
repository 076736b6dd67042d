// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/position.h"

#include <algorithm>
#include <vector>

// The key values are fixed data: the book files store HashKey values made with exactly these.
const uint32_t HashLockTable[2][7][6] = {
    {
        {0x876CD6A8, 0x759CFC73, 0x42EF14AA, 0x8515710D, 0x773CA47F, 0x3A201381},
        {0x3C387E9D, 0x8AB14B4D, 0xDFD70536, 0xAB9B79A6, 0xB78FF50E, 0x3113E053},
        {0x741B5352, 0x85F69DF1, 0x76B826DA, 0xCF8F77F4, 0xB87180BE, 0x8A1A5AA4},
        {0x7A16F685, 0xC6CBCAD0, 0x8492B7D4, 0x983BA35F, 0x59AA2C41, 0x8EE137F1},
        {0x3C76105D, 0xD3B1A593, 0x69B09DB3, 0x86A8A019, 0xC0978EF6, 0x1029A506},
        {0xE40675C4, 0x98E90F09, 0x56F0A728, 0x526F9A7B, 0xA7761FA4, 0x6FE4B7E4},
        {0x25FEC5AD, 0x8595F9AA, 0x71B42A3E, 0xCEFA5C38, 0xC783AADB, 0x980851AE},
    },
    {
        {0x3187DA4D, 0x149CAF69, 0x55324950, 0x0C238AEC, 0x6F5E5FDB, 0x61004F2F},
        {0x3434FF0A, 0x30125D1E, 0x66510C88, 0x2D8B2985, 0x07FA272D, 0x2E3D8413},
        {0x5C43940D, 0x659F819A, 0x3D903B5A, 0x21BFCDDE, 0x005D94A1, 0x0878606A},
        {0x367E5FA2, 0x76B11FA9, 0x5672F142, 0x00E1B0A3, 0x54D8E3D0, 0x24A31D8E},
        {0x0CB18BBA, 0x5CF29C81, 0x1E681FFA, 0x20386941, 0x263D64FA, 0x52D5A87A},
        {0x41AE1976, 0x616A2DB6, 0x53DDFE04, 0x7D4CDBD3, 0x67985A35, 0x49500DF4},
        {0x0F5DC82B, 0x6C3E47EF, 0x264ADCC8, 0x26E47ED5, 0x44414C87, 0x4EBE5498},
    },
};

const uint32_t HashIndexTable[2][7][6] = {
    {
        {0x28E0AF21, 0x2FC0F3AA, 0x5DBCAC54, 0x283331A9, 0x07E75E4F, 0x66A6178F},
        {0x65E8F7D2, 0x73EDA31E, 0x60BC6D9D, 0x69239C15, 0x7EE1A670, 0x0FC28435},
        {0x68A42B0B, 0x69C7073B, 0x4E82562E, 0x6673EAEA, 0x78C10499, 0x56F47F01},
        {0x5057C50C, 0x63B98D40, 0x15818847, 0x380CC968, 0x3F5DD10A, 0x7CF6C136},
        {0x722E6415, 0x77334C6D, 0x1EDD7828, 0x55907CCC, 0x7E986603, 0x5DB40E13},
        {0x406AD866, 0x54E35602, 0x2CE67C11, 0x2909B45A, 0x45032FC4, 0x23D982D9},
        {0x3D83B43F, 0x3E838540, 0x374ADC42, 0x2820D94F, 0x7F2D3C8D, 0x238B66C6},
    },
    {
        {0x07F8982A, 0x6FA924D6, 0x4808D635, 0x5850070D, 0x29A79D48, 0x6FA7B66C},
        {0x47C30623, 0x4719AEB3, 0x3B397B86, 0x600905A2, 0x50316A31, 0x6D48DAF9},
        {0x5F2970E4, 0x692D4878, 0x770D105F, 0x12B2D1E0, 0x24B9DB62, 0x7FD854EE},
        {0x2E8126AD, 0x25E77966, 0x17523900, 0x2A07A105, 0x7558FB1B, 0x6517578B},
        {0x22FD27BE, 0x6D6842BA, 0x574DFBA9, 0x17999252, 0x4C06659C, 0x5D6CF010},
        {0x0B75B657, 0x5E11EFB7, 0x57B8D09A, 0x5F03FF06, 0x1ECFD925, 0x3F36D5BE},
        {0x243C66B8, 0x57ED659C, 0x38F43213, 0x37374A64, 0x0D9445F6, 0x1FB0B9D3},
    },
};

namespace {

// One line through the target: true when any window of four containing it has its other
// three cells in `colour`. dc/ds is one step along the line.
inline bool LineCompletes(const int32_t* b, int index, int step, int colour) {
  const bool l1 = b[index - step] == colour;
  const bool r1 = b[index + step] == colour;
  if (l1) {
    const bool l2 = b[index - 2 * step] == colour;
    if (l2 && (b[index - 3 * step] == colour || r1)) return true;
    if (r1 && b[index + 2 * step] == colour) return true;
  }
  if (r1 && b[index + 2 * step] == colour && b[index + 3 * step] == colour) return true;
  return false;
}

}  // namespace

// The board index moves by 8 per column and by 1 per slot (slots grow downwards).
bool Position::CompletesFourSideways(int column, int slot, int colour) const {
  const int index = CellIndex(column, slot);
  return LineCompletes(Board, index, 8, colour)      // horizontal
         || LineCompletes(Board, index, 9, colour)   // down-right / up-left
         || LineCompletes(Board, index, 7, colour);  // up-right / down-left
}

bool Position::CompletesFour(int column, int slot, int colour) const {
  if (CompletesFourSideways(column, slot, colour)) return true;
  const int index = CellIndex(column, slot);
  return Board[index + 1] == colour && Board[index + 2] == colour && Board[index + 3] == colour;
}

int Position::CountFreeCells(int column) const {
  for (int slot = 6; slot >= 1; --slot)
    if (Cell(column, slot) == Empty) return slot;
  return 0;
}

void Position::ResetPosition() {
  std::fill(std::begin(Board), std::end(Board), 0);
  MoveCount = 0;
  SideToMove = true;
  FirstPlayer = Yellow;
  GameOver = false;
  HashIndexKey = InitialHashIndexKey;
  HashKey = InitialHashKey;
  MirrorHashKey = InitialHashKey;
  ColourBits[0] = ColourBits[1] = 0;
  for (int c = 0; c <= 8; ++c) FreeCells[c] = (c >= 1 && c <= 7) ? 6 : 0;
}

int Position::PlayDisc(int column) {
  if (GameOver || MoveCount >= MaxMoves || column < 1 || column > 7) return 0;
  // Counted on the board rather than taken from FreeCells: a test or a tool may have set cells
  // by hand.
  const int slot = CountFreeCells(column);
  if (slot == 0) return 0;
  const int colour = ColourToMove();
  Cell(column, slot) = colour;
  ColourBits[colour == Yellow ? 0 : 1] ^= uint64_t{1} << (9 * (column - 1) + 6 - slot);
  FreeCells[column] = slot - 1;
  UpdateHashKeys(column, slot, colour);
  const MoveRecordEntry move{column, slot};
  MoveRecordEntry& entry = MoveRecord[MoveCount];
  // A different move ends the RedoTail; an empty entry has none after it to end.
  if (!IsEmptyEntry(entry) && (entry.column != move.column || entry.slot != move.slot)) ClearMoveRecordFrom(MoveCount);
  entry = move;
  ++MoveCount;
  GameOver = CompletesFour(column, slot, colour);
  SideToMove = !SideToMove;
  return slot;
}

MoveRecordEntry Position::TakeBackLastDisc() {
  if (MoveCount == 0 || IsEmptyEntry(MoveRecord[MoveCount - 1])) return {};
  const MoveRecordEntry move = MoveRecord[MoveCount - 1];
  const int colour = SideToMove ? Red : Yellow;  // the side that is not to move made it
  --MoveCount;
  Cell(move.column, move.slot) = Empty;
  ColourBits[colour == Yellow ? 0 : 1] &= ~(uint64_t{1} << (9 * (move.column - 1) + 6 - move.slot));
  FreeCells[move.column] = move.slot;
  UpdateHashKeys(move.column, move.slot, colour);
  GameOver = false;
  SideToMove = !SideToMove;
  return move;
}

// ---- Position code -------------------------------------------------------------------------

namespace {

// Every stack of 0..6 discs read from the bottom, without four equal discs on top of each
// other, in ascending text order.
std::vector<std::string> BuildColumnCodeTable() {
  std::vector<std::string> texts;
  for (int height = 0; height <= 6; ++height) {
    for (int bits = 0; bits < (1 << height); ++bits) {
      std::string text(6, '0');
      int run = 0;
      bool four = false;
      for (int i = 0; i < height; ++i) {
        text[i] = (bits >> i) & 1 ? '2' : '1';
        run = (i > 0 && text[i] == text[i - 1]) ? run + 1 : 1;
        if (run >= 4) four = true;
      }
      if (!four) texts.push_back(text);
    }
  }
  std::sort(texts.begin(), texts.end());
  return texts;
}

// Built on first use, so that no other file's start-up code can read it before it exists.
const std::vector<std::string>& ColumnCodeTable() {
  static const std::vector<std::string> table = BuildColumnCodeTable();
  return table;
}

constexpr int ColumnShift(int column) { return 7 * (8 - column); }  // column 1 -> 49, column 7 -> 7

}  // namespace

const std::string& ColumnCodeText(int index) { return ColumnCodeTable().at(static_cast<size_t>(index)); }

int ColumnCodeIndex(const std::string& text) {
  const std::vector<std::string>& table = ColumnCodeTable();
  for (int i = 0; i < ColumnCodeCount; ++i)
    if (table[static_cast<size_t>(i)] == text) return i;
  return NoColumnCode;
}

namespace {

// Column index by stack: key = (1 << height) | colour bits read from the bottom (bit set = red).
// Built from the text table so the two can never disagree.
struct StackIndexTable {
  uint8_t index[128];
  StackIndexTable() {
    index[0] = 0;
    for (int key = 1; key < 128; ++key) {
      int height = 0;
      while ((key >> (height + 1)) != 0) ++height;
      std::string text(6, '0');
      for (int i = 0; i < height; ++i) text[i] = (key >> i) & 1 ? '2' : '1';
      index[key] = static_cast<uint8_t>(ColumnCodeIndex(text));
    }
  }
};

}  // namespace

uint64_t Position::ComputePositionCode() const {
  // Built on first use, after the text table of this file exists.
  static const StackIndexTable stacks;
  uint64_t code = 0;
  for (int column = 1; column <= 7; ++column) {
    int bits = 0;
    int height = 0;
    for (int slot = 6; slot >= 1 && Cell(column, slot) != Empty; --slot, ++height)
      if (Cell(column, slot) == Red) bits |= 1 << height;
    const int key = (1 << height) | bits;
    code |= static_cast<uint64_t>(stacks.index[key]) << ColumnShift(column);
  }
  return code;
}

uint64_t MirrorPositionCode(uint64_t code) {
  uint64_t mirrored = 0;
  for (int column = 1; column <= 7; ++column) {
    const uint64_t field = (code >> ColumnShift(column)) & 0x7F;
    mirrored |= field << ColumnShift(8 - column);
  }
  return mirrored;
}

bool Position::IsMirrorSymmetric() const {
  for (int slot = 1; slot <= 6; ++slot)
    for (int column = 1; column <= 3; ++column)
      if (Cell(column, slot) != Cell(8 - column, slot)) return false;
  return true;
}
