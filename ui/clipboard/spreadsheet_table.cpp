/*
 * Builds the plain text and the HTML of a copy side by side. The constructor writes the header
 * row, each AddRow adds a line and a row of cells, and MimeData closes the table into new
 * clipboard data.
 */
#include "ui/clipboard/spreadsheet_table.h"

#include <QMimeData>

namespace dorvex {

SpreadsheetTable::SpreadsheetTable(const QStringList& titles)
    : html_(QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>\n<tr>")) {
  // The table says what its columns are; the plain text stays the lines alone.
  for (const QString& title : titles) {
    html_ += QStringLiteral("<th>") + title.toHtmlEscaped() + QStringLiteral("</th>");
  }
  html_ += QStringLiteral("</tr>\n");
}

void SpreadsheetTable::AddRow(const QString& line, const QStringList& cells) {
  // A newline goes only between lines, so the text ends without one.
  if (!firstLine_) text_ += QLatin1Char('\n');
  firstLine_ = false;
  text_ += line;
  html_ += QStringLiteral("<tr>");
  for (const QString& cell : cells) {
    html_ += QStringLiteral("<td>") + cell.toHtmlEscaped() + QStringLiteral("</td>");
  }
  html_ += QStringLiteral("</tr>\n");
}

QMimeData* SpreadsheetTable::MimeData() const {
  auto* data = new QMimeData;
  data->setText(text_);
  data->setHtml(html_ + QStringLiteral("</table></body></html>\n"));
  return data;
}

}  // namespace dorvex
