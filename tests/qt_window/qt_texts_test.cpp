// Qt's own texts in the program's language, whatever the system's, and no
// settings left behind by Qt's file dialog.
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "tests/qt_window/window_fixture.h"
#include "ui/app_setup/no_kept_settings.h"
#include "ui/app_setup/qt_japanese_texts.h"
#include "ui/file_saving/file_saving.h"

namespace dorvex {

class QtTextsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void saveDialogSpeaksJapanese();
  void textBoxMenuSpeaksJapanese();
  void noSettingsAreLeftBehind();

 private:
  QTemporaryDir config_;
  std::unique_ptr<NoKeptSettings> noKeptSettings_;
};

// The user's settings folder is one of the test's own, so that what lands
// there can be looked at.
void QtTextsTest::initTestCase() {
  QVERIFY(config_.isValid());
  qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
  qputenv("HOME", config_.path().toLocal8Bit());
  QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  noKeptSettings_ = std::make_unique<NoKeptSettings>();
  QVERIFY(InstallJapaneseQtTexts(*QCoreApplication::instance()));
}

void QtTextsTest::saveDialogSpeaksJapanese() {
  QWidget parent;
  QStringList buttons;
  const auto readButtonsAndCancel = [&](QFileDialog& dialog) {
    if (auto* box = dialog.findChild<QDialogButtonBox*>()) {
      for (const auto role : {QDialogButtonBox::Save, QDialogButtonBox::Cancel}) {
        buttons.append(box->button(role) != nullptr ? box->button(role)->text() : QString());
      }
    }
    dialog.reject();
  };
  QString path;
  const QString title = QStringLiteral("CSVで保存");
  DORVEX_VERIFY_NO_PROBLEM(testing_support::AnswerDialogsDuring(
      [&] {
        path = ChooseSavePath(parent, title, QStringLiteral("CSV (*.csv)"), QStringLiteral("csv"));
      },
      {testing_support::Answer<QFileDialog>(readButtonsAndCancel, title)}));
  QVERIFY(path.isEmpty());
  QCOMPARE(buttons.size(), 2);
  QVERIFY2(buttons[0].contains(QStringLiteral("保存")), qPrintable(buttons[0]));
  QVERIFY2(buttons[1].contains(QStringLiteral("キャンセル")), qPrintable(buttons[1]));
}

void QtTextsTest::textBoxMenuSpeaksJapanese() {
  QLineEdit box;
  std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions()) texts.append(action->text());
  QVERIFY2(texts.filter(QStringLiteral("元に戻す")).size() == 1, qPrintable(texts.join('|')));
  QVERIFY2(texts.filter(QStringLiteral("Undo")).isEmpty(), qPrintable(texts.join('|')));
}

// The file dialog has been shown and closed: nothing of it is in the user's
// settings.
void QtTextsTest::noSettingsAreLeftBehind() {
  QDirIterator files(config_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  QStringList found;
  while (files.hasNext()) found.append(files.next());
  QCOMPARE(found, QStringList());
}

}  // namespace dorvex

QTEST_MAIN(dorvex::QtTextsTest)
#include "qt_texts_test.moc"
