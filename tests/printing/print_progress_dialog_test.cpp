// The dialog a long print job shows over the window, under the offscreen
// platform.
#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "ui/qt_printing/print_progress_dialog.h"

namespace dorvex {

class PrintProgressDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void aFewPagesShowNothing();
  void showsThePagesAndStopsWhenCancelled();
  void aFinishedJobClosesIt();
};

namespace {

// Returns the progress dialog found among the window's children; the tests take null to mean no
// dialog is shown.
QProgressDialog* Shown(const QWidget& window) { return window.findChild<QProgressDialog*>(); }

}  // namespace

void PrintProgressDialogTest::aFewPagesShowNothing() {
  QWidget window;
  window.show();
  PrintProgressDialog progress(window);
  // Pages 0 to 3 of a three-page job: each call returns true to go on painting, and no dialog ever
  // appears over the window.
  for (int page = 0; page <= 3; ++page) QVERIFY(progress.PagesPainted(page, 3));
  QVERIFY(!Shown(window));
  progress.Finished();
}

void PrintProgressDialogTest::showsThePagesAndStopsWhenCancelled() {
  QWidget window;
  window.show();
  PrintProgressDialog progress(window);
  // A job of 1200 pages brings up a window-modal dialog as early as page 0.
  QVERIFY(progress.PagesPainted(0, 1200));
  QProgressDialog* dialog = Shown(window);
  QVERIFY(dialog);
  QVERIFY(dialog->isVisible());
  QCOMPARE(dialog->windowModality(), Qt::WindowModal);
  QVERIFY(progress.PagesPainted(5, 1200));
  // The label gives the pages done and the total, with the total written as "1,200", and the bar's
  // value follows the pages done.
  QCOMPARE(dialog->labelText(), QStringLiteral("印刷しています: 5 / 1,200 ページ"));
  QCOMPARE(dialog->value(), 5);

  QPushButton* cancel = dialog->findChild<QPushButton*>();
  QVERIFY(cancel);
  QCOMPARE(cancel->text(), QStringLiteral("キャンセル"));
  // Clicking cancel makes the next PagesPainted return false, which tells the painter to stop, and
  // Finished then takes the dialog away.
  cancel->click();
  QVERIFY(!progress.PagesPainted(6, 1200));
  progress.Finished();
  QVERIFY(!Shown(window));
}

// Each job has a dialog of its own: the next one starts afresh.
void PrintProgressDialogTest::aFinishedJobClosesIt() {
  QWidget window;
  window.show();
  PrintProgressDialog progress(window);
  QVERIFY(progress.PagesPainted(30, 30));
  progress.Finished();
  QVERIFY(!Shown(window));
  // The same object raises a fresh dialog for the next job, sized to that job's ten pages.
  QVERIFY(progress.PagesPainted(0, 10));
  QVERIFY(Shown(window));
  QCOMPARE(Shown(window)->maximum(), 10);
  progress.Finished();
}

}  // namespace dorvex

QTEST_MAIN(dorvex::PrintProgressDialogTest)
#include "print_progress_dialog_test.moc"
