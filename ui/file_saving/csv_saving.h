#pragma once

#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/file_saving/save_progress.h"

namespace dorvex {

// Appends line number index, with its line end, to text.
using CsvLineWriter = std::function<void(std::string& text, std::size_t index)>;

// Saves a CSV file of a header and lineCount lines at path, whole or not at
// all (SaveWholeFile), made and written piece by piece: a million rows make
// some 130 MB of CSV, which need not be held at once. progress hears the
// lines written. Returns why it failed, in Japanese, or nothing.
std::optional<QString> SaveCsvFile(const QString& path, std::string_view header,
                                   std::size_t lineCount, const CsvLineWriter& appendLine,
                                   SaveProgress& progress);

}  // namespace dorvex
