// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the texts of a loaded language on the main window's controls, found by object name:
// menus, menu entries, buttons, check boxes and labels.
#pragma once

#include <QString>
#include <vector>

#include "lang/language_file.h"

class QObject;
class QActionGroup;
class QMenu;

// Sets every caption and hint of `texts` on the objects below `root` with that object name.
// A control that does not exist is skipped.
void ApplyControlTexts(QObject* root, const std::vector<ControlText>& texts);

// Appends one checkable entry per language to `menu`, in `group`, named and captioned by
// the language and checked when it equals `current` exactly. Returns the number added.
int FillLanguageMenu(QMenu* menu, QActionGroup* group, const std::vector<std::string>& languages,
                     const std::string& current);

QString ToQString(const std::string& utf8);
