/*
 * Adds the list menu's グラフ… item, enabled only while the list's selection touches at least one
 * run. When triggered, it copies each such run's conditions and rows out of the results model into
 * a new chart window. The window takes its point budget from the widest screen.
 */
#include "ui/chart/chart_feature.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "ui/chart/result_chart_window.h"
#include "ui/result_list/result_list_model.h"
#include "ui/result_list_view/result_list_view.h"
#include "ui/window_feature/window_feature.h"

namespace dorvex {
namespace {

// A chart never needs more points than a screen has pixel columns.
void OpenChart(QWidget& window, const ResultListView& list, const ResultListModel& results) {
  int columns = 0;
  // The widest screen in device pixels: a 1920-wide screen at ratio 1.5 gives 2880, and that
  // bounds how many points each curve keeps.
  for (const QScreen* screen : QGuiApplication::screens()) {
    columns =
        std::max(columns, static_cast<int>(screen->size().width() * screen->devicePixelRatio()));
  }
  std::vector<ChartRun> runs;
  for (const std::size_t run : list.RunsToChart()) {
    ChartRun& chartRun = runs.emplace_back();
    chartRun.conditions = results.Conditions(run);
    // A run's rows are the model's contiguous range from RunBegin up to RunEnd, stored in the
    // ChartRun so the window no longer reads the model.
    chartRun.rows.reserve(results.RunEnd(run) - results.RunBegin(run));
    for (std::size_t row = results.RunBegin(run); row < results.RunEnd(run); ++row) {
      chartRun.rows.push_back(results.Row(row));
    }
  }
  // Parented to the main window; the chart window deletes itself when closed.
  auto* chart = new ResultChartWindow(runs, columns, &window);
  chart->show();
}

}  // namespace

void InstallChart(const WindowFeatureHost& host) {
  QAction& chart =
      AddMenuItem(host, ListMenuSection::SaveAndShow, QStringLiteral("グラフ…"), QKeySequence(),
                  [&list = host.list] { return !list.RunsToChart().empty(); });
  QObject::connect(&chart, &QAction::triggered, &host.window,
                   [&window = host.window, &list = host.list, &results = host.results] {
                     OpenChart(window, list, results);
                   });
}

}  // namespace dorvex
