#include "tests/qt_window/window_fixture.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QByteArray>
#include <QListView>
#include <QLocale>
#include <QTest>
#include <QTimer>

namespace dorvex::testing_support {

QString Localised(QString text) {
  return text.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
}

QStringList Localised(QStringList texts) {
  for (QString& text : texts) text = Localised(text);
  return texts;
}

void CheckExpectedDecimalPoint() {
  const QString expected = qEnvironmentVariable("DORVEX_EXPECTED_DECIMAL_POINT");
  if (!expected.isEmpty()) QCOMPARE(QLocale::system().decimalPoint(), expected);
}

bool WindowFixture::OpenWindow() {
  printSink_ = std::make_unique<RecordingPrintSink>();
  window_ = std::make_unique<MainWindow>(*printSink_);
  window_->Start();
  return QTest::qWaitForWindowActive(window_.get());
}

void WindowFixture::CloseWindow() {
  window_.reset();
  printSink_.reset();
}

QLineEdit* WindowFixture::Box(int number) const {
  return Find<QLineEdit>(QByteArray("Text").append(QByteArray::number(number)).constData());
}

QStringList WindowFixture::ListLines() const {
  const QAbstractItemModel& model = *Find<QListView>("List1")->model();
  QStringList lines;
  for (int row = 0; row < model.rowCount(); ++row) {
    lines.append(model.index(row, 0).data().toString());
  }
  return lines;
}

void WindowFixture::TypeInputs(const QStringList& texts) {
  for (qsizetype i = 0; i < texts.size(); ++i) {
    if (i > 0) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), Localised(texts[i]));
  }
}

void WindowFixture::SetInputs(const QStringList& texts) {
  for (qsizetype i = 0; i < texts.size(); ++i) {
    Box(static_cast<int>(i) + 1)->setText(Localised(texts[i]));
  }
}

void WindowFixture::Retype(int boxNumber, const QString& text) {
  QLineEdit* box = Box(boxNumber);
  QTest::mouseClick(box, Qt::LeftButton);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, Localised(text));
}

void WindowFixture::Click(const char* buttonName) {
  QTest::mouseClick(Find<QAbstractButton>(buttonName), Qt::LeftButton);
}

// A message box blocks in its own event loop, so a timer inside that loop
// reads it and presses its button.
std::optional<SeenMessageBox> WindowFixture::CloseMessageBoxDuring(
    const std::function<void()>& action) {
  std::optional<SeenMessageBox> seen;
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || seen) return;
    seen = SeenMessageBox{box->windowTitle(), box->text(), box->icon(),
                          Find<QListView>("List1")->model()->rowCount()};
    box->button(QMessageBox::Ok)->click();
  });
  timer.start();
  action();
  return seen;
}

}  // namespace dorvex::testing_support
