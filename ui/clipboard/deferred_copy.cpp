#include "ui/clipboard/deferred_copy.h"

#include <utility>

#include "ui/clipboard/spreadsheet_copy.h"

namespace dorvex {

DeferredCopy::DeferredCopy(const ResultListModel& results, std::vector<RowRange> rows,
                           std::string decimalSeparator)
    : results_(&results), rows_(std::move(rows)), decimalSeparator_(std::move(decimalSeparator)) {
  connect(&results, &QAbstractItemModel::modelAboutToBeReset, this, &DeferredCopy::SetLinesAside);
}

DeferredCopy::~DeferredCopy() = default;

std::unique_ptr<QMimeData> DeferredCopy::Make() const {
  // A list gone with its window, its lines never set aside, has nothing to give.
  if (!setAside_ && !results_) return nullptr;
  return std::unique_ptr<QMimeData>(SpreadsheetMimeData(Lines(), rows_, decimalSeparator_));
}

// The list only grows between clears, so the copied rows keep their
// numbers until then.
void DeferredCopy::SetLinesAside() {
  if (Made() || setAside_ || !results_) return;
  auto lines = std::make_unique<ResultListModel>();
  std::size_t count = 0;
  for (const auto& [first, last] : rows_) {
    for (int row = first; row <= last; ++row) {
      lines->Append(results_->Line(static_cast<std::size_t>(row)),
                    results_->Row(static_cast<std::size_t>(row)));
    }
    count += static_cast<std::size_t>(last - first + 1);
  }
  lines->AnnounceAppended();
  rows_ = {{0, static_cast<int>(count) - 1}};
  setAside_ = std::move(lines);
}

const ResultListModel& DeferredCopy::Lines() const { return setAside_ ? *setAside_ : *results_; }

}  // namespace dorvex
