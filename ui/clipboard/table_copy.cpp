#include "ui/clipboard/table_copy.h"

#include <QMimeData>

#include "ui/clipboard/html_table.h"

namespace dorvex {

QMimeData* TableMimeData(const QStringList& titles, const std::vector<QStringList>& rows) {
  QString text = titles.join(QLatin1Char('\t'));
  HtmlTable html;
  html.BeginRow();
  for (const QString& title : titles) html.AddTitle(title);
  html.EndRow();
  for (const QStringList& row : rows) {
    text += QLatin1Char('\n') + row.join(QLatin1Char('\t'));
    html.BeginRow();
    for (const QString& cell : row) html.AddCell(cell);
    html.EndRow();
  }
  auto* data = new QMimeData;
  data->setText(text);
  data->setHtml(html.Html());
  return data;
}

}  // namespace dorvex
