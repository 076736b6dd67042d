// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/about_texts.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

TEST(AboutTexts, FollowTheLanguageSwitch) {
  const AboutTexts german = AboutBoxTexts(true);
  const AboutTexts english = AboutBoxTexts(false);
  EXPECT_EQ(german.productName, "Korbalt 2.1.2");
  EXPECT_EQ(english.productName, german.productName);
  EXPECT_EQ(german.thanks, "Dank für Kritik, Tips, Tests und/oder Bier an: ");
  EXPECT_EQ(english.thanks, "thx for tips, tricks, criticisms and/or beer to:");
  EXPECT_EQ(german.donation, "Spendenseite");
  EXPECT_EQ(english.donation, "Donation website");
  EXPECT_EQ(german.graphics.rfind("für die tolle Grafik an ", 0), 0u);
  EXPECT_EQ(english.graphics.rfind("for the gorgeous graphics to ", 0), 0u);
  EXPECT_EQ(german.thankedNames, english.thankedNames);
  EXPECT_NE(german.webAddress, english.webAddress);
  EXPECT_NE(german.donationAddress, english.donationAddress);
  EXPECT_EQ(GermanProductPage(), german.webAddress);
  // "Korbalt Webseite" by the language file's "_webpage"; a file without it keeps the German page.
  EXPECT_EQ(ProductPage("en"), english.webAddress);
  EXPECT_EQ(ProductPage("de"), german.webAddress);
  EXPECT_EQ(ProductPage("????"), german.webAddress);
  EXPECT_EQ(german.mailLink.rfind("mailto:", 0), 0u);
}

// The About box states the licence in both languages, and its copyright line is the one of
// debian/copyright (and of every SPDX line): "Copyright: YEARS HOLDER" of the stanza for all
// files becomes "HOLDER, YEARS".
TEST(AboutTexts, StateTheOneLicenceAndCopyright) {
  std::ifstream copyright(std::string(KORBALT_SOURCE_DIR) + "/debian/copyright");
  ASSERT_TRUE(copyright) << "debian/copyright missing";
  std::string line, stanzaFiles, allFiles;
  while (std::getline(copyright, line)) {
    if (line.starts_with("Files: ")) stanzaFiles = line.substr(7);
    if (stanzaFiles == "*" && line.starts_with("Copyright: ")) allFiles = line.substr(11);
  }
  const size_t blank = allFiles.find(' ');
  ASSERT_NE(blank, std::string::npos) << "no \"Copyright: YEARS HOLDER\" for Files: *";
  const std::string years = allFiles.substr(0, blank), holder = allFiles.substr(blank + 1);
  EXPECT_EQ(holder, "The Korbalt developers");
  for (const bool german : {true, false}) {
    const AboutTexts t = AboutBoxTexts(german);
    EXPECT_NE(t.freewareNotice.find("GPL-3.0-or-later"), std::string::npos) << t.freewareNotice;
    EXPECT_EQ(t.freewareNotice.find("reeware"), std::string::npos) << t.freewareNotice;
    EXPECT_EQ(t.authorLine, holder + ", " + years);
  }
}
