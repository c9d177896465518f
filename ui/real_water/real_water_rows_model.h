#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "water/held_ph.h"

namespace dorvex {

// The rows of a real-water sweep as a table: pH, saturation index and the
// four amounts, in the user's number settings, with the conditions they were
// computed for.
class RealWaterRowsModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  using Rows = std::vector<water::HeldPhRow>;

  explicit RealWaterRowsModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

  // The columns' titles, and a row's cells as the table shows them.
  static QStringList Titles();
  static QStringList CellTexts(const water::HeldPhRow& row);

  void SetRows(Rows rows, const water::WaterSweepInputs& conditions);
  const Rows& AllRows() const { return *rows_; }
  // The rows as they are now, for a copy that outlives a later sweep.
  std::shared_ptr<const Rows> SharedRows() const { return rows_; }
  const water::WaterSweepInputs& Conditions() const { return conditions_; }

 private:
  std::shared_ptr<const Rows> rows_;
  water::WaterSweepInputs conditions_;
};

}  // namespace dorvex
