// dorvex: the calculator's window. It takes --help and --version and no other
// arguments, reads no files and keeps no settings; closing the window ends
// the program.
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "app/version.h"
#include "ui/app_setup/no_kept_settings.h"
#include "ui/app_setup/qt_japanese_texts.h"
#include "ui/app_setup/quit_on_signals.h"
#include "ui/main_window/main_window.h"
#include "ui/qt_printing/print_progress_dialog.h"
#include "ui/qt_printing/qt_print_sink.h"

namespace {

constexpr int kMisuseStatus = 2;
constexpr int kOutputFailureStatus = 3;  // as dorvex-table's

// Qt's showHelp() and showVersion() exit with 0 whether their text got out
// or not; into a full disk or a closed pipe the program fails instead, with
// dorvex-table's status and message.
int WriteStandardOutput(const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  errno = 0;
  const auto size = static_cast<std::size_t>(bytes.size());
  if (std::fwrite(bytes.constData(), 1, size, stdout) == size && std::fflush(stdout) == 0) return 0;
  std::fprintf(stderr, "dorvex: cannot write standard output: %s\n",
               std::strerror(errno != 0 ? errno : EIO));
  return kOutputFailureStatus;
}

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
#if defined(Q_OS_WIN)
  // Started without a console, as a window program usually is there, Qt
  // shows these texts in a message box, which standard output would not reach.
  if (parser.isSet(help)) parser.showHelp(0);
  if (parser.isSet(version)) parser.showVersion();
#endif
  if (parser.isSet(help)) return WriteStandardOutput(parser.helpText());
  if (parser.isSet(version)) {
    return WriteStandardOutput(QCoreApplication::applicationName() + u' ' +
                               QCoreApplication::applicationVersion() + u'\n');
  }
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
  // Before anything is made that the program's end must remove.
  const dorvex::QuitOnSignals quitOnSignals;
  const dorvex::NoKeptSettings noKeptSettings;
  dorvex::InstallJapaneseQtTexts(application);
  dorvex::QtPrintSink printSink;
  dorvex::MainWindow window(printSink);
  dorvex::PrintProgressDialog printProgress(window);
  printSink.SetProgress(&printProgress);
  window.Start();
  return application.exec();
}
