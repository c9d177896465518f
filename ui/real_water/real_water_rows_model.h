#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "water/held_ph.h"

namespace dorvex {

// The rows of a real-water sweep as a table: pH, saturation index and the
// four amounts, in the user's number settings.
class RealWaterRowsModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

  // The number behind a cell, for files that keep numbers as numbers.
  double Value(int row, int column) const;

  void SetRows(std::vector<water::HeldPhRow> rows);
  const std::vector<water::HeldPhRow>& Rows() const { return rows_; }

 private:
  std::vector<water::HeldPhRow> rows_;
};

}  // namespace dorvex
