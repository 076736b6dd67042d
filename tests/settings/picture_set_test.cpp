// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/picture_set.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/settings/temp_folder.h"

namespace {

// Checks that LoadPictureSet gives either a complete set or nothing, and that CellGeometry places
// cells on the board's grid. The good cases read the data folder of the source tree; the broken
// ones damage a copy in a TempFolder, so the shipped pictures stay untouched.
const std::filesystem::path Shipped = std::filesystem::path(KORBALT_SOURCE_DIR) / "data";

}  // namespace

TEST(PictureSet, ShippedSetsLoadWithTransparentSmallPictures) {
  for (const int number : {1, 2}) {
    const auto set = LoadPictureSet(Shipped, PictureFolderOf(number));
    ASSERT_TRUE(set.has_value()) << number;
    EXPECT_EQ(set->red.size(), QSize(50, 50));
    EXPECT_EQ(set->back.size(), QSize(50, 50));
    EXPECT_LE(set->smallYellow.width(), 25);
    for (const QImage* small : {&set->smallRed, &set->smallYellow}) {
      EXPECT_EQ(qAlpha(small->pixel(0, 0)), 0) << number;
      // An opaque centre beside a transparent corner shows that just the background was cleared,
      // not the whole picture.
      EXPECT_EQ(qAlpha(small->pixel(small->width() / 2, small->height() / 2)), 255) << number;
    }
    EXPECT_NE(set->red.pixel(25, 25), set->yellow.pixel(25, 25));
  }
}

TEST(PictureSet, AMissingOrBrokenFileLoadsNothing) {
  TempFolder folder;
  std::filesystem::create_directories(folder.Path() / "images/set3");
  for (const char* name : {"Red.bmp", "Yellow.bmp", "back.bmp", "smallr.bmp", "smally.bmp"})
    std::filesystem::copy_file(Shipped / "images/set1" / name, folder.Path() / "images/set3" / name);
  // The untouched copy must load first: only then do the failures below come from smally.bmp
  // alone.
  EXPECT_TRUE(LoadPictureSet(folder.Path(), PictureFolderOf(3)).has_value());

  folder.Write("images/set3/smally.bmp", "not a bitmap");
  EXPECT_FALSE(LoadPictureSet(folder.Path(), PictureFolderOf(3)).has_value());
  std::filesystem::remove(folder.Path() / "images/set3/smally.bmp");
  EXPECT_FALSE(LoadPictureSet(folder.Path(), PictureFolderOf(3)).has_value());
  // A FIFO in a picture's place (nobody writing it) is missing, and the load comes back.
  ASSERT_EQ(mkfifo((folder.Path() / "images/set3/smally.bmp").c_str(), 0600), 0);
  EXPECT_FALSE(LoadPictureSet(folder.Path(), PictureFolderOf(3)).has_value());
  EXPECT_FALSE(LoadPictureSet(folder.Path(), PictureFolderOf(9)).has_value());
}

TEST(PictureSet, CellsSitOnTheGridAndShrinkByTheGap) {
  struct Case {
    int column, slot, gap;
    QRect expected;
  };
  // With 50-pixel cells and a border of 2, column 7 starts at 2 + 6 * 50 = 302 and slot 6 at 2 + 5
  // * 50 = 252. A gap of 1 takes a pixel off width and height but leaves the corner where it is.
  const Case cases[] = {
      {1, 1, 0, QRect(2, 2, 50, 50)},
      {1, 1, 1, QRect(2, 2, 49, 49)},
      {7, 6, 0, QRect(302, 252, 50, 50)},
      {4, 3, 1, QRect(152, 102, 49, 49)},
  };
  for (const auto& c : cases) EXPECT_EQ(CellGeometry(c.column, c.slot, 50, c.gap), c.expected) << c.column << c.slot;
}
