#include "ui/qt_window/csv_export.h"

#include <QSaveFile>

#include <string>

#include "report/csv_table.h"
#include "ui/qt_window/result_list_model.h"

namespace dorvex {

std::optional<QString> WriteCsvFile(const ResultListModel& results, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  // Written in pieces: a million rows make about 130 MB of CSV.
  constexpr std::size_t kPieceSize = std::size_t{1} << 16;
  std::string piece(kCsvHeader);
  const auto writePiece = [&] {
    file.write(piece.data(), static_cast<qint64>(piece.size()));
    piece.clear();
  };
  const auto rows = static_cast<std::size_t>(results.rowCount());
  for (std::size_t row = 0; row < rows; ++row) {
    AppendCsvLine(piece, results.Row(row));
    if (piece.size() >= kPieceSize) writePiece();
  }
  writePiece();
  // A failed write cancels the file, and commit then leaves the old one.
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

}  // namespace dorvex
