#pragma once

#include <QByteArray>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/example_run.h"
#include "tests/support/recording_print_sink.h"
#include "ui/main_window/main_window.h"

class QAction;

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
// proves nothing if the machine lacks that locale: fails the test when Qt
// falls back to another separator, and skips it, or under CI=true fails it,
// when the C library lacks the locale LC_ALL names.
void CheckExpectedDecimalPoint();

// A run meant for fonts at another resolution (DORVEX_EXPECTED_FONT_DPI)
// proves nothing at 96 dots per inch: fails the test unless the screen's
// fonts are at that resolution, whether the platform scales the window to it
// (Windows) or not (QT_FONT_DPI on Linux).
void CheckExpectedFontDpi();

// How long a dialog may take to come up, and to go once answered: far longer
// than the slowest machine needs, so that only a dialog that never comes or
// never goes reaches it.
inline constexpr int kDialogTimeoutMs = 20000;

// A dialog a test expects an action to bring up, and what the user does with
// it once it is shown; made by Answer.
struct DialogAnswer {
  const QMetaObject* kind = nullptr;  // the dialog's class, or one it derives from
  QString title;                      // empty: any title
  std::function<void(QWidget&)> answer;
  // How long it may stay up once shown before it counts as stuck.
  int mayStayUpMs = kDialogTimeoutMs;
};

template <class Dialog>
DialogAnswer Answer(std::function<void(Dialog&)> answer, QString title = {}) {
  return {&Dialog::staticMetaObject, std::move(title),
          [answer = std::move(answer)](QWidget& dialog) { answer(static_cast<Dialog&>(dialog)); }};
}

// A progress dialog left alone: it goes by itself when the work is done,
// which under the sanitizers or on a loaded machine can take far longer
// than a dialog that only waits for its answer.
inline constexpr int kLongWorkMs = 600000;
template <class Dialog>
DialogAnswer LeaveUntilDone() {
  DialogAnswer left = Answer<Dialog>([](Dialog&) {});
  left.mayStayUpMs = kLongWorkMs;
  return left;
}

// The user's answer to the save dialog: path typed into its name box and
// Save pressed.
DialogAnswer SaveAs(const QString& path);

// A file of `bytes` written into `folder` for a window to open; its path, or
// an empty one when it could not be written.
QString WriteFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes);

// What a window saved at `path`; empty when there is no such file.
QByteArray ReadFile(const QString& path);

// Runs action, answering in turn the dialogs it brings up: a modal dialog or
// a popup menu blocks the action in its own event loop until it closes, so
// each is answered from that loop as soon as it is shown. A dialog other than
// the one expected next is closed unanswered. Returns what went wrong, naming
// the dialog: one not expected, one expected that did not come up within
// kDialogTimeoutMs (after the action returned, should it come late), or one
// still up that long after it was shown, which is then closed so that the
// test goes on. Empty when each came up in turn and nothing else did.
[[nodiscard]] QString AnswerDialogsDuring(const std::function<void()>& action,
                                          std::vector<DialogAnswer> answers);

// Fails the running Qt Test function with the problems an expression gives
// (as AnswerDialogsDuring does), shown as they are, unless there are none.
#define DORVEX_VERIFY_NO_PROBLEM(...)                     \
  do {                                                    \
    const QString problems_ = (__VA_ARGS__);              \
    QVERIFY2(problems_.isEmpty(), qPrintable(problems_)); \
  } while (false)

// What a message box showed while it was up.
struct SeenMessageBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int linesShown = 0;  // lines in the list while the box was up
};

// The real main window with a recording printer, fresh for each test, and
// what a user does to it or to another of the program's windows: typing,
// clicks, reading the list and the messages.
class WindowFixture {
 public:
  // Makes, starts and shows a new window; false if it never became active.
  [[nodiscard]] bool OpenWindow();
  void CloseWindow();

  MainWindow& Window() const { return *window_; }
  RecordingPrintSink& Printer() const { return *printSink_; }

  // The control named name in window, the main window where none is given; a
  // name that matches none stops the test program, as a test could not go on.
  template <class Control>
  static Control* Find(const QWidget& window, const char* name) {
    Control* control = window.findChild<Control*>(name);
    if (!control) qFatal("no control named %s", name);
    return control;
  }
  template <class Control>
  Control* Find(const char* name) const {
    return Find<Control>(Window(), name);
  }
  QLineEdit* Box(int number) const;
  QStringList ListLines() const;
  // The item of the list's menu with this text, whichever feature added it.
  QAction& MenuAction(const QString& text) const;

  // From the box that has the focus on, one box after the other, as the user
  // moves on with Tab.
  void TypeInputs(const QStringList& texts);
  // Puts the texts into Text1 to Text6, as a paste would, whatever they held.
  void SetInputs(const QStringList& texts);
  // Clicks into the box, selects its text and types over it.
  static void Retype(QWidget& window, const char* boxName, const QString& text);
  void Retype(int boxNumber, const QString& text);
  static void Click(QWidget& window, const char* buttonName);
  void Click(const char* buttonName) { Click(Window(), buttonName); }

  // The answer of a user who reads a message box and presses its OK button.
  DialogAnswer ReadAndPressOk(SeenMessageBox& seen) const;

 private:
  std::unique_ptr<RecordingPrintSink> printSink_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace dorvex::testing_support
