#pragma once

#include <QStringList>

#include <vector>

class QMimeData;

namespace dorvex {

// The clipboard contents of a whole table of a window: as plain text the
// titles, then each row, a line each with its cells apart by tabs, which a
// spreadsheet or a text editor takes as columns; as HTML the same as a table.
// The cells are texts as the window shows them.
QMimeData* TableMimeData(const QStringList& titles, const std::vector<QStringList>& rows);

}  // namespace dorvex
