// The real main window under the offscreen platform, driven as a user would
// drive it: typing into the boxes, Tab, clicks, Ctrl+A and Ctrl+C.
#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColor>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRawFont>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "tests/qt_window/window_fixture.h"
#include "tests/support/resident_memory.h"
#include "ui/main_window/find_control.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/window_controls.h"
#include "ui/main_window/window_layout.h"

namespace dorvex {
namespace {

using testing_support::Answer;
using testing_support::AnswerDialogsDuring;
using testing_support::Localised;
using testing_support::SeenMessageBox;

const QStringList& kExampleInputs = testing_support::kExampleInputTexts;
const QStringList& kExampleLines = testing_support::kExampleLineTexts;

const char* const kPrinterGone = "プリンターがありません。";

const QColor kGrey(224, 224, 224);
const QColor kBlue(0, 0, 192);

QColor ToQColor(const Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

const char* QtClassOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label: return "QLabel";
    case ControlKind::TextBox: return "QLineEdit";
    case ControlKind::PushButton: return "QPushButton";
    case ControlKind::CheckBox: return "QCheckBox";
    case ControlKind::ListBox: return "QListView";
  }
  return "";
}

}  // namespace

class MainWindowTest : public QObject, public testing_support::WindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void layout_data();
  void layout();
  void layoutAnchors();
  void windowFrame();
  void controlNameMatchingNothingStopsTheBuild();
  void renderedColours();
  void startUpState();
  void tabOrderSkipsDisabledDisplayBoxes();
  void typedExampleShowsTheExampleTable();
  void printCheckSendsTheReportToThePrinter();
  void linesOfARunAreAnnouncedTogether();
  void clearEmptiesOnlyTheList();
  void emptyBoxMakesTheClickDoNothing_data();
  void emptyBoxMakesTheClickDoNothing();
  void failedRunIsReportedAndKeepsTheLines_data();
  void failedRunIsReportedAndKeepsTheLines();
  void fixingTheBoxAfterTheMessage();
  void stoppedReportIsToldAsCancelled();
  void copyPutsSelectedLinesOnTheClipboard();
  void pastedMegabyteIsReadWhole();
  void manyRunsGrowOnlyByTheirLines();
  void largePrintIsAskedAboutFirst();
  void screenReaderNamesEveryBox();
  void displayBoxesAreReadable();
  void newLinesAreScrolledIntoSight();
  void noLabelIsClipped();
  void titleBarStaysOnScreen();
};

void MainWindowTest::initTestCase() { testing_support::CheckExpectedDecimalPoint(); }

void MainWindowTest::init() { QVERIFY(OpenWindow()); }

void MainWindowTest::cleanup() { CloseWindow(); }

// Each control of the layout table, a data row of its own.
void MainWindowTest::layout_data() {
  QTest::addColumn<int>("index");
  for (std::size_t i = 0; i < kWindowControls.size(); ++i) {
    const std::string_view name = kWindowControls[i].name;
    QTest::newRow(QByteArray(name.data(), static_cast<qsizetype>(name.size())).constData())
        << static_cast<int>(i);
  }
}

// The control as the table describes it: its kind, caption, place at the
// screen's resolution and colours; the boxes and the list in a fixed-pitch
// Japanese face.
void MainWindowTest::layout() {
  QFETCH(int, index);
  const ControlDescription& description = kWindowControls[static_cast<std::size_t>(index)];

  const QWidget* control = Find<QWidget>(QTest::currentDataTag());
  QVERIFY(control->inherits(QtClassOf(description.kind)));
  QCOMPARE(control->parentWidget(), &Window());
  if (control->property("text").isValid()) {
    QCOMPARE(control->property("text").toString(), QString::fromUtf8(description.caption));
  }
  if (const auto* label = qobject_cast<const QLabel*>(control)) {
    // Rich text would fold the runs of spaces that align the headers.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
  }
  const int dpi = qRound(Window().screen()->logicalDotsPerInch());
  const TwipsRect& twips = description.twips;
  QCOMPARE(control->geometry(),
           QRect(TwipsToPixels(twips.left, dpi), TwipsToPixels(twips.top, dpi),
                 TwipsToPixels(twips.width, dpi), TwipsToPixels(twips.height, dpi)));
  if (description.background) {
    const QColor background = ToQColor(*description.background);
    QVERIFY(control->autoFillBackground() || control->backgroundRole() == QPalette::Base);
    QCOMPARE(control->palette().color(QPalette::Disabled, control->backgroundRole()), background);
    QCOMPARE(control->palette().color(QPalette::Active, control->backgroundRole()), background);
  }
  if (description.textColour) {
    QCOMPARE(control->palette().color(control->foregroundRole()),
             ToQColor(*description.textColour));
  }
  const bool fixedPitch =
      description.kind == ControlKind::TextBox || description.kind == ControlKind::ListBox;
  if (fixedPitch) {
    const QFont font = control->font();
    const QFontMetrics metrics(font);
    for (const QChar c : QStringView(u" .-iWm")) {
      QCOMPARE(metrics.horizontalAdvance(c), metrics.horizontalAdvance(QLatin1Char('0')));
    }
    // The chosen face itself must draw Japanese, not a fallback behind it.
    QVERIFY(QRawFont::fromFont(font, QFontDatabase::Japanese).supportsCharacter(QChar(u'溶')));
    QVERIFY(
        QFontDatabase::writingSystems(QFontInfo(font).family()).contains(QFontDatabase::Japanese));
  }
}

// A few controls against the drawing's own pixels at 96 dots per inch, one in
// each part of the form, so that the table's twips and their conversion are
// held to the drawing; the layout test above holds every control to the table.
void MainWindowTest::layoutAnchors() {
  if (qRound(Window().screen()->logicalDotsPerInch()) != 96) {
    QSKIP("the drawing's pixels are those of 96 dots per inch");
  }
  QCOMPARE(Find<QWidget>("Label1")->geometry(), QRect(32, 24, 121, 25));
  QCOMPARE(Box(1)->geometry(), QRect(168, 16, 81, 25));
  QCOMPARE(Find<QWidget>("Command2")->geometry(), QRect(264, 184, 81, 33));
  QCOMPARE(Find<QWidget>("Label8")->geometry(), QRect(16, 232, 593, 17));
  QCOMPARE(Find<QWidget>("List1")->geometry(), QRect(8, 264, 557, 250));
  QCOMPARE(Find<QWidget>("Label13")->geometry(), QRect(284, 30, 230, 19));
}

void MainWindowTest::windowFrame() {
  QCOMPARE(Window().windowTitle(), QString("Dorvex"));
  QCOMPARE(Window().size(), QSize(574, 530));
  QCOMPARE(Window().minimumSize(), Window().maximumSize());
  QCOMPARE(Window().palette().color(QPalette::Window), kGrey);
  QVERIFY(Window().findChildren<QMenuBar*>().isEmpty());
  for (const QPushButton* button : Window().findChildren<QPushButton*>()) {
    QVERIFY(!button->isDefault());
    QVERIFY(!button->autoDefault());
    QVERIFY(!button->text().contains(QLatin1Char('&')));
  }
  QVERIFY(!Find<QCheckBox>("Check1")->text().contains(QLatin1Char('&')));

  const QRect screen = Window().screen()->geometry();
  const QPoint offCentre = Window().frameGeometry().center() - screen.center();
  QVERIFY2(offCentre.manhattanLength() <= 1, "the window is not centred on the screen");
}

// A control name in the window's code that matches no control of the kind
// asked for is caught while the window is built, and the error names it.
void MainWindowTest::controlNameMatchingNothingStopsTheBuild() {
  QWidget window;
  BuildWindow(window);
  QCOMPARE(FindControl<QLineEdit>(window, "Text1").objectName(), QString("Text1"));
  const auto failureOf = [](const std::function<void()>& find) {
    try {
      find();
    } catch (const std::logic_error& error) {
      return QString::fromUtf8(error.what());
    }
    return QString();
  };
  QVERIFY(failureOf([&] { FindControl<QLineEdit>(window, "Txet1"); }).contains("\"Txet1\""));
  QVERIFY(failureOf([&] { FindControl<QPushButton>(window, "Text1"); }).contains("\"Text1\""));
}

// What the user sees, read back from the drawn window.
void MainWindowTest::renderedColours() {
  const QImage image = Window().grab().toImage();
  const auto colourAt = [&](QPoint point) { return QColor(image.pixel(point)); };
  QCOMPARE(colourAt({570, 520}), kGrey);                   // the form
  QCOMPARE(colourAt(Box(7)->geometry().center()), kGrey);  // an empty display box
  QCOMPARE(colourAt(Box(1)->geometry().center()), Box(1)->palette().color(QPalette::Base));

  const QRect label12 = Find<QLabel>("Label12")->geometry();
  bool blueTextDrawn = false;
  for (int y = label12.top(); y <= label12.bottom() && !blueTextDrawn; ++y) {
    for (int x = label12.left(); x <= label12.right() && !blueTextDrawn; ++x) {
      blueTextDrawn = colourAt({x, y}) == kBlue;
    }
  }
  QVERIFY(blueTextDrawn);
}

void MainWindowTest::startUpState() {
  QCOMPARE(QApplication::focusWidget(), Box(1));
  QVERIFY(!Find<QCheckBox>("Check1")->isChecked());
  QVERIFY(ListLines().isEmpty());
  for (int number = 1; number <= 8; ++number) {
    QVERIFY(Box(number)->text().isEmpty());
    QCOMPARE(Box(number)->isEnabled(), number <= 6);
  }
}

void MainWindowTest::tabOrderSkipsDisabledDisplayBoxes() {
  QStringList visited;
  for (int i = 0; i < 10; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.append(QApplication::focusWidget()->objectName());
  }
  QCOMPARE(visited, QStringList({"Text2", "Text3", "Text4", "Text5", "Text6", "List1", "Command1",
                                 "Command2", "Check1", "Text1"}));
}

void MainWindowTest::typedExampleShowsTheExampleTable() {
  TypeInputs(kExampleInputs);
  Click("Command1");
  QCOMPARE(Box(7)->text(), Localised("12.00"));
  QCOMPARE(Box(8)->text(), Localised("40.00"));
  QVERIFY(!Box(7)->isEnabled());
  QVERIFY(!Box(8)->isEnabled());
  QCOMPARE(ListLines(), Localised(kExampleLines));

  Click("Command1");
  QCOMPARE(ListLines(), Localised(kExampleLines + kExampleLines));
}

void MainWindowTest::printCheckSendsTheReportToThePrinter() {
  TypeInputs(kExampleInputs);
  Click("Command1");
  QCOMPARE(Printer().lines.size(), 0u);
  QCOMPARE(Printer().documentsEnded, 1);

  Click("Check1");
  QVERIFY(Find<QCheckBox>("Check1")->isChecked());
  Click("Command1");
  // Three empty lines, five parameters, an empty line, two headers, seven rows.
  QCOMPARE(Printer().lines.size(), 18u);
  QCOMPARE(Printer().documentsEnded, 2);
}

// The sixty-one lines of pH 12 down to 6 by 0.1 reach the list in one
// announcement, not one each.
void MainWindowTest::linesOfARunAreAnnouncedTogether() {
  TypeInputs({"4.7E-9", "0.001", "0.001", "6", "12", "0.1"});
  QSignalSpy inserted(Find<QListView>("List1")->model(), &QAbstractItemModel::rowsInserted);
  Click("Command1");
  QCOMPARE(inserted.size(), 1);
  QCOMPARE(inserted[0][1].toInt(), 0);
  QCOMPARE(inserted[0][2].toInt(), 60);
  QCOMPARE(ListLines().size(), 61);
  QCOMPARE(ListLines().last().left(5), Localised(" 6.00"));
}

void MainWindowTest::clearEmptiesOnlyTheList() {
  TypeInputs(kExampleInputs);
  Click("Command1");
  Click("Command1");
  Click("Command2");
  QVERIFY(ListLines().isEmpty());
  QCOMPARE(Box(1)->text(), Localised(kExampleInputs[0]));
  QCOMPARE(Box(7)->text(), Localised("12.00"));

  Click("Command1");
  QCOMPARE(ListLines(), Localised(kExampleLines));
}

void MainWindowTest::emptyBoxMakesTheClickDoNothing_data() {
  QTest::addColumn<int>("emptyBox");
  for (int number = 1; number <= 6; ++number) {
    QTest::addRow("Text%d", number) << number;
  }
}

void MainWindowTest::emptyBoxMakesTheClickDoNothing() {
  QFETCH(int, emptyBox);
  TypeInputs(kExampleInputs);
  Retype(emptyBox, QString());
  Click("Command1");
  QVERIFY(ListLines().isEmpty());
  QVERIFY(Box(7)->text().isEmpty());
  QVERIFY(Box(8)->text().isEmpty());
  QCOMPARE(Printer().documentsEnded, 0);
}

void MainWindowTest::failedRunIsReportedAndKeepsTheLines_data() {
  QTest::addColumn<QStringList>("inputs");
  QTest::addColumn<bool>("printing");
  QTest::addColumn<QStringList>("saying");
  QTest::addColumn<int>("linesOfTheFailedRun");
  QTest::addColumn<int>("boxToMend");  // 0: none

  const auto example = [](int boxNumber, const QString& text) {
    QStringList inputs(kExampleInputs.begin(), kExampleInputs.end());
    inputs[boxNumber - 1] = text;
    return inputs;
  };
  QTest::newRow("a total that is not a number")
      << example(2, "abc") << false << QStringList({"変換エラー", "「全炭酸濃度(mol/L)」"}) << 0
      << 2;
  QTest::newRow("a Ksp that is not a number")
      << example(1, "abc") << false << QStringList({"変換エラー", "「溶解度積Ksp(mol/L)2」"}) << 0
      << 1;
  // Amounts no water can have are refused before the first row, the cursor
  // put in their box.
  QTest::newRow("a negative Ksp") << example(1, "-1") << false
                                  << QStringList({"「溶解度積Ksp(mol/L)2」が負の値",
                                                  "計算は行いませんでした"})
                                  << 0 << 1;
  QTest::newRow("a negative total carbonate")
      << example(2, "-0.001") << true << QStringList({"「全炭酸濃度(mol/L)」が負の値"}) << 0 << 2;
  QTest::newRow("a negative total calcium")
      << example(3, "-0.001") << false << QStringList({"「全Ca濃度(mol/L)」が負の値"}) << 0 << 3;
  // pH 12 and -88 compute; at -188 the carbonate fraction underflows to zero.
  QTest::newRow("a pH far below zero after two rows")
      << QStringList({"4.7E-9", "0.001", "0.001", "-400", "12", "100"}) << false
      << QStringList({"0 による除算", "pH -188 で", "「pH(計算最小値)」", "「pH(計算最大値)」"})
      << 2 << 4;
  QTest::newRow("a zero step") << example(6, "0") << false << QStringList({"「刻みpH」が 0"}) << 0
                               << 6;
  QTest::newRow("a printer that is gone")
      << example(1, kExampleInputs[0]) << true
      << QStringList({QString::fromUtf8(kPrinterGone), "何も印刷されていません"}) << 0 << 0;
}

void MainWindowTest::failedRunIsReportedAndKeepsTheLines() {
  QFETCH(QStringList, inputs);
  QFETCH(bool, printing);
  QFETCH(QStringList, saying);
  QFETCH(int, linesOfTheFailedRun);
  QFETCH(int, boxToMend);
  TypeInputs(kExampleInputs);
  Click("Command1");
  const auto retypeChangedBoxes = [&](const QStringList& from, const QStringList& to) {
    for (int i = 0; i < 6; ++i) {
      if (from[i] != to[i]) Retype(i + 1, to[i]);
    }
  };
  const QStringList example(kExampleInputs.begin(), kExampleInputs.end());
  retypeChangedBoxes(example, inputs);
  if (printing) {
    Click("Check1");
    Printer().printLineFailure = kPrinterGone;
  }

  SeenMessageBox seen;
  DORVEX_VERIFY_NO_PROBLEM(AnswerDialogsDuring([&] { Click("Command1"); }, {ReadAndPressOk(seen)}));
  QCOMPARE(seen.title, QString("Dorvex"));
  QCOMPARE(seen.icon, QMessageBox::Warning);
  for (const QString& words : saying) QVERIFY2(seen.text.contains(words), qPrintable(seen.text));
  QVERIFY(seen.text.endsWith(QString::fromUtf8("一覧に表示済みの行はそのまま残っています。")));
  const int linesBefore = static_cast<int>(kExampleLines.size());
  QCOMPARE(seen.linesShown, linesBefore + linesOfTheFailedRun);
  QCOMPARE(ListLines().size(), linesBefore + linesOfTheFailedRun);
  QCOMPARE(ListLines().mid(0, linesBefore), Localised(kExampleLines));
  // The cursor waits in the box to mend, its text selected for retyping.
  if (boxToMend > 0) {
    QTRY_COMPARE(QApplication::focusWidget(), Box(boxToMend));
    QCOMPARE(Box(boxToMend)->selectedText(), Box(boxToMend)->text());
  }

  // The window goes on working: the example again, with nothing in the way.
  Printer().printLineFailure.reset();
  retypeChangedBoxes(inputs, example);
  DORVEX_VERIFY_NO_PROBLEM(AnswerDialogsDuring([&] { Click("Command1"); }, {}));
  QCOMPARE(ListLines().mid(linesBefore + linesOfTheFailedRun), Localised(kExampleLines));
}

// A message about the first run of an empty list does not speak of lines
// kept; after OK, typing replaces the bad text, and the run goes through.
void MainWindowTest::fixingTheBoxAfterTheMessage() {
  QStringList inputs(kExampleInputs.begin(), kExampleInputs.end());
  inputs[3] = "abc";
  TypeInputs(inputs);
  SeenMessageBox seen;
  DORVEX_VERIFY_NO_PROBLEM(AnswerDialogsDuring([&] { Click("Command1"); }, {ReadAndPressOk(seen)}));
  QVERIFY(seen.text.contains(QString::fromUtf8("「pH(計算最小値)」")));
  QVERIFY(!seen.text.contains(QString::fromUtf8("一覧")));
  QTRY_COMPARE(QApplication::focusWidget(), Box(4));
  QTest::keyClicks(QApplication::focusWidget(), "6");
  QCOMPARE(Box(4)->text(), QString("6"));
  DORVEX_VERIFY_NO_PROBLEM(AnswerDialogsDuring([&] { Click("Command1"); }, {}));
  QCOMPARE(ListLines(), Localised(kExampleLines));
}

// The user stopped the report in the progress dialog: they are told that
// nothing was printed, as news, not under a printer error's warning.
void MainWindowTest::stoppedReportIsToldAsCancelled() {
  TypeInputs(kExampleInputs);
  Click("Check1");
  Printer().endDocumentCancelled = true;
  SeenMessageBox seen;
  DORVEX_VERIFY_NO_PROBLEM(AnswerDialogsDuring([&] { Click("Command1"); }, {ReadAndPressOk(seen)}));
  QCOMPARE(seen.title, QString("Dorvex"));
  QCOMPARE(seen.icon, QMessageBox::Information);
  QVERIFY2(seen.text.startsWith(QString::fromUtf8("印刷を取り消しました。")),
           qPrintable(seen.text));
  QVERIFY2(!seen.text.contains(QString::fromUtf8("印刷エラー")), qPrintable(seen.text));
  QCOMPARE(ListLines(), Localised(kExampleLines));
}

void MainWindowTest::copyPutsSelectedLinesOnTheClipboard() {
  TypeInputs(kExampleInputs);
  Click("Command1");
  auto* list = Find<QListView>("List1");
  QClipboard* clipboard = QGuiApplication::clipboard();

  QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(clipboard->text(), Localised(kExampleLines).join('\n'));

  // Picked out of order, copied in list order.
  const auto rowCentre = [&](int row) {
    return list->visualRect(list->model()->index(row, 0)).center();
  };
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(4));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, rowCentre(0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, rowCentre(1));
  QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
  const QStringList expected = Localised(kExampleLines);
  QCOMPARE(clipboard->text(), QStringList({expected[0], expected[1], expected[4]}).join('\n'));
}

// A box holds whatever is pasted into it, however long: a text cut short
// without a word would be converted as something the user never typed.
void MainWindowTest::pastedMegabyteIsReadWhole() {
  TypeInputs(kExampleInputs);
  Click("Command1");
  const QString megabyteOfDigits(1 << 20, QLatin1Char('7'));
  Box(2)->setText(megabyteOfDigits);
  QCOMPARE(Box(2)->text().size(), megabyteOfDigits.size());
  SeenMessageBox seen;
  DORVEX_VERIFY_NO_PROBLEM(AnswerDialogsDuring([&] { Click("Command1"); }, {ReadAndPressOk(seen)}));
  QVERIFY(seen.text.contains(QString::fromUtf8("オーバーフロー")));
  QVERIFY(seen.text.contains(QString::fromUtf8("「全炭酸濃度(mol/L)」")));
  QTRY_COMPARE(QApplication::focusWidget(), Box(2));
  QCOMPARE(ListLines(), Localised(kExampleLines));
}

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif

using testing_support::ResidentBytes;

}  // namespace

// Two thousand runs without Clear: the list grows by their lines and the
// program by little more than what the lines take.
void MainWindowTest::manyRunsGrowOnlyByTheirLines() {
  TypeInputs(kExampleInputs);
  for (int run = 0; run < 100; ++run) Click("Command1");  // caches and pools settle
  const std::optional<long long> before = ResidentBytes();
  if (!before) QSKIP("this system does not tell the resident memory");
  constexpr int kRuns = 2000;
  for (int run = 0; run < kRuns; ++run) Click("Command1");
  const long long grown = *ResidentBytes() - *before;
  const QStringList lines = ListLines();
  QCOMPARE(lines.size(), (100 + kRuns) * static_cast<int>(kExampleLines.size()));
  QCOMPARE(lines.mid(lines.size() - 7), Localised(kExampleLines));
  const long long newLines = kRuns * static_cast<long long>(kExampleLines.size());
  qInfo("%lld lines grew the program by %lld bytes", newLines, grown);
  if (kAddressSanitizer) {
    QSKIP("freed memory stays in the sanitizer's quarantine; its leak check covers this");
  }
  QVERIFY2(grown < newLines * 400, qPrintable(QString("grew by %1 bytes").arg(grown)));
}

}  // namespace dorvex

namespace dorvex {

// With more than twenty pages to print, the question comes first; Escape
// cancels the run: nothing appended, nothing printed, the displays as they were.
void MainWindowTest::largePrintIsAskedAboutFirst() {
  TypeInputs(kExampleInputs);
  Click("Command1");
  Click("Check1");
  Printer().linesPerPage = 10;
  Retype(6, "0.01");  // 601 rows: 62 pages at 10 lines a page
  QString question;
  const auto readAndEscape = [&](QMessageBox& box) {
    question = box.text();
    QTest::keyClick(&box, Qt::Key_Escape);
  };
  DORVEX_VERIFY_NO_PROBLEM(AnswerDialogsDuring(
      [&] { Click("Command1"); }, {Answer<QMessageBox>(readAndEscape, QStringLiteral("Dorvex"))}));
  QVERIFY2(question.contains(QString::fromUtf8("62 ページ")), qPrintable(question));
  QCOMPARE(ListLines(), Localised(kExampleLines));
  QVERIFY(Printer().lines.empty());
  QCOMPARE(Printer().documentsAbandoned, 1);
  QCOMPARE(Box(7)->text(), Localised("12.00"));
  QVERIFY(!Box(7)->isEnabled());
}

void MainWindowTest::screenReaderNamesEveryBox() {
  const QStringList names = {"溶解度積Ksp(mol/L)2", "全炭酸濃度(mol/L)", "全Ca濃度(mol/L)",
                             "pH(計算最小値)",      "pH(計算最大値)",    "刻みpH",
                             "全炭酸濃度(mg-C/L)",  "全Ca濃度(mg-Ca/L)"};
  for (int number = 1; number <= 8; ++number) {
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Box(number));
    QVERIFY(box);
    QCOMPARE(box->text(QAccessible::Name), names[number - 1]);
  }
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Find<QListView>("List1"));
  QVERIFY(!list->text(QAccessible::Name).isEmpty());
  QVERIFY(list->text(QAccessible::Description).contains(QString::fromUtf8("溶解性Ca(mg-Ca/L)")));
  const std::array<std::pair<const char*, int>, 8> buddies = {{{"Label1", 1},
                                                               {"Label2", 2},
                                                               {"Label4", 3},
                                                               {"Label5", 4},
                                                               {"Label6", 5},
                                                               {"Label7", 6},
                                                               {"Label10", 7},
                                                               {"Label11", 8}}};
  for (const auto& [label, box] : buddies) QCOMPARE(Find<QLabel>(label)->buddy(), Box(box));
}

namespace {

// WCAG's relative luminance and contrast ratio.
double Luminance(const QColor& colour) {
  const auto channel = [](double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
         0.0722 * channel(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

void MainWindowTest::displayBoxesAreReadable() {
  for (int number : {7, 8}) {
    const QLineEdit* box = Box(number);
    QVERIFY(!box->isEnabled());
    const QPalette& palette = box->palette();
    const double contrast = Contrast(palette.color(QPalette::Disabled, QPalette::Text),
                                     palette.color(QPalette::Disabled, box->backgroundRole()));
    QVERIFY2(contrast >= 4.5, qPrintable(QString("contrast %1:1").arg(contrast)));
  }
}

// A run that fits the list shows all its lines; a longer one its last line.
void MainWindowTest::newLinesAreScrolledIntoSight() {
  auto* list = Find<QListView>("List1");
  const auto shown = [&](int row) {
    return list->viewport()->rect().contains(list->visualRect(list->model()->index(row, 0)));
  };
  TypeInputs({"4.7E-9", "0.001", "0.001", "6", "12", "0.1"});
  Click("Command1");  // 61 lines, more than the list shows
  QVERIFY(shown(60));
  QVERIFY(!shown(0));
  list->scrollToTop();
  Retype(6, "1");
  Click("Command1");  // 7 lines
  for (int row = 61; row < 68; ++row) QVERIFY2(shown(row), qPrintable(QString::number(row)));
}

// At any resolution every caption fits its label: the controls grow with
// the fonts. Label8 runs past the window's right edge by design, so only the
// part inside the window must be whole.
void MainWindowTest::noLabelIsClipped() {
  const int dpi = qRound(Window().screen()->logicalDotsPerInch());
  QCOMPARE(Window().width(), (2 * 8616 * dpi + 1440) / 2880);
  for (const QLabel* label : Window().findChildren<QLabel*>()) {
    const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
    QVERIFY2(textWidth <= label->width(), qPrintable(QString("%1 is %2 wide, its text %3 at %4 dpi")
                                                         .arg(label->objectName())
                                                         .arg(label->width())
                                                         .arg(textWidth)
                                                         .arg(dpi)));
    QVERIFY2(label->fontMetrics().height() <= label->height() + 2, qPrintable(label->objectName()));
  }
}

// The whole frame inside the screen's free area when it fits, and at the
// least the title bar on screen when it does not.
void MainWindowTest::titleBarStaysOnScreen() {
  const QRect available = Window().screen()->availableGeometry();
  const QRect frame = Window().frameGeometry();
  QVERIFY(frame.top() >= available.top());
  QVERIFY(frame.left() >= available.left());
  if (frame.width() <= available.width() && frame.height() <= available.height()) {
    QVERIFY(available.contains(frame));
  }
}

}  // namespace dorvex

QTEST_MAIN(dorvex::MainWindowTest)
#include "main_window_test.moc"
