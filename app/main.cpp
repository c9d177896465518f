// dorvex: the calculator's window. It takes --help and --version and no other
// arguments, reads no files and keeps no settings; closing the window ends
// the program.
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <optional>

#include "app/version.h"
#include "ui/qt_printing/qt_print_sink.h"
#include "ui/qt_window/main_window.h"
#include "ui/qt_window/no_kept_settings.h"
#include "ui/qt_window/qt_japanese_texts.h"

namespace {

constexpr int kMisuseStatus = 2;

// Reads the command line before any window exists, so that --help and
// --version answer on a terminal without a display. Returns the exit status
// when the program should stop here.
std::optional<int> HandleCommandLine(int argc, char** argv) {
  QCoreApplication console(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Calcium carbonate precipitation and solubility over a pH sweep, in a window.");
  // Not addHelpOption(): its --help-all lists Qt's own options, which this
  // program does not take.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Displays this help."));
  parser.addOption(help);
  const QCommandLineOption version = parser.addVersionOption();
  if (!parser.parse(console.arguments())) {
    std::fprintf(stderr, "dorvex: %s\n", qPrintable(parser.errorText()));
    return kMisuseStatus;
  }
  if (parser.isSet(help)) parser.showHelp(0);
  if (parser.isSet(version)) parser.showVersion();
  if (!parser.positionalArguments().isEmpty()) {
    std::fprintf(stderr, "dorvex: takes no arguments; see dorvex --help\n");
    return kMisuseStatus;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral("dorvex"));
  QCoreApplication::setApplicationVersion(QString::fromUtf8(dorvex::kVersion));
  if (const auto status = HandleCommandLine(argc, argv)) return *status;

  QApplication application(argc, argv);
  const dorvex::NoKeptSettings noKeptSettings;
  dorvex::InstallJapaneseQtTexts(application);
  dorvex::QtPrintSink printSink;
  dorvex::MainWindow window(printSink);
  window.Start();
  return application.exec();
}
