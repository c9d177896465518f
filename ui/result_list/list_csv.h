#pragma once

#include <QString>

#include <optional>

#include "ui/file_saving/save_progress.h"

namespace dorvex {

class ResultListModel;

// Writes every line of the list, in order, to path as CSV, whole or not at
// all: on any failure (a folder that cannot be written, a full disk) an
// existing file stays as it was. progress hears the lines written and may
// stop it (a BackgroundFileExport). Returns why it failed, or nothing when
// the file is written.
std::optional<QString> WriteListCsv(const ResultListModel& results, SaveProgress& progress,
                                    const QString& path);

}  // namespace dorvex
