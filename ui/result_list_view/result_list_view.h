#pragma once

#include <QListView>

#include <functional>
#include <vector>

#include "core/equilibrium.h"
#include "ui/result_list/result_list_model.h"

class QAction;

namespace dorvex {

// Where a feature's item goes in the list's menu: with the ways the list's
// runs leave it (after CSVで保存…), or with the program's other windows, at
// the end. Within its section an item comes in the order the features are
// installed.
enum class ListMenuSection { SaveAndShow, OtherWindows };

// The result list: lines are selected as in any list (Ctrl+A selects all),
// and Ctrl+C copies every selected line, not only the current one as a plain
// list view would, in list order: as the lines shown, and as a table a
// spreadsheet pastes into columns. The right mouse button and the menu key
// open a menu to copy, select all, save the list as CSV, and whatever the
// features a build links add (an Excel workbook, the chart, the windows of
// real water; see ui/window_feature); an item is disabled while it has
// nothing to act on. What saving does is the window's business.
class ResultListView final : public QListView {
  Q_OBJECT

 public:
  explicit ResultListView(QWidget* parent = nullptr);

  void setModel(QAbstractItemModel* model) override;

  QAction& SaveCsvAction() const { return *saveCsv_; }
  // A feature's item, at the end of its section, enabled while enabledWhen
  // says so, or always without it.
  QAction& AddFeatureItem(ListMenuSection section, const QString& text,
                          std::function<bool()> enabledWhen = {});

  bool HasLines() const;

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
  struct FeatureItem {
    ListMenuSection section;
    QAction* action;
    std::function<bool()> enabledWhen;
  };
  std::vector<FeatureItem> featureItems_;
};

}  // namespace dorvex
