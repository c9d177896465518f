// How the real window takes a large run: from the click on 計算 to the last
// line shown in the list, the resident memory each line costs, paging
// through the list, from the chart's menu item to the run's chart drawn,
// Ctrl+C on every line and their paste, and the resident memory after
// クリヤ against the fresh window's. Medians of a few repetitions, each in a
// fresh window. On X11 (under Xvfb, say) the lines are pasted by another
// program, xclip, when it is installed; elsewhere by the benchmark itself.
//
//   dorvex-window-benchmark [REPETITIONS]
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "core/sweep.h"
#include "run/run_refusal.h"
#include "tests/support/recording_print_sink.h"
#include "tests/support/resident_memory.h"
#include "ui/chart/result_chart_window.h"
#include "ui/main_window/main_window.h"

namespace {

using namespace dorvex;

using testing_support::ResidentBytes;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct Measurement {
  double clickToLastLineSeconds = 0;
  double bytesPerLine = 0;
  double pageMilliseconds = 0;
  double chartMilliseconds = 0;
  double copyMilliseconds = 0;
  double copyBytes = 0;
  double pasteSeconds = 0;
  double freshMegabytes = 0;
  double clearedMegabytes = 0;
};

// The clipboard's text as another program gets it where there is one to ask,
// read while the window keeps answering its requests.
QByteArray PastedText() {
  const QString xclip = QStandardPaths::findExecutable(QStringLiteral("xclip"));
  if (QGuiApplication::platformName() != QLatin1String("xcb") || xclip.isEmpty()) {
    return QGuiApplication::clipboard()->mimeData()->text().toUtf8();
  }
  QProcess paste;
  QByteArray text;
  QObject::connect(&paste, &QProcess::readyReadStandardOutput,
                   [&] { text += paste.readAllStandardOutput(); });
  paste.start(xclip,
              {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
  while (paste.state() != QProcess::NotRunning) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  text += paste.readAllStandardOutput();
  if (paste.exitCode() != 0) qFatal("xclip failed: %s", paste.readAllStandardError().constData());
  return text;
}

// The inputs of a run: pH 12 down to phMin in steps of 0.00001.
Measurement MeasureRun(const char* phMin, std::uint64_t expectedRows) {
  testing_support::RecordingPrintSink sink;  // printing stays unticked
  MainWindow window(sink);
  window.Start();
  if (!QTest::qWaitForWindowExposed(&window)) qFatal("the window was not shown");
  Measurement measurement;
  measurement.freshMegabytes = ResidentBytes().value_or(0) / 1e6;
  const char* inputs[] = {"4.7E-9", "0.001", "0.001", phMin, "12", "0.00001"};
  for (int box = 0; box < 6; ++box) {
    window.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(box + 1))->setText(inputs[box]);
  }
  auto* list = window.findChild<QListView*>(QStringLiteral("List1"));
  auto* calculate = window.findChild<QPushButton*>(QStringLiteral("Command1"));
  QApplication::processEvents();

  const long long before = ResidentBytes().value_or(0);
  QElapsedTimer timer;
  timer.start();
  calculate->click();
  // What a user would see next: the list laid out and drawn at its end.
  list->scrollToBottom();
  QApplication::processEvents();
  list->viewport()->repaint();
  measurement.clickToLastLineSeconds = timer.nsecsElapsed() / 1e9;
  const long long after = ResidentBytes().value_or(0);

  const int rows = list->model()->rowCount();
  if (static_cast<std::uint64_t>(rows) != expectedRows) {
    qFatal("%d rows instead of %llu", rows, static_cast<unsigned long long>(expectedRows));
  }
  const QRect lastLine = list->visualRect(list->model()->index(rows - 1, 0));
  if (!list->viewport()->rect().contains(lastLine)) qFatal("the last line is not shown");
  measurement.bytesPerLine = static_cast<double>(after - before) / rows;

  // Paging up from the end, each page drawn before the next.
  list->setFocus();
  constexpr int kPages = 200;
  timer.restart();
  for (int page = 0; page < kPages; ++page) {
    QTest::keyClick(list, Qt::Key_PageUp);
    list->viewport()->repaint();
  }
  measurement.pageMilliseconds = timer.nsecsElapsed() / 1e6 / kPages;

  // The chart of the whole run (nothing is selected), shown and drawn.
  list->clearSelection();
  timer.restart();
  for (QAction* item : list->findChildren<QAction*>()) {
    if (item->text() == QStringLiteral("グラフ…")) item->trigger();
  }
  auto* chart = window.findChild<ResultChartWindow*>();
  if (!chart || !QTest::qWaitForWindowExposed(chart)) qFatal("the chart was not shown");
  chart->repaint();
  measurement.chartMilliseconds = timer.nsecsElapsed() / 1e6;
  delete chart;

  // Every line copied, then pasted.
  list->setFocus();
  QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
  QApplication::processEvents();
  const long long beforeCopy = ResidentBytes().value_or(0);
  timer.restart();
  QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
  measurement.copyMilliseconds = timer.nsecsElapsed() / 1e6;
  measurement.copyBytes = static_cast<double>(ResidentBytes().value_or(0) - beforeCopy);
  timer.restart();
  {
    const QByteArray pasted = PastedText();
    measurement.pasteSeconds = timer.nsecsElapsed() / 1e9;
    const QByteArray lastLine = list->model()->index(rows - 1, 0).data().toString().toUtf8();
    const qsizetype lines = pasted.count('\n') + 1;
    if (lines != rows || !pasted.endsWith(lastLine)) {
      qFatal("the paste gave %lld lines instead of %d", static_cast<long long>(lines), rows);
    }
  }

  // Cleared, with the clipboard given up, the window is back to its size.
  QGuiApplication::clipboard()->clear();
  window.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
  QApplication::processEvents();
  measurement.clearedMegabytes = ResidentBytes().value_or(0) / 1e6;
  return measurement;
}

void Report(const char* name, const char* phMin, std::uint64_t rows, int repetitions) {
  std::vector<double> seconds, bytes, paging, chart, copy, copyBytes, paste, fresh, cleared;
  for (int i = 0; i < repetitions; ++i) {
    const Measurement m = MeasureRun(phMin, rows);
    seconds.push_back(m.clickToLastLineSeconds);
    bytes.push_back(m.bytesPerLine);
    paging.push_back(m.pageMilliseconds);
    chart.push_back(m.chartMilliseconds);
    copy.push_back(m.copyMilliseconds);
    copyBytes.push_back(m.copyBytes);
    paste.push_back(m.pasteSeconds);
    fresh.push_back(m.freshMegabytes);
    cleared.push_back(m.clearedMegabytes);
  }
  std::printf(
      "%-10s %9llu rows  click to last line shown %8.1f ms  (%.0f rows/s)  "
      "resident memory %5.1f bytes/line  one page %.2f ms  chart shown %.1f ms\n",
      name, static_cast<unsigned long long>(rows), Median(seconds) * 1e3, rows / Median(seconds),
      Median(bytes), Median(paging), Median(chart));
  std::printf(
      "%-10s %9s       Ctrl+C on every line %.2f ms, %+.0f kB resident  "
      "pasted (%s) in %.2f s  "
      "resident after クリヤ %.1f MB, fresh window %.1f MB\n",
      name, "", Median(copy), Median(copyBytes) / 1e3, qPrintable(QGuiApplication::platformName()),
      Median(paste), Median(cleared), Median(fresh));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const auto rowsFor = [](double phMin) { return CountPhSteps(12, phMin, 0.00001, kMaxRunRows); };
  // Half a step below the last value, so that the drift of the additions
  // cannot decide the count.
  Report("10^4", "11.900005", rowsFor(11.900005), repetitions);
  Report("10^6", "2.000005", rowsFor(2.000005), repetitions);
  return 0;
}
