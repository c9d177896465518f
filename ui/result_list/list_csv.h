#pragma once

#include <QString>

#include <optional>

namespace dorvex {

class ResultListModel;

// Writes every line of the list, in order, to path as CSV, whole or not at
// all: on any failure (a folder that cannot be written, a full disk) an
// existing file stays as it was. Returns why it failed, or nothing when the
// file is written.
std::optional<QString> WriteListCsv(const ResultListModel& results, const QString& path);

}  // namespace dorvex
