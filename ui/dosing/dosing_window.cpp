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
#include "ui/chart_plot/round_ticker.h"
#include "ui/commands/problem_message.h"
#include "ui/file_saving/csv_saving.h"
#include "ui/file_saving/file_saving.h"
#include "ui/file_saving/workbook_saving.h"
#include "ui/row_problems/row_problems_label.h"
#include "ui/water_wording/water_wording.h"
#include "water/water_error.h"
#include "workbook/dosing_workbook.h"

namespace dorvex {
namespace {

// The calculations whose curves stay on the chart to compare, the newest
// with the oldest dropped.
constexpr std::size_t kKeptCalculations = 3;
const QString kWidestNumber = QStringLiteral("-0000000.0000");
// The samples' names, before and after 計算.
const QString kNameHeading = QStringLiteral("名前");

// The targets as the combo offers them, in kDosingGoals' order.
struct GoalTitle {
  QString title;  // in the combo
  QString named;  // before the value, in a legend
  QString unit;   // after it
};
const std::array<GoalTitle, kDosingGoals.size()> kGoalTitles = {{
    {QStringLiteral("pH"), QStringLiteral("pH"), QString()},
    {QStringLiteral("飽和指数 SI"), QStringLiteral("SI"), QString()},
    {QStringLiteral("CCPP (mg/L CaCO3)"), QStringLiteral("CCPP"), QStringLiteral(" mg/L CaCO3")},
}};

// Each calculation's curves in a colour of their own; each quantity in a
// line of its own.
const std::array<QColor, kKeptCalculations> kColours = {
    QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28), QColor(0x2c, 0xa0, 0x2c)};

std::string DecimalSeparator() { return QLocale::system().decimalPoint().toStdString(); }

QString Number(double value, const TextField& format) {
  TextField field = format;
  field.width = 0;
  std::string text;
  AppendNumber(text, value, field, DecimalSeparator());
  return QString::fromStdString(text);
}

QString Title(const DosingColumn& column) { return QString::fromStdString(TitleOf(column)); }

template <class Box>
Box* Named(Box* box, const char* name, const QString& accessibleName) {
  box->setObjectName(QString::fromLatin1(name));
  box->setAccessibleName(accessibleName);
  return box;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
  return Named(new QPushButton(text, parent), name, text);
}

// The dose in mmol/L, the curves' horizontal axis: mg/L over g/mol.
double MillimolesPerLitre(double milligramsPerLitre, water::DosingChemical chemical) {
  return milligramsPerLitre / water::FormulaOf(chemical).molarMass;
}

}  // namespace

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
      problems_(new RowProblemsLabel(QStringLiteral("問題"), this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(
      QString::fromUtf8(kWindowCaption.data(), static_cast<qsizetype>(kWindowCaption.size())) +
      QStringLiteral(" 薬品注入"));

  for (const water::ChemicalFormula& formula : water::kChemicals)
    chemical_->addItem(QString::fromStdString(ChemicalTitle(formula.chemical)));
  for (const GoalTitle& goal : kGoalTitles) goal_->addItem(goal.title);
  targetValue_->setText(QLocale::system().toString(8.3));
  flow_->setPlaceholderText(QStringLiteral("なくても可"));
  strength_->setPlaceholderText(QStringLiteral("100"));
  // Softening holds a pH: with another target it has nothing to hold.
  connect(goal_, &QComboBox::currentIndexChanged, this, [this](int goal) {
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
  if (chosenSample < samples_.size()) results_->selectRow(static_cast<int>(chosenSample));

  // The quantities are told apart by their lines, each calculation by its
  // colour (the legend's).
  chart_->AddTitle(QStringLiteral("選んだ試料の滴定曲線　実線 pH・破線 飽和指数・点線 CCPP"));
  chart_->ShowLegendBelow();
  chart_->xAxis->setLabel(QStringLiteral("注入量 (mmol/L)"));
  chart_->xAxis->setTicker(QSharedPointer<RoundTicker>::create(*chart_->xAxis, false));
  chart_->yAxis->setLabel(QStringLiteral("pH・飽和指数"));
  chart_->yAxis->setTicker(QSharedPointer<RoundTicker>::create(*chart_->yAxis, false));
  chart_->yAxis2->setVisible(true);
  chart_->yAxis2->setLabel(QStringLiteral("CCPP (mg/L CaCO3)"));
  chart_->yAxis2->setTicker(QSharedPointer<RoundTicker>::create(*chart_->yAxis2, false));
  chart_->SetWholeView([this] { ShowWholeChart(); });
  chart_->setMinimumSize(300, 160);
  chart_->setFocusPolicy(Qt::StrongFocus);

  auto* split = new QSplitter(Qt::Vertical, this);
  split->addWidget(results_);
  split->addWidget(chart_);
  // A few samples need a few rows; the curves need the height.
  split->setStretchFactor(0, 1);
  split->setStretchFactor(1, 3);
  split->setSizes({1, 3});
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(boxes);
  layout->addWidget(split, 1);
  layout->addWidget(problems_);

  // The work's order: what is dosed and to what, 計算, the results, the files.
  QWidget* order[] = {chemical_, goal_,    targetValue_, softening_, flow_, strength_,
                      calculate, results_, saveCsv,      saveXlsx,   chart_};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  connect(calculate, &QPushButton::clicked, this, &DosingWindow::Calculate);
  connect(saveCsv, &QPushButton::clicked, this, &DosingWindow::SaveCsv);
  connect(saveXlsx, &QPushButton::clicked, this, &DosingWindow::SaveXlsx);
  resize(QSize(1000, 720).boundedTo(screen()->availableGeometry().size()));
}

std::optional<DosingOrder> DosingWindow::ReadOrder() {
  const std::string separator = DecimalSeparator();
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
  order.chemical = water::kChemicals[static_cast<std::size_t>(chemical_->currentIndex())].chemical;
  const auto value = read(*targetValue_, QStringLiteral("目標の値"));
  if (!value) return std::nullopt;
  order.target = {kDosingGoals[static_cast<std::size_t>(goal_->currentIndex())].goal, *value};
  order.softening = softening_->isChecked();
  if (!flow_->text().trimmed().isEmpty()) {
    water::DosingDelivery delivery;
    const auto flow = read(*flow_, QStringLiteral("流量"));
    if (!flow) return std::nullopt;
    delivery.flowCubicMetresPerHour = *flow;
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
  if (samples_.empty()) return;
  const std::optional<DosingOrder> order = ReadOrder();
  if (!order) return;
  std::vector<DosingRow> rows;
  rows.reserve(samples_.size());
  if (!ComputeSamplesInBackground(
          *this, QStringLiteral("注入量を計算しています…"), samples_.size(),
          [&](std::size_t i) { rows.push_back(DoseSample(samples_[i], *order)); })) {
    problems_->Tell(QStringLiteral("計算を取り消しました。表の結果は前のままです。"));
    return;
  }
  rows_ = std::move(rows);
  order_ = *order;
  computedAt_ = std::chrono::system_clock::now();
  ShowResults();
  const int chosen = std::max(results_->currentRow(), 0);
  const DosingRow& row = rows_[static_cast<std::size_t>(chosen)];
  if (row.result) DrawCurves(row);
}

// One row a sample: its name, the dose and the water after it, or the
// problem that left it without; the problems also named below, by row.
void DosingWindow::ShowResults() {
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

// pH and SI on the left, the CCPP on the right, against the dose, each in
// a line of its own; the target's value at the dose found marked on its
// axis, and the dose by a line. The legend names each calculation by its
// mark, in the colour of its curves: the quantities are told by the chart's
// title, so that three calculations fit below the plot. Drawing a fourth
// calculation drops the oldest's.
void DosingWindow::DrawCurves(const DosingRow& row) {
  if (drawn_.size() == kKeptCalculations) {
    for (QCPGraph* graph : drawn_.front().graphs) chart_->removeGraph(graph);
    chart_->removeItem(drawn_.front().doseLine);
    drawn_.pop_front();
  }
  const std::vector<TitrationRow> curve = TitrationCurves(std::span(&row, 1), order_);
  const std::size_t goal = static_cast<std::size_t>(
      std::find_if(kDosingGoals.begin(), kDosingGoals.end(),
                   [this](const DosingGoalName& name) { return name.goal == order_.target.goal; }) -
      kDosingGoals.begin());
  const GoalTitle& goalTitle = kGoalTitles[goal];
  const QString drawn =
      QStringLiteral("%1 → %2 %3%4")
          .arg(QString::fromStdString(ChemicalTitle(order_.chemical)), goalTitle.named,
               QLocale::system().toString(order_.target.value), goalTitle.unit);
  // A colour not used by the curves still drawn.
  QColor colour = kColours.front();
  for (const QColor& candidate : kColours) {
    if (std::none_of(drawn_.begin(), drawn_.end(), [&](const DrawnCurves& curves) {
          return curves.graphs.front()->pen().color() == candidate;
        })) {
      colour = candidate;
      break;
    }
  }

  struct Quantity {
    QString name;
    double (*value)(const water::TitrationPoint&);
    QCPAxis* axis;
    Qt::PenStyle style;
  };
  const Quantity quantities[] = {
      {QStringLiteral("pH"), [](const water::TitrationPoint& p) { return p.ph; }, chart_->yAxis,
       Qt::SolidLine},
      {QStringLiteral("SI"), [](const water::TitrationPoint& p) { return p.saturationIndex; },
       chart_->yAxis, Qt::DashLine},
      {QStringLiteral("CCPP"), [](const water::TitrationPoint& p) { return p.ccppClosed; },
       chart_->yAxis2, Qt::DotLine},
  };
  DrawnCurves curves;
  for (const Quantity& quantity : quantities) {
    QVector<double> doses;
    QVector<double> values;
    for (const TitrationRow& point : curve) {
      doses.append(MillimolesPerLitre(point.point.doseMilligramsPerLitre, order_.chemical));
      values.append(quantity.value(point.point));
    }
    QCPGraph& graph = *chart_->addGraph(chart_->xAxis, quantity.axis);
    graph.setName(drawn + QStringLiteral(": ") + quantity.name);
    graph.setPen(QPen(colour, 2, quantity.style));
    graph.setData(doses, values, true);
    graph.removeFromLegend();
    curves.graphs.push_back(&graph);
  }
  const double dose = MillimolesPerLitre(row.result->doseMilligramsPerLitre, order_.chemical);
  QCPGraph& mark = *chart_->addGraph(
      chart_->xAxis,
      order_.target.goal == water::DosingGoal::ClosedCcpp ? chart_->yAxis2 : chart_->yAxis);
  mark.setName(drawn);
  mark.setLineStyle(QCPGraph::lsNone);
  mark.setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCrossCircle, colour, 11));
  mark.setData({dose}, {order_.target.value}, true);
  curves.graphs.push_back(&mark);
  auto* doseLine = new QCPItemStraightLine(chart_);
  doseLine->point1->setCoords(dose, 0);
  doseLine->point2->setCoords(dose, 1);
  doseLine->setPen(QPen(colour, 1, Qt::DashDotLine));
  curves.doseLine = doseLine;
  drawn_.push_back(std::move(curves));
  chart_->ShowWhole();
}

// Every curve drawn, from tick to tick, each axis from its lowest value to
// its highest and the zero of the dose in view.
void DosingWindow::ShowWholeChart() {
  double highestDose = 0;
  for (QCPAxis* axis : {chart_->yAxis, chart_->yAxis2}) {
    bool any = false;
    double low = 0;
    double high = 0;
    for (QCPGraph* graph : axis->graphs()) {
      bool found = false;
      const QCPRange values = graph->getValueRange(found);
      if (!found) continue;
      low = any ? std::min(low, values.lower) : values.lower;
      high = any ? std::max(high, values.upper) : values.upper;
      any = true;
      const QCPRange doses = graph->getKeyRange(found);
      if (found) highestDose = std::max(highestDose, doses.upper);
    }
    if (low == high) high = low + 1;
    axis->setRange(RangeOnTicks(*axis, low, high, false));
  }
  chart_->xAxis->setRange(
      RangeOnTicks(*chart_->xAxis, 0, highestDose > 0 ? highestDose : 1, false));
}

std::optional<QString> DosingWindow::WriteCsv(SaveProgress& progress, const QString& path) const {
  const std::span<const DosingColumn> columns = DosingColumns(order_.delivery.has_value());
  const std::string header = SampleCsvHeader(columns);
  return SaveCsvFile(
      path, header, rows_.size(),
      [this, columns](std::string& text, std::size_t row) {
        AppendSampleCsvLine(text, rows_[row], columns);
      },
      progress);
}

std::optional<QString> DosingWindow::WriteXlsx(SaveProgress& progress, const QString& path) const {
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
  if (rows_.empty()) return;
  SaveChosenFile(*this, kCsvFile, [this](SaveProgress& progress, const QString& path) {
    return WriteCsv(progress, path);
  });
}

void DosingWindow::SaveXlsx() {
  if (rows_.empty()) return;
  SaveChosenFile(*this, kXlsxFile, [this](SaveProgress& progress, const QString& path) {
    return WriteXlsx(progress, path);
  });
}

}  // namespace dorvex
