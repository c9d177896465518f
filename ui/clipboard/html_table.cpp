/*
 * Builds the table in one growing string, opened at construction, with each cell's text escaped as
 * it is added.
 */
#include "ui/clipboard/html_table.h"

namespace dorvex {

HtmlTable::HtmlTable()
    : html_(QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>\n")) {}

// Closes only the returned copy, so more rows may still follow.
QString HtmlTable::Html() const { return html_ + QStringLiteral("</table></body></html>\n"); }

void HtmlTable::AddCell(const QString& tag, const QString& text) {
  html_ += QLatin1Char('<') + tag + QLatin1Char('>') + text.toHtmlEscaped() + QStringLiteral("</") +
           tag + QLatin1Char('>');
}

}  // namespace dorvex
