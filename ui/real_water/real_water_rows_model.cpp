/*
 * A table model over a shared, immutable vector of sweep rows. Its columns come from
 * kWaterSweepColumns, and each cell is formatted when asked for by CellText. SetRows swaps in a
 * new shared vector inside a model reset, so a copy that holds the old pointer from SharedRows
 * keeps the earlier rows. Titles and CellTexts give the same columns and cell texts without a
 * model.
 */
#include "ui/real_water/real_water_rows_model.h"

#include <QLocale>

#include "report/water_columns.h"

namespace dorvex {
namespace {

// There is no bounds check: column must lie between 0 and the number of sweep columns.
const SweepColumn& ColumnAt(int column) {
  return kWaterSweepColumns[static_cast<std::size_t>(column)];
}

// The terminal's notation, in the user's number settings.
QString CellText(const water::HeldPhRow& row, const SweepColumn& column) {
  // For example, a scientific column with 3 decimals shows 0.000123 as "1.230e-04", and a fixed
  // column with 2 decimals shows 7.5 as "7.50", with a comma in a locale that uses one.
  return QLocale::system().toString(
      column.value(row), column.text.notation == std::chars_format::scientific ? 'e' : 'f',
      column.text.decimals);
}

}  // namespace

RealWaterRowsModel::RealWaterRowsModel(QObject* parent)
    : QAbstractTableModel(parent), rows_(std::make_shared<const Rows>()) {}

int RealWaterRowsModel::rowCount(const QModelIndex& parent) const {
  // The table is flat: a valid parent index has no child rows.
  return parent.isValid() ? 0 : static_cast<int>(rows_->size());
}

int RealWaterRowsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(kWaterSweepColumns.size());
}

QVariant RealWaterRowsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  // The row is indexed without a check, so index must come from this model's current rows.
  return CellText((*rows_)[static_cast<std::size_t>(index.row())], ColumnAt(index.column()));
}

QVariant RealWaterRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  // The unit on a line of its own: a column is then as wide as its numbers
  // rather than its title, and the whole table fits a narrow window.
  const SweepColumn& column = ColumnAt(section);
  QString title = QString::fromUtf8(column.name.data(), static_cast<qsizetype>(column.name.size()));
  // A column without a unit keeps only its name. A unit of mg/L puts "(mg/L)" on a second line.
  if (!column.unit.empty()) {
    title += QStringLiteral("\n(%1)").arg(
        QString::fromUtf8(column.unit.data(), static_cast<qsizetype>(column.unit.size())));
  }
  return title;
}

QStringList RealWaterRowsModel::Titles() {
  QStringList titles;
  for (const SweepColumn& column : kWaterSweepColumns) {
    // These titles come from TitleOf, not from the header's two-line text.
    titles << QString::fromStdString(TitleOf(column));
  }
  return titles;
}

QStringList RealWaterRowsModel::CellTexts(const water::HeldPhRow& row) {
  QStringList cells;
  for (const SweepColumn& column : kWaterSweepColumns) cells << CellText(row, column);
  return cells;
}

void RealWaterRowsModel::SetRows(Rows rows, const water::WaterSweepInputs& conditions) {
  // The reset wraps the swap, so views drop their old indexes before rows_ changes.
  beginResetModel();
  rows_ = std::make_shared<const Rows>(std::move(rows));
  conditions_ = conditions;
  endResetModel();
}

}  // namespace dorvex
