#include "ui/clipboard/spreadsheet_copy.h"

#include <QMimeData>
#include <QString>

#include <string>

#include "report/field_texts.h"
#include "report/result_columns.h"

namespace dorvex {

QMimeData* SpreadsheetMimeData(const ResultListModel& results, const std::vector<RowRange>& rows,
                               std::string_view decimalSeparator) {
  QString text;
  QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>\n<tr>");
  // The table says what its columns are; the plain text stays the lines alone.
  for (const ResultColumn& column : kListColumns) {
    html += QStringLiteral("<th>") +
            QString::fromUtf8(column.title.data(), static_cast<qsizetype>(column.title.size()))
                .toHtmlEscaped() +
            QStringLiteral("</th>");
  }
  html += QStringLiteral("</tr>\n");
  bool firstLine = true;
  for (const auto& [first, last] : rows) {
    for (int row = first; row <= last; ++row) {
      if (!firstLine) text += QLatin1Char('\n');
      firstLine = false;
      text += QString::fromUtf8(results.Line(static_cast<std::size_t>(row)));

      const FieldTexts fields(results.Row(static_cast<std::size_t>(row)), decimalSeparator);
      html += QStringLiteral("<tr>");
      for (const std::string_view field : fields.Texts()) {
        html +=
            QStringLiteral("<td>") +
            QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size())).toHtmlEscaped() +
            QStringLiteral("</td>");
      }
      html += QStringLiteral("</tr>\n");
    }
  }
  html += QStringLiteral("</table></body></html>\n");
  auto* data = new QMimeData;
  data->setText(text);
  data->setHtml(html);
  return data;
}

}  // namespace dorvex
