#include "ui/file_saving/csv_saving.h"

#include <QIODevice>

#include "ui/file_saving/whole_file.h"

namespace dorvex {

std::optional<QString> SaveCsvFile(const QString& path, std::string_view header,
                                   std::size_t lineCount, const CsvLineWriter& appendLine,
                                   SaveProgress& progress) {
  return SaveWholeFile(path, [&](QIODevice& file) -> std::optional<QString> {
    constexpr std::size_t kPieceSize = std::size_t{1} << 16;
    progress.BeginLastStep(QStringLiteral("CSVファイルを書いています…"));
    std::string piece(header);
    // A piece the file did not take whole ends the writing; the file keeps why.
    const auto writePiece = [&] {
      const auto size = static_cast<qint64>(piece.size());
      const bool taken = file.write(piece.data(), size) == size;
      piece.clear();
      return taken;
    };
    for (std::size_t line = 0; line < lineCount; ++line) {
      appendLine(piece, line);
      if (piece.size() < kPieceSize) continue;
      if (!writePiece()) return std::nullopt;
      if (!progress.Advance(line + 1, lineCount)) return SaveStoppedReason();
    }
    // Stopped after the last piece, the file is still not put in place.
    if (writePiece() && !progress.Advance(lineCount, lineCount)) return SaveStoppedReason();
    return std::nullopt;
  });
}

}  // namespace dorvex
