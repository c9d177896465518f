#pragma once

#include <QPointer>

#include <memory>
#include <string>
#include <vector>

#include "ui/clipboard/made_when_pasted.h"
#include "ui/result_list/result_list_model.h"

namespace dorvex {

// The clipboard contents of a copy of the list's lines (MadeWhenPasted):
// until a program pastes them it holds only which lines were copied. A Clear
// meanwhile does not take them away: the copied lines are set aside from the
// list first, as they stand, which costs a copy of their bytes, not the
// making of the texts.
class DeferredCopy final : public MadeWhenPasted {
  Q_OBJECT

 public:
  // The data are as SpreadsheetMimeData makes them for the same lines.
  DeferredCopy(const ResultListModel& results, std::vector<RowRange> rows,
               std::string decimalSeparator);
  ~DeferredCopy() override;

 private:
  std::unique_ptr<QMimeData> Make() const override;
  void SetLinesAside();
  const ResultListModel& Lines() const;

  QPointer<const ResultListModel> results_;
  std::vector<RowRange> rows_;
  std::string decimalSeparator_;
  // The copied lines on their own, once the list is about to be cleared.
  std::unique_ptr<ResultListModel> setAside_;
};

}  // namespace dorvex
