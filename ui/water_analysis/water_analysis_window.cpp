/*
 * Builds the water-analysis tool window and wires its buttons, two window shortcuts and a key
 * filter on the table to operations on one AnalysisSamplesModel. Opening a file, pasting, typing,
 * and adding or removing rows change the model. Calculate hands the model's samples to
 * AnalyseInBackground and stores the rows it returns as results; ShowResults and DrawChart then
 * both read those rows back from the model. Saving and dosing read the model as it stands, and the
 * workbook is also given openedFile_, set by Open, and computedAt_, set by Calculate.
 */
#include "ui/water_analysis/water_analysis_window.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "report/analysis_table.h"
#include "ui/app_setup/window_caption.h"
#include "ui/chart_plot/chart_plot.h"
#include "ui/chart_plot/round_ticker.h"
#include "ui/clipboard/table_copy.h"
#include "ui/dosing/dosing_window.h"
#include "ui/file_saving/csv_saving.h"
#include "ui/file_saving/file_saving.h"
#include "ui/file_saving/workbook_saving.h"
#include "ui/row_problems/row_problems_label.h"
#include "ui/water_analysis/analysis_samples_model.h"
#include "ui/water_analysis/background_analysis.h"
#include "ui/water_analysis/sample_file_problem.h"
#include "workbook/analysis_workbook.h"

namespace dorvex {
namespace {

// Each sample is marked on its curves while the marks stay apart.
constexpr std::size_t kMarkedSamples = 100;
// Room for a result in its column, beside the heading's own.
const QString kWidestNumber = QStringLiteral("-0000000.0000");

// The curves of the chart: the result columns they draw.
constexpr std::size_t kCalciteColumn =
    ColumnNamed(kAnalysisResultColumns, "saturation_index_calcite");
// Being constexpr, these indices are fixed when the program is compiled; DrawChart uses each one
// both to read a result's value and to title its curve.
constexpr std::size_t kClosedCcppColumn =
    ColumnNamed(kAnalysisResultColumns, "ccpp_closed_mg_per_l_as_caco3");
constexpr std::size_t kOpenCcppColumn =
    ColumnNamed(kAnalysisResultColumns, "ccpp_open_mg_per_l_as_caco3");

QString Title(std::size_t resultColumn) {
  return QString::fromStdString(TitleOf(kAnalysisResultColumns[resultColumn]));
}

// Two decimals in the system locale's form: 3.14159 becomes "3.14", or "3,14" where the locale's
// decimal point is a comma.
QString Number(double value) { return QLocale::system().toString(value, 'f', 2); }

// The object name, given as Latin-1, lets the button be found by name; the accessible name repeats
// the visible text.
QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAccessibleName(text);
  return button;
}

// A cell being typed is named after its column and row, for a screen reader.
class NamedCellDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // Rows are counted from 1 for the listener, so the editor of row index 2 is named with the
    // column's heading followed by "3 行目".
    editor->setAccessibleName(QStringLiteral("%1 %2 行目")
                                  .arg(AnalysisSamplesModel::Heading(index.column()))
                                  .arg(index.row() + 1));
    return editor;
  }
};

// Cuts a spreadsheet's block into rows of cells: tabs between cells, a line
// end (CR LF or LF) after each row, the last one's optional.
std::vector<QStringList> BlockOf(QString text) {
  // CR LF is folded to LF first, so a block copied on Windows splits the same way as one with bare
  // LF line ends.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // Only one trailing line end is dropped: "1\t2\n3\t4\n" gives two rows of two cells, while
  // "a\n\n" still gives a second row holding one empty cell.
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  std::vector<QStringList> block;
  // QString::split on empty text returns one empty string, so without this check an empty
  // clipboard would paste one empty cell.
  if (text.isEmpty()) return block;
  for (const QString& line : text.split(QLatin1Char('\n')))
    block.push_back(line.split(QLatin1Char('\t')));
  return block;
}

}  // namespace

// The model is given the system's decimal point as text; the Qt::Window flag makes this a
// top-level window even though it has a parent.
WaterAnalysisWindow::WaterAnalysisWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      samples_(new AnalysisSamplesModel(QLocale::system().decimalPoint().toStdString(), this)),
      table_(new QTableView(this)),
      chart_(new ChartPlot(Qt::WidgetShortcut, this)),
      problems_(new RowProblemsLabel(QStringLiteral("問題と警告"), this)) {
  // Closing destroys the window, so each one opened from the menu is freed when it is closed
  // rather than left hidden under its parent.
  setAttribute(Qt::WA_DeleteOnClose);
  // kWindowCaption is converted with its explicit size, so it needs no terminating null.
  setWindowTitle(
      QString::fromUtf8(kWindowCaption.data(), static_cast<qsizetype>(kWindowCaption.size())) +
      QStringLiteral(" 水質分析"));

  table_->setObjectName(QStringLiteral("samples"));
  table_->setAccessibleName(QStringLiteral("試料の表"));
  table_->setModel(samples_);
  // The delegate is parented to the table, which owns it.
  table_->setItemDelegate(new NamedCellDelegate(table_));
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Routes the table's events through eventFilter, where copy and paste are taken over.
  table_->installEventFilter(this);
  // Tab leaves the table for the buttons, as it does every other control;
  // the arrows move between the cells.
  table_->setTabKeyNavigation(false);
  // Each column as wide as its heading, and a result's number, need; the
  // rows are never measured, however many there are.
  QHeaderView& header = *table_->horizontalHeader();
  // One width for every result column, measured in the table's own font from the widest number
  // text expected.
  const int numberWidth = table_->fontMetrics().horizontalAdvance(kWidestNumber);
  for (int column = 0; column < AnalysisSamplesModel::kColumnCount; ++column) {
    // Each column gets the larger of its heading's preferred width and that number width, so
    // neither the heading nor a result is cut off.
    header.resizeSection(column, std::max(header.sectionSizeHint(column), numberWidth));
  }
  // The problem column holds sentences rather than numbers, so it is made three number widths
  // wide.
  header.resizeSection(AnalysisSamplesModel::kProblemColumn, numberWidth * 3);

  chart_->setObjectName(QStringLiteral("chart"));
  chart_->setAccessibleName(QStringLiteral("試料ごとの飽和指数と CCPP のグラフ"));
  chart_->AddTitle(QStringLiteral("試料ごとの飽和指数（方解石）と CCPP"));
  chart_->ShowLegendBelow();
  chart_->xAxis->setLabel(QStringLiteral("試料（行）"));
  chart_->xAxis->setTicker(QSharedPointer<RoundTicker>::create(*chart_->xAxis, true));
  chart_->yAxis->setLabel(Title(kCalciteColumn));
  chart_->yAxis->setTicker(QSharedPointer<RoundTicker>::create(*chart_->yAxis, false));
  chart_->yAxis2->setVisible(true);
  chart_->yAxis2->setLabel(QStringLiteral("CCPP (mg/L CaCO3)"));
  chart_->yAxis2->setTicker(QSharedPointer<RoundTicker>::create(*chart_->yAxis2, false));
  // Registers ShowWholeChart as the chart's whole view, which sets the ranges for all three axes.
  chart_->SetWholeView([this] { ShowWholeChart(); });
  chart_->setMinimumSize(300, 240);

  auto* open = Button(this, "open", QStringLiteral("開く…"));
  auto* addRow = Button(this, "addRow", QStringLiteral("行を追加"));
  auto* removeRows = Button(this, "removeRows", QStringLiteral("行を削除"));
  auto* calculate = Button(this, "calculate", QStringLiteral("計算"));
  auto* dose = Button(this, "dose", QStringLiteral("薬品注入…"));
  auto* saveCsv = Button(this, "saveCsv", QStringLiteral("CSVで保存…"));
  auto* saveXlsx = Button(this, "saveXlsx", QStringLiteral("Excelで保存…"));
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {open, addRow, removeRows, calculate, dose})
    buttons->addWidget(button);
  // The stretch pushes the two save buttons to the right edge, apart from the buttons that work on
  // the samples.
  buttons->addStretch();
  for (QPushButton* button : {saveCsv, saveXlsx}) buttons->addWidget(button);

  auto* split = new QSplitter(Qt::Vertical, this);
  split->addWidget(table_);
  split->addWidget(chart_);
  // Extra height is shared 3:2 between the table and the chart.
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(split, 1);
  layout->addWidget(problems_);
  layout->addLayout(buttons);

  // The work's order: the samples, then what is done with them.
  QWidget* order[] = {table_, open, addRow, removeRows, calculate, dose, saveCsv, saveXlsx, chart_};
  // Chains the order pairwise, so Tab runs from the table through each button to the chart.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  // The chart takes focus by Tab as well as by click, so the last stop in that order can be
  // reached.
  chart_->setFocusPolicy(Qt::StrongFocus);

  // Each action is added to this window with window context, so Ctrl+O and Ctrl+S work from any
  // child while the window is active; connecting with this as context ties the slot's lifetime to
  // the window.
  const auto shortcut = [this](QKeySequence::StandardKey key, auto slot) {
    auto* action = new QAction(this);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    connect(action, &QAction::triggered, this, slot);
  };
  shortcut(QKeySequence::Open, &WaterAnalysisWindow::ChooseAndOpen);
  shortcut(QKeySequence::Save, &WaterAnalysisWindow::SaveCsv);
  connect(open, &QPushButton::clicked, this, &WaterAnalysisWindow::ChooseAndOpen);
  connect(addRow, &QPushButton::clicked, this, &WaterAnalysisWindow::AddRow);
  connect(removeRows, &QPushButton::clicked, this, &WaterAnalysisWindow::RemoveRows);
  connect(calculate, &QPushButton::clicked, this, &WaterAnalysisWindow::Calculate);
  connect(dose, &QPushButton::clicked, this, &WaterAnalysisWindow::OpenDosing);
  connect(saveCsv, &QPushButton::clicked, this, &WaterAnalysisWindow::SaveCsv);
  connect(saveXlsx, &QPushButton::clicked, this, &WaterAnalysisWindow::SaveXlsx);

  // Starts with one empty row, so the user can type a sample at once.
  samples_->insertRows(0, 1);
  // Asks for 1000×720 but never more than the free area of the screen the window is on.
  resize(QSize(1000, 720).boundedTo(screen()->availableGeometry().size()));
}

bool WaterAnalysisWindow::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses to the table are intercepted; returning true keeps the table's own
  // single-cell copy and paste from also running, and every other event goes on to the base class.
  if (watched == table_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Paste)) {
      Paste();
      return true;
    }
    if (key->matches(QKeySequence::Copy)) {
      Copy();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void WaterAnalysisWindow::ChooseAndOpen() {
  const QString path =
      QFileDialog::getOpenFileName(this, QStringLiteral("水質分析のファイルを開く"), QString(),
                                   QStringLiteral("CSV (*.csv);;すべてのファイル (*)"));
  // An empty path means the dialog was cancelled, so nothing changes.
  if (!path.isEmpty()) Open(path);
}

void WaterAnalysisWindow::Open(const QString& path) {
  SampleFileRead read = ReadSampleFile(PathOf(path.toStdString()));
  // On failure the message is prefixed with the path in native separators, while the table, its
  // results and openedFile_ are left as they were.
  if (const std::optional<QString> problem = SampleFileProblemText(read)) {
    problems_->Tell(QDir::toNativeSeparators(path) + QStringLiteral(": ") + *problem);
    return;
  }
  problems_->Tell(QString());
  openedFile_ = QDir::toNativeSeparators(path);
  // SampleFileProblemText returns nothing only when the read is neither of its failure kinds, so
  // here the read holds the samples; std::get would throw bad_variant_access otherwise.
  samples_->SetSamples(std::move(std::get<std::vector<AnalysisSample>>(read)));
  // The new samples carry no results yet, so the chart is redrawn to drop the old curves.
  DrawChart();
}

void WaterAnalysisWindow::AddRow() {
  // The new row goes at the end, and its first cell is made current and focused so typing lands in
  // it.
  const int row = samples_->rowCount();
  samples_->insertRows(row, 1);
  table_->setCurrentIndex(samples_->index(row, 0));
  table_->setFocus();
}

// The rows of every selected cell, the current one's when none is.
void WaterAnalysisWindow::RemoveRows() {
  // A std::set removes duplicates, so a row with several selected cells is counted once, and keeps
  // the rows sorted.
  std::set<int> rows;
  for (const QModelIndex& index : table_->selectionModel()->selectedIndexes())
    rows.insert(index.row());
  if (rows.empty() && table_->currentIndex().isValid()) rows.insert(table_->currentIndex().row());
  // Removing from the highest row down keeps the lower indices valid: for rows {2, 5}, row 5 goes
  // first and row 2 is still row 2.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) samples_->removeRows(*row, 1);
}

void WaterAnalysisWindow::Paste() {
  const QModelIndex at = table_->currentIndex();
  // The block's top-left cell lands on the current cell, or on the first cell when there is none;
  // how cells beyond the table's edges are handled is up to the model's Paste.
  samples_->Paste(at.isValid() ? at.row() : 0, at.isValid() ? at.column() : 0,
                  BlockOf(QGuiApplication::clipboard()->text()));
}

// The selected cells' rows and columns, as shown, with the columns'
// headings: after Ctrl+A the whole table.
void WaterAnalysisWindow::Copy() {
  std::set<int> rows;
  std::set<int> columns;
  // Rows and columns are gathered separately, so the copy is every selected row crossed with every
  // selected column: selecting (1, A) and (3, C) copies rows 1 and 3 × columns A and C, four
  // cells, and leaves out row 2.
  for (const QModelIndex& index : table_->selectionModel()->selectedIndexes()) {
    rows.insert(index.row());
    columns.insert(index.column());
  }
  // With nothing selected, the clipboard is left untouched.
  if (rows.empty()) return;
  QStringList titles;
  for (const int column : columns) titles.append(AnalysisSamplesModel::Heading(column));
  std::vector<QStringList> cells;
  cells.reserve(rows.size());
  for (const int row : rows) {
    QStringList line;
    // data() with the default display role copies each cell's text as the table shows it.
    for (const int column : columns) line.append(samples_->index(row, column).data().toString());
    cells.push_back(line);
  }
  QGuiApplication::clipboard()->setMimeData(TableMimeData(titles, cells));
}

// The samples as they stand, the current row's curves drawn first.
void WaterAnalysisWindow::OpenDosing() {
  // With no rows there is nothing to dose, so no window opens.
  if (samples_->rowCount() == 0) return;
  const QModelIndex current = table_->currentIndex();
  // The dosing window receives the samples as they are now, the current row's index (0 when none
  // is current) and the opened file's name; it is parented to this window.
  auto* dosing = new DosingWindow(samples_->Samples(),
                                  current.isValid() ? static_cast<std::size_t>(current.row()) : 0,
                                  openedFile_, this);
  dosing->show();
}

void WaterAnalysisWindow::Calculate() {
  if (samples_->rowCount() == 0) return;
  // An empty result means the calculation was cancelled: the table keeps its earlier results and
  // computedAt_ keeps its earlier time.
  auto rows = AnalyseInBackground(*this, samples_->Samples());
  if (!rows) {
    problems_->Tell(QStringLiteral("計算を取り消しました。表の結果は前のままです。"));
    return;
  }
  computedAt_ = std::chrono::system_clock::now();
  // Results are stored before ShowResults and DrawChart, since both read them back through
  // samples_->Rows().
  samples_->SetResults(std::move(*rows));
  ShowResults();
  DrawChart();
}

// Rows without results, and charge balances far off, by their row numbers.
void WaterAnalysisWindow::ShowResults() {
  std::vector<RowProblem> said;
  const std::vector<AnalysisRow>& rows = samples_->Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const AnalysisRow& row = rows[i];
    // A row's own problem takes precedence; the charge-balance check is made only for rows without
    // one, and that warning is marked with true.
    if (!row.problem.empty()) {
      said.push_back({i, samples_->ProblemText(row)});
    } else if (AnalysisSamplesModel::ChargeBalanceIsOff(row)) {
      said.push_back(
          {i,
           QStringLiteral("電荷収支の誤差 %1 % が %2 % を超えています。分析値を確かめてください。")
               .arg(Number(row.result->chargeImbalancePercent),
                    QLocale::system().toString(AnalysisSamplesModel::kChargeBalanceWarningPercent)),
           true});
    }
  }
  problems_->ShowRows(said, QStringLiteral("ほか %1 行にも問題か警告があります（表の赤い欄）。"));
}

// Each sample at its row number; a sample without results leaves a gap.
void WaterAnalysisWindow::DrawChart() {
  // Old curves are cleared first, so each draw replaces the three curves rather than adding to
  // them.
  chart_->clearGraphs();
  const std::vector<AnalysisRow>& rows = samples_->Rows();
  struct Curve {
    std::size_t column;
    QCPAxis* axis;
    QColor colour;
    Qt::PenStyle style;
  };
  const Curve curves[] = {
      {kCalciteColumn, chart_->yAxis, QColor(0x1f, 0x77, 0xb4), Qt::SolidLine},
      {kClosedCcppColumn, chart_->yAxis2, QColor(0xd6, 0x27, 0x28), Qt::SolidLine},
      {kOpenCcppColumn, chart_->yAxis2, QColor(0x2c, 0xa0, 0x2c), Qt::DashLine}};
  for (const Curve& curve : curves) {
    QVector<double> numbers;
    QVector<double> values;
    numbers.reserve(static_cast<qsizetype>(rows.size()));
    values.reserve(static_cast<qsizetype>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // x is the row number counted from 1, and each row gets an x whether or not it has results.
      numbers.append(static_cast<double>(i + 1));
      // NaN marks a row without results; QCustomPlot breaks the line at NaN, which leaves the gap.
      values.append(rows[i].result ? kAnalysisResultColumns[curve.column].value(*rows[i].result)
                                   : std::numeric_limits<double>::quiet_NaN());
    }
    // The saturation index uses the left axis and both CCPPs the right one; the open-system CCPP
    // is dashed to set it apart from the closed one.
    QCPGraph& graph = *chart_->addGraph(chart_->xAxis, curve.axis);
    graph.setName(Title(curve.column));
    graph.setPen(QPen(curve.colour, 2, curve.style));
    // Circles mark the samples only up to kMarkedSamples rows (100); beyond that, only the lines
    // are drawn.
    if (rows.size() <= kMarkedSamples) {
      graph.setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, 5));
    }
    // The x values are ascending by construction, so they are passed as already sorted and
    // QCustomPlot does not sort them again.
    graph.setData(numbers, values, true);
  }
  chart_->ShowWhole();
}

// Every sample, and every value drawn, from tick to tick; the saturation's
// zero, the line between dissolving and depositing, always in view, and a
// CCPP's zero too.
void WaterAnalysisWindow::ShowWholeChart() {
  const double count = static_cast<double>(samples_->rowCount());
  // With more than one row the x range runs from 1 to the row count; with 0 or 1 row it runs from
  // 0 to 2, so it never collapses: for 1 row, the sample at 1 is centred, and for 5 rows the range
  // is 1–5 before tick rounding.
  chart_->xAxis->setRange(
      RangeOnTicks(*chart_->xAxis, count > 1 ? 1 : 0, std::max(count, 2.0), true));
  for (QCPAxis* axis : {chart_->yAxis, chart_->yAxis2}) ShowValuesOnTicks(*axis, 0.0);
}

std::optional<QString> WaterAnalysisWindow::WriteCsv(SaveProgress& progress,
                                                     const QString& path) const {
  const std::vector<AnalysisRow>& rows = samples_->Rows();
  // The header is built once; SaveCsvFile then calls the lambda with each row index from 0 to
  // rows.size() − 1 to append that row's line.
  const std::string header = AnalysisCsvHeader();
  // The lambda holds a reference to the model's rows, which must stay unchanged until the save
  // returns.
  return SaveCsvFile(
      path, header, rows.size(),
      [&rows](std::string& text, std::size_t row) { AppendAnalysisCsvLine(text, rows[row]); },
      progress);
}

std::optional<QString> WaterAnalysisWindow::WriteXlsx(SaveProgress& progress,
                                                      const QString& path) const {
  const std::vector<AnalysisRow>& rows = samples_->Rows();
  // The workbook records the opened file's name and the time of the last calculation; a window
  // never calculated passes a default-constructed time_point, the clock's epoch.
  const AnalysisConditions conditions{openedFile_.toStdString(), computedAt_};
  return SaveWorkbook(
      path,
      [&](const std::filesystem::path& scratch, const WorkbookProgress& rowsWritten) {
        return WriteAnalysisWorkbook(scratch, conditions, rows, rowsWritten);
      },
      progress);
}

void WaterAnalysisWindow::SaveCsv() {
  // An empty table is not saved, and no file dialog appears.
  if (samples_->rowCount() == 0) return;
  SaveChosenFile(*this, kCsvFile, [this](SaveProgress& progress, const QString& path) {
    return WriteCsv(progress, path);
  });
}

void WaterAnalysisWindow::SaveXlsx() {
  // As with CSV, an empty table opens no dialog and writes nothing.
  if (samples_->rowCount() == 0) return;
  SaveChosenFile(*this, kXlsxFile, [this](SaveProgress& progress, const QString& path) {
    return WriteXlsx(progress, path);
  });
}

}  // namespace dorvex
