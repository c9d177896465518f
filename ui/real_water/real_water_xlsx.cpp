/*
 * Writes a real-water table to an Excel workbook with libxlsxwriter. WriteRealWaterXlsx hands
 * SaveWholeFileMadeAt a maker that builds the workbook at a scratch path. MakeWorkbook fills one
 * sheet with the model's column titles in row 0 and each row's values, as numbers, below them.
 */
#include "ui/real_water/real_water_xlsx.h"

#include <QFile>

#include <xlsxwriter.h>

#include "ui/file_saving/whole_file.h"
#include "ui/real_water/real_water_rows_model.h"
#include "workbook/c_numeric_locale.h"

namespace dorvex {
namespace {

std::optional<QString> MakeWorkbook(const RealWaterRowsModel& rows, const QString& scratch) {
  // Kept alive until the function returns, so it stays in force through workbook_close, which
  // writes the file.
  const CNumericLocale numbersWithPoints;
  lxw_workbook* workbook = workbook_new(QFile::encodeName(scratch).constData());
  if (workbook == nullptr) return QStringLiteral("Excel ファイルを作り始められませんでした。");
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, "実際の水");
  for (int column = 0; column < rows.columnCount(); ++column) {
    const QByteArray title = rows.headerData(column, Qt::Horizontal).toString().toUtf8();
    worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(column), title.constData(), nullptr);
    for (int row = 0; row < rows.rowCount(); ++row) {
      // Sheet rows are one below the model's: model row 0 goes to sheet row 1, under the titles.
      worksheet_write_number(sheet, static_cast<lxw_row_t>(row + 1), static_cast<lxw_col_t>(column),
                             rows.Value(row, column), nullptr);
    }
  }
  // Errors from the writes are not checked; workbook_close's result is the one that reports
  // failure.
  const lxw_error closed = workbook_close(workbook);
  if (closed != LXW_NO_ERROR) {
    return QStringLiteral("Excel ファイルを作れませんでした（%1）。")
        .arg(QString::fromUtf8(lxw_strerror(closed)));
  }
  return std::nullopt;
}

}  // namespace

std::optional<QString> WriteRealWaterXlsx(const RealWaterRowsModel& rows, const QString& path) {
  return SaveWholeFileMadeAt(
      path, [&rows](const QString& scratch) { return MakeWorkbook(rows, scratch); });
}

}  // namespace dorvex
