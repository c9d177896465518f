#pragma once

#include <QMimeData>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

#include "ui/result_list/result_list_model.h"

namespace dorvex {

// The clipboard contents of a copy of the list's lines, made only when a
// program asks to paste them: a copy of a million lines makes 67 MB of text
// and 100 MB of HTML, which would keep the window waiting at Ctrl+C and sit
// in memory whether anyone pastes or not. Until then it holds only which
// lines were copied. A Clear meanwhile does not take them away: the copied
// lines are set aside from the list first, as they stand, which costs a copy
// of their bytes, not the making of the texts.
class DeferredCopy final : public QMimeData {
  Q_OBJECT

 public:
  // The data are as SpreadsheetMimeData makes them for the same lines.
  DeferredCopy(const ResultListModel& results, std::vector<RowRange> rows,
               std::string decimalSeparator);
  ~DeferredCopy() override;

  QStringList formats() const override;

 protected:
  QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

 private:
  void SetLinesAside();
  const ResultListModel& Lines() const;

  QPointer<const ResultListModel> results_;
  std::vector<RowRange> rows_;
  std::string decimalSeparator_;
  // The copied lines on their own, once the list is about to be cleared.
  std::unique_ptr<ResultListModel> setAside_;
  mutable std::unique_ptr<QMimeData> made_;
};

}  // namespace dorvex
