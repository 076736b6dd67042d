// korbalt: the desktop program.
#include <QApplication>
#include <QIcon>
#include <QTimer>

#include "main_window.h"
#include "startup_probe.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Korbalt");
  Tmainform window;
  WatchFirstShowing(window);
  window.show();
  // Decoding the icon need not hold up the first showing; the title bar takes it a moment later.
  QTimer::singleShot(0, [] { QApplication::setWindowIcon(QIcon(QApplication::applicationDirPath() + "/images/korbalt.png")); });
  return QApplication::exec();
}
