// korbalt: the desktop program.
#include <QApplication>
#include <QIcon>

#include "main_window.h"
#include "startup_probe.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Korbalt");
  QApplication::setWindowIcon(QIcon(QApplication::applicationDirPath() + "/images/korbalt.png"));
  Tmainform window;
  WatchFirstShowing(window);
  window.show();
  return QApplication::exec();
}
