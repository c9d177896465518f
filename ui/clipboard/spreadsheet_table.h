#pragma once

#include <QString>
#include <QStringList>

class QMimeData;

namespace dorvex {

// A table as the clipboard hands it to other programs: as plain text its
// lines, one per row, as an HTML table a header row of its columns' titles,
// then one row of cells per line, unpadded, so that a spreadsheet pastes
// them into columns of numbers under their titles.
class SpreadsheetTable {
 public:
  explicit SpreadsheetTable(const QStringList& titles);

  void AddRow(const QString& line, const QStringList& cells);
  // The clipboard's contents, for the caller to own.
  QMimeData* MimeData() const;

 private:
  QString text_;
  QString html_;
  bool firstLine_ = true;
};

}  // namespace dorvex
