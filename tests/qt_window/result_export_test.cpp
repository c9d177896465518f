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
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QXmlStreamReader>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "core/parse_number.h"
#include "report/csv_table.h"
#include "report/result_columns.h"
#include "tests/qt_window/chart_checks.h"
#include "tests/qt_window/window_fixture.h"
#include "tests/support/build_machine_python.h"
#include "tests/support/small_file_system.h"
#include "ui/chart/result_chart_window.h"
#include "ui/chart_plot/chart_plot.h"
#include "ui/main_window/main_window.h"
#include "ui/result_list_view/result_list_view.h"

namespace dorvex {
namespace {

using testing_support::LegendProblem;
using testing_support::Localised;
using testing_support::Points;
using testing_support::TicksProblem;

ChartPlot& Plot(const ResultChartWindow& window) {
  auto* plot = window.findChild<ChartPlot*>(QStringLiteral("chart"));
  if (!plot) qFatal("a chart window without its plot");
  return *plot;
}

// The title above the plot.
QString Title(const QCustomPlot& plot) {
  const auto* title = qobject_cast<QCPTextElement*>(plot.plotLayout()->element(0, 0));
  return title ? title->text() : QString();
}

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
using testing_support::SaveAs;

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
  void chartLegendIsWholeOnScreenAndInSavedFiles();
  void chartZoomsPansAndShowsTheWholeAgain();
  void chartCopiesItselfAsAPicture();
  void chartTellsTheValueUnderThePointer();
  void excelSavesEveryRunOnItsOwnSheet();
  void chartSavesAsPngAndPdf();
#if DORVEX_CHART_SAVES_SVG
  void chartSavesAsSvgWithWholeTexts();
#endif

 private:
  ResultListView& List() const { return *Find<ResultListView>("List1"); }
  void RunExample();
  void SelectRows(const std::vector<int>& rows);
  QString ReadMenu(QContextMenuEvent::Reason reason, MenuItems& items);
  void PressCtrlS();
  ResultChartWindow& OpenChart();
  ResultChartWindow& OpenAnotherChart();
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

// A chart of the selection beside those already open.
ResultChartWindow& ResultExportTest::OpenAnotherChart() {
  const QList<ResultChartWindow*> before = Window().findChildren<ResultChartWindow*>();
  MenuAction(QStringLiteral("グラフ…")).trigger();
  for (ResultChartWindow* chart : Window().findChildren<ResultChartWindow*>()) {
    if (!before.contains(chart)) return *chart;
  }
  qFatal("no new chart window");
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
                             QStringLiteral("グラフ…"),    QStringLiteral("実際の水…"),
                             QStringLiteral("水質分析…")};
  MenuItems empty;
  DORVEX_VERIFY_NO_PROBLEM(ReadMenu(QContextMenuEvent::Mouse, empty));
  QCOMPARE(empty.texts, items);
  QCOMPARE(empty.enabled, std::vector<bool>({false, false, false, false, false, true, true}));

  RunExample();
  MenuItems afterRun;
  DORVEX_VERIFY_NO_PROBLEM(ReadMenu(QContextMenuEvent::Keyboard, afterRun));
  QCOMPARE(afterRun.texts, items);
  QCOMPARE(afterRun.enabled, std::vector<bool>({false, true, true, true, true, true, true}));

  MenuAction(items[1]).trigger();
  QCOMPARE(List().selectionModel()->selectedRows().size(), 7);
  MenuItems selected;
  DORVEX_VERIFY_NO_PROBLEM(ReadMenu(QContextMenuEvent::Mouse, selected));
  QCOMPARE(selected.enabled, std::vector<bool>({true, true, true, true, true, true, true}));

  // A run that stops before its first row leaves no last run to chart.
  Box(1)->setText(QStringLiteral("abc"));
  testing_support::SeenMessageBox failure;
  DORVEX_VERIFY_NO_PROBLEM(
      AnswerDialogsDuring([&] { Click("Command1"); }, {ReadAndPressOk(failure)}));
  List().clearSelection();
  MenuItems afterFailure;
  DORVEX_VERIFY_NO_PROBLEM(ReadMenu(QContextMenuEvent::Mouse, afterFailure));
  QCOMPARE(afterFailure.enabled, std::vector<bool>({false, true, true, true, false, true, true}));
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
  const ChartPlot& plot = Plot(chartWindow);

  // The last run: pH 12 down to 9, drawn with the pH increasing to the right.
  std::vector<SweepRow> rows = ExampleRows();
  rows.resize(4);
  std::reverse(rows.begin(), rows.end());
  constexpr double SweepRow::*kShown[] = {&SweepRow::solubilityMg, &SweepRow::precipitateMg,
                                          &SweepRow::dissolvedCaMg, &SweepRow::carbonateMgC};
  for (const bool logarithmic : {false, true}) {
    chartWindow.SetLogarithmic(logarithmic);
    QCOMPARE(plot.graphCount(), 4);
    for (int i = 0; i < 4; ++i) {
      const QCPGraph& graph = *plot.graph(i);
      QCOMPARE(graph.name(),
               QString::fromUtf8(kConcentrationColumns[static_cast<std::size_t>(i)].title.data()));
      QList<QPointF> expected;
      for (const SweepRow& row : rows) {
        if (!logarithmic || row.*kShown[i] > 0) expected.append(QPointF(row.ph, row.*kShown[i]));
      }
      QCOMPARE(Points(graph), expected);
    }
    QVERIFY(!plot.yAxis2->visible());
    QCOMPARE(plot.yAxis->scaleType() == QCPAxis::stLogarithmic, logarithmic);
    QVERIFY(plot.yAxis->label().contains(QStringLiteral("mg-Ca/L")));
    QCOMPARE(plot.xAxis->label(), QStringLiteral("pH"));
    QCOMPARE(plot.xAxis->range().lower, 9.0);
    QCOMPARE(plot.xAxis->range().upper, 12.0);
    QVERIFY(!plot.xAxis->rangeReversed());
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
  QCOMPARE(Plot(*second).graph(1)->dataCount(), 4);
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
  const ChartPlot& plot = Plot(chartWindow);
  QCOMPARE(plot.graphCount(), 8);
  const std::vector<SweepRow> rows = ExampleRows();
  QList<QPointF> dissolvedCa;
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    dissolvedCa.append({row->ph, row->dissolvedCaMg});
  }
  QCOMPARE(Points(*plot.graph(2)), dissolvedCa);
  QStringList names;
  for (int i = 0; i < 8; ++i) {
    const QCPGraph& line = *plot.graph(i);
    QCOMPARE(line.dataCount(), 7);
    names.append(line.name());
    // One colour per quantity, one dash per run.
    const QCPGraph& twin = *plot.graph((i + 4) % 8);
    QCOMPARE(line.pen().color(), twin.pen().color());
    QVERIFY(line.pen().style() != twin.pen().style() ||
            line.pen().dashPattern() != twin.pen().dashPattern());
  }
  names.removeDuplicates();
  QCOMPARE(names.size(), 8);
  // Named by the Ksp that sets each run apart; the title says what they share.
  const QString first = QStringLiteral(" ― Ksp ") + Localised("4.7E-9");
  const QString second = QStringLiteral(" ― Ksp ") + Localised("1e-8");
  QVERIFY2(names[0].endsWith(first) && names[4].endsWith(second), qPrintable(names.join('|')));
  const QString title = Title(plot);
  QVERIFY2(title.startsWith(QStringLiteral("全炭酸 ")) && !title.contains("Ksp"),
           qPrintable(title));
  QCOMPARE(ListLines(), linesBefore);
  QCOMPARE(List().selectionModel()->selectedRows().size(), 2);

  // Cleared meanwhile, the list takes nothing from the chart's window.
  Click("Command2");
  chartWindow.SetLogarithmic(true);
  QCOMPARE(plot.graphCount(), 8);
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
  const ChartPlot& plot = Plot(OpenChart());
  QCOMPARE(plot.graphCount(), 4);
  QCOMPARE(plot.graph(0)->dataCount(), 7);
}

// Whole pH units where they fit, every step 1, 2 or 5 times a power of ten,
// each decade of the logarithmic axis labelled in one notation, and every
// number in the user's decimal separator.
void ResultExportTest::chartAxesHaveRoundTicks() {
  RunExample();
  ResultChartWindow& chartWindow = OpenChart();
  QVERIFY(QTest::qWaitForWindowExposed(&chartWindow));
  ChartPlot& plot = Plot(chartWindow);
  plot.replot();
  QCOMPARE(plot.xAxis->tickVector(), QVector<double>({6, 7, 8, 9, 10, 11, 12}));
  QCOMPARE(plot.xAxis->tickVectorLabels(),
           QVector<QString>({"6", "7", "8", "9", "10", "11", "12"}));
  QCOMPARE(plot.xAxis->range().lower, 6.0);
  QCOMPARE(plot.xAxis->range().upper, 12.0);
  QVERIFY2(TicksProblem(*plot.yAxis).isEmpty(), qPrintable(TicksProblem(*plot.yAxis)));
  QCOMPARE(plot.yAxis->range().lower, 0.0);
  QCOMPARE(plot.yAxis->range().upper, plot.yAxis->tickVector().back());

  // pH -1 to 15: every other unit, until the window is wide enough for each.
  Box(4)->setText(Localised("-1"));
  Box(5)->setText(Localised("15"));
  Click("Command1");
  ResultChartWindow& wide = OpenAnotherChart();
  wide.show();
  QVERIFY(QTest::qWaitForWindowExposed(&wide));
  ChartPlot& widePlot = Plot(wide);
  widePlot.replot();
  QCOMPARE(widePlot.xAxis->tickVector().front(), -2.0);
  QCOMPARE(widePlot.xAxis->tickVector()[1], 0.0);
  QCOMPARE(widePlot.xAxis->range().lower, -2.0);
  QCOMPARE(widePlot.xAxis->range().upper, 16.0);
  wide.resize(1600, 700);
  widePlot.replot();
  QCOMPARE(widePlot.xAxis->tickVector().front(), -1.0);
  QCOMPARE(widePlot.xAxis->tickVector()[1], 0.0);
  QCOMPARE(widePlot.xAxis->range().lower, -1.0);
  QCOMPARE(widePlot.xAxis->range().upper, 15.0);

  // 12 down by 0.01 ends a hair above 6 (the additions drift): 6 still
  // begins the axis and is labelled.
  Box(4)->setText(Localised("6"));
  Box(5)->setText(Localised("12"));
  Box(6)->setText(Localised("0.01"));
  Click("Command1");
  ChartPlot& finePlot = Plot(OpenAnotherChart());
  finePlot.replot();
  QVERIFY(finePlot.xAxis->range().lower == 6.0);
  QCOMPARE(finePlot.xAxis->tickVector().front(), 6.0);

  // Less than a pH unit: steps of a tenth or a fifth, with the user's
  // decimal separator.
  Box(4)->setText(Localised("8.2"));
  Box(5)->setText(Localised("8.8"));
  Box(6)->setText(Localised("0.05"));
  Click("Command1");
  ChartPlot& narrowPlot = Plot(OpenAnotherChart());
  narrowPlot.replot();
  for (const QCPAxis* axis : {narrowPlot.xAxis, narrowPlot.yAxis}) {
    QVERIFY2(TicksProblem(*axis).isEmpty(), qPrintable(TicksProblem(*axis)));
  }
  const QVector<QString> narrowLabels = narrowPlot.xAxis->tickVectorLabels();
  QVERIFY2(narrowLabels.contains(Localised("8.50")),
           qPrintable(QStringList(narrowLabels.begin(), narrowLabels.end()).join('|')));

  chartWindow.SetLogarithmic(true);
  plot.replot();
  // Just beyond 10^-4 (the carbonate ion at pH 6 is 1.7e-4) and 10^2
  // (93 mg/L), so that both are labelled.
  QVERIFY(plot.yAxis->range().lower < 1e-4 && plot.yAxis->range().lower > 0.9e-4);
  QVERIFY(plot.yAxis->range().upper > 1e2 && plot.yAxis->range().upper < 1.1e2);
  QCOMPARE(plot.yAxis->tickVectorLabels(),
           QVector<QString>({"1e-04", "1e-03", "1e-02", "1e-01", "1e+00", "1e+01", "1e+02"}));
}

// Four runs that differ only in their step: one quantity at a time, each
// run's curve with its own dash, shown whole in the legend on the screen and
// in every file.
void ResultExportTest::chartLegendIsWholeOnScreenAndInSavedFiles() {
  const QStringList steps = {"1", "0.5", "0.2", "0.1"};
  std::vector<int> firstLines;
  for (const QString& step : steps) {
    firstLines.push_back(List().model()->rowCount());
    SetInputs(testing_support::kExampleInputTexts);
    Box(6)->setText(Localised(step));
    Click("Command1");
  }
  SelectRows(firstLines);
  ResultChartWindow& chartWindow = OpenChart();
  QVERIFY(QTest::qWaitForWindowExposed(&chartWindow));
  ChartPlot& plot = Plot(chartWindow);
  auto* quantity = chartWindow.findChild<QComboBox*>(QStringLiteral("quantity"));
  QVERIFY(quantity);
  QCOMPARE(quantity->count(), 4);
  for (int shown = 0; shown < quantity->count(); ++shown) {
    quantity->setCurrentIndex(shown);
    QCOMPARE(plot.graphCount(), 4);
    for (int run = 0; run < 4; ++run) {
      const QString name = plot.graph(run)->name();
      QVERIFY2(name.startsWith(quantity->itemText(shown)) &&
                   name.endsWith(QStringLiteral(" ") + Localised(steps[run])),
               qPrintable(name));
    }
  }
  QVERIFY2(LegendProblem(plot).isEmpty(), qPrintable(LegendProblem(plot)));

  // Each run its own dash, and the legend's line long enough for two turns
  // of it, so that no dash there looks solid.
  const int iconWidth = plot.legend->iconSize().width();
  for (int run = 0; run < 4; ++run) {
    const QPen pen = plot.graph(run)->pen();
    const QList<qreal> dashes = pen.style() == Qt::SolidLine ? QList<qreal>() : pen.dashPattern();
    const qreal turn = std::accumulate(dashes.begin(), dashes.end(), 0.0) * pen.widthF();
    QVERIFY2(2 * turn <= iconWidth,
             qPrintable(QStringLiteral("%1 > %2").arg(2 * turn).arg(iconWidth)));
    for (int other = 0; other < run; ++other) {
      const QPen otherPen = plot.graph(other)->pen();
      QVERIFY(pen.style() != otherPen.style() || pen.dashPattern() != otherPen.dashPattern());
    }
  }

  // Laid out anew for each file, the legend stays whole there too.
  QStringList problems;
  int layouts = 0;
  const QMetaObject::Connection watch = connect(&plot, &QCustomPlot::afterLayout, this, [&] {
    ++layouts;
    if (const QString problem = LegendProblem(plot); !problem.isEmpty()) problems << problem;
  });
  QTemporaryDir folder;
  QCOMPARE(chartWindow.WritePng(folder.filePath(QStringLiteral("chart.png"))), std::nullopt);
  QCOMPARE(chartWindow.WritePdf(folder.filePath(QStringLiteral("chart.pdf"))), std::nullopt);
  disconnect(watch);
  QVERIFY(layouts >= 2);
  QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

// The wheel zooms, a drag pans, the keys do both, and Home, 0 or the button
// show the whole chart again.
void ResultExportTest::chartZoomsPansAndShowsTheWholeAgain() {
  RunExample();
  ResultChartWindow& chartWindow = OpenChart();
  QVERIFY(QTest::qWaitForWindowExposed(&chartWindow));
  ChartPlot& plot = Plot(chartWindow);
  const QCPRange wholePh = plot.xAxis->range();
  const QCPRange wholeValues = plot.yAxis->range();
  const auto showsWhole = [&] {
    return plot.xAxis->range() == wholePh && plot.yAxis->range() == wholeValues;
  };
  const QPointF centre = plot.axisRect()->center();

  QWheelEvent wheel(centre, plot.mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&plot, &wheel);
  QVERIFY(plot.xAxis->range().size() < wholePh.size());
  QVERIFY(plot.yAxis->range().size() < wholeValues.size());
  QTest::keyClick(&plot, Qt::Key_Home);
  QVERIFY(showsWhole());

  const auto mouse = [&plot](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, plot.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&plot, &event);
  };
  mouse(QEvent::MouseButtonPress, centre, Qt::LeftButton);
  mouse(QEvent::MouseMove, centre + QPointF(-100, 0), Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, centre + QPointF(-100, 0), Qt::NoButton);
  QVERIFY(plot.xAxis->range().lower > wholePh.lower);
  QCOMPARE(plot.xAxis->range().size(), wholePh.size());
  QTest::keyClick(&plot, Qt::Key_0);
  QVERIFY(showsWhole());

  QTest::keyClick(&plot, Qt::Key_Plus);
  QVERIFY(plot.xAxis->range().size() < wholePh.size());
  QTest::keyClick(&plot, Qt::Key_Right);
  QTest::keyClick(&plot, Qt::Key_Up);
  const QCPRange panned = plot.xAxis->range();
  QTest::keyClick(&plot, Qt::Key_Left);
  QVERIFY(plot.xAxis->range().lower < panned.lower);
  QTest::keyClick(&plot, Qt::Key_Minus);
  QTest::keyClick(&plot, Qt::Key_Minus);
  QVERIFY(plot.xAxis->range().size() > wholePh.size());
  QPushButton* whole = nullptr;
  for (QPushButton* button : chartWindow.findChildren<QPushButton*>()) {
    if (button->text() == QStringLiteral("全体を表示")) whole = button;
  }
  QVERIFY(whole);
  whole->click();
  QVERIFY(showsWhole());

  // A logarithmic axis pans by a ratio and keeps its decades apart.
  chartWindow.SetLogarithmic(true);
  const QCPRange decades = plot.yAxis->range();
  QTest::keyClick(&plot, Qt::Key_Up);
  QVERIFY(plot.yAxis->range().lower > decades.lower);
  QCOMPARE(plot.yAxis->range().upper / plot.yAxis->range().lower, decades.upper / decades.lower);
  QTest::keyClick(&plot, Qt::Key_Home);
  QCOMPARE(plot.yAxis->range().lower, decades.lower);
}

// Ctrl+C in the chart's window, or its button, puts the chart on the
// clipboard as a picture, for a document or a spreadsheet.
void ResultExportTest::chartCopiesItselfAsAPicture() {
  RunExample();
  ResultChartWindow& chartWindow = OpenChart();
  chartWindow.activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), &chartWindow);
  const ChartPlot& plot = Plot(chartWindow);
  QClipboard& clipboard = *QApplication::clipboard();
  const auto holdsAPicture = [&clipboard] {
    const QMimeData* data = clipboard.mimeData();
    return data && data->hasImage();
  };
  clipboard.setText(QStringLiteral("earlier"));
  QTest::keyClick(&chartWindow, Qt::Key_C, Qt::ControlModifier);
  QVERIFY(holdsAPicture());
  const QImage picture = clipboard.image();
  QCOMPARE(picture.size(), plot.size() * 2);
  // Not blank: the curves are drawn in their colours.
  QSet<QRgb> colours;
  for (int x = 0; x < picture.width(); x += 3) {
    for (int y = 0; y < picture.height(); y += 3) colours.insert(picture.pixel(x, y));
  }
  QVERIFY2(colours.size() > 10, qPrintable(QString::number(colours.size())));

  clipboard.setText(QStringLiteral("earlier"));
  for (QPushButton* button : chartWindow.findChildren<QPushButton*>()) {
    if (button->text() == QStringLiteral("画像をコピー")) button->click();
  }
  QVERIFY(holdsAPicture());
}

// Moving over the plot tells the pH and the value under the pointer, in the
// user's decimal separator; leaving it says nothing.
void ResultExportTest::chartTellsTheValueUnderThePointer() {
  RunExample();
  ResultChartWindow& chartWindow = OpenChart();
  QVERIFY(QTest::qWaitForWindowExposed(&chartWindow));
  ChartPlot& plot = Plot(chartWindow);
  const auto* status = chartWindow.findChild<QLabel*>(QStringLiteral("valueUnderPointer"));
  QVERIFY(status);
  const QPoint at(qRound(plot.xAxis->coordToPixel(9.25)), qRound(plot.yAxis->coordToPixel(42.5)));
  QMouseEvent move(QEvent::MouseMove, at, plot.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&plot, &move);
  const QRegularExpressionMatch read =
      QRegularExpression(QStringLiteral("^pH (\\S+)　濃度 (\\S+)$")).match(status->text());
  QVERIFY2(read.hasMatch(), qPrintable(status->text()));
  QVERIFY2(read.captured(1).contains(QLocale::system().decimalPoint()), qPrintable(status->text()));
  const double ph = ParseNumber(read.captured(1).toStdString(), DecimalSeparator());
  const double value = ParseNumber(read.captured(2).toStdString(), DecimalSeparator());
  const double phPerPixel = plot.xAxis->range().size() / plot.axisRect()->width();
  const double valuePerPixel = plot.yAxis->range().size() / plot.axisRect()->height();
  QVERIFY2(std::abs(ph - 9.25) <= phPerPixel, qPrintable(status->text()));
  QVERIFY2(std::abs(value - 42.5) <= valuePerPixel, qPrintable(status->text()));

  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&plot, &leave);
  QVERIFY(status->text().isEmpty());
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
  if (!testing_support::kCanReadBackWithPython) QSKIP(testing_support::kNoPythonUnderWine);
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
  QCOMPARE(chartWindow.WritePng(png), std::nullopt);
  QCOMPARE(chartWindow.WritePdf(pdf), std::nullopt);

  // 300 dpi over the width of an A4 page, 210 mm: 2480 pixels, whatever the
  // window's size; the resolution is the user's to pick.
  const QImage image(png);
  QCOMPARE(image.width(), 2480);
  QCOMPARE(image.dotsPerMeterX(), 11811);
  chartWindow.SetPngResolution(600);
  QCOMPARE(chartWindow.WritePng(png), std::nullopt);
  QCOMPARE(QImage(png).width(), 4961);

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

#if DORVEX_CHART_SAVES_SVG
// Each text of the chart is one whole string of the SVG, as a drawing
// program edits it: the title, the axes' titles and labels and the legend's
// entries.
void ResultExportTest::chartSavesAsSvgWithWholeTexts() {
  RunExample();
  RunExample();
  SelectRows({0, 7});
  ResultChartWindow& chartWindow = OpenChart();
  QVERIFY(QTest::qWaitForWindowExposed(&chartWindow));
  const ChartPlot& plot = Plot(chartWindow);
  QTemporaryDir folder;
  const QString svg = folder.filePath(QStringLiteral("chart.svg"));
  QCOMPARE(chartWindow.WriteSvg(svg), std::nullopt);
  QVERIFY(chartWindow.WriteSvg(folder.filePath(QStringLiteral("missing/chart.svg"))).has_value());

  QFile file(svg);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QXmlStreamReader reader(&file);
  QStringList texts;
  while (!reader.atEnd()) {
    if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"text") {
      texts.append(reader.readElementText(QXmlStreamReader::IncludeChildElements));
    }
  }
  QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
  QStringList wanted = {Title(plot), plot.xAxis->label(), plot.yAxis->label()};
  for (int i = 0; i < plot.graphCount(); ++i) wanted.append(plot.graph(i)->name());
  // Side by side on one line, the ticks' labels each stay their own.
  for (const QCPAxis* axis : {plot.xAxis, plot.yAxis}) {
    for (const QString& label : axis->tickVectorLabels()) wanted.append(label);
  }
  for (const QString& text : wanted) {
    QVERIFY2(texts.contains(text),
             qPrintable(text + QStringLiteral(" not among: ") + texts.join('|')));
  }
}
#endif

}  // namespace dorvex

QTEST_MAIN(dorvex::ResultExportTest)
#include "result_export_test.moc"
