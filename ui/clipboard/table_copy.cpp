#include "ui/clipboard/table_copy.h"

#include <QMimeData>

#include "ui/clipboard/spreadsheet_table.h"

namespace dorvex {

QMimeData* TableMimeData(const QStringList& titles, const std::vector<QStringList>& rows) {
  SpreadsheetTable table(titles);
  for (const QStringList& row : rows) table.AddRow(row.join(QLatin1Char('\t')), row);
  QMimeData* data = table.MimeData();
  // A window's table, unlike the list, has no line of its own that says what
  // its columns are, so its text starts with the titles, as its HTML does.
  QString text = titles.join(QLatin1Char('\t'));
  if (!rows.empty()) text += QLatin1Char('\n') + data->text();
  data->setText(text);
  return data;
}

}  // namespace dorvex
