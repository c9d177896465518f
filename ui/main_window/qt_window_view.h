#pragma once

#include <array>
#include <string>

#include "ui/commands/window_view.h"

class QCheckBox;
class QLineEdit;
class QListView;
class QWidget;

namespace dorvex {

class ResultListModel;

// The window view on the main window's controls. Lines appended during a run
// reach the list's views in one batch: when the run's command has returned
// (ShowAppendedLines) or, at the latest, before a message box about the run
// covers the window. New lines are scrolled into sight: the run's first at
// the top when they all fit, else its last at the bottom. After a message
// the keyboard focus is in the box to mend, its text selected.
class QtWindowView final : public WindowView {
 public:
  // The boxes in the order of BoxName.
  using Boxes = std::array<QLineEdit*, kBoxCount>;

  QtWindowView(const Boxes& boxes, QCheckBox& printCheck, ResultListModel& results,
               QListView& resultList, QWidget& window);

  std::string BoxText(BoxName box) const override;
  void SetBoxText(BoxName box, const std::string& text) override;
  void SetBoxEnabled(BoxName box, bool enabled) override;
  bool PrintSelected() const override;
  void BeginResultRun(const RunConditions& conditions) override;
  void AppendResultLine(const std::string& line, const SweepRow& row) override;
  void ClearResults() override;
  void ReportProblem(const RunProblem& problem) override;
  PrintChoice ConfirmLargePrint(std::uint64_t pages) override;

  void ShowAppendedLines();

 private:
  QLineEdit& Box(BoxName box) const;
  void ScrollToRows(int first, int last);

  Boxes boxes_;
  QCheckBox& printCheck_;
  ResultListModel& results_;
  QListView& resultList_;
  QWidget& window_;
};

}  // namespace dorvex
