#include "ui/list_workbook/list_workbook.h"

#include <vector>

#include "ui/file_saving/workbook_saving.h"
#include "ui/result_list/result_list_model.h"
#include "workbook/result_workbook.h"

namespace dorvex {

// The rows are read from the list where they are, not copied: a million rows
// would cost a copy of a hundred megabytes.
std::optional<QString> WriteListWorkbook(const ResultListModel& results, SaveProgress& progress,
                                         const QString& path) {
  std::vector<WorkbookRun> runs;
  for (std::size_t run = 0; run < results.RunCount(); ++run) {
    const std::size_t begin = results.RunBegin(run);
    runs.push_back({results.Conditions(run), results.RunEnd(run) - begin,
                    [&results, begin](std::size_t row) -> const SweepRow& {
                      return results.Row(begin + row);
                    }});
  }
  return SaveWorkbook(
      path,
      [&runs](const std::filesystem::path& scratch, const WorkbookProgress& rowsWritten) {
        return MakeResultWorkbook(scratch, runs, rowsWritten);
      },
      progress);
}

}  // namespace dorvex
