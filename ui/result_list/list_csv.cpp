#include "ui/result_list/list_csv.h"

#include <QIODevice>

#include <string>

#include "report/csv_table.h"
#include "ui/file_saving/whole_file.h"
#include "ui/result_list/result_list_model.h"

namespace dorvex {

std::optional<QString> WriteListCsv(const ResultListModel& results, const QString& path) {
  return SaveWholeFile(path, [&results](QIODevice& file) -> std::optional<QString> {
    // Written in pieces: a million rows make about 130 MB of CSV.
    constexpr std::size_t kPieceSize = std::size_t{1} << 16;
    std::string piece(kCsvHeader);
    // A piece the file did not take whole ends the writing; the file keeps why.
    const auto writePiece = [&] {
      const auto size = static_cast<qint64>(piece.size());
      const bool taken = file.write(piece.data(), size) == size;
      piece.clear();
      return taken;
    };
    const auto rows = static_cast<std::size_t>(results.rowCount());
    for (std::size_t row = 0; row < rows; ++row) {
      AppendCsvLine(piece, results.Row(row));
      if (piece.size() >= kPieceSize && !writePiece()) return std::nullopt;
    }
    writePiece();
    return std::nullopt;
  });
}

}  // namespace dorvex
