/*
 * A table view over RealWaterRowsModel that selects whole rows. Ctrl+C, through keyPressEvent,
 * calls CopySelectedRows, which puts a WaterRowsCopy on the clipboard. That copy holds the model's
 * shared rows as they are now and the selected row numbers, sorted, and builds its text and HTML
 * only in Make, through SpreadsheetTable.
 */
#include "ui/real_water/real_water_table.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <algorithm>
#include <memory>
#include <vector>

#include "ui/clipboard/made_when_pasted.h"
#include "ui/clipboard/spreadsheet_table.h"
#include "ui/real_water/real_water_rows_model.h"

namespace dorvex {
namespace {

// The copied rows hold the sweep they came from, so that a sweep computed
// before the paste does not change what is pasted.
class WaterRowsCopy final : public MadeWhenPasted {
 public:
  WaterRowsCopy(std::shared_ptr<const RealWaterRowsModel::Rows> rows, std::vector<int> selected)
      : rows_(std::move(rows)), selected_(std::move(selected)) {}

 private:
  std::unique_ptr<QMimeData> Make() const override {
    SpreadsheetTable table(RealWaterRowsModel::Titles());
    // The row numbers index the captured vector, not the model, so a later SetRows does not change
    // what is pasted.
    for (const int row : selected_) {
      const QStringList cells =
          RealWaterRowsModel::CellTexts((*rows_)[static_cast<std::size_t>(row)]);
      // The tab-joined line is the text form of the row; the separate cells make the HTML row.
      table.AddRow(cells.join(QLatin1Char('\t')), cells);
    }
    return std::unique_ptr<QMimeData>(table.MimeData());
  }

  std::shared_ptr<const RealWaterRowsModel::Rows> rows_;
  std::vector<int> selected_;
};

}  // namespace

RealWaterTable::RealWaterTable(RealWaterRowsModel& rows, QWidget* parent)
    : QTableView(parent), rows_(rows) {
  setModel(&rows);
  setTabKeyNavigation(false);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  verticalHeader()->hide();
  horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

// With nothing selected the clipboard keeps what the user put there.
void RealWaterTable::CopySelectedRows() {
  std::vector<int> selected;
  // selectedRows comes in selection order; the sort below puts the copy in table order.
  for (const QModelIndex& index : selectionModel()->selectedRows()) selected.push_back(index.row());
  if (selected.empty()) return;
  std::sort(selected.begin(), selected.end());
  // The clipboard takes ownership of the mime data.
  QGuiApplication::clipboard()->setMimeData(
      new WaterRowsCopy(rows_.SharedRows(), std::move(selected)));
}

void RealWaterTable::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    CopySelectedRows();
    return;
  }
  // Every key other than Copy keeps the view's own handling.
  QTableView::keyPressEvent(event);
}

}  // namespace dorvex
