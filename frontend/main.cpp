// Orlavo: the date and time workbench. It reads Orlavo.Ini in the working directory and opens
// the routine library that the file names.
#include <QApplication>
#include <QCommandLineParser>

#include "frontend/application.h"
#include "frontend/orlavo_window.h"

namespace {

void describe(QCommandLineParser &parser) {
  orlavo::NameApplication(MERIDANE_VERSION);
  parser.setApplicationDescription(
      "The Meridane date and time workbench. Start it in a directory that holds Orlavo.Ini, "
      "whose first line is [ORLAVO] and whose lines stPelmira=PATH and stQuisset=PATH name the "
      "routine library and the About module.");
  parser.addHelpOption();
  parser.addVersionOption();
}

}  // namespace

int main(int argc, char *argv[]) {
  // --help and --version answer without a display.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  {
    QCommandLineParser probe;
    describe(probe);
    if (probe.parse(arguments) && (probe.isSet("help") || probe.isSet("version"))) {
      QCoreApplication console(argc, argv);
      probe.process(console);
    }
  }

  QApplication app(argc, argv);
  QCommandLineParser parser;
  describe(parser);
  parser.process(app);

  orlavo::OrlavoWindow window;
  window.Open();
  // A failed start-up has shown its message and closed the window.
  if (!window.isOpen()) return 1;
  return app.exec();
}
