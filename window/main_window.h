// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tmainform, the main window: it owns the widgets, the game record, the engine thread and
// the report sink, and wires the menus, buttons and keys to the game controller. Its roles
// beside the game are small classes it composes (position files, random opening, player
// options, strength menu, picture sets, review panel, client layout, network mode, language,
// settings); the controller sees it only as a ControllerView.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QToolButton>
#include <memory>

#include "engine/services/main_engine.h"
#include "game/game_record.h"
#include "settings/settings.h"
#include "window/board_view.h"
#include "window/client_layout.h"
#include "window/game_controller.h"
#include "window/info_display.h"
#include "window/key_field.h"
#include "window/live_board.h"
#include "window/menus.h"
#include "window/network_mode.h"
#include "window/new_game_chooser.h"
#include "window/picture_set_menu.h"
#include "window/player_options.h"
#include "window/position_files.h"
#include "window/random_moves_dialog.h"
#include "window/random_opening_action.h"
#include "window/report_sink.h"
#include "window/review_list.h"
#include "window/review_panel.h"
#include "window/sound_player.h"
#include "window/statistics_dialog.h"
#include "window/strength_menu.h"
#include "window/time_control.h"
#include "window/tool_bar.h"
#include "window/turn_line.h"
#include "window/window_defaults.h"
#include "window/window_language.h"
#include "window/window_settings.h"

class cKorbalt;
class QThread;

class Tmainform : public QMainWindow,
                  public GameView,
                  public ControllerView,
                  public PositionFileHost,
                  public RandomOpeningHost,
                  public ReviewHost,
                  public NetworkModeHost,
                  public LanguageHost,
                  public SettingsHost {
  Q_OBJECT
 public:
  explicit Tmainform(QWidget* parent = nullptr);
  ~Tmainform() override;

  // GameView: what the game record asks of the window.
  void ShowCell(int column, int slot, int colour) override;
  void ShowSideToMove(int colour) override;
  void MarkLastMove(int column, int slot, MarkMode mode) override;
  void ClearLastMove() override;
  void SetBlinkPicture(int colour) override;
  void StartWinBlink() override;
  void RestoreKeyFocus() override;
  void ClearSearchInfo() override;
  void AppendAutosave(char result) override;
  void StopAndWaitEngine() override;
  bool IsEngineMatchMode() const override;
  void SendIfNetworkGame(const std::string& text, bool turnFlag) override;
  bool RemoteToMove() const override;  // also ControllerView
  bool IsActionEnabled(RecordAction action) const override;
  void ProcessEvents() override;

  // ControllerView (RestoreKeyFocus, ClearSearchInfo and the network calls are shared with
  // GameView above).
  cKorbalt* Engine() override { return engine.get(); }
  bool InEngineReport() const override { return sink.InReport(); }
  void PlayHumanDisc(int column, int slot) override;
  bool WinBlinking() const override;
  void ClearGame() override;
  void ShowBoardIdle() override;
  void ShowNewBoard() override;
  void SetIdleControls(bool idle) override;
  QAction* ModeEntry(OpponentKind kind) const override;
  void ShowMode(OpponentKind kind) override;

  // The key field: digits play, letters command (b back, f forward, z move, h hint, a cancel,
  // n new game, q quit).
  void KeyTyped(QChar key);

  // PositionFileHost, RandomOpeningHost and NetworkModeHost (the rest is shared with GameView
  // and ReviewHost).
  void ClearTranspositionTable() override;
  void NewGameFull() override;
  void StartRandomOpening(int randomCount, int randomWanted) override;

  // "Zug zurück", "Zug vor", "erster Zug", "letzter Zug" through their enabled controls.
  void TakeBack() override;
  void ReplayNextMove() override;
  void GoToFirstMove();
  void GoToLastMove();

  // ReviewHost.
  void FitClientTo(const QWidget* panel) override;

  // NetworkModeHost.
  void ChooseTwoPlayerMode() override;
  void DropRemoteDisc(int column) override;
  bool EngineBusy() const override;
  void RemoteTurnChanged() override { ScheduleTurnLine(); }

  // LanguageHost (SettingsHost asks only StopAndWaitEngine, shared with GameView).
  void ApplyLanguageTexts() override;
  void ReportFileProblem(const char* key, const std::string& name, const std::string& line) override;

  void NewGameWithRandomOpening();  // "neu mit &3 HZ": the dialog, then the random opening

  // "New game...": the chooser, shown without blocking; its choice starts a new game.
  void OpenNewGameChooser();
  NewGameChooser* Chooser() const { return chooser_; }  // null until first opened
  // The choice as the window applies it: the strength, the time, the opponent mode, a new game.
  void StartChosenGame(const NewGameChoice& choice);
  // No choice stored yet: the program greets a new player with the chooser.
  bool ChooserWanted() const { return !settings.Stored().chooserStored; }
  NewGameChoice LastChoice() const;

  // Falling discs, sounds, statistics and giving up.
  std::unique_ptr<PlayerOptions> playerOptions;
  std::unique_ptr<StrengthMenu> strength;       // "Spielstärke" and the caption
  std::unique_ptr<PictureSetMenu> pictureSets;  // "Layout": the board's pictures and separator

  // Network play: ControllerView's calls, answered by the network mode.
  void ToggleNetworkPlay() override;
  bool NetworkModeOn() const override;

  // The parts, public so that the tests reach them.
  MainMenus menus;
  ToolBar tools;
  QWidget* client = nullptr;
  QFrame* pnlMove = nullptr;
  QLabel* lblOnMove = nullptr;
  QLabel* imgSmall = nullptr;
  QToolButton* btnHint = nullptr;  // "Tipp", beside the side to move
  BoardView* board = nullptr;
  QFrame* pnlNormalPlay = nullptr;
  TimeControl* pnlZeit = nullptr;
  QFrame* pnlInfo = nullptr;
  QLabel* lblInfo = nullptr;
  InfoDisplay* info = nullptr;
  std::unique_ptr<ClientLayout> clientLayout;  // the board and the panels beside it grow with the window
  std::unique_ptr<ReviewPanel> review;         // its list beside pnlNormalPlay, shown while it holds a review
  LiveValueStrip* liveValues = nullptr;        // above the board, shown while the live board is on
  std::unique_ptr<LiveBoard> liveBoard;        // the exact value of every column, recomputed after each change
  QPushButton* btnForceMove = nullptr;
  QFrame* pnlNetz = nullptr;  // network play: the chat panel, hidden outside network mode
  QLabel* lblTurn = nullptr;  // who plays whom, under the board
  PlayerColour playerColour;  // the colour the person at the window plays
  // The turn line from the game as it is now; also after an engine report or a network message.
  void RefreshTurnLine();
  TurnSituation CurrentTurn() const;
  KeyField* edtFocus = nullptr;
  std::unique_ptr<StatusFields> status;

  GameRecord record;
  GameController controller;
  WindowReportSink sink;
  std::unique_ptr<cKorbalt> engine;
  TfrmRandomMoves* frmRandomMoves = nullptr;
  std::unique_ptr<PositionFiles> positionFiles;
  std::unique_ptr<RandomOpening> randomOpening;
  std::unique_ptr<NetworkMode> networkMode;  // the chat panels and the connection
  std::unique_ptr<WindowLanguage> language;  // the texts, the help window and the About box
  WindowSettings settings;                   // read at the first showing

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildPanels();
  void ConnectActions();
  void FirstActivation();
  void ChooseBookFile();
  void ApplyBackgroundMode();
  void ShutDown();
  void ScheduleTurnLine();  // once the move being applied is complete
  void ClickPlaysNextAgainstEngine();
  // The databases' samples and checks, taken off the window's thread once it is shown; a
  // refused file is named in the status bar.
  void CheckDatabases();
  void NoteUnusedDatabase(int fileNumber);
  void ShowUnusedDatabases();
  QThread* databaseCheck_ = nullptr;
  NewGameChooser* chooser_ = nullptr;
  std::vector<std::string> unusedDatabases_;

  bool shown_ = false;
  bool activated_ = false;
  bool engineThinking_ = false;  // a move computation locks the controls
  bool gaveUp_ = false;
  bool turnLinePending_ = false;
  OpponentKind shownMode_ = OpponentKind::PlayerEngine;
};
