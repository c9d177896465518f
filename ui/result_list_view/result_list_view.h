#pragma once

#include <QListView>

#include <vector>

#include "core/equilibrium.h"
#include "ui/result_list/result_list_model.h"

class QAction;

namespace dorvex {

// The result list: lines are selected as in any list (Ctrl+A selects all),
// and Ctrl+C copies every selected line, not only the current one as a plain
// list view would, in list order: as the lines shown, and as a table a
// spreadsheet pastes into columns. The right mouse button and the menu key
// open a menu to copy, select all, save the list as CSV or as an Excel
// workbook, chart it and open the real-water and the water-analysis windows;
// an item is disabled while it has nothing to act on. The menu is laid out
// here, every item in its place with its text and key, so that it reads the
// same in every build. What saving does is the window's business, and the
// workbook, the chart and the two windows of real water are features a build
// may lack: each of their items stays hidden until the feature, linked,
// takes it (see ui/window_feature).
class ResultListView final : public QListView {
  Q_OBJECT

 public:
  explicit ResultListView(QWidget* parent = nullptr);

  void setModel(QAbstractItemModel* model) override;

  QAction& SaveCsvAction() const { return *saveCsv_; }
  QAction& SaveXlsxAction() const { return *saveXlsx_; }
  QAction& ChartAction() const { return *chart_; }
  QAction& RealWaterAction() const { return *realWater_; }
  QAction& WaterAnalysisAction() const { return *waterAnalysis_; }

  // The runs a chart shows, whole: those the selected lines belong to, or
  // the last run when nothing is selected; runs without lines are left out.
  std::vector<std::size_t> RunsToChart() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  const ResultListModel& Results() const;
  std::vector<RowRange> SelectedRowRanges() const;

  void Copy();
  void UpdateActions();

  QAction* copy_;
  QAction* selectAll_;
  QAction* saveCsv_;
  QAction* saveXlsx_;
  QAction* chart_;
  QAction* realWater_;
  QAction* waterAnalysis_;
};

}  // namespace dorvex
