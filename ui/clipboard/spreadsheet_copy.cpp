#include "ui/clipboard/spreadsheet_copy.h"

#include <QMimeData>
#include <QString>

#include <string>

#include "report/field_texts.h"
#include "report/result_columns.h"
#include "ui/clipboard/html_table.h"

namespace dorvex {

QMimeData* SpreadsheetMimeData(const ResultListModel& results, const std::vector<RowRange>& rows,
                               std::string_view decimalSeparator) {
  QString text;
  HtmlTable html;
  // The table says what its columns are; the plain text stays the lines alone.
  html.BeginRow();
  for (const ResultColumn& column : kListColumns) html.AddTitle(column.title);
  html.EndRow();
  bool firstLine = true;
  for (const auto& [first, last] : rows) {
    for (int row = first; row <= last; ++row) {
      if (!firstLine) text += QLatin1Char('\n');
      firstLine = false;
      text += QString::fromUtf8(results.Line(static_cast<std::size_t>(row)));

      const FieldTexts fields(results.Row(static_cast<std::size_t>(row)), decimalSeparator);
      html.BeginRow();
      for (const std::string_view field : fields.Texts()) html.AddCell(field);
      html.EndRow();
    }
  }
  auto* data = new QMimeData;
  data->setText(text);
  data->setHtml(html.Html());
  return data;
}

}  // namespace dorvex
