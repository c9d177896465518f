/*
 * Turns the chosen rows of the result list into clipboard data through SpreadsheetTable: the
 * titles come from kListColumns, then each row gives its shown line as text and its field texts as
 * cells.
 */
#include "ui/clipboard/spreadsheet_copy.h"

#include <QString>
#include <QStringList>

#include "report/field_texts.h"
#include "report/result_columns.h"
#include "ui/clipboard/spreadsheet_table.h"

namespace dorvex {

QMimeData* SpreadsheetMimeData(const ResultListModel& results, const std::vector<RowRange>& rows,
                               std::string_view decimalSeparator) {
  QStringList titles;
  for (const ResultColumn& column : kListColumns) {
    titles << QString::fromUtf8(column.title.data(), static_cast<qsizetype>(column.title.size()));
  }
  SpreadsheetTable table(titles);
  // Ranges are inclusive and taken in the order given, so a row that lies in two ranges is copied
  // twice.
  for (const auto& [first, last] : rows) {
    for (int row = first; row <= last; ++row) {
      const FieldTexts fields(results.Row(static_cast<std::size_t>(row)), decimalSeparator);
      QStringList cells;
      for (const std::string_view field : fields.Texts()) {
        cells << QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size()));
      }
      table.AddRow(QString::fromUtf8(results.Line(static_cast<std::size_t>(row))), cells);
    }
  }
  // The caller owns the returned data.
  return table.MimeData();
}

}  // namespace dorvex
