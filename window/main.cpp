// SPDX-FileCopyrightText: 2026 The Korbalt developers
// SPDX-License-Identifier: GPL-3.0-or-later
// korbalt: the desktop program.
#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QPixmap>
#include <QTimer>

#include <cstdio>
#include <optional>
#include <string>

#include "engine/services/paths.h"
#include "engine/services/regular_file.h"
#include "korbalt_version.h"
#include "window/main_window.h"
#include "window/startup_probe.h"

namespace {

void DescribeCommandLine(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      "Korbalt: play and analyse Connect Four against a strong engine.\n"
      "Reads its books, pictures and texts beside the executable or in ../share/korbalt;\n"
      "writes work/, the autosave and the quick save beside the executable when it may,\n"
      "else in $XDG_DATA_HOME/korbalt.");
  parser.addHelpOption();
  parser.addVersionOption();
}

// --help and --version are answered before the window's application starts, so that they
// work without a display. Qt's own options (-platform, -style, ...) are not known here yet.
std::optional<int> AnswerWithoutWindow(int argc, char* argv[]) {
  QCoreApplication console(argc, argv);
  QCommandLineParser parser;
  DescribeCommandLine(parser);
  parser.parse(QCoreApplication::arguments());
  // --help-all would list Qt's own options too, which only the window's application knows and
  // which need a display; here it answers as --help does, with a pointer to them.
  if (parser.isSet("help") || parser.isSet("help-all")) {
    std::fputs(qPrintable(parser.helpText()), stdout);
    if (parser.isSet("help-all"))
      std::fputs(
          "\nThe options of Qt's window system (-platform NAME, -style NAME, -display X11DISPLAY,\n"
          "...) are accepted as well; see the Qt documentation of QGuiApplication.\n",
          stdout);
    return 0;
  }
  if (parser.isSet("version")) {
    std::printf("Korbalt %s\n", KorbaltVersion);
    return 0;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication::setApplicationName("Korbalt");
  QCoreApplication::setApplicationVersion(KorbaltVersion);
  if (const auto answered = AnswerWithoutWindow(argc, argv)) return *answered;

  QApplication app(argc, argv);
  // Desktops match the window to the installed korbalt.desktop by this name.
  QGuiApplication::setDesktopFileName("korbalt");
  // The window's application has taken its own options out; whatever is left must be ours.
  QCommandLineParser parser;
  DescribeCommandLine(parser);
  parser.process(app);
  Tmainform window;
  WatchFirstShowing(window);
  window.show();
  // A first start greets the player with the choice of opponent, colour, strength and time.
  if (window.ChooserWanted()) QTimer::singleShot(0, &window, [&window] { window.OpenNewGameChooser(); });
  // Decoding the icon need not hold up the first showing; the title bar takes it a moment later.
  // The installed icon theme first, then the picture among the program's data.
  QTimer::singleShot(0, [] {
    std::string bytes;
    QPixmap picture;
    if (ReadSmallRegularFile(JoinPath(ProgramFolder, "images/korbalt.png"), LargestFile::Picture, bytes).empty())
      picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<uint>(bytes.size()), "PNG");
    QApplication::setWindowIcon(QIcon::fromTheme("korbalt", QIcon(picture)));
  });
  return QApplication::exec();
}
