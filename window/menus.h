// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The menu map of the main window: every entry with its design text, shortcut, check mark
// and radio group. The window connects the entries to their actions.
#pragma once

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <array>

struct MainMenus {
  // "&Datei"
  QMenu* miFile = nullptr;
  QAction* miNew = nullptr;
  QAction* miNewChooser = nullptr;  // opponent, colour, strength and time, then a new game
  QAction* mi3new = nullptr;
  QAction* miLoadBook = nullptr;
  QAction* miFastLoad = nullptr;
  QAction* miLoadPos = nullptr;
  QAction* miFastSave = nullptr;
  QAction* miSavePos = nullptr;
  QAction* miExit = nullptr;

  // "&Optionen"
  QMenu* miOptions = nullptr;
  QMenu* miOpponent = nullptr;
  QAction* miSpRe = nullptr;
  QAction* miReSp = nullptr;
  QAction* miSpSp = nullptr;
  QAction* miReRe = nullptr;
  QAction* miNetz = nullptr;
  QMenu* miHashSize = nullptr;  // shown in master mode only
  QActionGroup* hashSizes = nullptr;
  QMenu* miBook = nullptr;
  QActionGroup* books = nullptr;
  QAction* miNoBook = nullptr;
  QAction* miNormbook = nullptr;
  QAction* miPerfectbook = nullptr;
  QAction* miUserbook = nullptr;
  QMenu* miLang = nullptr;
  QActionGroup* languages = nullptr;
  QMenu* miLayout = nullptr;
  QAction* miShowMove = nullptr;
  QAction* miBackground = nullptr;
  QAction* miTrenn = nullptr;
  QAction* miAnimation = nullptr;       // falling discs, on
  QAction* miSound = nullptr;           // the game's sounds, off
  QActionGroup* pictureSets = nullptr;  // the picture-set entries are added with the sets
  QMenu* miStrength = nullptr;          // "Spielstärke": five levels, the master (the full engine) checked
  QActionGroup* strengths = nullptr;
  std::array<QAction*, 5> miLevels{};  // miLevel1 (beginner) to miLevel5 (master); data 1..5
  QAction* miAutosave = nullptr;
  QAction* miSaveSettings = nullptr;
  QAction* miSaveOnExit = nullptr;

  // "&Spiel"
  QMenu* miGegner = nullptr;
  QAction* miFirst = nullptr;
  QAction* miBack = nullptr;
  QAction* miFor = nullptr;
  QAction* miLast = nullptr;
  QAction* miZiehen = nullptr;
  QAction* miHint = nullptr;        // "Tipp": the engine's column marked, not played
  QAction* miGiveUp = nullptr;      // a game against the engine ends as the player's loss
  QAction* miStatistics = nullptr;  // the won, drawn and lost games
  QMenu* miLook = nullptr;
  QAction* miWin = nullptr;
  QAction* miLose = nullptr;
  QAction* miTheoretic = nullptr;
  QAction* miReview = nullptr;
  QAction* miLiveBoard = nullptr;   // the live analysis board above the columns, off
  QAction* miLiveScores = nullptr;  // its exact scores instead of the disc numbers, off
  QAction* miDelHash = nullptr;

  // "&Hilfe"
  QMenu* miHilfe = nullptr;
  QAction* miHelp = nullptr;
  QAction* miKorbaltWebsite = nullptr;
  QAction* miInfo = nullptr;
};

MainMenus BuildMainMenus(QMenuBar* bar);
