/*
 * Saves the result list as CSV through SaveCsvFile, one line per row built from that row's
 * SweepRow.
 */
#include "ui/result_list/list_csv.h"

#include "report/csv_table.h"
#include "ui/file_saving/csv_saving.h"
#include "ui/result_list/result_list_model.h"

namespace dorvex {

std::optional<QString> WriteListCsv(const ResultListModel& results, SaveProgress& progress,
                                    const QString& path) {
  // rowCount counts only announced lines, so lines appended but not yet announced are not written.
  return SaveCsvFile(
      path, kCsvHeader, static_cast<std::size_t>(results.rowCount()),
      [&results](std::string& text, std::size_t row) { AppendCsvLine(text, results.Row(row)); },
      progress);
}

}  // namespace dorvex
