// The ways the result list's lines leave the program, on the real main window
// under the offscreen platform: the clipboard, the list's menu, CSV files and
// the chart window.
#if defined(__linux__)
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

#include <bit>
#include <charconv>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/parse_number.h"
#include "report/csv_table.h"
#include "report/result_columns.h"
#include "tests/qt_window/window_fixture.h"
#include "tests/support/small_file_system.h"
#include "ui/chart/result_chart_window.h"
#include "ui/main_window/main_window.h"
#include "ui/result_list_view/result_list_view.h"

namespace dorvex {
namespace {

using testing_support::Localised;

std::string DecimalSeparator() { return QLocale::system().decimalPoint().toStdString(); }

// The example's rows as the model computes them, in the user's number settings.
std::vector<SweepRow> ExampleRows() {
  std::vector<SweepRow> rows;
  const std::string ksp = Localised(testing_support::kExampleInputTexts[0]).toStdString();
  for (double ph = 12; ph >= 6; --ph) {
    rows.push_back(ComputePoint(ParseNumber(ksp, DecimalSeparator()), 0.001, 0.001, ph));
  }
  return rows;
}

bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

#if defined(__linux__)
// Root writes into any folder; without the capability that lets it, it meets
// a folder's permissions as every user does.
class FolderPermissionsEnforced {
 public:
  FolderPermissionsEnforced() {
    syscall(SYS_capget, &header_, saved_);
    __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
    reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    syscall(SYS_capset, &header_, reduced);
  }
  ~FolderPermissionsEnforced() { syscall(SYS_capset, &header_, saved_); }
  FolderPermissionsEnforced(const FolderPermissionsEnforced&) = delete;
  FolderPermissionsEnforced& operator=(const FolderPermissionsEnforced&) = delete;

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
};
#endif

// The list's menu as it was while it was up.
struct MenuItems {
  QStringList texts;
  std::vector<bool> enabled;
};

using testing_support::Answer;
using testing_support::AnswerDialogsDuring;
using testing_support::DialogAnswer;

// The user's answer to the save dialog: path typed into its name box and
// Save pressed.
DialogAnswer SaveAs(const QString& path) {
  return Answer<QFileDialog>([path](QFileDialog& dialog) {
    // Typed into the name box, as a user would type it: a selection made
    // through the dialog's list may be overtaken by the dialog's own while it
    // reads the folder in the background, and is then typed again.
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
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
      dialog.reject();
      return;
    }
    // Queued, so that the question whether to replace a file runs in the
    // dialog's loop rather than inside this answer.
    QMetaObject::invokeMethod(&dialog, "accept", Qt::QueuedConnection);
  });
}

DialogAnswer CancelSaving() {
  return Answer<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
}

// The user's answer to a message box: its text read into messages, and Yes
// pressed where it asks (whether to replace a file), OK otherwise.
DialogAnswer ReadAndAgree(QStringList& messages) {
  return Answer<QMessageBox>([&messages](QMessageBox& box) {
    messages.append(box.text());
    QAbstractButton* yes = box.button(QMessageBox::Yes);
    (yes != nullptr ? yes : box.button(QMessageBox::Ok))->click();
  });
}

}  // namespace

class ResultExportTest : public QObject, public testing_support::WindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void copyGivesTheLinesAndATableOfTheirFields();
  void copiedLinesOutliveLaterRunsAndClear();
  void menuItemsAreEnabledWhenTheyHaveSomethingToActOn();
  void ctrlSSavesEveryLineAsCsv();
  void failedOrCancelledSaveKeepsTheFileAndTheList_data();
  void failedOrCancelledSaveKeepsTheFileAndTheList();
  void saveOnAFullDiskKeepsTheFile_data();
  void saveOnAFullDiskKeepsTheFile();
  void chartShowsTheFourConcentrationsOfTheLastRun();
  void chartOfSelectedLinesLeavesTheListAsItWas();
  void rightClickChartsTheLinesRun();
  void chartAxesHaveRoundTicks();
  void excelSavesEveryRunOnItsOwnSheet();
  void chartSavesAsPngAndPdf();

 private:
  ResultListView& List() const { return *Find<ResultListView>("List1"); }
  void RunExample();
  void SelectRows(const std::vector<int>& rows);
  QAction& MenuAction(const QString& text) const;
  QString ReadMenu(QContextMenuEvent::Reason reason, MenuItems& items);
  void PressCtrlS();
  ResultChartWindow& OpenChart();
};

// The Qt file dialog rather than the desktop's, which a test could not fill in.
void ResultExportTest::initTestCase() {
  QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  testing_support::CheckExpectedDecimalPoint();
}

void ResultExportTest::init() { QVERIFY(OpenWindow()); }

void ResultExportTest::cleanup() { CloseWindow(); }

void ResultExportTest::RunExample() {
  SetInputs(testing_support::kExampleInputTexts);
  Click("Command1");
}

void ResultExportTest::SelectRows(const std::vector<int>& rows) {
  List().clearSelection();
  for (const int row : rows) {
    List().selectionModel()->select(List().model()->index(row, 0), QItemSelectionModel::Select);
  }
}

QAction& ResultExportTest::MenuAction(const QString& text) const {
  for (QAction* action : List().findChildren<QAction*>()) {
    if (action->text() == text) return *action;
  }
  qFatal("no menu item %s", qPrintable(text));
}

// Opens the list's menu as the right button or the menu key does, and reads
// its items while it is up; what went wrong with it, if anything.
QString ResultExportTest::ReadMenu(QContextMenuEvent::Reason reason, MenuItems& items) {
  const auto read = [&items](QMenu& menu) {
    for (const QAction* action : menu.actions()) {
      if (action->isSeparator()) continue;
      items.texts.append(action->text());
      items.enabled.push_back(action->isEnabled());
    }
    menu.close();
  };
  const QPoint position = List().viewport()->rect().center();
  QContextMenuEvent event(reason, position, List().viewport()->mapToGlobal(position));
  return AnswerDialogsDuring([&] { QApplication::sendEvent(List().viewport(), &event); },
                             {Answer<QMenu>(read)});
}

// Ctrl+S pressed in the Ksp box.
void ResultExportTest::PressCtrlS() {
  QLineEdit* ksp = Box(1);
  ksp->setFocus();
  QTest::keyClick(ksp, Qt::Key_S, Qt::ControlModifier);
}

ResultChartWindow& ResultExportTest::OpenChart() {
  MenuAction(QStringLiteral("グラフ…")).trigger();
  const QList<ResultChartWindow*> charts = Window().findChildren<ResultChartWindow*>();
  if (charts.size() != 1) qFatal("%lld chart windows", static_cast<long long>(charts.size()));
  return *charts.front();
}

// Pasted into a spreadsheet, the HTML table lands in five columns: each cell
// one field as shown, without the padding.
void ResultExportTest::copyGivesTheLinesAndATableOfTheirFields() {
  RunExample();
  SelectRows({4, 0, 1});
  QTest::keyClick(&List(), Qt::Key_C, Qt::ControlModifier);
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  QStringList lines;
  for (const int row : {0, 1, 4}) lines.append(Localised(testing_support::kExampleLineTexts[row]));
  QCOMPARE(copied->text(), lines.join('\n'));

  QVERIFY(copied->hasHtml());
  const QString html = copied->html();
  QCOMPARE(html.count(QStringLiteral("<tr>")), 1 + 3);
  // The header row first, with the list's column titles.
  QStringList titles;
  const QRegularExpression title(QStringLiteral("<th>([^<]*)</th>"));
  for (const auto& match : title.globalMatch(html)) titles.append(match.captured(1));
  QStringList expectedTitles;
  for (const ResultColumn& column : kListColumns) {
    expectedTitles.append(QString::fromUtf8(column.title.data()).toHtmlEscaped());
  }
  QCOMPARE(titles, expectedTitles);
  QVERIFY(html.indexOf(QStringLiteral("<th>")) < html.indexOf(QStringLiteral("<td>")));
  QStringList cells;
  const QRegularExpression cell(QStringLiteral("<td>([^<]*)</td>"));
  for (const auto& match : cell.globalMatch(html)) cells.append(match.captured(1));
  QStringList fields;
  for (const QString& line : lines) {
    fields.append(line.split(QLatin1Char(' '), Qt::SkipEmptyParts));
  }
  QCOMPARE(fields.size(), 15);
  QCOMPARE(cells, fields);
}

// The clipboard's texts are made when they are pasted, from the lines that
// were copied, whatever the list went through in between.
void ResultExportTest::copiedLinesOutliveLaterRunsAndClear() {
  RunExample();
  SelectRows({2, 3});
  QTest::keyClick(&List(), Qt::Key_C, Qt::ControlModifier);
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  QVERIFY(copied->hasText());
  QVERIFY(copied->hasHtml());
  RunExample();
  Click("Command2");
  RunExample();
  QCOMPARE(List().model()->rowCount(), 7);
  QCOMPARE(copied->text(), Localised(testing_support::kExampleLineTexts[2]) + QLatin1Char('\n') +
                               Localised(testing_support::kExampleLineTexts[3]));
  QCOMPARE(copied->html().count(QStringLiteral("<tr>")), 1 + 2);  // the titles, the two lines
  // Pasted again, the same texts.
  QCOMPARE(QString::fromUtf8(copied->data(QStringLiteral("text/plain"))), copied->text());
}

void ResultExportTest::menuItemsAreEnabledWhenTheyHaveSomethingToActOn() {
  const QStringList items = {QStringLiteral("コピー"),     QStringLiteral("すべて選択"),
                             QStringLiteral("CSVで保存…"), QStringLiteral("Excelで保存…"),
                             QStringLiteral("グラフ…"),    QStringLiteral("実際の水…")};
  MenuItems empty;
  DORVEX_VERIFY_NO_PROBLEM(ReadMenu(QContextMenuEvent::Mouse, empty));
  QCOMPARE(empty.texts, items);
  QCOMPARE(empty.enabled, std::vector<bool>({false, false, false, false, false, true}));

  RunExample();
  MenuItems afterRun;
  DORVEX_VERIFY_NO_PROBLEM(ReadMenu(QContextMenuEvent::Keyboard, afterRun));
  QCOMPARE(afterRun.texts, items);
  QCOMPARE(afterRun.enabled, std::vector<bool>({false, true, true, true, true, true}));

  MenuAction(items[1]).trigger();
  QCOMPARE(List().selectionModel()->selectedRows().size(), 7);
  MenuItems selected;
  DORVEX_VERIFY_NO_PROBLEM(ReadMenu(QContextMenuEvent::Mouse, selected));
  QCOMPARE(selected.enabled, std::vector<bool>({true, true, true, true, true, true}));

  // A run that stops before its first row leaves no last run to chart.
  Box(1)->setText(QStringLiteral("abc"));
  testing_support::SeenMessageBox failure;
  DORVEX_VERIFY_NO_PROBLEM(
      AnswerDialogsDuring([&] { Click("Command1"); }, {ReadAndPressOk(failure)}));
  List().clearSelection();
  MenuItems afterFailure;
  DORVEX_VERIFY_NO_PROBLEM(ReadMenu(QContextMenuEvent::Mouse, afterFailure));
  QCOMPARE(afterFailure.enabled, std::vector<bool>({false, true, true, true, false, true}));
}

// Two runs, so that the file holds every line of the list, not only the last run's.
void ResultExportTest::ctrlSSavesEveryLineAsCsv() {
  RunExample();
  RunExample();
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("example.csv"));
  DORVEX_VERIFY_NO_PROBLEM(AnswerDialogsDuring([this] { PressCtrlS(); }, {SaveAs(path)}));

  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = file.readAll().split('\n');
  QCOMPARE(lines.size(), 1 + 14 + 1);  // the header, the lines, nothing after the last CR LF
  QCOMPARE(lines.front() + '\n', QByteArray(kCsvHeader.data(), kCsvHeader.size()));
  QVERIFY(lines.back().isEmpty());
  const std::vector<SweepRow> example = ExampleRows();
  for (int i = 0; i < 14; ++i) {
    const QByteArray& line = lines[i + 1];
    QVERIFY(line.endsWith('\r'));
    const SweepRow& row = example[static_cast<std::size_t>(i % 7)];
    const QList<QByteArray> fields = line.chopped(1).split(',');
    QCOMPARE(static_cast<std::size_t>(fields.size()), kResultColumns.size());
    for (qsizetype field = 0; field < fields.size(); ++field) {
      const double expected = row.*kResultColumns[static_cast<std::size_t>(field)].value;
      double value = 0;
      const QByteArray& text = fields[field];
      const auto result = std::from_chars(text.constData(), text.constData() + text.size(), value);
      QVERIFY2(result.ec == std::errc() && result.ptr == text.constData() + text.size(),
               text.constData());
      QVERIFY2(SameBits(value, expected), text.constData());
    }
  }
}

void ResultExportTest::failedOrCancelledSaveKeepsTheFileAndTheList_data() {
  QTest::addColumn<bool>("readOnlyFolder");
  QTest::addColumn<bool>("acceptDialog");
  QTest::newRow("a folder that cannot be written") << true << true;
  QTest::newRow("a cancelled dialog") << false << false;
}

void ResultExportTest::failedOrCancelledSaveKeepsTheFileAndTheList() {
  QFETCH(bool, readOnlyFolder);
  QFETCH(bool, acceptDialog);
#if !defined(__linux__)
  // A folder's permission bits are what makes it read-only here; Windows
  // keeps its own access lists.
  if (readOnlyFolder) QSKIP("a read-only folder is made with Linux permissions");
#endif
  RunExample();
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("results.csv"));
  const QByteArray earlier = "an earlier file\r\n";
  {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(earlier);
  }
  const QStringList linesBefore = ListLines();
  const QFile::Permissions writable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
  if (readOnlyFolder) QVERIFY(QFile::setPermissions(folder.path(), writable & ~QFile::WriteOwner));
  // The question whether to replace the file, then the failure.
  QStringList messages;
  std::vector<DialogAnswer> answers = {acceptDialog ? SaveAs(path) : CancelSaving()};
  if (readOnlyFolder)
    answers.insert(answers.end(), {ReadAndAgree(messages), ReadAndAgree(messages)});
  QString problems;
  {
#if defined(__linux__)
    FolderPermissionsEnforced enforced;
#endif
    problems = AnswerDialogsDuring([this] { PressCtrlS(); }, answers);
  }
  QVERIFY(QFile::setPermissions(folder.path(), writable));

  DORVEX_VERIFY_NO_PROBLEM(problems);
  if (readOnlyFolder) {
    QVERIFY2(messages[1].contains(QDir::toNativeSeparators(path)), qPrintable(messages[1]));
    QVERIFY2(messages[1].contains(QStringLiteral("理由: この場所に書き込む権限がありません")),
             qPrintable(messages[1]));
    QVERIFY2(messages[1].contains(QStringLiteral("保存できませんでした")), qPrintable(messages[1]));
  }
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(), earlier);
  QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({"results.csv"}));
  QCOMPARE(ListLines(), linesBefore);
}

void ResultExportTest::saveOnAFullDiskKeepsTheFile_data() {
  QTest::addColumn<QString>("fileName");
  QTest::addColumn<QString>("button");  // on the chart's window; none for the list's CSV
  QTest::newRow("CSV") << QStringLiteral("results.csv") << QString();
  QTest::newRow("PNG") << QStringLiteral("chart.png") << QStringLiteral("PNGで保存…");
  QTest::newRow("PDF") << QStringLiteral("chart.pdf") << QStringLiteral("PDFで保存…");
}

// A 64 KiB disk with an earlier file and a few kilobytes free: the new file
// does not fit, and the earlier one stays byte for byte.
void ResultExportTest::saveOnAFullDiskKeepsTheFile() {
  QFETCH(QString, fileName);
  QFETCH(QString, button);
  RunExample();
  Box(6)->setText(Localised("0.01"));
  Click("Command1");
  QTemporaryDir folder;
  testing_support::SmallFileSystem disk(folder.path().toStdString(), 64 * 1024);
  if (!disk.Unavailable().empty()) QSKIP(disk.Unavailable().c_str());
  const QString path = folder.filePath(fileName);
  const QByteArray earlier(7400, 'e');
  {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(earlier), earlier.size());
  }
  QVERIFY(disk.FillLeaving(4096));
  const QStringList linesBefore = ListLines();

  std::function<void()> save = [this] { PressCtrlS(); };
  if (!button.isEmpty()) {
    ResultChartWindow& chartWindow = OpenChart();
    QVERIFY(QTest::qWaitForWindowExposed(&chartWindow));
    QPushButton* saveButton = nullptr;
    for (QPushButton* candidate : chartWindow.findChildren<QPushButton*>()) {
      if (candidate->text() == button) saveButton = candidate;
    }
    QVERIFY(saveButton);
    save = [saveButton] { saveButton->click(); };
  }

  // Whether to replace the file, then the failure.
  QStringList messages;
  DORVEX_VERIFY_NO_PROBLEM(
      AnswerDialogsDuring(save, {SaveAs(path), ReadAndAgree(messages), ReadAndAgree(messages)}));
  QVERIFY2(messages[1].contains(QDir::toNativeSeparators(path)), qPrintable(messages[1]));
  QVERIFY2(messages[1].contains(QStringLiteral("理由: ディスクがいっぱいです")),
           qPrintable(messages[1]));
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(), earlier);
  QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
           QStringList({".filler", fileName}));
  QCOMPARE(ListLines(), linesBefore);
}

void ResultExportTest::chartShowsTheFourConcentrationsOfTheLastRun() {
  RunExample();
  Box(4)->setText(Localised("9"));
  Click("Command1");
  ResultChartWindow& chartWindow = OpenChart();
  QVERIFY(QTest::qWaitForWindowExposed(&chartWindow));
  QChartView* view = chartWindow.findChild<QChartView*>();

  // The last run: pH 12 down to 9, drawn with the pH increasing to the right.
  std::vector<SweepRow> rows = ExampleRows();
  rows.resize(4);
  std::reverse(rows.begin(), rows.end());
  constexpr double SweepRow::*kShown[] = {&SweepRow::solubilityMg, &SweepRow::precipitateMg,
                                          &SweepRow::dissolvedCaMg, &SweepRow::carbonateMgC};
  for (const bool logarithmic : {false, true}) {
    chartWindow.SetLogarithmic(logarithmic);
    const QList<QAbstractSeries*> series = view->chart()->series();
    QCOMPARE(series.size(), 4);
    for (int i = 0; i < 4; ++i) {
      auto* line = qobject_cast<QLineSeries*>(series[i]);
      QCOMPARE(line->name(),
               QString::fromUtf8(kConcentrationColumns[static_cast<std::size_t>(i)].title.data()));
      QList<QPointF> expected;
      for (const SweepRow& row : rows) {
        if (!logarithmic || row.*kShown[i] > 0) expected.append(QPointF(row.ph, row.*kShown[i]));
      }
      QCOMPARE(line->points(), expected);
    }
    const QList<QAbstractAxis*> vertical = view->chart()->axes(Qt::Vertical);
    QCOMPARE(vertical.size(), 1);
    QCOMPARE(qobject_cast<QLogValueAxis*>(vertical[0]) != nullptr, logarithmic);
    QVERIFY(vertical[0]->titleText().contains(QStringLiteral("mg-Ca/L")));
    auto* phAxis = qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Horizontal).value(0));
    QVERIFY(phAxis);
    QCOMPARE(phAxis->titleText(), QStringLiteral("pH"));
    QCOMPARE(phAxis->min(), 9.0);
    QCOMPARE(phAxis->max(), 12.0);
    QVERIFY(!phAxis->isReverse());
  }
  // At pH 8 to 6 nothing precipitates: the logarithmic axis leaves those out.
  RunExample();
  ResultChartWindow* second = nullptr;
  MenuAction(QStringLiteral("グラフ…")).trigger();
  for (ResultChartWindow* chart : Window().findChildren<ResultChartWindow*>()) {
    if (chart != &chartWindow) second = chart;
  }
  QVERIFY(second);
  second->SetLogarithmic(true);
  const auto* precipitate =
      qobject_cast<QLineSeries*>(second->findChild<QChartView*>()->chart()->series()[1]);
  QCOMPARE(precipitate->count(), 4);
}

// A line stands for its run: the chart shows whole runs, those the selected
// lines belong to, each run told apart in the legend.
void ResultExportTest::chartOfSelectedLinesLeavesTheListAsItWas() {
  RunExample();
  Box(1)->setText(Localised("1e-8"));
  Click("Command1");
  SelectRows({9, 1});
  const QStringList linesBefore = ListLines();
  ResultChartWindow& chartWindow = OpenChart();
  QChart* chart = chartWindow.findChild<QChartView*>()->chart();
  const QList<QAbstractSeries*> series = chart->series();
  QCOMPARE(series.size(), 8);
  const std::vector<SweepRow> rows = ExampleRows();
  QList<QPointF> dissolvedCa;
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    dissolvedCa.append({row->ph, row->dissolvedCaMg});
  }
  QCOMPARE(qobject_cast<QLineSeries*>(series[2])->points(), dissolvedCa);
  QStringList names;
  for (int i = 0; i < 8; ++i) {
    auto* line = qobject_cast<QLineSeries*>(series[i]);
    QCOMPARE(line->count(), 7);
    names.append(line->name());
    // One colour per quantity, one dash per run.
    const auto* twin = qobject_cast<QLineSeries*>(series[(i + 4) % 8]);
    QCOMPARE(line->pen().color(), twin->pen().color());
    QVERIFY(line->pen().style() != twin->pen().style());
  }
  names.removeDuplicates();
  QCOMPARE(names.size(), 8);
  // Named by the Ksp that sets each run apart; the title says what they share.
  const QString first = QStringLiteral(" ― Ksp ") + Localised("4.7E-9");
  const QString second = QStringLiteral(" ― Ksp ") + Localised("1e-8");
  QVERIFY2(names[0].endsWith(first) && names[4].endsWith(second), qPrintable(names.join('|')));
  QVERIFY2(chart->title().startsWith(QStringLiteral("全炭酸 ")) && !chart->title().contains("Ksp"),
           qPrintable(chart->title()));
  QCOMPARE(ListLines(), linesBefore);
  QCOMPARE(List().selectionModel()->selectedRows().size(), 2);

  // Cleared meanwhile, the list takes nothing from the chart's window.
  Click("Command2");
  chartWindow.SetLogarithmic(true);
  QCOMPARE(chartWindow.findChild<QChartView*>()->chart()->series().size(), 8);
}

// The right button selects the line under the pointer, and the chart of its
// menu shows that line's whole run.
void ResultExportTest::rightClickChartsTheLinesRun() {
  RunExample();
  Box(4)->setText(Localised("9"));
  Click("Command1");
  List().clearSelection();
  const QPoint line = List().visualRect(List().model()->index(2, 0)).center();
  QTest::mouseClick(List().viewport(), Qt::RightButton, {}, line);
  QCOMPARE(List().selectionModel()->selectedRows().size(), 1);
  ResultChartWindow& chartWindow = OpenChart();
  const QList<QAbstractSeries*> series = chartWindow.findChild<QChartView*>()->chart()->series();
  QCOMPARE(series.size(), 4);
  QCOMPARE(qobject_cast<QLineSeries*>(series[0])->count(), 7);
}

// Whole pH units where they fit, and each decade of the logarithmic axis
// labelled in one notation.
void ResultExportTest::chartAxesHaveRoundTicks() {
  RunExample();
  ResultChartWindow& chartWindow = OpenChart();
  QVERIFY(QTest::qWaitForWindowExposed(&chartWindow));
  QChart* chart = chartWindow.findChild<QChartView*>()->chart();
  auto* phAxis = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).value(0));
  QVERIFY(phAxis);
  QCOMPARE(phAxis->tickType(), QValueAxis::TicksDynamic);
  QCOMPARE(phAxis->tickInterval(), 1.0);
  QCOMPARE(phAxis->tickAnchor(), 6.0);
  QCOMPARE(phAxis->labelFormat(), QStringLiteral("%.0f"));
  // pH -1 to 15: every other unit, until the window is wide enough for each.
  Box(4)->setText(Localised("-1"));
  Box(5)->setText(Localised("15"));
  Click("Command1");
  MenuAction(QStringLiteral("グラフ…")).trigger();
  ResultChartWindow* wide = nullptr;
  for (ResultChartWindow* other : Window().findChildren<ResultChartWindow*>()) {
    if (other != &chartWindow) wide = other;
  }
  QVERIFY(wide);
  wide->show();
  QVERIFY(QTest::qWaitForWindowExposed(wide));
  auto* wideAxis = qobject_cast<QValueAxis*>(
      wide->findChild<QChartView*>()->chart()->axes(Qt::Horizontal).value(0));
  QCOMPARE(wideAxis->tickInterval(), 2.0);
  QCOMPARE(wideAxis->min(), -2.0);
  QCOMPARE(wideAxis->tickAnchor(), -2.0);
  QCOMPARE(wideAxis->max(), 16.0);
  wide->resize(1600, 700);
  QCOMPARE(wideAxis->tickInterval(), 1.0);
  QCOMPARE(wideAxis->min(), -1.0);
  QCOMPARE(wideAxis->max(), 15.0);

  // 12 down by 0.01 ends a hair above 6 (the additions drift): 6 still
  // begins the axis and is labelled.
  Box(4)->setText(Localised("6"));
  Box(5)->setText(Localised("12"));
  Box(6)->setText(Localised("0.01"));
  Click("Command1");
  MenuAction(QStringLiteral("グラフ…")).trigger();
  ResultChartWindow* fine = nullptr;
  for (ResultChartWindow* other : Window().findChildren<ResultChartWindow*>()) {
    if (other != &chartWindow && other != wide) fine = other;
  }
  QVERIFY(fine);
  auto* fineAxis = qobject_cast<QValueAxis*>(
      fine->findChild<QChartView*>()->chart()->axes(Qt::Horizontal).value(0));
  QVERIFY(fineAxis->min() == 6.0);
  QCOMPARE(fineAxis->tickAnchor(), 6.0);
  chartWindow.SetLogarithmic(true);
  chart = chartWindow.findChild<QChartView*>()->chart();
  auto* logAxis = qobject_cast<QLogValueAxis*>(chart->axes(Qt::Vertical).value(0));
  QVERIFY(logAxis);
  QCOMPARE(logAxis->labelFormat(), QStringLiteral("%.0e"));
  // Just beyond 10^-4 (the carbonate ion at pH 6 is 1.7e-4) and 10^2
  // (93 mg/L), so that both are labelled.
  QVERIFY(logAxis->min() < 1e-4 && logAxis->min() > 0.9e-4);
  QVERIFY(logAxis->max() > 1e2 && logAxis->max() < 1.1e2);
}

// Two runs, two sheets: each run's rows under its own conditions.
void ResultExportTest::excelSavesEveryRunOnItsOwnSheet() {
  RunExample();
  RunExample();
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("results.xlsx"));
  DORVEX_VERIFY_NO_PROBLEM(AnswerDialogsDuring(
      [this] { MenuAction(QStringLiteral("Excelで保存…")).trigger(); }, {SaveAs(path)}));
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  QVERIFY(bytes.startsWith("PK\x03\x04"));
  QVERIFY(bytes.contains("xl/worksheets/sheet1.xml"));
  QVERIFY(bytes.contains("xl/worksheets/sheet2.xml"));
  QVERIFY(!bytes.contains("xl/worksheets/sheet3.xml"));
  QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({"results.xlsx"}));

  // The numbers are written with a point even where the user's settings,
  // which the window follows, take a comma; Python's zipfile reads the sheet.
  QProcess python;
  python.start(QStringLiteral("python3"),
               {QStringLiteral("-c"),
                QStringLiteral("import sys, zipfile; sys.stdout.write(zipfile.ZipFile(sys.argv[1])"
                               ".read('xl/worksheets/sheet1.xml').decode())"),
                path});
  QVERIFY(python.waitForFinished(30000));
  QCOMPARE(python.exitCode(), 0);
  const QByteArray sheet = python.readAllStandardOutput();
  const std::vector<SweepRow> rows = ExampleRows();
  QVERIFY2(sheet.contains("<v>" + QByteArray::number(rows[0].solubilityMg, 'g', 16) + "</v>"),
           sheet.constData());
  const QRegularExpression commaInNumber(QStringLiteral("<v>[^<]*,[^<]*</v>"));
  QVERIFY(!commaInNumber.match(QString::fromUtf8(sheet)).hasMatch());
}

void ResultExportTest::chartSavesAsPngAndPdf() {
  RunExample();
  ResultChartWindow& chartWindow = OpenChart();
  QVERIFY(QTest::qWaitForWindowExposed(&chartWindow));
  QTemporaryDir folder;
  const QString png = folder.filePath(QStringLiteral("chart.png"));
  const QString pdf = folder.filePath(QStringLiteral("chart.pdf"));
  const QString svg = folder.filePath(QStringLiteral("chart.svg"));
  QCOMPARE(chartWindow.WritePng(png), std::nullopt);
  QCOMPARE(chartWindow.WritePdf(pdf), std::nullopt);
  QCOMPARE(chartWindow.WriteSvg(svg), std::nullopt);

  // 300 dpi over the width of an A4 page, 210 mm: 2480 pixels, whatever the
  // window's size; the resolution is the user's to pick.
  const QImage image(png);
  QCOMPARE(image.width(), 2480);
  QCOMPARE(image.dotsPerMeterX(), 11811);
  chartWindow.SetPngResolution(600);
  QCOMPARE(chartWindow.WritePng(png), std::nullopt);
  QCOMPARE(QImage(png).width(), 4961);
  QFile svgFile(svg);
  QVERIFY(svgFile.open(QIODevice::ReadOnly));
  const QByteArray svgBytes = svgFile.readAll();
  QVERIFY(svgBytes.contains("<svg"));
  QVERIFY(svgBytes.trimmed().endsWith("</svg>"));
  QVERIFY(chartWindow.WriteSvg(folder.filePath(QStringLiteral("missing/chart.svg"))).has_value());

  QFile pngFile(png);
  QVERIFY(pngFile.open(QIODevice::ReadOnly));
  QCOMPARE(pngFile.read(8), QByteArray("\x89PNG\r\n\x1a\n"));

  QFile pdfFile(pdf);
  QVERIFY(pdfFile.open(QIODevice::ReadOnly));
  const QByteArray pdfBytes = pdfFile.readAll();
  QVERIFY(pdfBytes.startsWith("%PDF-"));
  QVERIFY(pdfBytes.trimmed().endsWith("%%EOF"));

  // A folder that is not there: the reason, and no file.
  const QString missingFolder = QStringLiteral("保存先のフォルダーがありません");
  const QString missing = folder.filePath(QStringLiteral("missing/chart"));
  QCOMPARE(chartWindow.WritePng(missing + QStringLiteral(".png")), missingFolder);
  QCOMPARE(chartWindow.WritePdf(missing + QStringLiteral(".pdf")), missingFolder);
}

}  // namespace dorvex

QTEST_MAIN(dorvex::ResultExportTest)
#include "result_export_test.moc"
