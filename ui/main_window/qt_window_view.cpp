#include "ui/main_window/qt_window_view.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include "run/input_table.h"
#include "ui/app_setup/window_caption.h"
#include "ui/commands/problem_message.h"
#include "ui/result_list/result_list_model.h"

namespace dorvex {
namespace {

// A message box needs the ordinary pointer, even in the middle of a run that
// shows the busy one.
class NormalCursor {
 public:
  NormalCursor() { QGuiApplication::setOverrideCursor(Qt::ArrowCursor); }
  ~NormalCursor() { QGuiApplication::restoreOverrideCursor(); }
  NormalCursor(const NormalCursor&) = delete;
  NormalCursor& operator=(const NormalCursor&) = delete;
};

}  // namespace

QtWindowView::QtWindowView(const Boxes& boxes, QCheckBox& printCheck, ResultListModel& results,
                           QListView& resultList, QWidget& window)
    : boxes_(boxes),
      printCheck_(printCheck),
      results_(results),
      resultList_(resultList),
      window_(window) {}

std::string QtWindowView::BoxText(BoxName box) const { return Box(box).text().toStdString(); }

void QtWindowView::SetBoxText(BoxName box, const std::string& text) {
  Box(box).setText(QString::fromStdString(text));
}

void QtWindowView::SetBoxEnabled(BoxName box, bool enabled) { Box(box).setEnabled(enabled); }

bool QtWindowView::PrintSelected() const { return printCheck_.isChecked(); }

void QtWindowView::BeginResultRun(const RunConditions& conditions) {
  results_.BeginRun(conditions);
}

void QtWindowView::AppendResultLine(const std::string& line, const SweepRow& row) {
  results_.Append(line, row);
}

void QtWindowView::ClearResults() { results_.Clear(); }

void QtWindowView::ReportProblem(const RunProblem& problem) {
  // The user judges the message by the lines the run got to show.
  ShowAppendedLines();
  const std::string text = ProblemMessage(problem, results_.rowCount() > 0,
                                          QLocale::system().decimalPoint().toStdString());
  {
    const NormalCursor cursor;
    // A report the user stopped is news to confirm, not a fault to warn of.
    const QMessageBox::Icon icon = std::holds_alternative<PrintCancelled>(problem)
                                       ? QMessageBox::Information
                                       : QMessageBox::Warning;
    QMessageBox box(icon, QString::fromUtf8(kWindowCaption), QString::fromStdString(text),
                    QMessageBox::Ok, &window_);
    box.exec();
  }
  if (const auto field = InputToMend(problem)) {
    // The window takes the keyboard back from the closed message at once.
    window_.activateWindow();
    QLineEdit& box = Box(InputOf(*field).box);
    box.setFocus(Qt::OtherFocusReason);
    box.selectAll();
  }
}

PrintChoice QtWindowView::ConfirmLargePrint(std::uint64_t pages) {
  const NormalCursor cursor;
  QMessageBox box(QMessageBox::Question, QString::fromUtf8(kWindowCaption),
                  QStringLiteral("この計算結果を印刷すると %1 ページになります。印刷しますか?")
                      .arg(QLocale(QLocale::Japanese).toString(static_cast<qulonglong>(pages))),
                  QMessageBox::NoButton, &window_);
  QPushButton* print = box.addButton(QStringLiteral("印刷する"), QMessageBox::AcceptRole);
  QPushButton* withoutPrinting =
      box.addButton(QStringLiteral("印刷せずに計算する"), QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
  // A slip of the Enter key must not send hundreds of pages.
  box.setDefaultButton(cancel);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == print) return PrintChoice::Print;
  if (box.clickedButton() == withoutPrinting) return PrintChoice::CalculateWithoutPrinting;
  return PrintChoice::Cancel;
}

void QtWindowView::ShowAppendedLines() {
  const int before = results_.rowCount();
  results_.AnnounceAppended();
  const int after = results_.rowCount();
  if (after > before) ScrollToRows(before, after - 1);
}

// The run's first line at the top when all its lines fit the list, else its
// last line at the bottom, so that what the run did is in sight.
void QtWindowView::ScrollToRows(int first, int last) {
  const int rowHeight = std::max(1, resultList_.sizeHintForRow(first));
  const int visibleRows = resultList_.viewport()->height() / rowHeight;
  if (last - first + 1 <= visibleRows) {
    resultList_.scrollTo(results_.index(first, 0), QAbstractItemView::PositionAtTop);
  } else {
    resultList_.scrollTo(results_.index(last, 0), QAbstractItemView::PositionAtBottom);
  }
}

QLineEdit& QtWindowView::Box(BoxName box) const { return *boxes_[BoxIndex(box)]; }

}  // namespace dorvex
