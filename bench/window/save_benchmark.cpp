// How the window takes a long save: a list of ROWS rows (a million by
// default) saved as CSV and, where the workbook is built, as an Excel
// workbook, each on its thread with its progress dialog over a shown window.
// For each: the seconds from start to the file in place, the longest the
// window's event loop went without turning (a timer asks every 10 ms), and
// the seconds each step the dialog told took.
//
//   dorvex-save-benchmark [ROWS]
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "core/equilibrium.h"
#include "run/read_inputs.h"
#include "ui/file_saving/background_save.h"
#include "ui/result_list/list_csv.h"
#include "ui/result_list/result_list_model.h"
#if defined(DORVEX_HAS_WORKBOOK)
#include "ui/list_workbook/list_workbook.h"
#endif

namespace {

using namespace dorvex;

constexpr int kTickMs = 10;

void FillList(ResultListModel& list, std::size_t rows) {
  const InputTexts texts = {"4.7E-9", "0.001", "0.001", "6", "12", "0.000006"};
  list.BeginRun({texts, ReadSweepInputs(texts, "."), ".", std::chrono::system_clock::now()});
  for (std::size_t row = 0; row < rows; ++row) {
    const double ph = 12 - 0.000006 * static_cast<double>(row);
    list.Append("line", ComputePoint(4.7e-9, 0.001, 0.001, ph));
  }
  list.AnnounceAppended();
}

void Measure(const char* name, QWidget& window, const BackgroundFileExport& write,
             const QString& path) {
  QElapsedTimer clock;
  qint64 lastTick = 0;
  qint64 longestPause = 0;
  struct Step {
    QString text;
    qint64 began;
  };
  std::vector<Step> steps;
  QTimer ticking;
  ticking.callOnTimeout([&] {
    const qint64 now = clock.elapsed();
    longestPause = std::max(longestPause, now - lastTick);
    lastTick = now;
    if (const auto* label = window.findChild<QLabel*>()) {
      if (steps.empty() || steps.back().text != label->text()) {
        steps.push_back({label->text(), now});
      }
    }
  });
  clock.start();
  ticking.start(kTickMs);
  const auto failure = SaveInBackground(window, path, write);
  const qint64 total = clock.elapsed();
  ticking.stop();
  if (failure) {
    std::printf("%s: failed: %s\n", name, qPrintable(*failure));
    return;
  }
  std::printf("%s: %.2f s, the event loop paused at most %lld ms\n", name,
              static_cast<double>(total) / 1000, static_cast<long long>(longestPause));
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const qint64 end = i + 1 < steps.size() ? steps[i + 1].began : total;
    std::printf("  %-40s %.2f s\n", qPrintable(steps[i].text),
                static_cast<double>(end - steps[i].began) / 1000);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const std::size_t rows = argc > 1 ? std::stoul(argv[1]) : 1'000'000;
  ResultListModel list;
  FillList(list, rows);
  QWidget window;
  window.resize(600, 400);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  QTemporaryDir folder;
  std::printf("%zu rows\n", rows);
  Measure(
      "CSV", window,
      [&](SaveProgress& progress, const QString& path) {
        return WriteListCsv(list, progress, path);
      },
      folder.filePath(QStringLiteral("list.csv")));
#if defined(DORVEX_HAS_WORKBOOK)
  Measure(
      "workbook", window,
      [&](SaveProgress& progress, const QString& path) {
        return WriteListWorkbook(list, progress, path);
      },
      folder.filePath(QStringLiteral("list.xlsx")));
#endif
  return 0;
}
