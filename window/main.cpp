// korbalt: the desktop program.
#include <QApplication>

#include "main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Korbalt");
  Tmainform window;
  window.show();
  return QApplication::exec();
}
