/*
 * A window that doses every sample of an analysis file with one chemical toward one target, then
 * shows and saves the results. The constructor builds the boxes, a table whose rows are named by
 * sample before any calculation, and the titration chart beneath it. Calculate reads the boxes
 * into a DosingOrder through ReadOrder, doses the samples in the background, and only on success
 * replaces rows_, order_ and computedAt_ together. ShowResults, the chart and both savers read
 * those three, so what they show or write is the last completed calculation.
 */
#include "ui/dosing/dosing_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "core/parse_number.h"
#include "core/run_error.h"
#include "report/sample_table.h"
#include "report/water_text.h"
#include "ui/app_setup/window_caption.h"
#include "ui/background_work/samples_in_background.h"
#include "ui/chart_plot/chart_plot.h"
#include "ui/commands/problem_message.h"
#include "ui/dosing/goal_titles.h"
#include "ui/dosing/titration_chart.h"
#include "ui/file_saving/csv_saving.h"
#include "ui/file_saving/file_saving.h"
#include "ui/file_saving/workbook_saving.h"
#include "ui/row_problems/row_problems_label.h"
#include "ui/water_wording/water_wording.h"
#include "water/water_error.h"
#include "workbook/dosing_workbook.h"

namespace dorvex {
namespace {

// Its measured width is the least width of each number column, and three times it is the least
// width of the problem column.
const QString kWidestNumber = QStringLiteral("-0000000.0000");
// The samples' names, before and after 計算.
const QString kNameHeading = QStringLiteral("名前");

std::string DecimalSeparator() { return QLocale::system().decimalPoint().toStdString(); }

QString Number(double value, const TextField& format) {
  // The width is dropped so a cell holds the number alone, without the padding of a fixed report
  // column; the rest of the column's format is kept.
  TextField field = format;
  field.width = 0;
  std::string text;
  AppendNumber(text, value, field, DecimalSeparator());
  return QString::fromStdString(text);
}

QString Title(const DosingColumn& column) { return QString::fromStdString(TitleOf(column)); }

template <class Box>
Box* Named(Box* box, const char* name, const QString& accessibleName) {
  // The object name lets code find the widget by name, and the accessible name is what a screen
  // reader announces; the box is returned so this can run inside the initialiser list.
  box->setObjectName(QString::fromLatin1(name));
  box->setAccessibleName(accessibleName);
  return box;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
  return Named(new QPushButton(text, parent), name, text);
}

}  // namespace

DosingWindow::~DosingWindow() = default;

DosingWindow::DosingWindow(std::vector<AnalysisSample> samples, std::size_t chosenSample,
                           QString file, QWidget* parent)
    : QWidget(parent, Qt::Window),
      samples_(std::move(samples)),
      file_(std::move(file)),
      chemical_(Named(new QComboBox(this), "chemical", QStringLiteral("薬品"))),
      goal_(Named(new QComboBox(this), "goal", QStringLiteral("目標"))),
      targetValue_(Named(new QLineEdit(this), "targetValue", QStringLiteral("目標の値"))),
      softening_(Named(new QCheckBox(QStringLiteral("軟化（pH の目標のみ）"), this), "softening",
                       QStringLiteral("軟化"))),
      flow_(Named(new QLineEdit(this), "flow", QStringLiteral("流量 (m³/h)"))),
      strength_(Named(new QLineEdit(this), "strength", QStringLiteral("製品の濃度 (%)"))),
      results_(Named(new QTableWidget(this), "results", QStringLiteral("注入の結果の表"))),
      chart_(Named(new ChartPlot(Qt::WidgetShortcut, this), "chart",
                   QStringLiteral("選んだ試料の滴定曲線のグラフ"))),
      titrationChart_(std::make_unique<TitrationChart>(*chart_)),
      problems_(new RowProblemsLabel(QStringLiteral("問題"), this)) {
  // Closing the window deletes it, together with the samples and results it holds; the child
  // widgets, parented to it, go with it.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(
      QString::fromUtf8(kWindowCaption.data(), static_cast<qsizetype>(kWindowCaption.size())) +
      QStringLiteral(" 薬品注入"));

  // Items are added in kChemicals order, so ReadOrder can use the combo's index as an index into
  // kChemicals.
  for (const water::ChemicalFormula& formula : water::kChemicals)
    chemical_->addItem(QString::fromStdString(ChemicalTitle(formula.chemical)));
  // The goal index is later used in kDosingGoals, so GoalTitles must list the goals in that same
  // order.
  for (const GoalTitle& goal : GoalTitles()) goal_->addItem(goal.title);
  // The default target is written with the system locale's separator, the same one ReadOrder
  // parses with.
  targetValue_->setText(QLocale::system().toString(8.3));
  flow_->setPlaceholderText(QStringLiteral("なくても可"));
  strength_->setPlaceholderText(QStringLiteral("100"));
  // Softening holds a pH: with another target it has nothing to hold.
  connect(goal_, &QComboBox::currentIndexChanged, this, [this](int goal) {
    // Unchecking when disabled keeps a tick that is no longer visible from reaching
    // order.softening.
    softening_->setEnabled(kDosingGoals[static_cast<std::size_t>(goal)].goal ==
                           water::DosingGoal::Ph);
    if (!softening_->isEnabled()) softening_->setChecked(false);
  });

  const auto label = [this](const QString& text, QWidget* box) {
    auto* label = new QLabel(text, this);
    label->setBuddy(box);
    return label;
  };
  auto* calculate = Button(this, "calculate", QStringLiteral("計算"));
  auto* saveCsv = Button(this, "saveCsv", QStringLiteral("CSVで保存…"));
  auto* saveXlsx = Button(this, "saveXlsx", QStringLiteral("Excelで保存…"));
  // 計算 and the files share a row with 軟化, leaving the height to the curves.
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(calculate);
  buttons->addStretch();
  buttons->addWidget(saveCsv);
  buttons->addWidget(saveXlsx);
  auto* target = new QHBoxLayout;
  target->addWidget(goal_);
  target->addWidget(targetValue_);
  auto* boxes = new QGridLayout;
  boxes->addWidget(label(QStringLiteral("薬品"), chemical_), 0, 0);
  boxes->addWidget(chemical_, 0, 1);
  boxes->addWidget(label(QStringLiteral("目標"), goal_), 1, 0);
  boxes->addLayout(target, 1, 1);
  boxes->addWidget(softening_, 2, 1);
  boxes->addWidget(label(QStringLiteral("流量 (m³/h)"), flow_), 0, 2);
  boxes->addWidget(flow_, 0, 3);
  boxes->addWidget(label(QStringLiteral("製品の濃度 (%)"), strength_), 1, 2);
  boxes->addWidget(strength_, 1, 3);
  boxes->addLayout(buttons, 2, 2, 1, 3);
  boxes->setColumnStretch(4, 1);

  results_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  results_->setSelectionBehavior(QAbstractItemView::SelectRows);
  results_->setSelectionMode(QAbstractItemView::SingleSelection);
  results_->setTabKeyNavigation(false);
  results_->setRowCount(static_cast<int>(samples_.size()));
  results_->setColumnCount(1);
  results_->setHorizontalHeaderLabels({kNameHeading});
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    results_->setItem(static_cast<int>(i), 0,
                      new QTableWidgetItem(QString::fromStdString(samples_[i].name)));
  }
  // A chosen index past the list selects nothing, and Calculate then charts the first sample.
  if (chosenSample < samples_.size()) results_->selectRow(static_cast<int>(chosenSample));

  chart_->setFocusPolicy(Qt::StrongFocus);

  auto* split = new QSplitter(Qt::Vertical, this);
  split->addWidget(results_);
  split->addWidget(chart_);
  // A few samples need a few rows; the curves need the height.
  split->setStretchFactor(0, 1);
  split->setStretchFactor(1, 3);
  // The sizes are a proportion: the table starts with about a quarter of the height and the chart
  // with the rest.
  split->setSizes({1, 3});
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(boxes);
  layout->addWidget(split, 1);
  layout->addWidget(problems_);

  // The work's order: what is dosed and to what, 計算, the results, the files.
  QWidget* order[] = {chemical_, goal_,    targetValue_, softening_, flow_, strength_,
                      calculate, results_, saveCsv,      saveXlsx,   chart_};
  // Each widget is chained to the next, so Tab follows the array and ends on the chart, which
  // takes strong focus for its widget shortcuts.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  connect(calculate, &QPushButton::clicked, this, &DosingWindow::Calculate);
  connect(saveCsv, &QPushButton::clicked, this, &DosingWindow::SaveCsv);
  connect(saveXlsx, &QPushButton::clicked, this, &DosingWindow::SaveXlsx);
  // The default size is capped to the screen's available area.
  resize(QSize(1000, 720).boundedTo(screen()->availableGeometry().size()));
}

std::optional<DosingOrder> DosingWindow::ReadOrder() {
  const std::string separator = DecimalSeparator();
  // Each failure is told through the problems label, and the caller stops at the first one, so one
  // attempt shows at most one problem.
  const auto read = [&](const QLineEdit& box, const QString& name) -> std::optional<double> {
    try {
      return ParseInput(box.text().toStdString(), separator, std::nullopt);
    } catch (const RunError& error) {
      problems_->Tell(QString::fromStdString(
          UnreadableNumberMessage(name.toStdString(), box.text().toStdString(), error)));
      return std::nullopt;
    }
  };
  DosingOrder order;
  // The combo's position is used as an index into kChemicals, which relies on the order in which
  // the constructor filled it.
  order.chemical = water::kChemicals[static_cast<std::size_t>(chemical_->currentIndex())].chemical;
  const auto value = read(*targetValue_, QStringLiteral("目標の値"));
  if (!value) return std::nullopt;
  order.target = {kDosingGoals[static_cast<std::size_t>(goal_->currentIndex())].goal, *value};
  order.softening = softening_->isChecked();
  // An empty flow box means no delivery at all: strength is then not read, even if something is
  // typed there.
  if (!flow_->text().trimmed().isEmpty()) {
    water::DosingDelivery delivery;
    const auto flow = read(*flow_, QStringLiteral("流量"));
    if (!flow) return std::nullopt;
    delivery.flowCubicMetresPerHour = *flow;
    // Strength is read only together with a flow; when it is left empty, DosingDelivery keeps its
    // own default.
    if (!strength_->text().trimmed().isEmpty()) {
      const auto strength = read(*strength_, QStringLiteral("製品の濃度"));
      if (!strength) return std::nullopt;
      delivery.strengthPercent = *strength;
    }
    // Every sample would be refused alike: the boxes are what to mend.
    try {
      water::RequireDelivery(delivery);
    } catch (const water::WaterError& error) {
      problems_->Tell(QString::fromStdString(WaterReasonText(error.Reason(), separator)));
      return std::nullopt;
    }
    order.delivery = delivery;
  }
  return order;
}

void DosingWindow::Calculate() {
  // With no samples there is nothing to dose and no row to chart.
  if (samples_.empty()) return;
  const std::optional<DosingOrder> order = ReadOrder();
  if (!order) return;
  std::vector<DosingRow> rows;
  rows.reserve(samples_.size());
  // Rows are gathered in a local vector, so a cancelled run leaves the previous rows, order and
  // time, and the table built from them, untouched.
  if (!ComputeSamplesInBackground(
          *this, QStringLiteral("注入量を計算しています…"), samples_.size(),
          [&](std::size_t i) { rows.push_back(DoseSample(samples_[i], *order)); })) {
    problems_->Tell(QStringLiteral("計算を取り消しました。表の結果は前のままです。"));
    return;
  }
  rows_ = std::move(rows);
  // order_ changes together with rows_, so the column set that ShowResults and the savers pick
  // from order_.delivery always fits the rows.
  order_ = *order;
  computedAt_ = std::chrono::system_clock::now();
  ShowResults();
  // currentRow is -1 when nothing is selected, which falls back to the first sample.
  const int chosen = std::max(results_->currentRow(), 0);
  const DosingRow& row = rows_[static_cast<std::size_t>(chosen)];
  // A sample without a result leaves the chart as it was.
  if (row.result) titrationChart_->Draw(row, order_);
}

// One row a sample: its name, the dose and the water after it, or the
// problem that left it without; the problems also named below, by row.
void DosingWindow::ShowResults() {
  // The value columns depend on whether a delivery was given. Column 0 stays the name, and the
  // problem column follows the last value column: with 4 value columns, problemColumn is 5 and the
  // table has 6 columns.
  const std::span<const DosingColumn> columns = DosingColumns(order_.delivery.has_value());
  const int problemColumn = static_cast<int>(columns.size()) + 1;
  results_->setColumnCount(problemColumn + 1);
  QStringList headings = {kNameHeading};
  for (const DosingColumn& column : columns) headings.append(Title(column));
  headings.append(QStringLiteral("問題"));
  results_->setHorizontalHeaderLabels(headings);

  const std::string separator = DecimalSeparator();
  std::vector<RowProblem> problems;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const DosingRow& row = rows_[i];
    const int at = static_cast<int>(i);
    for (std::size_t c = 0; c < columns.size(); ++c) {
      auto* cell = new QTableWidgetItem(
          row.result ? Number(columns[c].value(*row.result), columns[c].text) : QString());
      cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      results_->setItem(at, static_cast<int>(c) + 1, cell);
    }
    const QString problem = QString::fromStdString(SampleProblemText(row, separator));
    auto* cell = new QTableWidgetItem(problem);
    if (!problem.isEmpty()) cell->setBackground(QColor(0xff, 0xd7, 0xd7));
    results_->setItem(at, problemColumn, cell);
    // The label below receives each problem together with its row index.
    if (!problem.isEmpty()) problems.push_back({i, problem});
  }
  problems_->ShowRows(problems, QStringLiteral("ほか %1 行にも問題があります。"));

  // Each column as wide as its heading, and a number, need.
  QHeaderView& header = *results_->horizontalHeader();
  const int numberWidth = results_->fontMetrics().horizontalAdvance(kWidestNumber);
  for (int column = 1; column < problemColumn; ++column)
    header.resizeSection(column, std::max(header.sectionSizeHint(column), numberWidth));
  header.resizeSection(problemColumn,
                       std::max(header.sectionSizeHint(problemColumn), numberWidth * 3));
}

std::optional<QString> DosingWindow::WriteCsv(SaveProgress& progress, const QString& path) const {
  const std::span<const DosingColumn> columns = DosingColumns(order_.delivery.has_value());
  // The same column set as the table, taken from the stored order, so the file has the columns the
  // table shows; SaveCsvFile asks for each line by row index.
  const std::string header = SampleCsvHeader(columns);
  return SaveCsvFile(
      path, header, rows_.size(),
      [this, columns](std::string& text, std::size_t row) {
        AppendSampleCsvLine(text, rows_[row], columns);
      },
      progress);
}

std::optional<QString> DosingWindow::WriteXlsx(SaveProgress& progress, const QString& path) const {
  // The conditions come from order_ and computedAt_, the ones the rows were computed with, not
  // from the boxes' current text.
  const DosingConditions conditions{.file = file_.toStdString(),
                                    .computedAt = computedAt_,
                                    .chemical = order_.chemical,
                                    .target = order_.target,
                                    .softening = order_.softening,
                                    .delivery = order_.delivery};
  return SaveWorkbook(
      path,
      [&](const std::filesystem::path& scratch, const WorkbookProgress& rowsWritten) {
        return WriteDosingWorkbook(scratch, conditions, rows_, {}, rowsWritten);
      },
      progress);
}

void DosingWindow::SaveCsv() {
  // Before a first completed calculation there is nothing to save, so the button does nothing.
  if (rows_.empty()) return;
  SaveChosenFile(*this, kCsvFile, [this](SaveProgress& progress, const QString& path) {
    return WriteCsv(progress, path);
  });
}

void DosingWindow::SaveXlsx() {
  // As with CSV, an empty result set writes no workbook.
  if (rows_.empty()) return;
  SaveChosenFile(*this, kXlsxFile, [this](SaveProgress& progress, const QString& path) {
    return WriteXlsx(progress, path);
  });
}

}  // namespace dorvex
