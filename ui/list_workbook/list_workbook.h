#pragma once

#include <QString>

#include <optional>

#include "ui/file_saving/save_progress.h"

namespace dorvex {

class ResultListModel;

// Writes the list's runs to path as an Excel workbook, one sheet per run
// (MakeResultWorkbook), whole or not at all (SaveWorkbook). progress hears
// its steps and may stop it (a BackgroundFileExport). Returns why it failed,
// in Japanese, or nothing when the file is written.
std::optional<QString> WriteListWorkbook(const ResultListModel& results, SaveProgress& progress,
                                         const QString& path);

}  // namespace dorvex
