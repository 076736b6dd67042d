// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the About box ("Info") in German or English, and the addresses its links
// open. Names and addresses are settings of the build (see lang/CMakeLists.txt).
#pragma once

#include <string>

struct AboutTexts {
  std::string caption;       // "Info"
  std::string productName;   // "Korbalt " followed by the version
  std::string authorLine;    // author and years of the work
  std::string mailAddress;   // shown as the link text
  std::string mailLink;      // "mailto:" address
  std::string webAddress;    // Label1: the product page of the language
  std::string thanks;        // lblTHX
  std::string thankedNames;  // Label4, the same in both languages
  std::string graphics;      // lblGraf
  std::string helpers;       // lblHlp
  std::string freewareNotice;
  std::string freeware;  // lblFreeware
  std::string donation;  // lblSpende, the link text
  std::string donationAddress;
};

// german: the About box's language switch, set when the current language is "Deutsch".
AboutTexts AboutBoxTexts(bool german);

// The product page that "&Korbalt Webseite" opens, whatever the language.
std::string GermanProductPage();
