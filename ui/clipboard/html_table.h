#pragma once

#include <QString>

#include <string_view>

namespace dorvex {

// A table as HTML, the form a spreadsheet pastes into cells: a header row of
// titles, then rows of cells, each text escaped and unpadded.
class HtmlTable {
 public:
  HtmlTable();

  void BeginRow() { html_ += QStringLiteral("<tr>"); }
  void AddTitle(const QString& title) { AddCell(QStringLiteral("th"), title); }
  void AddTitle(std::string_view title) { AddTitle(Utf8(title)); }
  void AddCell(const QString& text) { AddCell(QStringLiteral("td"), text); }
  void AddCell(std::string_view text) { AddCell(Utf8(text)); }
  void EndRow() { html_ += QStringLiteral("</tr>\n"); }

  // The whole document, the table closed.
  QString Html() const;

 private:
  static QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  }
  void AddCell(const QString& tag, const QString& text);

  QString html_;
};

}  // namespace dorvex
