// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/about_texts.h"

#include "korbalt_version.h"

// Assembles the About box's strings from settings fixed when the program is built; no language
// file is read here. Fields that are the same in both languages are filled first, then one branch
// fills the others, so a new language-dependent field needs a value on both sides. The page
// functions pick an address without building the whole set.
AboutTexts AboutBoxTexts(bool german) {
  AboutTexts t;
  t.caption = "Info";
  t.productName = std::string("Korbalt ") + KorbaltVersion;
  // Starting from a std::string makes + join the parts; two character pointers cannot be added.
  t.authorLine = std::string(KORBALT_AUTHOR) + ", " + KORBALT_YEARS;
  t.mailAddress = KORBALT_MAIL;
  t.mailLink = std::string("mailto:") + KORBALT_MAIL;
  t.thankedNames = KORBALT_THANKED;
  if (german) {
    t.webAddress = KORBALT_WEBSITE_DE;
    t.thanks = "Dank für Kritik, Tips, Tests und/oder Bier an: ";
    t.graphics = std::string("für die tolle Grafik an ") + KORBALT_ARTIST;
    t.helpers = std::string("für die Hilfe und die Datenbank an ") + KORBALT_HELPERS;
    t.freewareNotice = "Korbalt ist freie Software (GPL-3.0-or-later). Über eine Spende freuen wir uns:";
    t.freeware = " ";
    t.donation = "Spendenseite";
    t.donationAddress = KORBALT_DONATION_DE;
  } else {
    t.webAddress = KORBALT_WEBSITE_EN;
    t.thanks = "thx for tips, tricks, criticisms and/or beer to:";
    t.graphics = std::string("for the gorgeous graphics to ") + KORBALT_ARTIST;
    t.helpers = std::string("for the databases and the translations to ") + KORBALT_HELPERS_EN;
    t.freewareNotice = "Korbalt is free software (GPL-3.0-or-later). We are glad about a donation:";
    t.freeware = "";
    t.donation = "Donation website";
    t.donationAddress = KORBALT_DONATION_EN;
  }
  return t;
}

std::string GermanProductPage() { return KORBALT_WEBSITE_DE; }

std::string ProductPage(const std::string& pageLanguage) {
  // The comparison is exact and case-sensitive, so "EN" gets the German page.
  return pageLanguage == "en" ? KORBALT_WEBSITE_EN : KORBALT_WEBSITE_DE;
}
