// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <algorithm>

#include "engine/core/position.h"
#include "engine/core/transposition_table.h"
#include "engine/services/database.h"
#include "engine/services/engine_flags.h"
#include "engine/services/engine_options.h"
#include "engine/services/engine_thread.h"
#include "engine/services/learned_positions.h"
#include "engine/services/main_engine.h"
#include "engine/services/message_texts.h"
#include "engine/services/move_computation.h"
#include "engine/services/opening_book.h"
#include "engine/services/paths.h"
#include "engine/services/status_text.h"
#include "engine/services/strength_level.h"
#include "korbalt_version.h"
#include "lang/about_texts.h"
#include "lang/control_texts.h"
#include "window/help_window.h"
#include "window/live_value_strip.h"
#include "window/panel_title.h"
#include "window/tool_icons.h"

namespace {

// The status bar of the one main window; SetStatusText and SetStatusText2 reach it here.
StatusFields* StatusTarget = nullptr;

// Installed as StatusTexts.first by the constructor. The hook is a free function without a window
// at hand, so it goes through StatusTarget; while that is null, before the hooks are set up and
// after ShutDown, the text is dropped.
void ShowStatus1(const std::string& text) {
  if (StatusTarget) StatusTarget->SetStatusText(QString::fromStdString(text));
}
void ShowStatus2(const std::string& text) {
  if (StatusTarget) StatusTarget->SetStatusText2(QString::fromStdString(text));
}

// The parent owns the new panel and deletes it, so callers keep plain pointers. The geometry is
// relative to the parent, not to the window.
QFrame* MakePanel(QWidget* parent, const char* name, const QRect& geometry) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setGeometry(geometry);
  return panel;
}

}  // namespace

// The body follows the dependencies between the parts. The menus come before BuildPanels, which
// hands menus.miReview to the review panel; the panels come before the helpers that take board,
// status or pnlNormalPlay; and the sink and the settings are attached once the parts they point to
// exist. Moving a step up can hand out a null pointer.
Tmainform::Tmainform(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      record(*this),
      controller(*this),
      sink(record, controller),
      settings(*this) {
  setObjectName("mainform");
  setWindowTitle(QString(WindowDefaults::Caption) + KorbaltVersion);
  // The folder first: the engine opens its databases below it.
  ProgramFolder = FindProgramFolder(QCoreApplication::applicationDirPath().toStdString());
  ChooseWorkFolder();
  // A refused database may be found on any thread; the window's thread names it.
  SetDatabaseProblemListener([this](int fileNumber, const std::string&) {
    // The queued call runs in the window's event loop, whichever thread reported the problem. With
    // the window as context object, Qt drops a call still pending when the window is destroyed.
    QMetaObject::invokeMethod(
        this, [this, fileNumber] { NoteUnusedDatabase(fileNumber); }, Qt::QueuedConnection);
  });
  // A full disk loses what the engine just proved; the user hears of it once.
  SetLearnedFileProblemListener([this](const std::string& line) {
    // The text before the first ": " is taken as the path and cut down to its file name:
    // "/data/learned.dat: disk full" gives "learned.dat". Without a ": " the whole line is treated
    // as the path.
    const std::string name =
        QFileInfo(QString::fromStdString(line.substr(0, line.find(": ")))).fileName().toStdString();
    QMetaObject::invokeMethod(
        this, [this, name, line] { ReportFileProblem("_learnerror", name, line); }, Qt::QueuedConnection);
  });
  // Created after both listeners are set, so a database refused while the engine opens its files
  // is already reported.
  engine = std::make_unique<cKorbalt>(sink);
  menus = BuildMainMenus(menuBar());
  BuildPanels();
  language = std::make_unique<WindowLanguage>(*this, this, menus, tools.btnHelp);
  positionFiles = std::make_unique<PositionFiles>(*this, record, this);
  frmRandomMoves = new TfrmRandomMoves(this);
  randomOpening = std::make_unique<RandomOpening>(*this, record, *frmRandomMoves);
  strength = std::make_unique<StrengthMenu>(menus.miLevels, this);
  playerOptions = std::make_unique<PlayerOptions>(menus, *board, controller, *this, settings.Stored().statistics, this);
  // Giving up ends the game for the turn line alone: CurrentTurn then names the colour opposite to
  // the player's as the winner, whoever is to move.
  playerOptions->gaveUp = [this] {
    gaveUp_ = true;
    RefreshTurnLine();
  };
  pictureSets = std::make_unique<PictureSetMenu>(menus, *board, [] { return WindowSettings::StoreOfProgram(); });
  pictureSets->LoadPictureSet();
  // Until this point networkMode is null. NetworkModeOn, RemoteToMove and SendIfNetworkGame test
  // for that, so view calls during construction behave as in a local game.
  networkMode = std::make_unique<NetworkMode>(
      *this, NetworkModeWidgets{this, client, pnlNetz, pnlNormalPlay, btnHint, &menus, &tools, board, status.get()});
  // The sink receives plain pointers: board, info, status and review come from BuildPanels, the
  // results from playerOptions. All of them have to stay alive as long as the engine reports.
  sink.Attach(ReportTargets{board, info, status.get(), review.get(), &playerOptions->Results()});
  liveBoard = std::make_unique<LiveBoard>(menus.miLiveBoard, menus.miLiveScores, liveValues, statusBar(), this);
  connect(liveBoard.get(), &LiveBoard::stripToggled, this, [this] { clientLayout->BoardStripChanged(); });
  settings.Attach(SettingsParts{this, &menus, pnlZeit, board, frmRandomMoves, pictureSets.get(), language.get(),
                                &networkMode->Play(), strength.get(), playerOptions.get()});
  // Has to follow the creation of strength, because connect takes the object itself. The handlers
  // look up positionFiles, settings and language when they run.
  ConnectActions();
  LoadBook(BookFilePath("sbk"));  // a missing book is a miss
  // The target is set before the two hooks, so the first text that arrives through them already
  // finds the status bar.
  StatusTarget = status.get();
  StatusTexts.first = ShowStatus1;
  StatusTexts.second = ShowStatus2;
  controller.RememberMode(menus.miSpRe);
  controller.NewGame(true);
  ProcessEvents();
  clientLayout->Start(pnlMove->x());
}

// After a normal close this is the second call of ShutDown, which returns at once because the
// engine is gone. It does the work when the window is destroyed without having been closed.
Tmainform::~Tmainform() { ShutDown(); }

// Places the widgets at fixed design coordinates and hands some of them on, which fixes the order:
// imgSmall before the board, the board before clientLayout, and pnlMove and pnlNormalPlay before
// the review list that is measured from them.
void Tmainform::BuildPanels() {
  client = new QWidget(this);
  client->setObjectName("client");
  // The status bar lies outside the central widget, so its height is taken off; the turn line lies
  // inside it, so its height is added.
  client->setMinimumSize(WindowDefaults::ClientWidth, WindowDefaults::ClientHeight - WindowDefaults::StatusBarHeight +
                                                          WindowDefaults::TurnLineHeight);
  client->resize(client->minimumSize());
  setCentralWidget(client);

  tools = BuildToolBar(client, WindowDefaults::ClientWidth);

  pnlMove = MakePanel(client, "pnlMove", QRect(358, 36, 105, 60));
  lblOnMove = MakeTitle(pnlMove, "lblOnMove", "am Zuge", QRect(0, 4, 105, 16));
  imgSmall = new QLabel(pnlMove);
  imgSmall->setObjectName("imgSmall");
  imgSmall->setGeometry(40, 24, 25, 25);
  imgSmall->setAttribute(Qt::WA_TranslucentBackground);
  imgSmall->setScaledContents(true);  // grows with the panel in a large window
  btnHint = new QToolButton(pnlMove);
  btnHint->setObjectName("btnHint");
  btnHint->setAutoRaise(true);
  btnHint->setFocusPolicy(Qt::NoFocus);
  btnHint->setGeometry(76, 25, 24, 24);
  btnHint->setIcon(DrawToolIcon(ToolIcon::Hint));
  btnHint->setIconSize(QSize(20, 20));
  btnHint->setToolTip("Tipp");
  // The tool bar is full up to the window's right edge: the review button joins the hint in
  // the move panel, left of the small disc.
  tools.btnReview->setParent(pnlMove);
  tools.btnReview->setGeometry(6, 25, 24, 24);
  // Changing the parent hides a widget in Qt, so the button has to be shown again explicitly.
  tools.btnReview->show();

  board = new BoardView(client, 2, 36, imgSmall);
  clientLayout = std::make_unique<ClientLayout>(*this, *client, *board, *tools.Panel1);
  liveValues = new LiveValueStrip(client);
  clientLayout->SetBoardStrip(liveValues, LiveValueStrip::DesignHeight);

  pnlNormalPlay = MakePanel(client, "pnlNormalPlay", QRect(358, 99, 105, 262));
  pnlZeit = new TimeControl(pnlNormalPlay);
  pnlZeit->setObjectName("pnlZeit");
  pnlZeit->setGeometry(0, 0, 105, 85);
  // The options start from what the time panel shows. Its change signals are connected later, in
  // ConnectActions, and would not deliver these first values.
  Options.TimePerMove = pnlZeit->TimePerMove();
  Options.InfiniteTime = pnlZeit->NoTimeLimit();
  pnlInfo = MakePanel(pnlNormalPlay, "pnlInfo", QRect(0, 87, 105, 24));
  lblInfo = MakeTitle(pnlInfo, "lblInfo", "Info", QRect(0, 4, 105, 16));
  info = new InfoDisplay(pnlNormalPlay);
  info->setGeometry(0, 113, 105, 127);
  btnForceMove = new QPushButton(pnlNormalPlay);
  btnForceMove->setObjectName("btnForceMove");
  btnForceMove->setFocusPolicy(Qt::NoFocus);
  btnForceMove->setGeometry(0, 242, 105, 20);
  // Same picture as the tool button, since both lead to ForceEngineMove.
  btnForceMove->setIcon(tools.btnZieh->icon());

  auto* reviewList = new ReviewList(client);
  // QRect::right() and bottom() name the last pixel inside the rectangle. With the panel at x 358
  // and width 105, right() is 462 and the list starts at 466, leaving three free pixels. The
  // height is 360 + 1 - 36 = 325, so the list spans from the top of the move panel to the bottom
  // of the play panel.
  reviewList->setGeometry(pnlNormalPlay->geometry().right() + 4, pnlMove->y(), ReviewList::Width,
                          pnlNormalPlay->geometry().bottom() + 1 - pnlMove->y());
  reviewList->hide();
  review = std::make_unique<ReviewPanel>(reviewList, menus.miReview, tools.btnReview, pnlNormalPlay, controller, *this);

  // The network panel lies exactly over the normal one and starts hidden. RestoreKeyFocus reads
  // this hidden state to tell whether the keyboard belongs to the board.
  pnlNetz = MakePanel(client, "pnlNetz", pnlNormalPlay->geometry());
  pnlNetz->hide();

  lblTurn = new QLabel(client);
  lblTurn->setObjectName("lblTurn");
  QFont bold = lblTurn->font();
  bold.setBold(true);
  lblTurn->setFont(bold);
  lblTurn->setGeometry(2, 365, 461, WindowDefaults::TurnLineHeight - 4);
  clientLayout->SetTurnLine(lblTurn);

  // Holds the keyboard focus for the whole board: typed characters arrive here and go to KeyTyped.
  // That is why hint and move buttons refuse the focus.
  edtFocus = new KeyField(client);

  statusBar()->setFixedHeight(WindowDefaults::StatusBarHeight);
  statusBar()->setSizeGripEnabled(false);
  status = std::make_unique<StatusFields>(statusBar());
}

// The local names are references to members, so lambdas that capture c refer to the controller
// itself and stay valid after this function returns. Passing the window as context ends the
// connections with it.
void Tmainform::ConnectActions() {
  GameController& c = controller;
  const MainMenus& m = menus;
  const ToolBar& t = tools;

  connect(board, &BoardView::cellClicked, this, [&c](int column, int slot) { c.PlayHumanMove(column, slot); });
  connect(board, &BoardView::columnButtonClicked, this, [&c](int column) { c.DropInColumn(column); });
  // KeyTyped reads the enabled state of btnBack to choose between its two sets of keys, so this
  // signal affects the keyboard as well as the menu and the tool bar.
  connect(board, &BoardView::takeBackAvailable, this, [this](bool available) {
    menus.miBack->setEnabled(available);
    tools.btnBack->setEnabled(available);
  });
  // Relaxed order passes on the flag's own value and nothing else. Code that reads it must not
  // conclude that other data written before it is visible too.
  connect(board, &BoardView::blinkRunningChanged, this,
          [](bool running) { Flags.WinBlinkRunning.store(running ? 1 : 0, std::memory_order_relaxed); });
  connect(edtFocus, &KeyField::typed, this, [this](QChar key) { KeyTyped(key); });
  // The board asks this at the time it needs the answer. The answer depends on the mode, so
  // ShowMode refreshes the overlay after a change.
  board->SetClickWouldPlay([&c](int column) { return c.ClickWouldPlay(column); });
  connect(btnHint, &QToolButton::clicked, this, [&c] { c.StartHint(); });
  connect(m.miHint, &QAction::triggered, this, [&c] { c.StartHint(); });

  // Tool buttons.
  connect(t.btnNew, &QToolButton::clicked, this, [&c] { c.StartNewGame(); });
  connect(t.btnBack, &QToolButton::clicked, this, [this] { TakeBack(); });
  connect(t.btnFor, &QToolButton::clicked, this, [this] { ReplayNextMove(); });
  connect(t.btnZieh, &QToolButton::clicked, this, [&c] { c.ForceEngineMove(); });
  connect(btnForceMove, &QPushButton::clicked, this, [&c] { c.ForceEngineMove(); });
  connect(t.btnCancel, &QToolButton::clicked, this, [&c] { c.CancelEngine(); });
  connect(t.btnSWe, &QToolButton::clicked, this, [&c] { c.EvaluateAllMoves(); });
  connect(t.btnAllWins, &QToolButton::clicked, this, [&c] { c.SearchAllWinningMoves(); });
  connect(t.btnSpSp, &QToolButton::clicked, this, [&c] { c.SwitchToTwoPlayers(); });
  connect(t.btnExit, &QToolButton::clicked, this, [this] { close(); });
  connect(t.btnNewX, &QToolButton::clicked, this, [this] { NewGameWithRandomOpening(); });
  connect(t.btnLoad, &QToolButton::clicked, this, [this] { positionFiles->LoadWithDialog(); });
  connect(t.btnSave, &QToolButton::clicked, this, [this] { positionFiles->SaveWithDialog(); });

  // Time panel: the engine reads the time when a computation starts.
  connect(pnlZeit, &TimeControl::timePerMoveChanged, this, [&c](quint32 hundredths) {
    // The unit is hundredths of a second, so 500 means five seconds. The option is written before
    // OptionsChanged, which lets the controller act on the new value.
    Options.TimePerMove = hundredths;
    c.OptionsChanged();
  });
  connect(pnlZeit, &TimeControl::noTimeLimitChanged, this, [&c](bool unlimited) {
    Options.InfiniteTime = unlimited;
    c.OptionsChanged();
  });
  connect(strength.get(), &StrengthMenu::strengthChanged, this, [&c] { c.OptionsChanged(); });
  connect(pnlZeit, &TimeControl::restoreKeyFocus, this, [this] { RestoreKeyFocus(); });

  // Menus.
  connect(m.miNew, &QAction::triggered, this, [&c] { c.StartNewGame(); });
  connect(m.miNewChooser, &QAction::triggered, this, [this] { OpenNewGameChooser(); });
  connect(m.mi3new, &QAction::triggered, this, [this] { NewGameWithRandomOpening(); });
  connect(m.miLoadPos, &QAction::triggered, this, [this] { positionFiles->LoadWithDialog(); });
  connect(m.miSavePos, &QAction::triggered, this, [this] { positionFiles->SaveWithDialog(); });
  connect(m.miFastLoad, &QAction::triggered, this, [this] { positionFiles->QuickLoad(); });
  connect(m.miFastSave, &QAction::triggered, this, [this] { positionFiles->QuickSave(); });
  // toggled also fires when code changes the check mark, while triggered fires for the user's own
  // action. A state set by program code therefore reaches positionFiles too.
  connect(m.miAutosave, &QAction::toggled, this, [this](bool on) { positionFiles->SetAutosaveEnabled(on); });
  connect(m.miExit, &QAction::triggered, this, [this] { close(); });
  // The loop variable is captured by value, so each connection keeps its own entry. A reference to
  // it would dangle once the loop has moved on.
  for (QAction* mode : {m.miSpRe, m.miReSp, m.miSpSp, m.miReRe, m.miNetz})
    connect(mode, &QAction::triggered, this, [&c, mode] { c.ChooseMode(mode); });
  connect(m.miShowMove, &QAction::triggered, this, [this](bool on) { board->SetShowLastMove(on); });
  connect(m.miBackground, &QAction::triggered, this, [this] { ApplyBackgroundMode(); });
  connect(m.miFirst, &QAction::triggered, this, [this] { GoToFirstMove(); });
  connect(m.miBack, &QAction::triggered, this, [this] { TakeBack(); });
  connect(m.miFor, &QAction::triggered, this, [this] { ReplayNextMove(); });
  connect(m.miLast, &QAction::triggered, this, [this] { GoToLastMove(); });
  connect(m.miZiehen, &QAction::triggered, this, [&c] { c.ForceEngineMove(); });
  connect(m.miTheoretic, &QAction::triggered, this, [&c] { c.EvaluateAllMoves(); });
  connect(m.miWin, &QAction::triggered, this, [&c] { c.StartWinSearch(); });
  connect(m.miLose, &QAction::triggered, this, [&c] { c.StartLossSearch(); });
  connect(m.miDelHash, &QAction::triggered, this, [this] {
    // The wait comes first: a search still running would work on the table while it is being
    // emptied.
    StopAndWaitEngine();
    ::ClearTranspositionTableShown();
  });
  for (QAction* size : m.hashSizes->actions())
    connect(size, &QAction::triggered, this, [this, size] { settings.SetHashSize(size); });
  connect(m.miInfo, &QAction::triggered, this, [this] {
    RestoreKeyFocus();
    language->ShowAboutBox();
  });
  connect(m.miHelp, &QAction::triggered, this, [this] { language->ShowHelp(); });
  connect(tools.btnHelp, &QToolButton::clicked, this, [this] { language->ShowHelp(); });
  connect(m.miKorbaltWebsite, &QAction::triggered, this, [this] {
    OpenOrShowAddress(this, QString::fromStdString(ProductPage(MessageText("_webpage"))), language->German());
  });

  // Books: the engine reads these settings when a command starts.
  connect(m.miNoBook, &QAction::triggered, this, [] { MainEngine.UseBook = false, Options.UsePerfectBook = false; });
  connect(m.miNormbook, &QAction::triggered, this, [] { MainEngine.UseBook = true, Options.UsePerfectBook = false; });
  connect(m.miPerfectbook, &QAction::triggered, this, [] { MainEngine.UseBook = true, Options.UsePerfectBook = true; });
  // Independent of the three entries above: the user book has its own flag, which they leave
  // alone.
  connect(m.miUserbook, &QAction::toggled, this, [](bool on) { Options.UseUserBook = on; });
  connect(m.miLoadBook, &QAction::triggered, this, [this] { ChooseBookFile(); });
  connect(m.miSaveSettings, &QAction::triggered, this, [this] { settings.Save(); });
}

// ---- GameView ----------------------------------------------------------------------------

void Tmainform::ShowCell(int column, int slot, int colour) {
  board->ShowCell(column, slot, colour);
  if (colour == Empty) return;  // a disc taken back
  // The speed has to be chosen before the drop starts on the next line. Matches of the engine
  // against itself use the fast fall.
  board->Fall()->SetFast(controller.Mode() == OpponentKind::EngineEngine);
  board->AnimateDrop(column, slot, colour);
  playerOptions->DiscPlaced();
}
void Tmainform::ShowSideToMove(int colour) {
  board->ShowSideToMove(colour);
  ScheduleTurnLine();
  // The disc is in the position by now, and the engine is idle or waits for this report: the
  // moment to copy the position.
  if (liveBoard) liveBoard->GameChanged();
}

void Tmainform::MarkLastMove(int column, int slot, MarkMode mode) {
  board->MarkLastMove(column, slot,
                      mode == MarkMode::NewMove ? BoardView::MarkMode::NewMove : BoardView::MarkMode::TakeBack);
}

void Tmainform::ClearLastMove() { board->ClearLastMove(); }
void Tmainform::SetBlinkPicture(int colour) { board->SetBlinkPicture(colour); }

// A cell code is two digits, and subtracting '0' turns characters into numbers: "35" becomes the
// pair (3, 5). A code must have at least two characters.
void Tmainform::StartWinBlink() {
  std::vector<std::pair<int, int>> cells;
  for (const std::string& code : record.WinningCells()) cells.emplace_back(code[0] - '0', code[1] - '0');
  board->StartWinBlink(cells);
}

// Does nothing before the first showEvent has finished its set-up, nor while the network panel is
// open, so that it does not pull the keyboard away from that panel. isHidden asks for the panel's
// own state, which holds even when the window is not on screen.
void Tmainform::RestoreKeyFocus() {
  if (shown_ && pnlNetz->isHidden()) edtFocus->setFocus();
}

void Tmainform::ClearSearchInfo() { info->ClearSearchInfo(); }

// Runs at the end of a game. The turn line is queued instead of refreshed, because the record may
// still be in the middle of applying the last move.
void Tmainform::AppendAutosave(char result) {
  positionFiles->AppendAutosave(result);
  playerOptions->GameEnded(result);
  ScheduleTurnLine();
}

void Tmainform::StopAndWaitEngine() { controller.StopAndWaitEngine(); }

bool Tmainform::IsEngineMatchMode() const {
  // While the window waits for the engine to stop, a move still arriving must not let the
  // match loop go on.
  return controller.Mode() == OpponentKind::EngineEngine && !controller.Waiting();
}

void Tmainform::SendIfNetworkGame(const std::string& text, bool turnFlag) {
  if (networkMode) networkMode->SendIfNetworkGame(text, turnFlag);
}
bool Tmainform::RemoteToMove() const { return networkMode && networkMode->RemoteToMove(); }

// Two conditions: the entry says whether there is a move to walk to, and the opponent menu stands
// for an idle engine. SetIdleControls switches that menu off during a computation but leaves
// miBack and miFor alone, so testing the entry by itself is not enough.
bool Tmainform::IsActionEnabled(RecordAction action) const {
  const QAction* entry = action == RecordAction::Back ? menus.miBack : menus.miFor;
  return entry->isEnabled() && menus.miGegner->isEnabled();
}

// Clicks, keys and a close request can be handled inside this call, so callers must expect the
// window's state to have changed on return. closeEvent postpones a close that arrives while the
// controller waits.
void Tmainform::ProcessEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

// ---- ControllerView ------------------------------------------------------------------------

void Tmainform::PlayHumanDisc(int column, int slot) {
  GameResults& results = playerOptions->Results();
  const OpponentKind mode = controller.Mode();
  // Must come before ApplyMove: until then ColourToMove still names the colour of the disc the
  // player is about to drop. Hints and other sources do not settle the player's colour.
  if (results.ClickSource() == MoveSource::Player &&
      (mode == OpponentKind::PlayerEngine || mode == OpponentKind::EnginePlayer))
    playerColour.Played(MainEngine.ColourToMove());
  {
    // The braces limit the life of this object to the move. ApplyMove leads to ShowCell and its
    // DiscPlaced call, and the source of the disc has to be known by then.
    GameResults::Placing placing(results, results.ClickSource());
    record.ApplyMove(column);
  }
  RefreshTurnLine();
}

bool Tmainform::WinBlinking() const { return board->BlinkRunning(); }

void Tmainform::ClearGame() {
  board->ClearLastMove();
  if (review) review->HideReview();
  playerOptions->NewGame();
}

void Tmainform::ShowBoardIdle() {
  board->SetBoardCursor(Qt::CrossCursor);
  board->StopWinBlink();
}

void Tmainform::ShowNewBoard() {
  board->ShowSideToMove(Yellow);
  imgSmall->setVisible(true);
  board->RedrawBoard(true);
  if (liveBoard) liveBoard->GameChanged();
  // Reset before the line is refreshed below; a flag left from the last game would make
  // CurrentTurn compute the winner from the player's colour.
  gaveUp_ = false;
  // Yellow opens on the empty board. If the peer is to move, the peer holds Yellow and the player
  // gets Red; otherwise the player gets Yellow. In local play the mode decides.
  if (NetworkModeOn())
    playerColour.Reset(RemoteToMove() ? Red : Yellow);
  else
    playerColour.NewGame(controller.Mode());
  RefreshTurnLine();
}

// Switches the window between a computation (false) and rest (true). The cancel button runs
// opposite to the other controls.
void Tmainform::SetIdleControls(bool idle) {
  const MainMenus& m = menus;
  for (QAction* entry : {m.miLoadPos, m.miSavePos, m.miNew, m.mi3new}) entry->setEnabled(idle);
  for (QMenu* menu : {m.miOptions, m.miGegner}) {
    menu->setEnabled(idle);
    // The menu and its title in the menu bar have separate enabled states, so both are set. The
    // state of miGegner also serves as the idle test for walking through the record.
    menu->menuAction()->setEnabled(idle);
  }
  const ToolBar& t = tools;
  for (QToolButton* button : {t.btnLoad, t.btnSave, t.btnBack, t.btnFor, t.btnNew, t.btnSWe, t.btnAllWins, t.btnReview})
    button->setEnabled(idle);
  t.btnNetz->setEnabled(idle);
  t.btnCancel->setEnabled(!idle);
  btnHint->setEnabled(idle);
  // Has to follow the loops above, which may just have enabled controls that network play keeps
  // off.
  if (networkMode) networkMode->HoldEngineControlsOff();
  // A move computation: the engine takes the side to move, the player the other colour.
  engineThinking_ = !idle && engine && engine->EngineCommand == EngineCommandCode::ComputeMove;
  const OpponentKind mode = controller.Mode();
  if (engineThinking_ && (mode == OpponentKind::PlayerEngine || mode == OpponentKind::EnginePlayer))
    playerColour.EngineComputes(MainEngine.ColourToMove());
  RefreshTurnLine();
}

QAction* Tmainform::ModeEntry(OpponentKind kind) const {
  switch (kind) {
    case OpponentKind::PlayerEngine:
      return menus.miSpRe;
    case OpponentKind::EnginePlayer:
      return menus.miReSp;
    case OpponentKind::TwoPlayers:
      return menus.miSpSp;
    case OpponentKind::EngineEngine:
      return menus.miReRe;
    case OpponentKind::Network:
      return menus.miNetz;
  }
  // Reached by a value outside the enumeration. The switch has no default label, so a compiler can
  // warn when a new kind lacks its entry.
  return menus.miSpRe;
}

void Tmainform::ShowMode(OpponentKind kind) {
  tools.btnSpSp->setEnabled(kind != OpponentKind::TwoPlayers);
  if (playerOptions) playerOptions->SetupChanged();
  // Two players (or a peer) hand the board to the engine: the next click plays the side to
  // move. Against the engine that opens, its computation tells the colours.
  if (kind == OpponentKind::PlayerEngine && shownMode_ != kind && !engineThinking_)
    playerColour.ClickPlaysNext(MainEngine.ColourToMove());
  // Written after the test above, which compares the mode shown so far with the new one. Set
  // earlier, the two would be equal and the player's colour would not be handed over.
  shownMode_ = kind;
  RefreshTurnLine();
  board->RefreshOverlay();  // the mode decides whether a click would play
}

// An enabled back button opens the keys for moves, walks and hints; a disabled one leaves 'a' to
// cancel. 'n' and 'q' work in both states. Columns count from 1, so '4' drops in column 4. A
// character outside Latin-1 becomes zero and matches nothing.
void Tmainform::KeyTyped(QChar key) {
  GameController& c = controller;
  const char letter = key.toLower().toLatin1();
  if (tools.btnBack->isEnabled()) {
    if (letter >= '1' && letter <= '7') return c.DropInColumn(letter - '0');
    if (letter == 'z') return c.ForceEngineMove();
    if (letter == 'b') return TakeBack();
    if (letter == 'f') return ReplayNextMove();
    if (letter == 'h') return c.StartHint();
  } else if (letter == 'a') {
    return c.CancelEngine();
  }
  if (letter == 'n') return c.StartNewGame();
  if (letter == 'q') close();
}

// ---- PositionFileHost and RandomOpeningHost ---------------------------------------------

void Tmainform::ClearTranspositionTable() { ::ClearTranspositionTableShown(); }
void Tmainform::NewGameFull() { controller.StartNewGame(); }

// The two numbers are stored in the engine before the command starts, since the command itself
// carries no arguments. After ShutDown there is no engine and the call does nothing.
void Tmainform::StartRandomOpening(int randomCount, int randomWanted) {
  if (!engine) return;
  engine->RandomCount = randomCount;
  engine->RandomWanted = randomWanted;
  controller.StartEngine(EngineCommandCode::RandomOpening);
}

void Tmainform::NewGameWithRandomOpening() {
  // The dialog's title follows the menu entry's caption.
  randomOpening->AskAndStart(menus.mi3new->text());
}

// ---- New game chooser ----------------------------------------------------------------------

NewGameChoice Tmainform::LastChoice() const {
  const Settings& stored = settings.Stored();
  NewGameChoice choice;
  // The value becomes an index into the chooser's radio buttons, so a stored number out of range
  // is pulled to the nearest valid one: -3 becomes 0.
  choice.opponent = std::clamp(stored.chooserOpponent, 0, NewGameChoice::OpponentCount - 1);
  choice.playerYellow = stored.chooserColour != 1;
  choice.level = static_cast<int>(Options.PlayingStrength);
  // Hundredths become whole seconds, rounded down: 250 gives 2. Less than a second would give 0
  // and is raised to 1.
  choice.seconds = std::max(1, static_cast<int>(pnlZeit->TimePerMove() / 100));
  return choice;
}

// The dialog is built and connected on first use and then reused, so its signals are connected
// once. Texts and choice are set again at each opening, because the language, the level or the
// time may have changed in between.
void Tmainform::OpenNewGameChooser() {
  RestoreKeyFocus();
  if (!chooser_) {
    chooser_ = new NewGameChooser(this);
    connect(chooser_, &QDialog::accepted, this, [this] { StartChosenGame(chooser_->Choice()); });
    connect(chooser_, &QDialog::finished, this, [this] {
      // Asked once: a closed chooser is a choice too (the settings' start values).
      settings.Stored().chooserStored = true;
      RestoreKeyFocus();
    });
  }
  QStringList levels;
  for (QAction* level : menus.miLevels) levels << level->text();
  chooser_->ApplyTexts(levels);
  chooser_->SetChoice(LastChoice());
  chooser_->rbOpponent[chooser_->Choice().opponent]->setFocus();
  // Window-modal without a local event loop: nothing waits on it, tests included.
  chooser_->open();
}

void Tmainform::StartChosenGame(const NewGameChoice& choice) {
  Settings& stored = settings.Stored();
  stored.chooserOpponent = choice.opponent;
  stored.chooserColour = choice.playerYellow ? 0 : 1;
  stored.chooserStored = true;
  // The engine stands still before strength, time and mode change, so no running computation sees
  // half of the new settings.
  StopAndWaitEngine();
  // Strength and time are taken over when an engine plays. With two players or a peer, the present
  // values stay as they are.
  if (choice.opponent == NewGameChoice::Engine || choice.opponent == NewGameChoice::EngineItself) {
    strength->SetStrength(choice.level);
    const auto twoDigits = [](int value) { return QString::number(value).rightJustified(2, '0'); };
    // Splits the seconds into hours, minutes and seconds of two digits: 3725 gives "01", "02" and
    // "05", as 3725 / 60 is 62 and 62 % 60 is 2.
    pnlZeit->LoadSettings(twoDigits(choice.seconds / 3600), twoDigits(choice.seconds / 60 % 60),
                          twoDigits(choice.seconds % 60), false);
  }
  // Starts with the player as Yellow against the engine; the tests below replace it for the other
  // choices. Yellow opens, so a player who takes Red gets the mode in which the engine begins.
  QAction* entry = menus.miSpRe;
  if (choice.opponent == NewGameChoice::Engine && !choice.playerYellow) entry = menus.miReSp;
  if (choice.opponent == NewGameChoice::TwoPlayers) entry = menus.miSpSp;
  if (choice.opponent == NewGameChoice::EngineItself) entry = menus.miReRe;
  if (choice.opponent == NewGameChoice::Network) {
    // Entering network play starts its own new game and tells the peer.
    if (!NetworkModeOn()) controller.ChooseMode(menus.miNetz);
    return;
  }
  if (NetworkModeOn()) controller.ChooseMode(menus.miNetz);  // leaves network play
  // The mode first, then the new game: an engine that opens, or its match, starts again on
  // the empty board, and the old mode's engine never starts in the new game.
  if (controller.MarkedMode() != entry) controller.ChooseMode(entry);
  controller.StartNewGame();
}

// ---- Record walks ------------------------------------------------------------------------

void Tmainform::TakeBack() {
  // Keys, menu and button all end up here, so the test is made here and not left to the callers.
  if (!IsActionEnabled(RecordAction::Back)) return;
  record.TakeBack();
  ClickPlaysNextAgainstEngine();
}

void Tmainform::ReplayNextMove() {
  if (!IsActionEnabled(RecordAction::Forward)) return;
  record.ReplayNextMove();
  ClickPlaysNextAgainstEngine();
}

// After a walk another colour may be to move. The player takes over that colour: a player of
// Yellow who steps back to a position with Red to move plays Red with the next click. Network
// games, a thinking engine and a finished game keep their colours.
void Tmainform::ClickPlaysNextAgainstEngine() {
  const OpponentKind mode = controller.Mode();
  if ((mode == OpponentKind::PlayerEngine || mode == OpponentKind::EnginePlayer) && !NetworkModeOn() &&
      !engineThinking_ && !MainEngine.GameOver)
    playerColour.ClickPlaysNext(MainEngine.ColourToMove());
  RefreshTurnLine();
}

void Tmainform::FitClientTo(const QWidget* panel) { clientLayout->FitClientTo(panel); }

void Tmainform::GoToFirstMove() {
  if (!menus.miGegner->isEnabled()) return;
  record.GoToFirstMove();
  ClickPlaysNextAgainstEngine();
}

void Tmainform::GoToLastMove() {
  if (!menus.miGegner->isEnabled()) return;
  record.GoToLastMove();
  ClickPlaysNextAgainstEngine();
}

// ---- Who plays whom --------------------------------------------------------------------------

TurnSituation Tmainform::CurrentTurn() const {
  // Gathers what the turn line needs into one value, so TurnLineText works without the window. The
  // winner is filled in on each call and means something once the game is won or given up.
  // Negating a colour gives the other side.
  TurnSituation t;
  t.mode = controller.Mode();
  t.network = NetworkModeOn();
  t.remoteToMove = RemoteToMove();
  t.sideToMove = MainEngine.ColourToMove();
  t.playerColour = playerColour.Colour();
  t.engineThinking = engineThinking_;
  t.won = MainEngine.GameOver;
  // A four completed by the last disc fills the board too; testing GameOver first keeps that game
  // a win.
  t.drawn = !MainEngine.GameOver && MainEngine.MoveCount >= MaxMoves;
  // After four in a row the loser is to move; a game given up the engine won.
  t.winner = gaveUp_ ? -playerColour.Colour() : -t.sideToMove;
  t.announcedColour = playerColour.Announced();
  return t;
}

void Tmainform::RefreshTurnLine() {
  // A direct refresh settles a queued one as well: the queued call finds the flag cleared and does
  // nothing.
  turnLinePending_ = false;
  if (!lblTurn) return;
  // While a network game runs, the player holds the colour to move, or the opposite one when it is
  // the peer's turn: with Red to move and the peer on turn, the player is Yellow. After the end
  // the colours stay as they were.
  if (NetworkModeOn() && !MainEngine.GameOver)
    playerColour.ClickPlaysNext(RemoteToMove() ? -MainEngine.ColourToMove() : MainEngine.ColourToMove());
  const QString text = TurnLineText(CurrentTurn());
  if (lblTurn->text() != text) lblTurn->setText(text);
}

void Tmainform::ScheduleTurnLine() {
  // Called inside ApplyMove, before the side to move and the end of the game are settled.
  if (turnLinePending_) return;
  // Several requests during one move, such as a new side to move and the end of the game, share a
  // single refresh.
  turnLinePending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (turnLinePending_) RefreshTurnLine();
      },
      Qt::QueuedConnection);
}

// ---- Network mode --------------------------------------------------------------------------

bool Tmainform::NetworkModeOn() const { return networkMode && networkMode->On(); }
void Tmainform::ToggleNetworkPlay() {
  networkMode->Toggle();
  // The peer does not see the live board: a network game starts without it.
  if (NetworkModeOn()) menus.miLiveBoard->setChecked(false);
  playerOptions->SetupChanged();
  // The new game came before the panels: the line speaks of the peer from now on.
  playerColour.Reset(NetworkModeOn() && RemoteToMove() ? Red : Yellow);
  RefreshTurnLine();
}
void Tmainform::ChooseTwoPlayerMode() { controller.ChooseMode(menus.miSpSp); }

// The mark covers just this call. The disc has to be placed before DropInColumn returns in order
// to count as the peer's.
void Tmainform::DropRemoteDisc(int column) {
  GameResults& results = playerOptions->Results();
  results.SetRemoteMoveArriving(true);  // the peer's disc, for the statistics
  controller.DropInColumn(column);
  results.SetRemoteMoveArriving(false);
}

bool Tmainform::EngineBusy() const { return engine && !engine->IsIdle(); }

// ---- Language ------------------------------------------------------------------------------

void Tmainform::ApplyLanguageTexts() {
  // Needs the review panel, the random moves dialog, the player options and the strength menu to
  // exist already; the live board may still be missing and is tested.
  ClearSearchInfo();
  review->List()->ApplyTexts();
  frmRandomMoves->ApplyTexts();
  playerOptions->ApplyTexts();
  strength->UpdateCaption();  // a level below the master is named in the language
  if (liveBoard) liveBoard->ApplyTexts();
  RefreshTurnLine();
}

void Tmainform::ReportFileProblem(const char* key, const std::string& name, const std::string& line) {
  WindowSettings::ReportFileProblem(key, name, line);
}

// ---- Window life ------------------------------------------------------------------------

void Tmainform::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // A show event comes again when the window returns from being minimised or is shown by
  // ApplyBackgroundMode. Settings, size and position are applied the first time.
  if (shown_) return;
  settings.Load();
  clientLayout->FitClientTo(pnlNormalPlay);
  adjustSize();
  // Comes after adjustSize, because centring needs the final size. On a free area of 1920 by 1040
  // at the origin, a window of 466 by 440 moves to (959 - 232, 519 - 219), which is (727, 300).
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  // Set before the next two calls: RestoreKeyFocus refuses to act without it. From here on
  // NoteUnusedDatabase also writes to the status bar at once instead of just collecting names.
  shown_ = true;
  RestoreKeyFocus();
  ShowUnusedDatabases();
  // After the first paint: the samples touch pages all over the files.
  QTimer::singleShot(0, this, [this] { CheckDatabases(); });
}

void Tmainform::CheckDatabases() {
  if (!engine || databaseCheck_) return;
  // The thread works on a plain pointer to the engine, so the engine must outlive it; ShutDown
  // waits for the thread before it destroys the engine.
  databaseCheck_ = QThread::create([databases = engine.get()] {
    // The answers are not used here. A database that turns out to be refused is reported through
    // the listener set in the constructor.
    for (int i = 0; i < 3; ++i) databases->Database(i).IsAvailable();
  });
  databaseCheck_->start(QThread::LowPriority);
}

void Tmainform::NoteUnusedDatabase(int fileNumber) {
  unusedDatabases_.push_back(DatabaseFileName(fileNumber));
  if (shown_) ShowUnusedDatabases();
}

void Tmainform::ShowUnusedDatabases() {
  if (unusedDatabases_.empty()) return;
  std::string names;
  // The full list is built anew each time, so a later report keeps the earlier names: two files
  // appear as "first, second".
  for (const std::string& name : unusedDatabases_) names += (names.empty() ? "" : ", ") + name;
  SetStatusText(MessageText("_dbunused") + names);
}

void Tmainform::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // The event comes when the window gains and when it loses activation; isActiveWindow picks out
  // the gain.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FirstActivation();
}

void Tmainform::FirstActivation() {
  if (activated_) return;
  activated_ = true;
  pnlZeit->PlaceSpinner();
  board->SetColumnButtonHeight(btnForceMove->height());
}

void Tmainform::closeEvent(QCloseEvent* event) {
  // The queued close comes back to this function. If the controller is still waiting then, it is
  // put off once more.
  if (controller.Waiting()) {
    // Closed from inside a wait for the engine: the engine object is still in use further
    // up the stack, so the close runs once that wait has returned.
    event->ignore();
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return;
  }
  ShutDown();
  event->accept();  // the close is never refused
}

// A null engine marks the work as done, which makes a second call harmless. Network play ends
// first, then the engine stops, and the users of the databases, the check thread and the live
// board, finish before the engine that owns them is destroyed.
void Tmainform::ShutDown() {
  if (!engine) return;
  if (networkMode) networkMode->Play().Shutdown();
  board->StopWinBlink();
  controller.StopAndWaitEngine();
  std::string problem;
  // The order of the tests matters: Save runs whenever saving on exit is chosen, visible window or
  // not. The message box needs a visible window and a failed save.
  if (menus.miSaveOnExit->isChecked() && !settings.Save(&problem) && isVisible()) {
    // The status bar is about to go: what was changed in this session is lost, and the user
    // has to be told before the window disappears.
    QMessageBox::warning(this, windowTitle(),
                         ToQString(MessageText("_settingserror")) + QString::fromStdString(problem));
  }
  if (databaseCheck_) {
    databaseCheck_->wait();  // it reads the engine's database readers
    delete databaseCheck_;
    databaseCheck_ = nullptr;
  }
  if (liveBoard) liveBoard->Stop();  // its solvers ask the engine's databases
  engine.reset();
  // Both listeners hold a pointer to this window and must be gone before it is. They stay until
  // the engine is destroyed, so problems found up to then still reach them.
  SetDatabaseProblemListener(nullptr);
  SetLearnedFileProblemListener(nullptr);
  // Clears the hooks together with the target, and just when the target is still this window's
  // status bar, which is about to disappear.
  if (StatusTarget == status.get()) {
    StatusTarget = nullptr;
    StatusTexts = StatusTextSink{};
  }
}

void Tmainform::ChooseBookFile() {
  const QString filter =
      ToQString(MessageText("_bookfilter")) + " (*.sbk);;" + ToQString(MessageText("_allfiles")) + " (*)";
  const QString name = QFileDialog::getOpenFileName(this, QString(), QString::fromStdString(ProgramFolder), filter);
  // An empty name means the dialog was cancelled: the engine has not been stopped yet and goes on
  // undisturbed.
  if (name.isEmpty()) return;
  StopAndWaitEngine();  // the book lists change only while the engine is idle
  LoadBook(name.toStdString());
  RestoreKeyFocus();
}

void Tmainform::ApplyBackgroundMode() {
  // Where the platform honours it, the window then takes clicks without becoming active.
  const bool on = menus.miBackground->isChecked();
  // Read before the flag changes, because setWindowFlag hides the window. A window that was not on
  // screen stays hidden.
  const bool visible = isVisible();
  setWindowFlag(Qt::WindowDoesNotAcceptFocus, on);
  if (!visible) return;
  // Changing the flag recreates the native window, which comes back without the keyboard.
  show();
  RestoreKeyFocus();
  // The new native window takes the keyboard once it is there.
  if (!on)
    QMetaObject::invokeMethod(
        this,
        [this] {
          activateWindow();
          RestoreKeyFocus();
        },
        Qt::QueuedConnection);
}
