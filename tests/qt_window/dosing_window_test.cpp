// The dosing window under the offscreen platform: opened from the
// water-analysis window on its samples; a soft water dosed as dorvex-table
// --dose doses it, a refusal kept to its sample; its files held to
// dorvex-table's; the titration curves, their marks and the calculations
// kept to compare; its keyboard, screen reader names and size.
#include "ui/dosing/dosing_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QScreen>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <string>
#include <vector>

#include "sample_files/analysis_file.h"
#include "tests/qt_window/chart_checks.h"
#include "tests/qt_window/window_fixture.h"
#include "tests/support/build_machine_python.h"
#include "tests/support/missing_prerequisite.h"
#include "ui/chart_plot/chart_plot.h"
#include "ui/commands/dosing_commands.h"
#include "ui/file_saving/save_progress.h"
#include "ui/water_analysis/water_analysis_window.h"

namespace dorvex {
namespace {

using testing_support::Localised;
using testing_support::ReadFile;
using testing_support::WriteFile;

// A soft water (Ca 8 mg/L, Mg 2, alkalinity 15 as CaCO3, pH 6.8, 15 °C),
// and a hard one whose closed CCPP NaOH only raises.
const QByteArray kSamples =
    "name,temperature_c,ph,ca_mg_per_l,mg_mg_per_l,alkalinity_mg_per_l_as_caco3\n"
    "soft,15,6.8,8,2,15\n"
    "hard,25,7.6,80,10,180\n";
// Row indices into kSamples and into the results table, in file order: the soft water is row 0 and
// the hard one row 1; kSoft is also the row ShownWindow opens on by default.
constexpr int kSoft = 0;
constexpr int kHard = 1;

// The chemicals and targets as the combos offer them.
constexpr int kNaOH = 0;
// Positions in the "chemical" combo, matching the eight names checked in
// opensFromTheAnalysisWindowOnItsSamples, so kHCl at 4 is "塩酸 (HCl)".
constexpr int kCalciumHydroxide = 1;
constexpr int kSodiumCarbonate = 2;
constexpr int kHCl = 4;
// Positions in the "goal" combo: pH at 0 and the closed CCPP at 2; position 1 is not used by these
// tests.
constexpr int kPh = 0;
constexpr int kCcpp = 2;

// Runs the command-line program at the build-given DORVEX_TABLE path and returns only its standard
// output. If it has not finished within 60 s, it returns a message instead, so a later comparison
// fails and shows that text.
QByteArray DorvexTable(const QStringList& arguments) {
  QProcess table;
  table.start(QDir::toNativeSeparators(QStringLiteral(DORVEX_TABLE)), arguments);
  if (!table.waitForFinished(60000)) return "dorvex-table did not finish";
  return table.readAllStandardOutput();
}

// Parses the same kSamples bytes the window and dorvex-table are given; std::get throws if the
// reader returned anything but the sample list.
std::vector<AnalysisSample> Samples() {
  return std::get<std::vector<AnalysisSample>>(ReadAnalysisFile(kSamples.toStdString()));
}

}  // namespace

// QTest runs each private slot as a test function, in declaration order. The Find, Retype and
// Click helpers used throughout come from WindowFixture.
class DosingWindowTest : public QObject, public testing_support::WindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase();

  void opensFromTheAnalysisWindowOnItsSamples();
  void softWaterTakesDorvexTablesDose();
  // A _data slot fills the table of rows that QFETCH reads in the slot named without the suffix;
  // that slot runs once per row.
  void refusalStaysWithItsSample_data();
  void refusalStaysWithItsSample();
  void unreadableValueIsNamed();
  void longTableDosesBehindACancellableDialog();
  void savedCsvIsDorvexTables_data();
  void savedCsvIsDorvexTables();
  void savedWorkbookReadsBackAsDorvexTables();
  void chartDrawsTheCurvesAndMarksTheDose();
  void chartKeepsTheLastCalculationsToCompare();
  void softeningOnlyWithAPhTarget();
  void tabOrderFollowsTheWork();
  void everyControlHasItsOwnAccessibleName();
  void fitsAHalfSizedScreen();

 private:
  // Returned by reference, so a caller sees the table as later calculations change it.
  static QTableWidget& Results(const QWidget& window) {
    return *Find<QTableWidget>(window, "results");
  }
  static QString Problems(const QWidget& window) {
    return Find<QLabel>(window, "problems")->text();
  }
  // The chemical and target chosen, the value typed, 計算 clicked.
  static void Dose(QWidget& window, int chemical, int goal, const QString& value) {
    Find<QComboBox>(window, "chemical")->setCurrentIndex(chemical);
    Find<QComboBox>(window, "goal")->setCurrentIndex(goal);
    // Typed through Localised, as the window reads numbers in the user's settings.
    Retype(window, "targetValue", Localised(value));
    // The tests read results right after this returns, so they rely on the calculation being
    // finished by then, except where a progress dialog is answered.
    Click(window, "calculate");
  }
  // The heading's column in the results table.
  static int Column(const QTableWidget& table, const QString& heading) {
    for (int column = 0; column < table.columnCount(); ++column) {
      if (table.horizontalHeaderItem(column)->text() == heading) return column;
    }
    // -1 when no heading matches; callers test for > 0 because column 0 holds the sample name.
    return -1;
  }
  // WA_DeleteOnClose is switched off because the unique_ptr owns the window; a close would
  // otherwise delete it under the pointer. Returns nullptr when the window is never exposed, so
  // each caller's QVERIFY(window) fails cleanly.
  static std::unique_ptr<DosingWindow> ShownWindow(std::size_t chosen = kSoft) {
    auto window = std::make_unique<DosingWindow>(Samples(), chosen, QStringLiteral("samples.csv"));
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
    return window;
  }
  // One temporary folder for the whole test object; WriteFile rewrites samples.csv in it for every
  // test that needs the file.
  QTemporaryDir folder_;
};

void DosingWindowTest::initTestCase() {
  // Non-native dialogs are Qt widgets, so the save and progress dialogs can be found and answered
  // from the test.
  QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  testing_support::CheckExpectedDecimalPoint();
  QVERIFY(folder_.isValid());
}

// 薬品注入… opens the window on the analysis window's samples, the current
// row's the one drawn.
void DosingWindowTest::opensFromTheAnalysisWindowOnItsSamples() {
  WaterAnalysisWindow analysis;
  analysis.show();
  QVERIFY(QTest::qWaitForWindowExposed(&analysis));
  analysis.Open(WriteFile(folder_, QStringLiteral("samples.csv"), kSamples));
  auto& samples = *Find<QTableView>(analysis, "samples");
  samples.setCurrentIndex(samples.model()->index(kHard, 0));
  QCOMPARE(Find<QAbstractButton>(analysis, "dose")->text(), QStringLiteral("薬品注入…"));
  Click(analysis, "dose");
  const auto windows = analysis.findChildren<DosingWindow*>();
  QCOMPARE(windows.size(), 1);
  DosingWindow& dosing = *windows.front();
  QVERIFY(dosing.isWindow());
  QVERIFY(dosing.isVisible());
  QCOMPARE(dosing.windowTitle().endsWith(QStringLiteral(" 薬品注入")), true);
  QTableWidget& results = Results(dosing);
  QCOMPARE(results.rowCount(), 2);
  QCOMPARE(results.item(kSoft, 0)->text(), QStringLiteral("soft"));
  QCOMPARE(results.currentRow(), kHard);
  // The combo's expected order; the kNaOH…kHCl constants index into it.
  const QStringList chemicals = {QStringLiteral("水酸化ナトリウム (NaOH)"),
                                 QStringLiteral("水酸化カルシウム (Ca(OH)2)"),
                                 QStringLiteral("炭酸ナトリウム (Na2CO3)"),
                                 QStringLiteral("二酸化炭素 (CO2)"),
                                 QStringLiteral("塩酸 (HCl)"),
                                 QStringLiteral("硫酸 (H2SO4)"),
                                 QStringLiteral("炭酸水素ナトリウム (NaHCO3)"),
                                 QStringLiteral("水酸化マグネシウム (Mg(OH)2)")};
  auto& chemical = *Find<QComboBox>(dosing, "chemical");
  QCOMPARE(chemical.count(), chemicals.size());
  for (int i = 0; i < chemicals.size(); ++i) QCOMPARE(chemical.itemText(i), chemicals[i]);
}

// NaOH to a closed CCPP of 3 mg/L: the soft water's dose, in the table as
// dorvex-table's numbers read in the user's settings; the hard water, whose
// CCPP NaOH only raises, keeps its refusal while the soft one has its dose.
void DosingWindowTest::softWaterTakesDorvexTablesDose() {
  const auto window = ShownWindow();
  QVERIFY(window);
  Dose(*window, kNaOH, kCcpp, QStringLiteral("3"));
  // The same bytes the window read, written to disk for the command line.
  const QString samples = WriteFile(folder_, QStringLiteral("samples.csv"), kSamples);
  const QList<QByteArray> cli =
      DorvexTable({QStringLiteral("--dose"), QStringLiteral("NaOH"), QStringLiteral("--target"),
                   QStringLiteral("ccpp=3"), samples, QStringLiteral("--csv")})
          .split('\n');
  const QList<QByteArray> names = cli[0].split(',');
  const QList<QByteArray> soft = cli[1].split(',');
  // Columns are looked up by header name, so their order in the program's output does not matter.
  const double doseMg = soft[names.indexOf("dose_mg_per_l")].toDouble();
  QVERIFY(doseMg > 0);
  // The program itself lands the closed CCPP exactly on the target of 3.
  QCOMPARE(soft[names.indexOf("ccpp_closed_mg_per_l_as_caco3")].toDouble(), 3.0);

  QTableWidget& results = Results(*window);
  const int dose = Column(results, QStringLiteral("注入量 (mg/L)"));
  const int ccpp = Column(results, QStringLiteral("注入後の CCPP 閉鎖系 (mg/L CaCO3)"));
  const int problem = Column(results, QStringLiteral("問題"));
  // Both columns must exist and lie past the name column, and the problem column must come after
  // the CCPP.
  QVERIFY(dose > 0 && ccpp > 0 && problem > ccpp);
  // The window shows the dose to three decimals. For example, 12.34567 mg/L becomes 12345.67,
  // which rounds to 12346, giving 12.346. The shown text is read back in the system locale before
  // comparing.
  QCOMPARE(QLocale::system().toDouble(results.item(kSoft, dose)->text()),
           std::round(doseMg * 1000) / 1000);
  // The after-dose CCPP is shown with four decimals, "3.0000", using the locale's decimal point.
  QCOMPARE(results.item(kSoft, ccpp)->text(), Localised(QStringLiteral("3.0000")));
  QVERIFY(results.item(kSoft, problem)->text().isEmpty());
  // A refused sample gets no dose, only a problem text.
  QVERIFY(results.item(kHard, dose)->text().isEmpty());
  QVERIFY(results.item(kHard, problem)
              ->text()
              .startsWith(QStringLiteral("水酸化ナトリウム (NaOH) は CCPP 閉鎖系 を上げます。")));
  // The label numbers rows from 1, so the hard water at index 1 is "2 行目: ". Only the hard row is
  // refused, so the label holds exactly that line.
  QCOMPARE(Problems(*window), QStringLiteral("2 行目: ") + results.item(kHard, problem)->text());
}

void DosingWindowTest::refusalStaysWithItsSample_data() {
  QTest::addColumn<int>("chemical");
  QTest::addColumn<int>("goal");
  QTest::addColumn<QString>("value");
  QTest::addColumn<QStringList>("problems");  // per sample
  // Whole, as the window words the model's refusal: each water's own pH,
  // the target as typed.
  const QString acid =
      QStringLiteral("塩酸 (HCl) は pH を下げます。pH を %1 から 8 へ上げる注入量はありません。");
  // Both waters are refused, each quoting its own pH to two decimals (6.8 gives "6.80") and the
  // target as typed.
  QTest::newRow("acid to raise the pH") << kHCl << kPh << QStringLiteral("8")
                                        << QStringList{acid.arg(Localised(QStringLiteral("6.80"))),
                                                       acid.arg(Localised(QStringLiteral("7.60")))};
  // The soft water expects no refusal. The hard one expects only the start of the message, since
  // the check uses startsWith.
  QTest::newRow("only the soft water reaches the CCPP")
      << kNaOH << kCcpp << QStringLiteral("3")
      << QStringList{
             QString(),
             QStringLiteral("水酸化ナトリウム (NaOH) は CCPP 閉鎖系 を上げます。CCPP 閉鎖系 を ")};
}

void DosingWindowTest::refusalStaysWithItsSample() {
  QFETCH(int, chemical);
  QFETCH(int, goal);
  QFETCH(QString, value);
  QFETCH(QStringList, problems);
  const auto window = ShownWindow();
  QVERIFY(window);
  Dose(*window, chemical, goal, value);
  QTableWidget& results = Results(*window);
  const int problem = Column(results, QStringLiteral("問題"));
  for (int row = 0; row < 2; ++row) {
    const QString said = results.item(row, problem)->text();
    QVERIFY2(said.startsWith(problems[row]), qPrintable(said));
    QCOMPARE(said.isEmpty(), problems[row].isEmpty());
    // Column 1, the first result column, is empty exactly when the row was refused.
    QCOMPARE(results.item(row, 1)->text().isEmpty(), !said.isEmpty());
    // Each refused row appears in the label as its 1-based row number followed by its message;
    // accepted rows do not appear.
    QCOMPARE(Problems(*window).contains(QStringLiteral("%1 行目: ").arg(row + 1) + said),
             !said.isEmpty());
  }
}

// A target that is no number, or a flow no water has, is named, and
// nothing is computed.
void DosingWindowTest::unreadableValueIsNamed() {
  const auto window = ShownWindow();
  QVERIFY(window);
  // "8x" cannot be read as a number, so the window reports it and computes nothing.
  Dose(*window, kNaOH, kPh, QStringLiteral("8x"));
  QCOMPARE(Problems(*window), QStringLiteral("目標の値 を数値として読めません（「8x」）。"));
  // Only the name column remains, so no results were added.
  QCOMPARE(Results(*window).columnCount(), 1);
  // A negative flow is rejected even with a readable target, and again nothing is computed.
  Retype(*window, "flow", Localised(QStringLiteral("-1.5")));
  Dose(*window, kNaOH, kPh, QStringLiteral("8"));
  QCOMPARE(Problems(*window),
           Localised(QStringLiteral("流量（-1.5 m³/h）は 0 以上の値で入力してください。")));
  QCOMPARE(Results(*window).columnCount(), 1);
}

// Eight thousand samples take seconds: the dialog comes, and キャンセル
// leaves the table as it was; left alone, every sample is dosed.
void DosingWindowTest::longTableDosesBehindACancellableDialog() {
  constexpr int kCount = 8000;
  // 8000 copies of the soft water, so every row should get the same dose.
  std::vector<AnalysisSample> many(kCount, Samples()[kSoft]);
  DosingWindow window(std::move(many), 0, QString());
  window.setAttribute(Qt::WA_DeleteOnClose, false);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // The chemical is left as the window opens it; only the target is set.
  Find<QComboBox>(window, "goal")->setCurrentIndex(kCcpp);
  Retype(window, "targetValue", Localised(QStringLiteral("3")));
  int progressShown = 0;
  DORVEX_VERIFY_NO_PROBLEM(testing_support::AnswerDialogsDuring(
      [&] { Click(window, "calculate"); },
      {testing_support::Answer<QProgressDialog>([&](QProgressDialog& dialog) {
        QCOMPARE(dialog.labelText(), QStringLiteral("注入量を計算しています…"));
        // Waits up to 20 s for the bar to move, so the cancel lands mid-run rather than before any
        // sample is dosed.
        QVERIFY(QTest::qWaitFor([&] { return dialog.value() > 0; }, 20000));
        progressShown = dialog.value();
        QTest::keyClick(&dialog, Qt::Key_Escape);
      })}));
  // Progress strictly between 0 and 8000 shows the run was stopped part-way.
  QVERIFY(progressShown > 0 && progressShown < kCount);
  QCOMPARE(Problems(window), QStringLiteral("計算を取り消しました。表の結果は前のままです。"));
  // Still only the name column: a cancelled run keeps the table as it was before.
  QCOMPARE(Results(window).columnCount(), 1);

  // This time the dialog is left alone until the calculation ends.
  DORVEX_VERIFY_NO_PROBLEM(testing_support::AnswerDialogsDuring(
      [&] { Click(window, "calculate"); }, {testing_support::LeaveUntilDone<QProgressDialog>()}));
  QVERIFY2(Problems(window).isEmpty(), qPrintable(Problems(window)));
  QCOMPARE(Results(window).item(kCount - 1, 1)->text(), Results(window).item(0, 1)->text());
  QVERIFY(!Results(window).item(kCount - 1, 1)->text().isEmpty());
}

void DosingWindowTest::savedCsvIsDorvexTables_data() {
  QTest::addColumn<QString>("flow");
  QTest::addColumn<QString>("strength");
  QTest::addColumn<QStringList>("arguments");
  // Flow and strength boxes left empty, and no extra options for the command line.
  QTest::newRow("the dose") << QString() << QString() << QStringList();
  QTest::newRow("with a flow and the product's strength")
      << QStringLiteral("120.5") << QStringLiteral("25")
      << QStringList{QStringLiteral("--flow"), QStringLiteral("120.5"),
                     QStringLiteral("--strength"), QStringLiteral("25")};
}

// The same bytes as dorvex-table --dose FILE --csv, saved through the
// window's button and its save dialog.
void DosingWindowTest::savedCsvIsDorvexTables() {
  QFETCH(QString, flow);
  QFETCH(QString, strength);
  QFETCH(QStringList, arguments);
  const auto window = ShownWindow();
  QVERIFY(window);
  Retype(*window, "flow", Localised(flow));
  Retype(*window, "strength", Localised(strength));
  Dose(*window, kNaOH, kCcpp, QStringLiteral("3"));
  // A folder of its own for the saved file, kept apart from folder_'s samples.csv.
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("window.csv"));
  DORVEX_VERIFY_NO_PROBLEM(testing_support::AnswerDialogsDuring([&] { Click(*window, "saveCsv"); },
                                                                {testing_support::SaveAs(path)}));
  // The command line gets the same options the window was given; the flow and strength are passed
  // through Localised, as typed in the window.
  const QByteArray expected =
      DorvexTable(QStringList{QStringLiteral("--dose"), QStringLiteral("NaOH"),
                              QStringLiteral("--target"), QStringLiteral("ccpp=3"),
                              WriteFile(folder_, QStringLiteral("samples.csv"), kSamples),
                              QStringLiteral("--csv")} +
                  Localised(arguments));  // dorvex-table reads them in the user's settings too
  // Guards against a timeout or error text before the byte comparison and prints what came back.
  QVERIFY2(expected.startsWith("name,"), expected.constData());
  // The product_kg_per_h column appears only when a flow is given.
  QCOMPARE(expected.contains("product_kg_per_h"), !flow.isEmpty());
  QCOMPARE(ReadFile(path), expected);
}

// Every cell of the window's workbook is that of dorvex-table's for the same
// samples, but the time each was computed.
void DosingWindowTest::savedWorkbookReadsBackAsDorvexTables() {
  const QString samples = WriteFile(folder_, QStringLiteral("samples.csv"), kSamples);
  // Not shown: the workbook is written directly, without dialogs. Both the window and the command
  // line get the same native path.
  DosingWindow window(Samples(), kSoft, QDir::toNativeSeparators(samples));
  window.setAttribute(Qt::WA_DeleteOnClose, false);
  Retype(window, "flow", Localised(QStringLiteral("50")));
  Dose(window, kCalciumHydroxide, kPh, QStringLiteral("9.5"));
  Find<QCheckBox>(window, "softening")->setChecked(true);
  Click(window, "calculate");
  const QString ours = folder_.filePath(QStringLiteral("window.xlsx"));
  const QString theirs = folder_.filePath(QStringLiteral("table.xlsx"));
  // A bare SaveProgress with no dialog; WriteXlsx returns an error text only on failure.
  SaveProgress progress;
  QVERIFY(!window.WriteXlsx(progress, ours).has_value());
  DorvexTable({QStringLiteral("--dose"), QStringLiteral("Ca(OH)2"), QStringLiteral("--target"),
               QStringLiteral("ph=9.5"), QStringLiteral("--soften"), QStringLiteral("--flow"),
               QStringLiteral("50"), QDir::toNativeSeparators(samples), QStringLiteral("--xlsx"),
               theirs});
  QVERIFY(QFile::exists(theirs));
  // Where Python cannot read the workbooks back, the test stops here after checking that both
  // files were written.
  if (!testing_support::kCanReadBackWithPython) QSKIP(testing_support::kNoPythonUnderWine);
  // Checks that openpyxl can be imported within 30 s before relying on it.
  QProcess probe;
  probe.start(QStringLiteral(DORVEX_PYTHON3),
              {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
  if (!probe.waitForFinished(30000) || probe.exitCode() != 0) {
    DORVEX_QTEST_MISSING(testing_support::Missing("python3 with the module openpyxl",
                                                  "scripts/setup installs python3-openpyxl"));
  }
  // Dumps each sheet's title and every row as (data type, value) pairs. Datetime values become
  // None, so only the computation times may differ between the two files.
  const auto cells = [](const QString& path) {
    QProcess python;
    python.start(QStringLiteral(DORVEX_PYTHON3),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, datetime, openpyxl\n"
                                 "for sheet in openpyxl.load_workbook(sys.argv[1]).worksheets:\n"
                                 "  print(sheet.title)\n"
                                 "  for row in sheet.iter_rows():\n"
                                 "    print([(c.data_type, None if isinstance(c.value, "
                                 "datetime.datetime) else c.value) for c in row])"),
                  path});
    python.waitForFinished(30000);
    return python.readAllStandardOutput();
  };
  const QByteArray read = cells(ours);
  // The soft water's pH is stored as a numeric cell ('n'), not as text.
  QVERIFY2(read.contains("('n', 6.8)"), read.constData());  // numbers as numbers
  QVERIFY2(read.contains("('s', 'Ca(OH)2')"), read.constData());
  QCOMPARE(read, cells(theirs));
}

// pH and SI on the left, the CCPP on the right, each against the dose in
// mmol/L from none to twice the dose found; the target marked at the dose
// found, on its own axis, with the dose's line.
void DosingWindowTest::chartDrawsTheCurvesAndMarksTheDose() {
  const auto window = ShownWindow(kSoft);
  QVERIFY(window);
  Dose(*window, kNaOH, kCcpp, QStringLiteral("3"));
  ChartPlot& chart = *Find<ChartPlot>(*window, "chart");
  chart.replot();
  QCOMPARE(chart.graphCount(), 4);
  // The same order run through DoseSamples and TitrationCurves directly gives the numbers the
  // chart must show.
  const DosingOrder order{.chemical = water::DosingChemical::SodiumHydroxide,
                          .target = {water::DosingGoal::ClosedCcpp, 3}};
  const std::vector<DosingRow> rows = DoseSamples(Samples(), order);
  // Only the first row's curves, the soft water's, which is the row the window drew.
  const std::vector<TitrationRow> curve = TitrationCurves(std::span(rows.data(), 1), order);
  const double molarMass = water::FormulaOf(order.chemical).molarMass;
  // mmol/L is mg/L divided by g/mol; for example, 40 mg/L at a molar mass of 40 gives 1 mmol/L.
  const double dose = rows[kSoft].result->doseMilligramsPerLitre / molarMass;

  const QString drawn = QStringLiteral("水酸化ナトリウム (NaOH) → CCPP 3 mg/L CaCO3");
  const QStringList names = {drawn + ": pH", drawn + ": SI", drawn + ": CCPP"};
  const QCPAxis* axes[] = {chart.yAxis, chart.yAxis, chart.yAxis2};
  for (int i = 0; i < 3; ++i) {
    const QCPGraph& graph = *chart.graph(i);
    QCOMPARE(graph.name(), names[i]);
    QVERIFY(!chart.legend->hasItemWithPlottable(&graph));  // told by the chart's title
    QCOMPARE(graph.valueAxis(), axes[i]);
    QCOMPARE(graph.dataCount(), static_cast<int>(curve.size()));
  }
  const QList<QPointF> ph = testing_support::Points(*chart.graph(0));
  // The curve starts at no dose.
  QCOMPARE(ph.front(), QPointF(0, curve.front().point.ph));
  QCOMPARE(ph.back().x(), curve.back().point.doseMilligramsPerLitre / molarMass);
  // It ends at twice the dose found, to a relative 1e-9.
  QVERIFY(std::abs(ph.back().x() - 2 * dose) < 1e-9 * dose);
  const QList<QPointF> ccpp = testing_support::Points(*chart.graph(2));
  // Index 100 assumes the curve has at least 101 points.
  QCOMPARE(ccpp[100].y(), curve[100].point.ccppClosed);

  const QCPGraph& mark = *chart.graph(3);
  QCOMPARE(mark.valueAxis(), chart.yAxis2);
  QCOMPARE(mark.name(), drawn);  // the legend's entry for the calculation
  QVERIFY(chart.legend->hasItemWithPlottable(&mark));
  QCOMPARE(testing_support::Points(mark), QList<QPointF>{QPointF(dose, 3)});
  QCOMPARE(chart.itemCount(), 1);
  const auto* line = qobject_cast<QCPItemStraightLine*>(chart.item(0));
  QVERIFY(line);
  // Both ends of the straight line share the dose's x, so the line is vertical at the dose.
  QCOMPARE(line->point1->coords().x(), dose);
  QCOMPARE(line->point2->coords().x(), dose);
  for (QCPAxis* axis : {chart.xAxis, chart.yAxis, chart.yAxis2}) {
    QVERIFY2(testing_support::TicksProblem(*axis).isEmpty(),
             qPrintable(testing_support::TicksProblem(*axis)));
    // The x axis must reach twice the dose, the curves' end.
    QVERIFY(axis->range().contains(axis == chart.xAxis ? 2 * dose : axis->range().center()));
  }
  QVERIFY2(testing_support::LegendProblem(chart).isEmpty(),
           qPrintable(testing_support::LegendProblem(chart)));
}

// Three calculations stay drawn, each in its colour and named in the legend
// by its chemical and target; a fourth drops the oldest. A refused sample draws
// nothing and leaves the curves there.
void DosingWindowTest::chartKeepsTheLastCalculationsToCompare() {
  const auto window = ShownWindow(kSoft);
  QVERIFY(window);
  ChartPlot& chart = *Find<ChartPlot>(*window, "chart");
  Dose(*window, kNaOH, kCcpp, QStringLiteral("3"));
  Dose(*window, kCalciumHydroxide, kCcpp, QStringLiteral("3"));
  Dose(*window, kSodiumCarbonate, kPh, QStringLiteral("8.5"));
  // Three calculations of four graphs each (pH, SI, CCPP and the mark) make 12 graphs, plus one
  // dose line per calculation.
  QCOMPARE(chart.graphCount(), 12);
  QCOMPARE(chart.itemCount(), 3);
  // Graphs come in blocks of four per calculation, oldest first, so the pH curves are graphs 0, 4
  // and 8.
  QCOMPARE(chart.graph(0)->name(),
           QStringLiteral("水酸化ナトリウム (NaOH) → CCPP 3 mg/L CaCO3: pH"));
  QCOMPARE(chart.graph(4)->name(),
           QStringLiteral("水酸化カルシウム (Ca(OH)2) → CCPP 3 mg/L CaCO3: pH"));
  QCOMPARE(
      chart.graph(8)->name(),
      QStringLiteral("炭酸ナトリウム (Na2CO3) → pH %1: pH").arg(Localised(QStringLiteral("8.5"))));
  // One legend entry per calculation, given by its mark.
  QCOMPARE(chart.legend->itemCount(), 3);
  // Graph 11 is the third calculation's mark; a pH target sits on the left axis at the value 8.5.
  QCOMPARE(chart.graph(11)->valueAxis(), chart.yAxis);  // a pH target on the pH's axis
  QCOMPARE(chart.graph(11)->data()->at(0)->value, 8.5);
  QSet<QRgb> colours;
  // The first graph of each block carries that calculation's colour, and the three colours must
  // all differ.
  for (int set = 0; set < 3; ++set) colours.insert(chart.graph(set * 4)->pen().color().rgb());
  QCOMPARE(colours.size(), 3);
  chart.replot();
  QVERIFY2(testing_support::LegendProblem(chart).isEmpty(),
           qPrintable(testing_support::LegendProblem(chart)));

  const QColor oldest = chart.graph(0)->pen().color();
  // HCl cannot raise the soft water's pH, so nothing is added or dropped.
  Dose(*window, kHCl, kPh, QStringLiteral("8"));  // refused: nothing drawn
  QCOMPARE(chart.graphCount(), 12);
  Dose(*window, kNaOH, kPh, QStringLiteral("8"));
  QCOMPARE(chart.graphCount(), 12);
  QCOMPARE(chart.itemCount(), 3);
  // The NaOH block is dropped and the rest shift down four, so Ca(OH)2 is now first and the new
  // calculation is graph 8.
  QVERIFY(chart.graph(0)->name().startsWith(QStringLiteral("水酸化カルシウム")));
  QVERIFY(chart.graph(8)->name().startsWith(QStringLiteral("水酸化ナトリウム (NaOH) → pH 8:")));
  QCOMPARE(chart.graph(8)->pen().color(), oldest);  // the colour the oldest left
}

// Softening holds a pH: with another target it cannot be chosen.
void DosingWindowTest::softeningOnlyWithAPhTarget() {
  const auto window = ShownWindow();
  QVERIFY(window);
  auto& softening = *Find<QCheckBox>(*window, "softening");
  auto& goal = *Find<QComboBox>(*window, "goal");
  goal.setCurrentIndex(kPh);
  QVERIFY(softening.isEnabled());
  softening.setChecked(true);
  // Leaving the pH target disables the box and also clears its tick.
  goal.setCurrentIndex(kCcpp);
  QVERIFY(!softening.isEnabled());
  QVERIFY(!softening.isChecked());
}

// What is dosed and to what, 計算, the results, the files, the chart.
void DosingWindowTest::tabOrderFollowsTheWork() {
  const auto window = ShownWindow();
  QVERIFY(window);
  // Under the offscreen platform, the window is made active so that focus and Tab key presses
  // reach it.
  QApplication::setActiveWindow(window.get());
  Find<QComboBox>(*window, "chemical")->setFocus();
  QStringList visited = {QApplication::focusWidget()->objectName()};
  // Ten Tabs from "chemical" visit the remaining ten controls in the listed order.
  for (int i = 0; i < 10; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.append(QApplication::focusWidget()->objectName());
  }
  QCOMPARE(visited, QStringList({"chemical", "goal", "targetValue", "softening", "flow", "strength",
                                 "calculate", "results", "saveCsv", "saveXlsx", "chart"}));
}

// Each box, button, the table and the chart named for a screen reader, each
// name its own; every heading shown whole.
void DosingWindowTest::everyControlHasItsOwnAccessibleName() {
  const auto window = ShownWindow();
  QVERIFY(window);
  Retype(*window, "flow", Localised(QStringLiteral("10")));
  Dose(*window, kNaOH, kCcpp, QStringLiteral("3"));
  QStringList names;
  for (const char* name : {"chemical", "goal", "targetValue", "softening", "flow", "strength",
                           "calculate", "results", "saveCsv", "saveXlsx", "chart"}) {
    const QWidget& control = *Find<QWidget>(*window, name);
    // Each control must be reachable by keyboard.
    QVERIFY2(control.focusPolicy() != Qt::NoFocus, name);
    QVERIFY2(!control.accessibleName().isEmpty(), name);
    names.append(control.accessibleName());
  }
  QCOMPARE(names.size(), 11);
  // The count stays 11 after removing duplicates only if every name is distinct.
  names.removeDuplicates();
  QCOMPARE(names.size(), 11);
  const QHeaderView& header = *Results(*window).horizontalHeader();
  QVERIFY(Column(Results(*window), QStringLiteral("製品注入量 (kg/h)")) > 0);
  // A section at least as wide as its size hint shows its heading uncut.
  for (int column = 0; column < header.count(); ++column) {
    QVERIFY2(header.sectionSize(column) >= header.sectionSizeHint(column),
             qPrintable(Results(*window).horizontalHeaderItem(column)->text()));
  }
}

// A 1280×800 screen at twice the scale is 640×400: the window opens on it
// and shrinks to it with every button and box whole.
void DosingWindowTest::fitsAHalfSizedScreen() {
  const auto window = ShownWindow();
  QVERIFY(window);
  const QSize minimum = window->minimumSizeHint();
  QVERIFY2(minimum.width() <= 640 && minimum.height() <= 400,
           qPrintable(QStringLiteral("%1×%2").arg(minimum.width()).arg(minimum.height())));
  const QSize available = window->screen()->availableGeometry().size();
  // Run with QT_SCALE_FACTOR=2, the offscreen screen's logical size must be 640×400.
  if (qEnvironmentVariable("QT_SCALE_FACTOR") == QStringLiteral("2")) {
    QCOMPARE(window->screen()->geometry().size(), QSize(640, 400));
  }
  QVERIFY(window->width() <= available.width() && window->height() <= available.height());
  window->resize(640, 400);
  // Resizing can take effect later, so the test waits until the size is reached.
  QVERIFY(QTest::qWaitFor([&] { return window->size() == QSize(640, 400); }));
  // Only buttons and combos are checked, each at least as wide as its minimum size hint.
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (qobject_cast<QAbstractButton*>(control) == nullptr &&
        qobject_cast<QComboBox*>(control) == nullptr) {
      continue;
    }
    QVERIFY2(control->width() >= control->minimumSizeHint().width(),
             qPrintable(control->objectName()));
  }
}

}  // namespace dorvex

// QTEST_MAIN builds the QApplication and runs the slots. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(dorvex::DosingWindowTest)
#include "dosing_window_test.moc"
