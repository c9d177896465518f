// The water-analysis window under the offscreen platform: opened from the
// main window's list menu; samples typed, pasted and opened; a bad row among
// good ones; its files held to dorvex-table's; a long table computed off the
// window's thread and cancelled; its clipboard, keyboard, screen reader
// names and size.
#include "ui/water_analysis/water_analysis_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QProgressDialog>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <string>
#include <system_error>
#include <vector>

#include "report/analysis_table.h"
#include "sample_files/analysis_file.h"
#include "tests/qt_window/chart_checks.h"
#include "tests/qt_window/window_fixture.h"
#include "tests/support/build_machine_python.h"
#include "tests/support/missing_prerequisite.h"
#include "ui/chart_plot/chart_plot.h"
#include "ui/commands/analysis_commands.h"
#include "ui/file_saving/save_progress.h"
#include "ui/water_analysis/analysis_samples_model.h"
#include "ui/water_wording/water_wording.h"

namespace dorvex {
namespace {

using testing_support::Answer;
using testing_support::AnswerDialogsDuring;
using testing_support::Localised;
using testing_support::ReadFile;
using testing_support::WriteFile;

const QByteArray kHeader =
    "name,temperature_c,ph,ca_mg_per_l,mg_mg_per_l,na_mg_per_l,k_mg_per_l,cl_mg_per_l,"
    "so4_mg_per_l,no3_mg_per_l,alkalinity_mg_per_l_as_caco3\n";
// A hard water, one whose pH is not a number, a brackish one, and one whose
// cations far outweigh its anions (its charge balance off by far more than
// 5 %).
const QByteArray kSamples = kHeader +
                            "hard,25,7.6,80,10,20.2,3,35,45,12,180\n"
                            "typo,25,7.x,80,10,20.2,3,35,45,12,180\n"
                            "brackish,20,7.6,180,160,1728.1,55,3000,420,10,260\n"
                            "skewed,25,7.5,200,0,0,0,0,0,0,50\n";
constexpr int kBadRow = 1;
constexpr int kSkewedRow = 3;

// dorvex-table --analysis on the same file; its standard output, or why it
// failed.
QByteArray DorvexTable(const QStringList& arguments) {
  QProcess table;
  table.start(QDir::toNativeSeparators(QStringLiteral(DORVEX_TABLE)), arguments);
  if (!table.waitForFinished(60000)) return "dorvex-table did not finish";
  return table.readAllStandardOutput();
}

}  // namespace

class WaterAnalysisWindowTest : public QObject, public testing_support::WindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();

  void opensFromTheListMenu();
  void typedAndPastedSamplesReadInTheUsersSettings();
  void badRowKeepsTheOthersAndAnImbalanceIsWarnedOf();
  void waterTheModelRefusesIsSaidInJapanese();
  void opensAFileThroughItsDialogAndKeepsTheTableForABadOne();
  void savedCsvIsDorvexTables();
  void savedWorkbookReadsBackAsDorvexTables();
  void stoppedSaveKeepsTheEarlierFile_data();
  void stoppedSaveKeepsTheEarlierFile();
  void longTableComputesBehindACancellableDialog();
  void chartDrawsEachSampleWithANamedLegend();
  void copiesTheWholeTableAsTextAndHtml();
  void tabOrderFollowsTheWork();
  void everyControlHasItsOwnAccessibleName();
  void fitsAHalfSizedScreen();

 private:
  static QTableView& Table(const QWidget& window) { return *Find<QTableView>(window, "samples"); }
  static QString Cell(const QWidget& window, int row, int column) {
    return Table(window).model()->index(row, column).data().toString();
  }
  static QString Problems(const QWidget& window) {
    return Find<QLabel>(window, "problems")->text();
  }
  // The first key opens the cell's editor, which takes the rest and Enter;
  // the editor closes on the event loop's next turn, giving the focus back.
  static bool TypeCell(QWidget& window, int row, int column, const QString& text) {
    QTableView& table = Table(window);
    table.setFocus();
    table.setCurrentIndex(table.model()->index(row, column));
    QTest::keyClicks(&table, text.left(1));
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    return QTest::qWaitFor([&table] { return QApplication::focusWidget() == &table; });
  }
  QTemporaryDir folder_;
};

// The Qt file dialog rather than the desktop's, which a test could not fill in.
void WaterAnalysisWindowTest::initTestCase() {
  QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  testing_support::CheckExpectedDecimalPoint();
  QVERIFY(folder_.isValid());
}

void WaterAnalysisWindowTest::cleanup() { CloseWindow(); }

void WaterAnalysisWindowTest::opensFromTheListMenu() {
  QVERIFY(OpenWindow());
  QAction& open = MenuAction(QStringLiteral("水質分析…"));
  QVERIFY(open.isVisible());
  QVERIFY(open.isEnabled());
  open.trigger();
  const auto windows = Window().findChildren<WaterAnalysisWindow*>();
  QCOMPARE(windows.size(), 1);
  QVERIFY(windows.front()->isWindow());
  QVERIFY(windows.front()->isVisible());
}

// One sample typed cell by cell, two pasted below it as a spreadsheet
// copies them (rows added); each read as the same sample written with "."
// in a file.
void WaterAnalysisWindowTest::typedAndPastedSamplesReadInTheUsersSettings() {
  WaterAnalysisWindow window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  const QStringList typed = {"typed", "15", "7.55", "60", "45", "38.4",
                             "2",     "20", "35",   "8",  "350"};
  const std::array<int, 11> columns = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11};
  for (int i = 0; i < typed.size(); ++i)
    QVERIFY(TypeCell(window, 0, columns[i], Localised(typed[i])));
  QGuiApplication::clipboard()->setText(
      Localised(QStringLiteral("pasted\t12\t7.2\t\t150\t40\t20\t4\t93.1\t150\t15\t300\r\n"
                               "second\t60\t7\t25\t150\t40\t20\t4\t93.1\t150\t15\t300\r\n")));
  Click(window, "addRow");  // and the new row's first cell is the current one
  QCOMPARE(Table(window).currentIndex(), Table(window).model()->index(1, 0));
  QTest::keyClick(&Table(window), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(Table(window).model()->rowCount(), 3);
  QCOMPARE(Cell(window, 2, 2), Localised(QStringLiteral("7")));
  QCOMPARE(Cell(window, 1, 3), QString());  // the pH's temperature left to the water's

  Click(window, "calculate");
  QVERIFY2(Problems(window).isEmpty(), qPrintable(Problems(window)));
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("typed.csv"));
  SaveProgress progress;
  QVERIFY(!window.WriteCsv(progress, path).has_value());

  const QByteArray file = kHeader.left(kHeader.indexOf(',')) +
                          ",temperature_c,ph,ph_temperature_c,ca_mg_per_l,mg_mg_per_l,na_mg_per_l,"
                          "k_mg_per_l,cl_mg_per_l,so4_mg_per_l,no3_mg_per_l,"
                          "alkalinity_mg_per_l_as_caco3\n"
                          "typed,15,7.55,,60,45,38.4,2,20,35,8,350\n"
                          "pasted,12,7.2,,150,40,20,4,93.1,150,15,300\n"
                          "second,60,7,25,150,40,20,4,93.1,150,15,300\n";
  auto read = ReadAnalysisFile(file.toStdString());
  QVERIFY(std::holds_alternative<std::vector<AnalysisSample>>(read));
  std::string expected = AnalysisCsvHeader();
  for (const AnalysisRow& row : AnalyseSamples(std::get<std::vector<AnalysisSample>>(read))) {
    QVERIFY(row.result.has_value());
    AppendAnalysisCsvLine(expected, row);
  }
  QCOMPARE(ReadFile(path), QByteArray::fromStdString(expected));
}

void WaterAnalysisWindowTest::badRowKeepsTheOthersAndAnImbalanceIsWarnedOf() {
  WaterAnalysisWindow window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  window.Open(WriteFile(folder_, QStringLiteral("samples.csv"), kSamples));
  QCOMPARE(Table(window).model()->rowCount(), 4);
  QCOMPARE(Cell(window, 0, 2), Localised(QStringLiteral("7.6")));
  QCOMPARE(Cell(window, kBadRow, 2), QStringLiteral("7.x"));  // as the file has it
  Click(window, "calculate");

  const int firstResult = AnalysisSamplesModel::kFirstResultColumn;
  const int problem = AnalysisSamplesModel::kProblemColumn;
  for (int row = 0; row < 4; ++row) {
    QCOMPARE(Cell(window, row, firstResult).isEmpty(), row == kBadRow);
    QCOMPARE(Cell(window, row, problem).isEmpty(), row != kBadRow);
  }
  QCOMPARE(Cell(window, kBadRow, problem), QStringLiteral("ph \"7.x\" is not a number"));
  const QStringList said = Problems(window).split(QLatin1Char('\n'));
  QCOMPARE(said.size(), 2);
  QCOMPARE(said[0], QStringLiteral("2 行目: ph \"7.x\" is not a number"));
  QVERIFY2(said[1].startsWith(QStringLiteral("4 行目: 電荷収支の誤差 ")), qPrintable(said[1]));

  // The imbalance is shown as computed, marked, never adjusted.
  const QModelIndex balance = Table(window).model()->index(kSkewedRow, firstResult + 1);
  QVERIFY(QLocale::system().toDouble(balance.data().toString()) > 5);
  QVERIFY(balance.data(Qt::BackgroundRole).isValid());
  QVERIFY(!balance.data(Qt::ToolTipRole).toString().isEmpty());
  QVERIFY(!Table(window).model()->index(0, firstResult + 1).data(Qt::BackgroundRole).isValid());

  // Correcting the bad row computes it; the rest stay as they were.
  const QString hardResult = Cell(window, 0, firstResult + 2);
  QVERIFY(TypeCell(window, kBadRow, 2, Localised(QStringLiteral("7.6"))));
  Click(window, "calculate");
  QCOMPARE(Cell(window, kBadRow, firstResult + 2), hardResult);
  QCOMPARE(Cell(window, 0, firstResult + 2), hardResult);
  QVERIFY(Problems(window).startsWith(QStringLiteral("4 行目")));

  // A row removed takes its results with it; the others keep theirs.
  const QString skewedResult = Cell(window, kSkewedRow, firstResult);
  Table(window).selectRow(kBadRow);
  Click(window, "removeRows");
  QCOMPARE(Table(window).model()->rowCount(), 3);
  QCOMPARE(Cell(window, 0, firstResult + 2), hardResult);
  QCOMPARE(Cell(window, kSkewedRow - 1, firstResult), skewedResult);
}

// Waters read well that the model refuses: a pH that would hold CO2 far
// above 1 atm, a brine beyond the ionic strength of the model. Each row's
// problem, in its cell and named below the table, is the model's reason
// in Japanese, its numbers in the user's settings.
void WaterAnalysisWindowTest::waterTheModelRefusesIsSaidInJapanese() {
  const QByteArray samples = kHeader +
                             "hard,25,7.6,80,10,20.2,3,35,45,12,180\n"
                             "acid,25,3,80,10,20.2,3,35,45,12,150\n"
                             "brine,25,7.6,80,10,40000,3,62000,45,12,180\n";
  const QStringList openings = {
      QString(), Localised(QStringLiteral("pH 3.00 の水は 1 atm を超える CO2（log pCO2 ")),
      Localised(QStringLiteral("pH 7.60 でイオン強度が 1.2 mol/kgw を超えます（"))};
  WaterAnalysisWindow window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  window.Open(WriteFile(folder_, QStringLiteral("refused.csv"), samples));
  Click(window, "calculate");

  const std::vector<AnalysisSample> read =
      std::get<std::vector<AnalysisSample>>(ReadAnalysisFile(samples.toStdString()));
  const std::string separator = QLocale::system().decimalPoint().toStdString();
  const QStringList said = Problems(window).split(QLatin1Char('\n'));
  QCOMPARE(said.size(), 2);
  for (int row = 0; row < openings.size(); ++row) {
    const QString cell = Cell(window, row, AnalysisSamplesModel::kProblemColumn);
    if (openings[row].isEmpty()) {
      QVERIFY2(cell.isEmpty(), qPrintable(cell));
      continue;
    }
    QVERIFY2(cell.startsWith(openings[row]), qPrintable(cell));
    QVERIFY2(cell.endsWith(QStringLiteral("。")), qPrintable(cell));
    const AnalysisRow computed = AnalyseSample(read[static_cast<std::size_t>(row)]);
    QVERIFY(computed.reason.has_value());
    QCOMPARE(cell, QString::fromStdString(WaterReasonText(*computed.reason, separator)));
    QCOMPARE(said[row - 1], QStringLiteral("%1 行目: ").arg(row + 1) + cell);
  }
}

// 開く… asks for the file (answered as a save dialog is: the path typed and
// accepted); a file that is no analysis file, or none the system reads,
// leaves the table and says why.
void WaterAnalysisWindowTest::opensAFileThroughItsDialogAndKeepsTheTableForABadOne() {
  WaterAnalysisWindow window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  const QString samples = WriteFile(folder_, QStringLiteral("samples.csv"), kSamples);
  DORVEX_VERIFY_NO_PROBLEM(
      AnswerDialogsDuring([&] { Click(window, "open"); }, {testing_support::SaveAs(samples)}));
  QCOMPARE(Table(window).model()->rowCount(), 4);
  QCOMPARE(Cell(window, 2, 0), QStringLiteral("brackish"));

  const QString other = WriteFile(folder_, QStringLiteral("other.csv"), "name,colour\nV01,blue\n");
  window.Open(other);
  QCOMPARE(Table(window).model()->rowCount(), 4);
  QCOMPARE(Problems(window),
           QDir::toNativeSeparators(other) +
               QStringLiteral(": 水質分析のファイルとして読めません（1 行目）: unknown column "
                              "\"colour\""));

  const QString missing = folder_.filePath(QStringLiteral("missing.csv"));
  window.Open(missing);
  QCOMPARE(Table(window).model()->rowCount(), 4);
  const std::error_code noSuchFile = std::make_error_code(std::errc::no_such_file_or_directory);
  QCOMPARE(Problems(window), QDir::toNativeSeparators(missing) +
                                 QStringLiteral(": ファイルを開けません（%1）。")
                                     .arg(QString::fromStdString(noSuchFile.message())));
}

// The same bytes as dorvex-table --analysis FILE --csv, saved through the
// window's button and its save dialog.
void WaterAnalysisWindowTest::savedCsvIsDorvexTables() {
  const QString samples = WriteFile(folder_, QStringLiteral("samples.csv"), kSamples);
  WaterAnalysisWindow window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  window.Open(samples);
  Click(window, "calculate");
  const QString path = folder_.filePath(QStringLiteral("window.csv"));
  DORVEX_VERIFY_NO_PROBLEM(
      AnswerDialogsDuring([&] { Click(window, "saveCsv"); }, {testing_support::SaveAs(path)}));
  const QByteArray expected =
      DorvexTable({QStringLiteral("--analysis"), samples, QStringLiteral("--csv")});
  QVERIFY2(expected.startsWith("name,"), expected.constData());
  QCOMPARE(ReadFile(path), expected);
}

// Every cell of the window's workbook is that of dorvex-table's for the same
// file, but the time each was computed.
void WaterAnalysisWindowTest::savedWorkbookReadsBackAsDorvexTables() {
  const QString samples = WriteFile(folder_, QStringLiteral("samples.csv"), kSamples);
  WaterAnalysisWindow window;
  window.Open(samples);
  Click(window, "calculate");
  const QString ours = folder_.filePath(QStringLiteral("window.xlsx"));
  const QString theirs = folder_.filePath(QStringLiteral("table.xlsx"));
  SaveProgress progress;
  QVERIFY(!window.WriteXlsx(progress, ours).has_value());
  // The file named as the window names it, in the system's own separators.
  DorvexTable({QStringLiteral("--analysis"), QDir::toNativeSeparators(samples),
               QStringLiteral("--xlsx"), theirs});
  QVERIFY(QFile::exists(theirs));
  if (!testing_support::kCanReadBackWithPython) QSKIP(testing_support::kNoPythonUnderWine);
  QProcess probe;
  probe.start(QStringLiteral(DORVEX_PYTHON3),
              {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
  if (!probe.waitForFinished(30000) || probe.exitCode() != 0) {
    DORVEX_QTEST_MISSING(testing_support::Missing("python3 with the module openpyxl",
                                                  "scripts/setup installs python3-openpyxl"));
  }
  const auto cells = [](const QString& path) {
    QProcess python;
    python.start(QStringLiteral(DORVEX_PYTHON3),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, datetime, openpyxl\n"
                                 "sheet = openpyxl.load_workbook(sys.argv[1]).active\n"
                                 "for row in sheet.iter_rows():\n"
                                 "  print([(c.data_type, None if isinstance(c.value, "
                                 "datetime.datetime) else c.value) for c in row])"),
                  path});
    python.waitForFinished(30000);
    return python.readAllStandardOutput();
  };
  const QByteArray read = cells(ours);
  QCOMPARE(read.count('\n'), 5 + 4);  // the conditions, a blank row, the titles; the samples
  QVERIFY2(read.contains("('n', 7.6)"), read.constData());  // numbers as numbers
  QVERIFY2(read.contains(QDir::toNativeSeparators(samples).toUtf8()), read.constData());
  QCOMPARE(read, cells(theirs));
}

void WaterAnalysisWindowTest::stoppedSaveKeepsTheEarlierFile_data() {
  QTest::addColumn<QString>("fileName");
  QTest::newRow("CSV") << QStringLiteral("earlier.csv");
  QTest::newRow("workbook") << QStringLiteral("earlier.xlsx");
}

void WaterAnalysisWindowTest::stoppedSaveKeepsTheEarlierFile() {
  QFETCH(QString, fileName);
  WaterAnalysisWindow window;
  window.Open(WriteFile(folder_, QStringLiteral("samples.csv"), kSamples));
  Click(window, "calculate");
  QTemporaryDir folder;
  const QByteArray earlier = "an earlier file\r\n";
  const QString path = WriteFile(folder, fileName, earlier);
  SaveProgress stopped;
  stopped.RequestStop();
  const auto failure = fileName.endsWith(QStringLiteral(".csv")) ? window.WriteCsv(stopped, path)
                                                                 : window.WriteXlsx(stopped, path);
  QCOMPARE(failure, SaveStoppedReason());
  QCOMPARE(ReadFile(path), earlier);
  QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{fileName});
}

// Thirty thousand samples take seconds: the dialog comes, the window goes on
// painting, and キャンセル leaves the table as it was; left alone, every
// sample is computed.
void WaterAnalysisWindowTest::longTableComputesBehindACancellableDialog() {
  QByteArray many = kHeader;
  constexpr int kCount = 30000;
  for (int i = 0; i < kCount; ++i)
    many += "w" + QByteArray::number(i) + ",25,7.6,80,10,20,3,35,45,12,180\n";
  WaterAnalysisWindow window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  window.Open(WriteFile(folder_, QStringLiteral("many.csv"), many));
  QCOMPARE(Table(window).model()->rowCount(), kCount);
  const int firstResult = AnalysisSamplesModel::kFirstResultColumn;

  int progressShown = 0;
  DORVEX_VERIFY_NO_PROBLEM(AnswerDialogsDuring(
      [&] { Click(window, "calculate"); }, {Answer<QProgressDialog>([&](QProgressDialog& dialog) {
        QCOMPARE(dialog.labelText(), QStringLiteral("水質を計算しています…"));
        QVERIFY(QTest::qWaitFor([&] { return dialog.value() > 0; }, 20000));
        progressShown = dialog.value();
        QTest::keyClick(&dialog, Qt::Key_Escape);
      })}));
  QVERIFY(progressShown > 0 && progressShown < kCount);
  QCOMPARE(Problems(window), QStringLiteral("計算を取り消しました。表の結果は前のままです。"));
  QVERIFY(Cell(window, 0, firstResult).isEmpty());
  QVERIFY(Cell(window, kCount - 1, firstResult).isEmpty());

  DORVEX_VERIFY_NO_PROBLEM(AnswerDialogsDuring(
      [&] { Click(window, "calculate"); }, {testing_support::LeaveUntilDone<QProgressDialog>()}));
  QVERIFY2(Problems(window).isEmpty(), qPrintable(Problems(window)));
  QVERIFY(!Cell(window, kCount - 1, firstResult).isEmpty());
  QCOMPARE(Cell(window, kCount - 1, firstResult), Cell(window, 0, firstResult));
}

// SI on the left, the two CCPPs on the right, each sample at its row number,
// the bad one a gap; the ticks in the user's decimal separator.
void WaterAnalysisWindowTest::chartDrawsEachSampleWithANamedLegend() {
  WaterAnalysisWindow window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  window.Open(WriteFile(folder_, QStringLiteral("samples.csv"), kSamples));
  Click(window, "calculate");
  ChartPlot& chart = *Find<ChartPlot>(window, "chart");
  chart.replot();
  QCOMPARE(chart.graphCount(), 3);
  const QStringList names = {QStringLiteral("飽和指数 方解石"),
                             QStringLiteral("CCPP 閉鎖系 (mg/L CaCO3)"),
                             QStringLiteral("CCPP 開放系 (mg/L CaCO3)")};
  for (int i = 0; i < 3; ++i) {
    QCOMPARE(chart.graph(i)->name(), names[i]);
    QVERIFY(chart.legend->hasItemWithPlottable(chart.graph(i)));
    QCOMPARE(chart.graph(i)->dataCount(), 4);
    QVERIFY(std::isnan(chart.graph(i)->data()->at(kBadRow)->value));
  }
  QCOMPARE(chart.graph(0)->valueAxis(), chart.yAxis);
  QCOMPARE(chart.graph(1)->valueAxis(), chart.yAxis2);
  QCOMPARE(chart.graph(2)->valueAxis(), chart.yAxis2);
  // The very numbers the samples' analysis gives.
  const std::vector<AnalysisRow> rows = AnalyseSamples(
      std::get<std::vector<AnalysisSample>>(ReadAnalysisFile(kSamples.toStdString())));
  const QList<QPointF> calcite = testing_support::Points(*chart.graph(0));
  QCOMPARE(calcite[2], QPointF(3, rows[2].result->saturationIndices[water::kCalcite]));
  const QList<QPointF> open = testing_support::Points(*chart.graph(2));
  QCOMPARE(open[0], QPointF(1, rows[0].result->openCcpp.milligramsPerLitreAsCalciumCarbonate));
  for (QCPAxis* axis : {chart.xAxis, chart.yAxis, chart.yAxis2}) {
    QVERIFY2(testing_support::TicksProblem(*axis).isEmpty(),
             qPrintable(testing_support::TicksProblem(*axis)));
  }
  QVERIFY2(testing_support::LegendProblem(chart).isEmpty(),
           qPrintable(testing_support::LegendProblem(chart)));
}

// Ctrl+A, Ctrl+C: every row and column as shown, headings first, as tab
// separated text and as an HTML table.
void WaterAnalysisWindowTest::copiesTheWholeTableAsTextAndHtml() {
  WaterAnalysisWindow window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  window.Open(WriteFile(folder_, QStringLiteral("samples.csv"), kSamples));
  Click(window, "calculate");
  QTableView& table = Table(window);
  table.setFocus();
  QTest::keyClick(&table, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  QVERIFY(copied->hasText());
  QVERIFY(copied->hasHtml());
  const QStringList lines = copied->text().split(QLatin1Char('\n'));
  QCOMPARE(lines.size(), 1 + 4);
  const int columns = AnalysisSamplesModel::kColumnCount;
  QCOMPARE(lines[0].split(QLatin1Char('\t')).size(), columns);
  QCOMPARE(lines[0].split(QLatin1Char('\t'))[4], QStringLiteral("Ca (mg/L)"));
  for (int row = 0; row < 4; ++row) {
    const QStringList cells = lines[row + 1].split(QLatin1Char('\t'));
    QCOMPARE(cells.size(), columns);
    for (int column = 0; column < columns; ++column)
      QCOMPARE(cells[column], Cell(window, row, column));
  }
  const QString html = copied->html();
  QCOMPARE(html.count(QStringLiteral("<th>")), columns);
  QCOMPARE(html.count(QStringLiteral("<tr>")), 1 + 4);
  QCOMPARE(html.count(QStringLiteral("<td>")), 4 * columns);
  QVERIFY(html.contains(QStringLiteral("<td>ph &quot;7.x&quot; is not a number</td>")));
}

// From the table to the buttons, 計算 before the files, as the work goes.
void WaterAnalysisWindowTest::tabOrderFollowsTheWork() {
  WaterAnalysisWindow window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QApplication::setActiveWindow(&window);
  Table(window).setFocus();
  QStringList visited = {QApplication::focusWidget()->objectName()};
  for (int i = 0; i < 8; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.append(QApplication::focusWidget()->objectName());
  }
  QCOMPARE(visited, QStringList({"samples", "open", "addRow", "removeRows", "calculate", "dose",
                                 "saveCsv", "saveXlsx", "chart"}));
}

void WaterAnalysisWindowTest::everyControlHasItsOwnAccessibleName() {
  WaterAnalysisWindow window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QStringList names;
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->isVisible() || control->focusPolicy() == Qt::NoFocus) continue;
    if (qobject_cast<QAbstractButton*>(control) == nullptr && control != &Table(window) &&
        control != Find<ChartPlot>(window, "chart")) {
      continue;
    }
    QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    names.append(control->accessibleName());
  }
  QCOMPARE(names.size(), 9);
  // A cell being typed is named by its column and row.
  QTableView& table = Table(window);
  table.setFocus();
  table.setCurrentIndex(table.model()->index(0, 4));
  QTest::keyClick(&table, Qt::Key_1);
  QWidget* editor = QApplication::focusWidget();
  QVERIFY(editor != &table);
  names.append(editor->accessibleName());
  QCOMPARE(editor->accessibleName(), QStringLiteral("Ca (mg/L) 1 行目"));
  names.removeDuplicates();
  QCOMPARE(names.size(), 10);
  // Every heading shown whole.
  const QHeaderView& header = *table.horizontalHeader();
  for (int column = 0; column < AnalysisSamplesModel::kColumnCount; ++column) {
    QVERIFY2(header.sectionSize(column) >= header.sectionSizeHint(column),
             qPrintable(AnalysisSamplesModel::Heading(column)));
  }
}

// A 1280×800 screen at twice the scale is 640×400: the window opens on it
// and shrinks to it with every button whole.
void WaterAnalysisWindowTest::fitsAHalfSizedScreen() {
  WaterAnalysisWindow window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  const QSize minimum = window.minimumSizeHint();
  QVERIFY2(minimum.width() <= 640 && minimum.height() <= 400,
           qPrintable(QStringLiteral("%1×%2").arg(minimum.width()).arg(minimum.height())));
  const QSize available = window.screen()->availableGeometry().size();
  if (qEnvironmentVariable("QT_SCALE_FACTOR") == QStringLiteral("2")) {
    QCOMPARE(window.screen()->geometry().size(), QSize(640, 400));  // the screen meant
  }
  QVERIFY(minimum.width() <= available.width() && minimum.height() <= available.height());
  QVERIFY(window.width() <= available.width() && window.height() <= available.height());
  window.resize(640, 400);
  QVERIFY(QTest::qWaitFor([&] { return window.size() == QSize(640, 400); }));
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    QVERIFY2(button->width() >= button->minimumSizeHint().width(),
             qPrintable(button->objectName()));
  }
}

}  // namespace dorvex

QTEST_MAIN(dorvex::WaterAnalysisWindowTest)
#include "water_analysis_window_test.moc"
