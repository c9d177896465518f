// The real-water window under the offscreen platform: opened from the main
// window, its sweep beside the default model, its CCPP panel, its background
// salt, its refusals and its CSV.
#include "ui/real_water/real_water_window.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "tests/qt_window/chart_checks.h"
#include "tests/qt_window/window_fixture.h"
#include "tests/support/build_machine_python.h"
#include "tests/support/missing_prerequisite.h"
#include "ui/chart_plot/chart_plot.h"
#include "water/ccpp.h"
#include "water/held_ph.h"
#include "water/water_constants.h"

namespace dorvex {
namespace {

// Formats in the system locale, so expected texts carry the same decimal separator the window
// shows. For example, Number(9, 'f', 2) gives "9.00" or "9,00" depending on the user's settings.
QString Number(double value, char format, int precision) {
  return QLocale::system().toString(value, format, precision);
}

// The example's box texts in the user's number settings, as the main window
// would hand them over.
RealWaterPrefill ExamplePrefill() {
  // Localised rewrites the example's box texts in the system's number settings. The first six
  // entries fill the prefill's six fields in order, so the list must hold at least six.
  const QStringList in = testing_support::Localised(testing_support::kExampleInputTexts);
  return {in[0], in[1], in[2], in[3], in[4], in[5]};
}

}  // namespace

// Qt Test runs each private slot as a test function, with initTestCase once before them all and
// cleanup after each one. The fixture supplies the helpers used throughout: OpenWindow, SetInputs,
// MenuAction, Find, Retype and Click.
class RealWaterWindowTest : public QObject, public testing_support::WindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();

  void opensFromTheListMenuAndItsShortcutPrefilled();
  void sweepsAt25And90DegreesBesideTheDefaultModel();
  void longSweepRunsBehindACancellableDialog();
  void computesTheCcppWithItsIndices();
  void showsTheNaClATdsStandsFor();
  void refusesAHotWaterAndSaysWhy();
  void showsThePhsItComputesAndNamesTheOthers();
  void refusesImpossibleWatersInItsOwnWords();
  void savesItsSweepAsCsv();
  void savesItsSweepAsAWorkbookOfNumbers();
  void stoppedSaveKeepsTheEarlierFile_data();
  void stoppedSaveKeepsTheEarlierFile();
  void chartTicksAtRoundNumbers();
  void legendNamesWhatSetsItsCurvesApartWhole();
  void defaultModelFollowsTheMainWindowsKsp();
  void copiesTheWholeTableAsTextAndHtml();
  void headingsAreWhole();
  void tabFollowsTheWorkAndEveryBoxHasItsOwnName();
  void fitsASmallScreen();

 private:
  // Counts rows through the table's model, so it reports what the model holds rather than what is
  // scrolled into view.
  static int Rows(const QWidget& window) {
    return Find<QTableView>(window, "rows")->model()->rowCount();
  }
  // Returns the cell's display data as text, which is why expectations are built with Number in
  // the same format the window uses.
  static QString Cell(const QWidget& window, int row, int column) {
    return Find<QTableView>(window, "rows")->model()->index(row, column).data().toString();
  }
  // An empty text here means the last action raised no problem; several tests print it as the
  // failure message.
  static QString Problem(const QWidget& window) { return Find<QLabel>(window, "problem")->text(); }
  static QString BoxText(const QWidget& window, const char* name) {
    return Find<QLineEdit>(window, name)->text();
  }
  // Names come back in the chart's graph order, one per curve, including the default model's curve
  // when it is drawn.
  static QStringList CurveNames(const QWidget& window) {
    const ChartPlot& chart = *Find<ChartPlot>(window, "chart");
    QStringList names;
    for (int i = 0; i < chart.graphCount(); ++i) names << chart.graph(i)->name();
    return names;
  }
};

// Runs once before any test, since every expected number below depends on the locale's decimal
// point.
void RealWaterWindowTest::initTestCase() { testing_support::CheckExpectedDecimalPoint(); }

// Called after every test function, so a main window one test opened does not linger into the
// next.
void RealWaterWindowTest::cleanup() { CloseWindow(); }

void RealWaterWindowTest::opensFromTheListMenuAndItsShortcutPrefilled() {
  // The main window has to be open and filled first, because the real-water window takes its
  // prefill from the main window's boxes.
  QVERIFY(OpenWindow());
  SetInputs(testing_support::kExampleInputTexts);
  const QAction& open = MenuAction(QStringLiteral("実際の水…"));
  QCOMPARE(open.shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
  QVERIFY(open.isEnabled());

  // The shortcut goes to the main window. The new window is found as its child, and exactly one
  // must exist.
  QTest::keyClick(&Window(), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
  const auto windows = Window().findChildren<RealWaterWindow*>();
  QCOMPARE(windows.size(), 1);
  RealWaterWindow& water = *windows.front();
  // Although the window is parented to the main window, it must be a top-level window of its own.
  QVERIFY(water.isWindow());
  // Decimal values are compared in localised form. "12" has no decimal point, so it is compared as
  // typed.
  QCOMPARE(BoxText(water, "totalCarbonate"), testing_support::Localised("0.001"));
  QCOMPARE(BoxText(water, "phMax"), QStringLiteral("12"));
  QCOMPARE(BoxText(water, "ccppCalcium"), testing_support::Localised("0.001"));
}

void RealWaterWindowTest::sweepsAt25And90DegreesBesideTheDefaultModel() {
  // Built straight from a prefill: no main window is needed for the sweep itself.
  RealWaterWindow window(ExamplePrefill());
  // The chart keeps earlier runs, so after both temperatures it holds two water curves plus the
  // default model's curve.
  for (const double celsius : {25.0, 90.0}) {
    Retype(window, "temperature", Number(celsius, 'g', 6));
    Click(window, "calculate");
    QVERIFY2(Problem(window).isEmpty(), qPrintable(Problem(window)));
    // Rows run from the highest pH down. With seven rows starting at pH 12, row 3 is pH 9, which
    // matches the held pH passed to the library.
    QCOMPARE(Rows(window), 7);
    // The expected precipitate comes from the water library at the same temperature with both
    // totals at 1e-3. Column 2 shows it in 'e' format with five digits.
    const water::HeldPhRow expected = water::PrecipitateAtHeldPh(
        water::ConstantsAt(celsius), {.totalCarbonate = 1e-3, .totalCalcium = 1e-3}, 9);
    QCOMPARE(Cell(window, 3, 0), Number(9, 'f', 2));
    QCOMPARE(Cell(window, 3, 2), Number(expected.precipitated, 'e', 5));
  }
  // Collects the curve names the same way CurveNames does.
  const ChartPlot& chart = *Find<ChartPlot>(window, "chart");
  QStringList names;
  for (int i = 0; i < chart.graphCount(); ++i) names << chart.graph(i)->name();
  QCOMPARE(names.size(), 3);
  QVERIFY(names.contains(QStringLiteral("実際の水 25 ℃")));
  QVERIFY(names.contains(QStringLiteral("実際の水 90 ℃")));
  QVERIFY(names.contains(QStringLiteral("既定のモデル（Ksp 4.7E-9）")));
  // The hot water precipitates more at pH 8 than the cool one.
  const auto precipitateAt8 = [&](const QString& name) {
    // Looks for the point at exactly pH 8 on the named curve. The exact comparison relies on the
    // sweep landing on whole pH values. A missing curve or point gives -1.
    for (int i = 0; i < chart.graphCount(); ++i) {
      if (chart.graph(i)->name() != name) continue;
      for (const QPointF& point : testing_support::Points(*chart.graph(i))) {
        if (point.x() == 8) return point.y();
      }
    }
    return -1.0;
  };
  QVERIFY(precipitateAt8(QStringLiteral("実際の水 90 ℃")) >
          precipitateAt8(QStringLiteral("実際の水 25 ℃")));
}

// Six hundred thousand rows take a while: the dialog comes and counts them
// while the window goes on painting, キャンセル keeps the rows before it;
// left alone, every row comes.
void RealWaterWindowTest::longSweepRunsBehindACancellableDialog() {
  RealWaterWindow window(ExamplePrefill());
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // A range of 6 to 12 at a step of 0.00001 gives (12 − 6) / 0.00001 + 1 = 600001 rows, well over
  // the 500000 checked below.
  Retype(window, "phMin", QStringLiteral("6"));
  Retype(window, "phMax", QStringLiteral("12"));
  Retype(window, "phStep", testing_support::Localised(QStringLiteral("0.00001")));
  int counted = 0;
  int rows = 0;
  // The click starts the sweep, and the answer runs once the progress dialog appears. The dialog
  // is modal, so the answer is the only way to act while the sweep runs.
  DORVEX_VERIFY_NO_PROBLEM(testing_support::AnswerDialogsDuring(
      [&] { Click(window, "calculate"); },
      {testing_support::Answer<QProgressDialog>([&](QProgressDialog& dialog) {
        QCOMPARE(dialog.labelText(), QStringLiteral("実際の水を計算しています…"));
        // The dialog's maximum is the row count the whole sweep would produce. It is kept to
        // compare with the uncancelled run later.
        rows = dialog.maximum();
        // Waits up to 20 s for the first progress, so the cancel lands mid-run rather than before
        // any row exists. Escape triggers the dialog's cancel.
        QVERIFY(QTest::qWaitFor([&] { return dialog.value() > 0; }, 20000));
        counted = dialog.value();
        QTest::keyClick(&dialog, Qt::Key_Escape);
      })}));
  // The cancelled run is reported, but not as a refusal: the rows finished so far are shown.
  QCOMPARE(Problem(window), QStringLiteral("計算を中止しました。それまでの行を表示しています。"));
  QVERIFY(rows > 500000);
  // At least as many rows as the dialog had counted are kept, and fewer than the full sweep.
  QVERIFY(counted > 0 && Rows(window) >= counted && Rows(window) < rows);
  // The kept rows start from the top of the range, so the first row is still pH 12.
  QCOMPARE(Cell(window, 0, 0), Number(12, 'f', 2));

  // This time the dialog is left alone until it closes, so every row arrives and the last one is
  // the bottom of the range, pH 6.
  DORVEX_VERIFY_NO_PROBLEM(testing_support::AnswerDialogsDuring(
      [&] { Click(window, "calculate"); }, {testing_support::LeaveUntilDone<QProgressDialog>()}));
  QVERIFY2(Problem(window).isEmpty(), qPrintable(Problem(window)));
  QCOMPARE(Rows(window), rows);
  QCOMPARE(Cell(window, rows - 1, 0), Number(6, 'f', 2));
}

void RealWaterWindowTest::computesTheCcppWithItsIndices() {
  RealWaterWindow window(ExamplePrefill());
  // The CCPP uses its own pH, calcium and alkalinity boxes, but the sweep's temperature box.
  Retype(window, "temperature", QStringLiteral("60"));
  Retype(window, "ccppPh", QStringLiteral("8"));
  Retype(window, "ccppCalcium", Number(2e-3, 'g', 6));
  Retype(window, "ccppAlkalinity", Number(3e-3, 'g', 6));
  Click(window, "calculateCcpp");
  QVERIFY2(Problem(window).isEmpty(), qPrintable(Problem(window)));
  // Computed by the library with the same constants and inputs, so the shown text must match its
  // rounding to three places.
  const water::CcppResult expected =
      water::ComputeCcpp(water::ConstantsAt(60), {.ph = 8, .calcium = 2e-3, .alkalinity = 3e-3});
  const QString text = Find<QLabel>(window, "ccppResult")->text();
  // The CCPP comes out in mol and is shown as mg/L as CaCO3 by multiplying by
  // kCalciumCarbonateMgPerMol.
  QVERIFY2(text.contains(Number(expected.ccpp * water::kCalciumCarbonateMgPerMol, 'f', 3) +
                         QStringLiteral(" mg/L as CaCO3")),
           qPrintable(text));
  QVERIFY(
      text.contains(QStringLiteral("平衡時の pH: ") + Number(expected.phAtEquilibrium, 'f', 3)));
  // This water has indices, so scaling must hold a value before it is dereferenced below.
  QVERIFY(expected.scaling.has_value());
  QVERIFY(text.contains(QStringLiteral("ランゲリア指数: ") +
                        Number(expected.scaling->langelier, 'f', 3)));
  QVERIFY(
      text.contains(QStringLiteral("ライズナー指数: ") + Number(expected.scaling->ryznar, 'f', 3)));

  // A water no pH saturates with its calcium and alkalinity has a CCPP but
  // no pHs, and says so.
  Retype(window, "temperature", Number(9.9, 'g', 6));
  // A low pH with very little calcium and alkalinity at 9.9 ℃. The background salt box also feeds
  // the CCPP.
  Retype(window, "ccppPh", Number(5.17, 'g', 6));
  Retype(window, "ccppCalcium", Number(2.6e-5, 'g', 6));
  Retype(window, "ccppAlkalinity", Number(1.26e-5, 'g', 6));
  // The salt is set to 0.62 for this water only. Later tests build fresh windows, so nothing
  // depends on it after this.
  Retype(window, "backgroundValue", Number(0.62, 'g', 6));
  Click(window, "calculateCcpp");
  QVERIFY2(Problem(window).isEmpty(), qPrintable(Problem(window)));
  const QString unsaturable = Find<QLabel>(window, "ccppResult")->text();
  // Without a saturation pH both indices print as a dash. The CCPP is still shown, with a leading
  // minus sign.
  QVERIFY2(unsaturable.contains(QStringLiteral("ランゲリア指数: —")), qPrintable(unsaturable));
  QVERIFY(unsaturable.contains(QStringLiteral("ライズナー指数: —")));
  QVERIFY(unsaturable.contains(QStringLiteral("CCPP: -")));
}

void RealWaterWindowTest::showsTheNaClATdsStandsFor() {
  RealWaterWindow window(ExamplePrefill());
  // Index 1 of the measure box is the one whose label must mention TDS, as checked below.
  Find<QComboBox>(window, "backgroundMeasure")->setCurrentIndex(1);
  // The label updates as the value is typed, without a click. Typed 1000, it must show 0.025
  // mol/kgw NaCl.
  Retype(window, "backgroundValue", QStringLiteral("1000"));
  const QString shown = Find<QLabel>(window, "backgroundSodiumChloride")->text();
  QVERIFY2(shown.contains(Number(0.025, 'g', 6) + QStringLiteral(" mol/kgw")), qPrintable(shown));
  QVERIFY(shown.contains(QStringLiteral("TDS")));
}

void RealWaterWindowTest::refusesAHotWaterAndSaysWhy() {
  RealWaterWindow window(ExamplePrefill());
  // 120 ℃ is outside 0 to 100 ℃. With no earlier run, the table stays empty.
  Retype(window, "temperature", QStringLiteral("120"));
  Click(window, "calculate");
  QVERIFY(Problem(window).contains(QStringLiteral("0〜100 ℃")));
  QCOMPARE(Rows(window), 0);
  // A refusal keeps the table of the run before it.
  Retype(window, "temperature", QStringLiteral("25"));
  Click(window, "calculate");
  // A refused 101 ℃ must leave the seven rows of the accepted 25 ℃ run in place.
  Retype(window, "temperature", QStringLiteral("101"));
  Click(window, "calculate");
  QVERIFY(Problem(window).contains(QStringLiteral("0〜100 ℃")));
  QCOMPARE(Rows(window), 7);
  // 100 ℃ itself is accepted, but a range up to pH 13 reaches a pH the window reports by name,
  // formatted with two decimals.
  Retype(window, "temperature", QStringLiteral("100"));
  Retype(window, "phMin", QStringLiteral("11"));
  Retype(window, "phMax", QStringLiteral("13"));
  Click(window, "calculate");
  QVERIFY2(Problem(window).contains(QStringLiteral("pH ") + Number(13, 'f', 2)),
           qPrintable(Problem(window)));
}

// The edges of the model inside the range: the pHs inside are in the table,
// the others named in the window's message.
void RealWaterWindowTest::showsThePhsItComputesAndNamesTheOthers() {
  RealWaterWindow window(ExamplePrefill());
  // From 0 to 14 at step 1 there are 15 pHs. Only 13 of them, from pH 13 down to 1, reach the
  // table.
  Retype(window, "phMin", QStringLiteral("0"));
  Retype(window, "phMax", QStringLiteral("14"));
  Retype(window, "phStep", QStringLiteral("1"));
  Click(window, "calculate");
  QCOMPARE(Rows(window), 13);
  QCOMPARE(Cell(window, 0, 0), Number(13, 'f', 2));
  QCOMPARE(Cell(window, 12, 0), Number(1, 'f', 2));
  // The message has three lines: the second names pH 14, where the ionic strength passes 1.2
  // mol/kgw, and the third names pH 0.
  const QStringList lines = Problem(window).split(QLatin1Char('\n'));
  QCOMPARE(lines.size(), 3);
  QVERIFY2(lines[1].contains(QStringLiteral("pH ") + Number(14, 'f', 2) +
                             QStringLiteral(" でイオン強度が 1.2 mol/kgw を超えます")),
           qPrintable(lines[1]));
  QVERIFY2(lines[2].contains(QStringLiteral("pH ") + Number(0, 'f', 2)), qPrintable(lines[2]));

  // From 13.2 to 15.3 at 0.1 there are 22 pHs. Seven, from 13.2 to 13.8, fit in the table. The 15
  // from 13.9 to 15.3 are named together as one range, highest first.
  Retype(window, "phMin", Number(13.2, 'g', 6));
  Retype(window, "phMax", Number(15.3, 'g', 6));
  Retype(window, "phStep", Number(0.1, 'g', 6));
  Click(window, "calculate");
  QCOMPARE(Rows(window), 7);
  QVERIFY2(
      Problem(window).contains(
          QStringLiteral("pH %1〜%2 の 15 点").arg(Number(15.3, 'f', 2), Number(13.9, 'f', 2))),
      qPrintable(Problem(window)));
}

void RealWaterWindowTest::refusesImpossibleWatersInItsOwnWords() {
  RealWaterWindow window(ExamplePrefill());
  // A minimum above the maximum is refused before any computing, quoting both texts as typed, and
  // the table stays empty.
  Retype(window, "phMin", QStringLiteral("12"));
  Retype(window, "phMax", QStringLiteral("6"));
  Click(window, "calculate");
  QVERIFY2(Problem(window).contains(QStringLiteral("pH 最小（12）が pH 最大（6）より大きく")),
           qPrintable(Problem(window)));
  QCOMPARE(Rows(window), 0);

  // Salt at exactly 1.2 is refused, since the allowed range is at least 0 and under 1.2 mol/kgw.
  Retype(window, "backgroundValue", Number(1.2, 'g', 6));
  Retype(window, "phMin", QStringLiteral("6"));
  Retype(window, "phMax", QStringLiteral("12"));
  Click(window, "calculate");
  QVERIFY2(Problem(window).contains(QStringLiteral("0 以上 1.2 mol/kgw 未満")),
           qPrintable(Problem(window)));
  // The salt goes back to 0 so the checks below meet only the problem each one sets up.
  Retype(window, "backgroundValue", QStringLiteral("0"));

  // A text that is not a number gets the main window's hints.
  const QString separator = QLocale::system().decimalPoint();
  Retype(window, "totalCarbonate",
         separator == QStringLiteral(",") ? QStringLiteral("0.001") : QStringLiteral("0,001"));
  Click(window, "calculate");
  QVERIFY2(Problem(window).contains(QStringLiteral("小数点に「%1」を使います").arg(separator)),
           qPrintable(Problem(window)));
  // Typed as an input method would commit it: QTest types Latin-1 only.
  Find<QLineEdit>(window, "totalCarbonate")
      ->setText(QStringLiteral("０") + separator + QStringLiteral("001"));
  Click(window, "calculate");
  QVERIFY2(Problem(window).contains(QStringLiteral("全角の数字や小数点が含まれています")),
           qPrintable(Problem(window)));

  // At pH 2 these amounts would need CO2 above 1 atm. The message names that and the excess
  // alkalinity together.
  Retype(window, "ccppPh", QStringLiteral("2"));
  Retype(window, "ccppCalcium", Number(2e-3, 'g', 6));
  Retype(window, "ccppAlkalinity", Number(3e-3, 'g', 6));
  Click(window, "calculateCcpp");
  QVERIFY2(Problem(window).contains(QStringLiteral("1 atm を超える CO2")) &&
               Problem(window).contains(QStringLiteral("アルカリ度が高すぎ")),
           qPrintable(Problem(window)));

  // An alkalinity the water's hydroxide alone exceeds is said as such, not
  // as an amount out of its range.
  Retype(window, "ccppPh", Number(12.5, 'g', 6));
  // At pH 12.5 the message is framed around that pH, two decimals first, and ends saying no
  // carbonate remains.
  Click(window, "calculateCcpp");
  QVERIFY2(Problem(window).startsWith(QStringLiteral("pH ") + Number(12.5, 'f', 2)) &&
               Problem(window).endsWith(QStringLiteral("では炭酸が残りません。")),
           qPrintable(Problem(window)));
}

void RealWaterWindowTest::savesItsSweepAsCsv() {
  RealWaterWindow window(ExamplePrefill());
  // Saves the example's default sweep: seven rows at 25 ℃.
  Click(window, "calculate");
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("water.csv"));
  SaveProgress progress;
  // WriteCsv returns a failure reason only when writing fails, so no value means the file was
  // written.
  QVERIFY(!window.WriteCsv(progress, path).has_value());
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = file.readAll().split('\n');
  QCOMPARE(lines.size(), 9);  // a header, seven rows and the empty rest after the last CR LF
  // Column names are plain ASCII, unlike the window's Japanese titles, and the first row's pH is
  // written as "12" without trailing zeros.
  QVERIFY(lines.front().startsWith("ph,saturation_index,precipitated_mol_per_kgw"));
  QVERIFY(lines[1].startsWith("12,"));
  // Each line names the water it was computed for.
  QVERIFY2(lines.front().endsWith(",temperature_c,nacl_mol_per_kgw,total_carbonate_mol_per_kgw,"
                                  "total_calcium_mol_per_kgw\r"),
           lines.front().constData());
  // All seven rows end with the same water: 25 ℃, no salt, and both totals at 0.001.
  for (qsizetype line = 1; line <= 7; ++line) QVERIFY(lines[line].endsWith(",25,0,0.001,0.001\r"));
  // A fresh SaveProgress, so nothing from the first save carries over. Writing into a folder that
  // does not exist must return a reason.
  SaveProgress missingFolder;
  QVERIFY(window.WriteCsv(missingFolder, folder.filePath(QStringLiteral("missing/water.csv")))
              .has_value());
}

void RealWaterWindowTest::stoppedSaveKeepsTheEarlierFile_data() {
  // Each row runs the test below once, choosing the writer by the file name's extension.
  QTest::addColumn<QString>("fileName");
  QTest::newRow("CSV") << QStringLiteral("water.csv");
  QTest::newRow("workbook") << QStringLiteral("water.xlsx");
}

// The user stopped the save: the earlier file stays as it was, alone.
void RealWaterWindowTest::stoppedSaveKeepsTheEarlierFile() {
  QFETCH(QString, fileName);
  RealWaterWindow window(ExamplePrefill());
  Click(window, "calculate");
  QTemporaryDir folder;
  const QString path = folder.filePath(fileName);
  // The earlier content is known bytes, so the check can tell it apart from anything either writer
  // would produce.
  const QByteArray earlier = "an earlier file\r\n";
  {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(earlier);
  }
  SaveProgress stopped;
  // The stop is requested before the save begins, so the writer must give up and return exactly
  // SaveStoppedReason.
  stopped.RequestStop();
  const auto failure = fileName.endsWith(QStringLiteral(".csv")) ? window.WriteCsv(stopped, path)
                                                                 : window.WriteXlsx(stopped, path);
  QCOMPARE(failure, SaveStoppedReason());
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(), earlier);
  // Hidden files are listed too, so a leftover partial file would show up next to the untouched
  // original.
  QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{fileName});
}

// The workbook is read back by another program: openpyxl, where Python has it.
void RealWaterWindowTest::savesItsSweepAsAWorkbookOfNumbers() {
  RealWaterWindow window(ExamplePrefill());
  Click(window, "calculate");
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("water.xlsx"));
  SaveProgress progress;
  // The same success and missing-folder checks as the CSV writer, done before the Python check so
  // they run even where Python is skipped.
  QVERIFY(!window.WriteXlsx(progress, path).has_value());
  SaveProgress missingFolder;
  QVERIFY(window.WriteXlsx(missingFolder, folder.filePath(QStringLiteral("missing/water.xlsx")))
              .has_value());
  // Where Python cannot read the file back, the rest is skipped rather than failed.
  if (!testing_support::kCanReadBackWithPython) QSKIP(testing_support::kNoPythonUnderWine);
  // First checks that openpyxl imports within 30 s. If it does not, the prerequisite is reported
  // as missing instead of blaming the workbook.
  QProcess probe;
  probe.start(QStringLiteral(DORVEX_PYTHON3),
              {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
  if (!probe.waitForFinished(30000) || probe.exitCode() != 0) {
    DORVEX_QTEST_MISSING(testing_support::Missing("python3 with the module openpyxl",
                                                  "scripts/setup installs python3-openpyxl"));
  }
  // From here a workbook openpyxl cannot read is the program's fault.
  QProcess python;
  // The script prints each row joined by commas: empty cells as nothing, text as is, numbers
  // through repr(float), which prints the shortest text that reads back to the same double.
  python.start(QStringLiteral(DORVEX_PYTHON3),
               {QStringLiteral("-c"),
                QStringLiteral("import sys, openpyxl\n"
                               "sheet = openpyxl.load_workbook(sys.argv[1]).active\n"
                               "for row in sheet.iter_rows(values_only=True):\n"
                               "  print(','.join('' if v is None else v if isinstance(v, str)"
                               " else repr(float(v)) for v in row))"),
                path});
  QVERIFY(python.waitForFinished(30000));
  QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
  // SkipEmptyParts drops only the empty text after the last newline. The empty sheet row still
  // prints as five commas and is kept.
  const QStringList lines = QString::fromUtf8(python.readAllStandardOutput())
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // The water first, then an empty row, the titles and the rows.
  QCOMPARE(lines.size(), 13);
  QCOMPARE(lines[0], QStringLiteral("水温 (℃),25.0,,,,"));
  QCOMPARE(lines[1], QStringLiteral("背景塩 NaCl (mol/kgw),0.0,,,,"));
  QCOMPARE(lines[2], QStringLiteral("全炭酸濃度 (mol/kgw),0.001,,,,"));
  QCOMPARE(lines[3], QStringLiteral("全Ca濃度 (mol/kgw),0.001,,,,"));
  QVERIFY2(lines[5].contains(QStringLiteral("析出CaCO3 (mol/kgw)")), qPrintable(lines[5]));
  // Row 6 is the first data row, pH 12, so the library's row at pH 12 supplies the expected
  // values.
  const water::HeldPhRow expected = water::PrecipitateAtHeldPh(
      water::ConstantsAt(25), {.totalCarbonate = 1e-3, .totalCalcium = 1e-3}, 12);
  // Each number read back is the very double written.
  const QStringList first = lines[6].split(QLatin1Char(','));
  const std::vector<double> expectedRow = {12,
                                           expected.saturationIndex,
                                           expected.precipitated,
                                           expected.calcium,
                                           expected.carbonateIon,
                                           expected.ionicStrength};
  QCOMPARE(first.size(), static_cast<qsizetype>(expectedRow.size()));
  for (std::size_t i = 0; i < expectedRow.size(); ++i) {
    const QString& read = first[static_cast<qsizetype>(i)];
    QVERIFY2(read.toDouble() == expectedRow[i], qPrintable(read));
  }
}

// Whole pH units and a precipitate at 1, 2 or 5 times a power of ten, in the
// user's decimal separator, whatever the range; the legend whole.
void RealWaterWindowTest::chartTicksAtRoundNumbers() {
  RealWaterWindow window(ExamplePrefill());
  // A fixed size makes the space for ticks the same on every run.
  window.resize(980, 760);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  Click(window, "calculate");
  QVERIFY2(Problem(window).isEmpty(), qPrintable(Problem(window)));
  ChartPlot& chart = *Find<ChartPlot>(window, "chart");
  // replot lays out the axes, so the tick vectors read below are up to date.
  chart.replot();
  // The x axis spans exactly the sweep, 6 to 12, with a tick at every whole pH.
  QCOMPARE(chart.xAxis->tickVector(), QVector<double>({6, 7, 8, 9, 10, 11, 12}));
  QCOMPARE(chart.xAxis->range().lower, 6.0);
  QCOMPARE(chart.xAxis->range().upper, 12.0);
  QVERIFY2(testing_support::TicksProblem(*chart.yAxis).isEmpty(),
           qPrintable(testing_support::TicksProblem(*chart.yAxis)));
  QCOMPARE(chart.yAxis->range().lower, 0.0);
  // The y axis starts at 0 and ends on its last tick, so its top is a round number.
  QCOMPARE(chart.yAxis->range().upper, chart.yAxis->tickVector().back());
  QVERIFY2(testing_support::LegendProblem(chart).isEmpty(),
           qPrintable(testing_support::LegendProblem(chart)));

  // Within a pH unit the steps are a fraction, written with the user's
  // separator.
  RealWaterPrefill narrowRange = ExamplePrefill();
  // A 0.6 unit range at step 0.01 gives 61 points, all within one pH unit.
  narrowRange.phMin = Number(8.2, 'g', 6);
  narrowRange.phMax = Number(8.8, 'g', 6);
  narrowRange.phStep = Number(0.01, 'g', 6);
  RealWaterWindow narrow(narrowRange);
  // A chart some 600 pixels wide, which ticks every tenth of a unit.
  narrow.resize(640, 760);
  narrow.show();
  QVERIFY(QTest::qWaitForWindowExposed(&narrow));
  Click(narrow, "calculate");
  QVERIFY2(Problem(narrow).isEmpty(), qPrintable(Problem(narrow)));
  ChartPlot& narrowChart = *Find<ChartPlot>(narrow, "chart");
  narrowChart.replot();
  for (const QCPAxis* axis : {narrowChart.xAxis, narrowChart.yAxis}) {
    QVERIFY2(testing_support::TicksProblem(*axis).isEmpty(),
             qPrintable(testing_support::TicksProblem(*axis)));
  }
  const QVector<QString> labels = narrowChart.xAxis->tickVectorLabels();
  // The labels are checked for 8.5 with one decimal in the locale's separator, joined with bars in
  // the failure message.
  QVERIFY2(labels.contains(Number(8.5, 'f', 1)),
           qPrintable(QStringList(labels.begin(), labels.end()).join('|')));
}

// Curves that differ in salt are named by it, those of the last water's
// totals too once they differ; four waters and the default model, each
// entry read whole at the window's opening size.
void RealWaterWindowTest::legendNamesWhatSetsItsCurvesApartWhole() {
  RealWaterWindow window(ExamplePrefill());
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // Salt differs across the first three sweeps, and the carbonate differs only in the fourth, so
  // every name must carry the salt and the last ones the carbonate too.
  const struct {
    const char* salt;
    const char* carbonate;
  } sweeps[] = {{"0", "0.001"}, {"0.1", "0.001"}, {"0.5", "0.001"}, {"0.5", "0.002"}};
  for (const auto& sweep : sweeps) {
    Retype(window, "backgroundValue", testing_support::Localised(sweep.salt));
    Retype(window, "totalCarbonate", testing_support::Localised(sweep.carbonate));
    Click(window, "calculate");
    QVERIFY2(Problem(window).isEmpty(), qPrintable(Problem(window)));
  }
  const QStringList names = CurveNames(window);
  QCOMPARE(names.size(), 5);
  // Five names with five distinct values: no two curves share a legend entry.
  QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 5);
  const QString salt = QStringLiteral("背景塩 NaCl %1 mol/kgw");
  const QString carbonate = QStringLiteral("全炭酸濃度 %1 mol/kgw");
  // A salt of zero is written as the plain integer 0, not in the localised decimal form.
  QVERIFY2(names.contains(QStringLiteral("実際の水 25 ℃、") + salt.arg(0) + QStringLiteral("、") +
                          carbonate.arg(Number(0.001, 'g', 6))),
           qPrintable(names.join('|')));
  QVERIFY2(names.contains(QStringLiteral("実際の水 25 ℃、") + salt.arg(Number(0.5, 'g', 6)) +
                          QStringLiteral("、") + carbonate.arg(Number(0.002, 'g', 6))),
           qPrintable(names.join('|')));
  // The default model's name carries the last water's carbonate total, 0.002.
  QVERIFY2(names.contains(QStringLiteral("既定のモデル（Ksp ") +
                          testing_support::Localised("4.7E-9") + QStringLiteral("、") +
                          carbonate.arg(Number(0.002, 'g', 6)) + QStringLiteral("）")),
           qPrintable(names.join('|')));
  ChartPlot& chart = *Find<ChartPlot>(window, "chart");
  chart.replot();
  QVERIFY2(testing_support::LegendProblem(chart).isEmpty(),
           qPrintable(testing_support::LegendProblem(chart)));
}

// The default model's curve is drawn again when the main window's Ksp
// changes, and left out, with a word, while the Ksp is not a number.
void RealWaterWindowTest::defaultModelFollowsTheMainWindowsKsp() {
  // Opened from the main window so its Ksp box is linked; a window built from a prefill alone
  // would not follow it.
  QVERIFY(OpenWindow());
  SetInputs(testing_support::kExampleInputTexts);
  QTest::keyClick(&Window(), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
  RealWaterWindow& water = *Window().findChildren<RealWaterWindow*>().front();
  Click(water, "calculate");
  const ChartPlot& chart = *Find<ChartPlot>(water, "chart");
  // Finds the default curve by its name's prefix, or gives null when the curve has been left out.
  const auto defaultCurve = [&]() -> const QCPGraph* {
    for (int i = 0; i < chart.graphCount(); ++i) {
      if (chart.graph(i)->name().startsWith(QStringLiteral("既定のモデル"))) return chart.graph(i);
    }
    return nullptr;
  };
  QVERIFY(defaultCurve() != nullptr);
  const QList<QPointF> before = testing_support::Points(*defaultCurve());

  // Retyping the main window's box 1 must replace the default curve, with the new Ksp in its name
  // and different points.
  Retype(1, testing_support::Localised("1E-7"));
  QVERIFY(defaultCurve() != nullptr);
  QCOMPARE(defaultCurve()->name(), QStringLiteral("既定のモデル（Ksp ") +
                                       testing_support::Localised("1E-7") + QStringLiteral("）"));
  QVERIFY(testing_support::Points(*defaultCurve()) != before);
  // Two curves, the sweep and the default model: the new default curve replaces the old one rather
  // than adding to it.
  QCOMPARE(chart.graphCount(), 2);

  // A Ksp that is not a number removes the default curve, and the problem quotes the text typed.
  Retype(1, QStringLiteral("abc"));
  QCOMPARE(defaultCurve(), nullptr);
  QVERIFY2(Problem(water).contains(QStringLiteral("abc")), qPrintable(Problem(water)));
  // Restoring 4.7E-9 must redraw the very same points and clear the problem.
  Retype(1, testing_support::Localised("4.7E-9"));
  QVERIFY(defaultCurve() != nullptr);
  QCOMPARE(testing_support::Points(*defaultCurve()), before);
  QVERIFY2(Problem(water).isEmpty(), qPrintable(Problem(water)));
}

// Ctrl+A then Ctrl+C: every row, as tab-separated text and as an HTML
// table under the columns' titles, whatever sweep comes after.
void RealWaterWindowTest::copiesTheWholeTableAsTextAndHtml() {
  RealWaterWindow window(ExamplePrefill());
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  Click(window, "calculate");
  auto* table = Find<QTableView>(window, "rows");
  // The table needs focus for Ctrl+A and Ctrl+C to reach it.
  table->setFocus();
  QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
  QStringList expectedLines;
  // The expected text is read from the cells before the next sweep replaces them: six columns,
  // tab-separated, one line per row.
  for (int row = 0; row < 7; ++row) {
    QStringList cells;
    for (int column = 0; column < 6; ++column) cells << Cell(window, row, column);
    expectedLines << cells.join(QLatin1Char('\t'));
  }
  // A new sweep from pH 11 runs after the copy, and the clipboard must still hold the first run's
  // rows.
  Retype(window, "phMin", QStringLiteral("11"));
  Click(window, "calculate");
  const QMimeData& copied = *QGuiApplication::clipboard()->mimeData();
  QCOMPARE(copied.text(), expectedLines.join(QLatin1Char('\n')));
  const QString html = copied.html();
  QVERIFY2(html.contains(QStringLiteral("<th>析出CaCO3 (mol/kgw)</th>")), qPrintable(html));
  // Eight tr tags: one heading row and seven data rows.
  QCOMPARE(html.count(QStringLiteral("<tr>")), 8);
  // Row 6 column 2 is checked as one cell, to show the numbers arrive inside td elements.
  QVERIFY(html.contains(QStringLiteral("<td>") + expectedLines[6].section('\t', 2, 2) +
                        QStringLiteral("</td>")));
}

// Every title whole, in view at the opening size, also once every row is
// selected and a style draws the headings of the selected columns in bold.
void RealWaterWindowTest::headingsAreWhole() {
  RealWaterWindow window(ExamplePrefill());
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  Click(window, "calculate");
  auto* table = Find<QTableView>(window, "rows");
  table->selectAll();
  const QHeaderView& header = *table->horizontalHeader();
  // Selected columns' headings may be drawn bold, so bold metrics are the widest a title can need.
  QFont bold = header.font();
  bold.setBold(true);
  const QFontMetrics widest(bold);
  // At the opening size every column is in view, none cut at the table's edge.
  QVERIFY2(header.length() <= table->viewport()->width(),
           qPrintable(QStringLiteral("%1 px of columns in %2 px")
                          .arg(header.length())
                          .arg(table->viewport()->width())));
  for (int section = 0; section < header.count(); ++section) {
    const QString title = header.model()->headerData(section, Qt::Horizontal).toString();
    QStyleOptionHeader option;
    option.initFrom(&header);
    option.text = title;
    // The room for text is the section width minus the header margin on both sides.
    const int textRoom = header.sectionSize(section) -
                         2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, &option, &header);
    // Multi-line titles are checked line by line, since each line is drawn on its own.
    for (const QString& line : title.split(QLatin1Char('\n'))) {
      QVERIFY2(textRoom >= widest.horizontalAdvance(line),
               qPrintable(QStringLiteral("%1: %2 of %3 px")
                              .arg(line)
                              .arg(textRoom)
                              .arg(widest.horizontalAdvance(line))));
    }
  }
}

// The table and the chart are one stop each; every box is read out by a
// name of its own.
void RealWaterWindowTest::tabFollowsTheWorkAndEveryBoxHasItsOwnName() {
  RealWaterWindow window(ExamplePrefill());
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QStringList stops;
  // The walk starts at the first box and follows the focus chain. Only visible, named widgets that
  // accept Tab are kept.
  QWidget* widget = Find<QLineEdit>(window, "totalCarbonate");
  do {
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(&window) &&
        !widget->objectName().isEmpty()) {
      stops << widget->objectName();
    }
    widget = widget->nextInFocusChain();
  } while (widget->objectName() != QStringLiteral("totalCarbonate") && stops.size() < 40);
  QCOMPARE(stops.join(' '),
           QStringList({"totalCarbonate", "totalCalcium", "temperature", "backgroundMeasure",
                        "backgroundValue", "phMin", "phMax", "phStep", "calculate", "rows", "chart",
                        "ccppPh", "ccppCalcium", "ccppAlkalinity", "calculateCcpp", "saveCsv",
                        "saveXlsx"})
               .join(' '));
  // Without tab key navigation, Tab leaves the table in one stop instead of moving between its
  // cells.
  QVERIFY(!Find<QTableView>(window, "rows")->tabKeyNavigation());

  QStringList names;
  for (const char* box :
       {"totalCarbonate", "totalCalcium", "temperature", "backgroundMeasure", "backgroundValue",
        "phMin", "phMax", "phStep", "ccppPh", "ccppCalcium", "ccppAlkalinity"}) {
    // Each box must have an accessible interface with a non-empty name, and no two names may be
    // the same.
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(window.findChild<QWidget*>(box));
    QVERIFY(accessible != nullptr);
    names << accessible->text(QAccessible::Name);
    QVERIFY2(!names.back().isEmpty(), box);
  }
  QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
}

// Opened on a screen smaller than it would like, the window fits it, and it
// shrinks to a small part of it: what does not fit scrolls.
void RealWaterWindowTest::fitsASmallScreen() {
  RealWaterWindow window(ExamplePrefill());
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // The available geometry leaves out the parts of the screen the desktop reserves.
  const QRect available = window.screen()->availableGeometry();
  QVERIFY2(window.width() <= available.width() && window.height() <= available.height(),
           qPrintable(QStringLiteral("%1x%2 on %3x%4")
                          .arg(window.width())
                          .arg(window.height())
                          .arg(available.width())
                          .arg(available.height())));
  // The smallest size the layout allows is the larger of its minimum hint and its set minimum. It
  // must fit within half the screen each way.
  const QSize smallest = window.minimumSizeHint().expandedTo(window.minimumSize());
  QVERIFY2(smallest.width() <= available.width() / 2 && smallest.height() <= available.height() / 2,
           qPrintable(QStringLiteral("%1x%2").arg(smallest.width()).arg(smallest.height())));
  Click(window, "calculate");
  auto* scroll = Find<QScrollArea>(window, "scroll");
  // At half the screen, the save button lies below the view until the scroll area brings it in.
  window.resize(available.size() / 2);
  // Processing events applies the resize, so the scroll area's viewport has its new size before
  // scrolling.
  QCoreApplication::processEvents();
  auto* save = Find<QPushButton>(window, "saveXlsx");
  scroll->ensureWidgetVisible(save);
  // After ensureWidgetVisible, the whole button must lie inside the viewport, not just part of it.
  QVERIFY(scroll->viewport()->rect().contains(
      QRect(save->mapTo(scroll->viewport(), QPoint()), save->size())));
}

}  // namespace dorvex

// QTEST_MAIN supplies main, which creates the application and runs this class. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(dorvex::RealWaterWindowTest)
#include "real_water_window_test.moc"
