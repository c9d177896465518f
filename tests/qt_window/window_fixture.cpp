/*
 * Drives the program's windows as a user would in the Qt window tests: finding controls by object
 * name, typing into boxes, clicking, reading the list and answering the dialogs an action brings
 * up. AnswerDialogsDuring installs a DialogAnswerer as an application-wide event filter while the
 * action runs. Each newly shown modal or popup window is answered by a queued call once its own
 * event loop runs, and a single-shot timer closes any that stays up too long. Problems are
 * gathered as text, one per line, and returned for the test to check.
 */
#include "tests/qt_window/window_fixture.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QList>
#include <QListView>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "tests/support/missing_prerequisite.h"

namespace dorvex::testing_support {
namespace {

// What blocks an action until the user closes it.
bool IsDialog(const QWidget& widget) {
  // Non-modal top-level windows, such as the main window itself, are not counted and pass
  // unanswered.
  return widget.isWindow() && (widget.isModal() || widget.windowType() == Qt::Popup);
}

// The class is checked with inherits, so a subclass of the expected kind also matches; an empty
// expected title matches any title.
bool Matches(const DialogAnswer& expected, const QWidget& dialog) {
  return dialog.metaObject()->inherits(expected.kind) &&
         (expected.title.isEmpty() || dialog.windowTitle() == expected.title);
}

QString Described(const DialogAnswer& expected) {
  QString text = QString::fromLatin1(expected.kind->className());
  if (!expected.title.isEmpty()) text += QStringLiteral(" titled \"%1\"").arg(expected.title);
  return text;
}

// A message box's text is added so that a problem report shows what the unexpected box said.
QString Described(const QWidget& dialog) {
  QString text =
      QStringLiteral("%1 titled \"%2\"")
          .arg(QString::fromLatin1(dialog.metaObject()->className()), dialog.windowTitle());
  if (const auto* box = qobject_cast<const QMessageBox*>(&dialog)) {
    text += QStringLiteral(" saying \"%1\"").arg(box->text());
  }
  return text;
}

// For example, 3 gives "Text3", the object name of the third input box.
QByteArray TextBoxName(int number) { return "Text" + QByteArray::number(number); }

// reject ends a QDialog's exec loop; other windows, such as popup menus, are closed instead.
void Dismiss(QWidget& dialog) {
  if (auto* modal = qobject_cast<QDialog*>(&dialog)) {
    modal->reject();
  } else {
    dialog.close();
  }
}

// Sees every dialog shown while it lives, answers each in turn from the
// dialog's own event loop and notes what went wrong.
class DialogAnswerer final : public QObject {
 public:
  explicit DialogAnswerer(std::vector<DialogAnswer> answers) : answers_(std::move(answers)) {
    QApplication::instance()->installEventFilter(this);
  }

  bool AllAnswered() const { return next_ == answers_.size(); }

  // The problems met, with the dialogs that never came up after all.
  QString Problems() {
    // Each answer from next_ onwards never came, so each gets its own line.
    for (std::size_t i = next_; i < answers_.size(); ++i) {
      Note(QStringLiteral("waited %1 ms for a %2; none came up")
               .arg(kDialogTimeoutMs)
               .arg(Described(answers_[i])));
    }
    return problems_;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Always returns false, so the show event still reaches the widget.
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    // A dialog hidden and shown again is already in shown_ and is not answered or timed a second
    // time.
    if (!IsDialog(*widget) || shown_.contains(widget)) return false;
    shown_.append(widget);
    // Answered once its own event loop runs: a dialog closed before that
    // would leave the loop waiting for ever.
    QMetaObject::invokeMethod(
        this, [this, dialog = QPointer<QWidget>(widget)] { Answer(dialog); }, Qt::QueuedConnection);
    // The expected answer's limit applies only when this dialog matches the next expected one. For
    // example, a dialog from LeaveUntilDone gets 600000 ms, while an unexpected dialog gets 20000.
    const int mayStayUpMs = next_ < answers_.size() && Matches(answers_[next_], *widget)
                                ? answers_[next_].mayStayUpMs
                                : kDialogTimeoutMs;
    QTimer::singleShot(mayStayUpMs, this, [this, mayStayUpMs, dialog = QPointer<QWidget>(widget)] {
      // A dialog already answered and gone by then is not a problem.
      if (!dialog || !dialog->isVisible()) return;
      Note(QStringLiteral("%1 was still up %2 ms after it came")
               .arg(Described(*dialog))
               .arg(mayStayUpMs));
      Dismiss(*dialog);
    });
    return false;
  }

 private:
  void Answer(const QPointer<QWidget>& dialog) {
    // The dialog may have been closed or deleted between its show event and this queued call.
    if (!dialog || !dialog->isVisible()) return;
    if (next_ < answers_.size() && Matches(answers_[next_], *dialog)) {
      // Counted first: the answer may bring up the next dialog.
      answers_[next_++].answer(*dialog);
      return;
    }
    // next_ is not advanced, so the expected dialog can still come up after this one.
    Note(QStringLiteral("%1 came up unexpected").arg(Described(*dialog)));
    Dismiss(*dialog);
  }

  void Note(const QString& problem) {
    if (!problems_.isEmpty()) problems_ += QLatin1Char('\n');
    problems_ += problem;
  }

  std::vector<DialogAnswer> answers_;
  std::size_t next_ = 0;
  QList<QPointer<QWidget>> shown_;
  QString problems_;
};

}  // namespace

// Every dot is replaced: for example, "1.5" becomes "1,5" under a decimal-comma locale.
QString Localised(QString text) {
  return text.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
}

QStringList Localised(QStringList texts) {
  for (QString& text : texts) text = Localised(text);
  return texts;
}

void CheckExpectedDecimalPoint() {
  // The check runs only when the variable is set and non-empty.
  const QString expected = qEnvironmentVariable("DORVEX_EXPECTED_DECIMAL_POINT");
  if (expected.isEmpty()) return;
  QCOMPARE(QLocale::system().decimalPoint(), expected);
  // Qt has locale data of its own; what the C library writes, the workbook's
  // numbers among it, follows the machine's locales.
  const std::string locale = qEnvironmentVariable("LC_ALL").toStdString();
  if (locale.empty()) return;
  if (const auto missing = LocaleMissing(locale)) DORVEX_QTEST_MISSING(*missing);
}

void CheckExpectedFontDpi() {
  const QString expected = qEnvironmentVariable("DORVEX_EXPECTED_FONT_DPI");
  if (expected.isEmpty()) return;
  // For example, 96 logical dots per inch at a device pixel ratio of 1.5 gives "144".
  const QScreen& screen = *QGuiApplication::primaryScreen();
  QCOMPARE(QString::number(qRound(screen.logicalDotsPerInch() * screen.devicePixelRatio())),
           expected);
}

QString AnswerDialogsDuring(const std::function<void()>& action,
                            std::vector<DialogAnswer> answers) {
  DialogAnswerer answerer(std::move(answers));
  // The action may block inside dialog event loops; the answers are given from those loops.
  action();
  // Those that never came are among the problems.
  static_cast<void>(QTest::qWaitFor([&] { return answerer.AllAnswered(); }, kDialogTimeoutMs));
  return answerer.Problems();
}

bool WindowFixture::OpenWindow() {
  // The sink is made first because the window takes it by reference; CloseWindow destroys the
  // window before the sink.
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
  return Find<QLineEdit>(TextBoxName(number).constData());
}

QAction& WindowFixture::MenuAction(const QString& text) const {
  // Actions are looked up among the children of the list "List1", and the first with exactly this
  // text is returned; no match ends the program.
  for (QAction* action : Find<QListView>("List1")->findChildren<QAction*>()) {
    if (action->text() == text) return *action;
  }
  qFatal("no menu item %s", qPrintable(text));
}

QStringList WindowFixture::ListLines() const {
  // Only column 0 of each row is read.
  const QAbstractItemModel& model = *Find<QListView>("List1")->model();
  QStringList lines;
  for (int row = 0; row < model.rowCount(); ++row) {
    lines.append(model.index(row, 0).data().toString());
  }
  return lines;
}

void WindowFixture::TypeInputs(const QStringList& texts) {
  for (qsizetype i = 0; i < texts.size(); ++i) {
    // Tab comes before every text except the first, so the first text goes into the box that
    // already has the focus.
    if (i > 0) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), Localised(texts[i]));
  }
}

void WindowFixture::SetInputs(const QStringList& texts) {
  for (qsizetype i = 0; i < texts.size(); ++i) {
    // Text i goes into box i + 1, so the first text fills Text1.
    Box(static_cast<int>(i) + 1)->setText(Localised(texts[i]));
  }
}

void WindowFixture::Retype(QWidget& window, const char* boxName, const QString& text) {
  QLineEdit* box = Find<QLineEdit>(window, boxName);
  QTest::mouseClick(box, Qt::LeftButton);
  // Ctrl+A selects all of the text and Backspace clears it before the new text is typed.
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, Localised(text));
}

void WindowFixture::Retype(int boxNumber, const QString& text) {
  Retype(Window(), TextBoxName(boxNumber).constData(), text);
}

void WindowFixture::Click(QWidget& window, const char* buttonName) {
  QTest::mouseClick(Find<QAbstractButton>(window, buttonName), Qt::LeftButton);
}

DialogAnswer WindowFixture::ReadAndPressOk(SeenMessageBox& seen) const {
  return Answer<QMessageBox>([this, &seen](QMessageBox& box) {
    // The line count is taken while the box is still up, before OK is clicked.
    seen = SeenMessageBox{box.windowTitle(), box.text(), box.icon(),
                          Find<QListView>("List1")->model()->rowCount()};
    box.button(QMessageBox::Ok)->click();
  });
}

DialogAnswer SaveAs(const QString& path) {
  return Answer<QFileDialog>([path](QFileDialog& dialog) {
    // Typed into the name box, as a user would type it: a selection made
    // through the dialog's list may be overtaken by the dialog's own while it
    // reads the folder in the background, and is then typed again.
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // qWaitFor calls this repeatedly until it returns true or the timeout passes, retyping the
    // path whenever the dialog has replaced it.
    const auto chosen = [&] {
      if (dialog.selectedFiles().value(0) == path) return true;
      if (name != nullptr) {
        name->setText(path);
      } else {
        dialog.selectFile(path);
      }
      return dialog.selectedFiles().value(0) == path;
    };
    if (!QTest::qWaitFor(chosen, testing_support::kDialogTimeoutMs)) {
      qWarning("the save dialog kept %s instead of %s", qPrintable(dialog.selectedFiles().value(0)),
               qPrintable(path));
      // Rejecting ends the dialog's loop, so the action goes on rather than waiting until it is
      // closed as stuck.
      dialog.reject();
      return;
    }
    // Queued, so that the question whether to replace a file runs in the
    // dialog's loop rather than inside this answer.
    QMetaObject::invokeMethod(&dialog, "accept", Qt::QueuedConnection);
  });
}

QString WriteFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
  const QString path = folder.filePath(name);
  QFile file(path);
  // Failing to open the file, or a short write, gives an empty path.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
  return path;
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  // A file that cannot be opened reads as an empty array.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace dorvex::testing_support
