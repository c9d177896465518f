#include "ui/qt_window/real_water_xlsx.h"

#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include "ui/qt_window/real_water_rows_model.h"
#include "ui/qt_window/whole_file.h"

namespace dorvex {
namespace {

// libxlsxwriter writes only to a path of its own: the workbook is made in a
// scratch folder and fails there, if it fails, before path is touched.
std::optional<QString> MakeWorkbook(const RealWaterRowsModel& rows, const QString& scratch) {
  lxw_workbook* workbook = workbook_new(QFile::encodeName(scratch).constData());
  if (workbook == nullptr) return QStringLiteral("Excel ファイルを作り始められませんでした。");
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, "実際の水");
  for (int column = 0; column < rows.columnCount(); ++column) {
    const QByteArray title = rows.headerData(column, Qt::Horizontal).toString().toUtf8();
    worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(column), title.constData(), nullptr);
    for (int row = 0; row < rows.rowCount(); ++row) {
      worksheet_write_number(sheet, static_cast<lxw_row_t>(row + 1), static_cast<lxw_col_t>(column),
                             rows.Value(row, column), nullptr);
    }
  }
  const lxw_error closed = workbook_close(workbook);
  if (closed != LXW_NO_ERROR) {
    return QStringLiteral("Excel ファイルを作れませんでした（%1）。")
        .arg(QString::fromUtf8(lxw_strerror(closed)));
  }
  return std::nullopt;
}

}  // namespace

std::optional<QString> WriteRealWaterXlsx(const RealWaterRowsModel& rows, const QString& path) {
  return SaveWholeFile(path, [&rows](QIODevice& file) -> std::optional<QString> {
    const QTemporaryDir folder;
    if (!folder.isValid()) return QStringLiteral("作業用のフォルダを作れませんでした。");
    const QString scratch = folder.filePath(QStringLiteral("real-water.xlsx"));
    if (const auto failure = MakeWorkbook(rows, scratch)) return failure;
    QFile made(scratch);
    if (!made.open(QIODevice::ReadOnly)) return made.errorString();
    // A short write needs no word here: the file keeps why.
    constexpr qint64 kPieceSize = qint64{1} << 16;
    while (!made.atEnd()) {
      const QByteArray piece = made.read(kPieceSize);
      if (piece.isEmpty()) return made.errorString();
      if (file.write(piece) != piece.size()) break;
    }
    return std::nullopt;
  });
}

}  // namespace dorvex
