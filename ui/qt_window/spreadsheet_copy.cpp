/*
 * Builds the clipboard data for ranges of the result list. The text is the list's own lines, one
 * per row, joined by newlines. The HTML is a table with one row per list row, holding the five
 * screen fields from FormatRow without their leading padding.
 */
#include "ui/qt_window/spreadsheet_copy.h"

#include <QMimeData>
#include <QString>

#include <string>

#include "report/table_lines.h"

namespace dorvex {
namespace {

// A screen field without the spaces that pad it to its column.
std::string_view Unpadded(const std::string& field) {
  const std::size_t first = field.find_first_not_of(' ');
  // A field that is empty or all spaces gives an empty view. "  7.25" gives "7.25"; trailing
  // spaces are kept.
  return first == std::string::npos ? std::string_view() : std::string_view(field).substr(first);
}

}  // namespace

QMimeData* SpreadsheetMimeData(const ResultListModel& results, const std::vector<RowRange>& rows,
                               std::string_view decimalSeparator) {
  QString text;
  QString html = QStringLiteral(
      "<html><head><meta charset=\"utf-8\"></head><body><table>\n");
  bool firstLine = true;
  // Each range is inclusive at both ends, and the ranges are taken in the order given.
  for (const auto& [first, last] : rows) {
    for (int row = first; row <= last; ++row) {
      // The newline goes before every line but the first, so the text does not end with one.
      if (!firstLine) text += QLatin1Char('\n');
      firstLine = false;
      text += QString::fromUtf8(results.Line(static_cast<std::size_t>(row)));

      const RowTexts fields =
          FormatRow(results.Row(static_cast<std::size_t>(row)), decimalSeparator).screen;
      html += QStringLiteral("<tr>");
      for (const std::string* field : {&fields.ph, &fields.solubility, &fields.precipitate,
                                       &fields.dissolvedCalcium, &fields.carbonateIon}) {
        html += QStringLiteral("<td>") + QString::fromUtf8(Unpadded(*field)).toHtmlEscaped() +
                QStringLiteral("</td>");
      }
      html += QStringLiteral("</tr>\n");
    }
  }
  html += QStringLiteral("</table></body></html>\n");
  // The data has no parent, so the caller owns it until it hands it to something such as the
  // clipboard.
  auto* data = new QMimeData;
  data->setText(text);
  data->setHtml(html);
  return data;
}

}  // namespace dorvex
