/*
 * Serves the view calls that the commands make against the Qt window: box text and enabled state
 * go through the line edits indexed by BoxName, the print choice comes from the check box, and
 * result lines go to the list model.
 */
#include "ui/qt_window/qt_window_view.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>

#include "ui/problem_message.h"
#include "ui/qt_window/result_list_model.h"
#include "ui/qt_window/window_layout.h"

namespace dorvex {

QtWindowView::QtWindowView(const Boxes& boxes, QCheckBox& printCheck, ResultListModel& results,
                           QWidget& window)
    : boxes_(boxes), printCheck_(printCheck), results_(results), window_(window) {}

std::string QtWindowView::BoxText(BoxName box) const {
  return Box(box).text().toStdString();
}

void QtWindowView::SetBoxText(BoxName box, const std::string& text) {
  Box(box).setText(QString::fromStdString(text));
}

void QtWindowView::SetBoxEnabled(BoxName box, bool enabled) { Box(box).setEnabled(enabled); }

bool QtWindowView::PrintSelected() const { return printCheck_.isChecked(); }

// Only adds to the model; the lines are announced to the list by ShowAppendedLines.
void QtWindowView::AppendResultLine(const std::string& line, const SweepRow& row) {
  results_.Append(line, row);
}

void QtWindowView::ClearResults() { results_.Clear(); }

void QtWindowView::ReportProblem(const RunProblem& problem) {
  // The user judges the message by the lines the run got to show.
  ShowAppendedLines();
  QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kWindowCaption),
                  QString::fromStdString(ProblemMessage(problem)), QMessageBox::Ok, &window_);
  box.exec();
}

void QtWindowView::ShowAppendedLines() { results_.AnnounceAppended(); }

QLineEdit& QtWindowView::Box(BoxName box) const {
  // BoxName's value indexes boxes_, which must hold a line edit for every name.
  return *boxes_[static_cast<std::size_t>(box)];
}

}  // namespace dorvex
