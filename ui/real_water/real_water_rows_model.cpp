#include "ui/real_water/real_water_rows_model.h"

#include <QLocale>

#include "report/water_columns.h"

namespace dorvex {
namespace {

const SweepColumn& ColumnAt(int column) {
  return kWaterSweepColumns[static_cast<std::size_t>(column)];
}

}  // namespace

int RealWaterRowsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RealWaterRowsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(kWaterSweepColumns.size());
}

QVariant RealWaterRowsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  // The terminal's notation, in the user's number settings.
  const TextField& text = ColumnAt(index.column()).text;
  return QLocale::system().toString(Value(index.row(), index.column()),
                                    text.notation == std::chars_format::scientific ? 'e' : 'f',
                                    text.decimals);
}

QVariant RealWaterRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  return QString::fromStdString(TitleOf(ColumnAt(section)));
}

double RealWaterRowsModel::Value(int row, int column) const {
  return ColumnAt(column).value(rows_[static_cast<std::size_t>(row)]);
}

void RealWaterRowsModel::SetRows(std::vector<water::HeldPhRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

}  // namespace dorvex
