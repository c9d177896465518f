#pragma once

#include <QTableView>

namespace dorvex {

class RealWaterRowsModel;

// The sweep's table as one control: Tab leaves it for the next one rather
// than walking its cells, a click or Ctrl+A selects whole rows, and Ctrl+C
// copies them whole as the main list copies its lines, as text (the cells
// of a row separated by tabs) and as an HTML table under the columns'
// titles. Every column is as wide as its title and its numbers.
class RealWaterTable final : public QTableView {
  Q_OBJECT

 public:
  RealWaterTable(RealWaterRowsModel& rows, QWidget* parent);

  void CopySelectedRows();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  RealWaterRowsModel& rows_;
};

}  // namespace dorvex
