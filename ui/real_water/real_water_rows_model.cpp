#include "ui/real_water/real_water_rows_model.h"

#include <QLocale>
#include <array>

namespace dorvex {
namespace {

struct Column {
  const char* title;
  double water::HeldPhRow::*value;
  char format;
  int precision;
};

constexpr std::array<Column, 6> kColumns = {{
    {"pH", &water::HeldPhRow::ph, 'f', 2},
    {"飽和指数", &water::HeldPhRow::saturationIndex, 'f', 4},
    {"析出CaCO3 (mol/kgw)", &water::HeldPhRow::precipitated, 'e', 5},
    {"溶存Ca (mol/kgw)", &water::HeldPhRow::calcium, 'e', 5},
    {"CO3イオン (mol/kgw)", &water::HeldPhRow::carbonateIon, 'e', 5},
    {"イオン強度 (mol/kgw)", &water::HeldPhRow::ionicStrength, 'e', 5},
}};

}  // namespace

int RealWaterRowsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RealWaterRowsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(kColumns.size());
}

QVariant RealWaterRowsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  const Column& column = kColumns[static_cast<std::size_t>(index.column())];
  return QLocale::system().toString(Value(index.row(), index.column()), column.format,
                                    column.precision);
}

QVariant RealWaterRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  return QString::fromUtf8(kColumns[static_cast<std::size_t>(section)].title);
}

double RealWaterRowsModel::Value(int row, int column) const {
  return rows_[static_cast<std::size_t>(row)].*kColumns[static_cast<std::size_t>(column)].value;
}

void RealWaterRowsModel::SetRows(std::vector<water::HeldPhRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

}  // namespace dorvex
