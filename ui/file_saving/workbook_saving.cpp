#include "ui/file_saving/workbook_saving.h"

#include "ui/file_saving/whole_file.h"

namespace dorvex {
namespace {

// The parts of the whole the steps take, as a workbook of a million rows
// takes them (dorvex-save-benchmark: the rows 40 %, the compression, which
// tells nothing of its own progress, most of the rest, the copy a few
// hundredths).
constexpr double kRowsShare = 0.4;
constexpr double kCompressionShare = 0.55;

}  // namespace

std::optional<QString> SaveWorkbook(const QString& path, const WorkbookMaker& make,
                                    SaveProgress& progress) {
  return SaveWholeFileMadeAt(
      path,
      [&](const QString& scratch) -> std::optional<QString> {
        progress.BeginStep(QStringLiteral("Excelファイルを書いています…"), kRowsShare);
        const auto failure =
            make(scratch.toStdU16String(), [&progress](std::size_t written, std::size_t rowCount) {
              if (written < rowCount || progress.StopRequested()) {
                return progress.Advance(written, rowCount);
              }
              progress.BeginUncountedStep(QStringLiteral("Excelファイルを圧縮しています…"),
                                          kCompressionShare);
              return true;
            });
        if (progress.StopRequested()) return SaveStoppedReason();
        if (!failure) return std::nullopt;
        return QStringLiteral("Excel ファイルを作れませんでした（%1）。")
            .arg(QString::fromStdString(*failure));
      },
      progress);
}

}  // namespace dorvex
