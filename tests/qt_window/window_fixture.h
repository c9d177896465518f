#pragma once

#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tests/support/example_run.h"
#include "tests/support/recording_print_sink.h"
#include "ui/main_window/main_window.h"

namespace dorvex::testing_support {

// The example run as Qt texts: the six box texts and the seven list lines.
QStringList ToQStrings(const auto& texts) {
  QStringList list;
  for (const std::string& text : texts) list.append(QString::fromStdString(text));
  return list;
}
inline const QStringList kExampleInputTexts = ToQStrings(kExampleInputs);
inline const QStringList kExampleLineTexts = ToQStrings(kExampleLines);

// Numbers are typed and shown with the decimal separator of the user's
// number settings; the same tests run under a decimal-comma locale.
QString Localised(QString text);
QStringList Localised(QStringList texts);

// A run meant for a decimal-comma locale (DORVEX_EXPECTED_DECIMAL_POINT)
// proves nothing if the machine lacks that locale and falls back to ".";
// fails the test then.
void CheckExpectedDecimalPoint();

// What a message box showed while it was up.
struct SeenMessageBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int linesShown = 0;  // lines in the list while the box was up
};

// The real main window with a recording printer, fresh for each test, and
// what a user does to it: typing, clicks, reading the list and the messages.
class WindowFixture {
 public:
  // Makes, starts and shows a new window; false if it never became active.
  [[nodiscard]] bool OpenWindow();
  void CloseWindow();

  MainWindow& Window() const { return *window_; }
  RecordingPrintSink& Printer() const { return *printSink_; }

  // The window's control named name; a name that matches none stops the test
  // program, as a test could not go on.
  template <class Control>
  Control* Find(const char* name) const {
    Control* control = window_->findChild<Control*>(name);
    if (!control) qFatal("no control named %s", name);
    return control;
  }
  QLineEdit* Box(int number) const;
  QStringList ListLines() const;

  // From the box that has the focus on, one box after the other, as the user
  // moves on with Tab.
  void TypeInputs(const QStringList& texts);
  // Puts the texts into Text1 to Text6, as a paste would, whatever they held.
  void SetInputs(const QStringList& texts);
  // Clicks into the box, selects its text and types over it.
  void Retype(int boxNumber, const QString& text);
  void Click(const char* buttonName);
  // Runs action, reading a message box that comes up meanwhile and pressing
  // its OK button, as the user would; nothing if none came up.
  std::optional<SeenMessageBox> CloseMessageBoxDuring(const std::function<void()>& action);

 private:
  std::unique_ptr<RecordingPrintSink> printSink_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace dorvex::testing_support
