// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the About box ("Info") in German or English, and the addresses its links
// open. Names and addresses are settings of the build (see lang/CMakeLists.txt).
#pragma once

#include <string>

struct AboutTexts {
  std::string caption;       // "Info"
  std::string productName;   // "Korbalt " followed by the version
  std::string authorLine;    // copyright holder and years of the work
  std::string mailCaption;   // "email:"
  std::string mailAddress;   // shown as the link text
  std::string mailLink;      // "mailto:" address
  std::string webAddress;    // Label1: the product page of the language
  std::string thanks;        // lblTHX
  std::string thankedNames;  // Label4, the same in both languages
  std::string graphics;      // lblGraf
  std::string helpers;       // lblHlp
  // The licence (GPL-3.0-or-later) and the request for a donation.
  std::string freewareNotice;
  std::string freeware;  // lblFreeware
  std::string donation;  // lblSpende, the link text
  std::string donationAddress;
};

// german: the About box's language switch, set when the current language is "Deutsch".
AboutTexts AboutBoxTexts(bool german);

// The product page that "&Korbalt Webseite" opens, whatever the language.
std::string GermanProductPage();
// The product page of the language file's "_webpage": "en" the English one; anything else,
// a missing key too, the German one.
std::string ProductPage(const std::string& pageLanguage);
