#include "ui/real_water/real_water_window.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "core/parse_number.h"
#include "core/run_error.h"
#include "core/sweep.h"
#include "report/chart_curve.h"
#include "report/water_columns.h"
#include "report/water_csv.h"
#include "run/run_refusal.h"
#include "ui/app_setup/window_caption.h"
#include "ui/chart_plot/chart_plot.h"
#include "ui/chart_plot/round_ticker.h"
#include "ui/commands/problem_message.h"
#include "ui/commands/water_commands.h"
#include "ui/file_saving/csv_saving.h"
#include "ui/file_saving/file_saving.h"
#include "ui/file_saving/workbook_saving.h"
#include "ui/real_water/background_sweep.h"
#include "ui/real_water/real_water_rows_model.h"
#include "ui/real_water/real_water_table.h"
#include "ui/water_wording/water_wording.h"
#include "water/background_salt.h"
#include "water/ccpp.h"
#include "water/water_error.h"
#include "workbook/water_workbook.h"

namespace dorvex {
namespace {

// The curves of earlier sweeps stay for comparison, the oldest
// dropped beyond this many.
constexpr std::size_t kMaxWaterCurves = 4;
// Room for the plot, small enough for a small screen.
constexpr int kChartMinimumWidth = 320;
// What a window's frame and title bar take, at most, beside its contents.
const QSize kFrameAllowance(16, 48);
constexpr std::size_t kTemperatureColumn = ColumnNamed(kWaterConditionColumns, "temperature_c");
constexpr std::size_t kSaltColumn = ColumnNamed(kWaterConditionColumns, "nacl_mol_per_kgw");
// A curve never needs more points than a wide screen has pixel columns.
constexpr int kCurveColumns = 4096;

// An input the window cannot use, in words for the user.
struct InputProblem {
  QString message;
};

std::string DecimalSeparator() { return QLocale::system().decimalPoint().toStdString(); }

QString Number(double value, char format, int precision) {
  return QLocale::system().toString(value, format, precision);
}

double ReadBox(const QLineEdit& box, const QString& name) {
  try {
    return ParseNumber(box.text().toStdString(), DecimalSeparator());
  } catch (const RunError& error) {
    throw InputProblem{QString::fromStdString(
        UnreadableNumberMessage(name.toStdString(), box.text().toStdString(), error))};
  }
}

QString ProblemText(const water::WaterError& error) {
  return QString::fromStdString(WaterReasonText(error.Reason(), DecimalSeparator()));
}

QLineEdit* Box(QWidget* parent, const char* name, const QString& text) {
  auto* box = new QLineEdit(text, parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

// Each temperature's curve its own colour, in turn; the default model's is
// dashed.
constexpr std::array<QRgb, kMaxWaterCurves> kWaterCurveColours = {
    qRgb(0x1f, 0x77, 0xb4), qRgb(0xd6, 0x27, 0x28), qRgb(0x2c, 0xa0, 0x2c), qRgb(0x94, 0x67, 0xbd)};

// The precipitate of rows of either model, in mg/L as CaCO3, as the chart
// draws it: reduced to what its columns can show.
QCPGraph& AddPrecipitateCurve(ChartPlot& chart, const std::vector<SweepRow>& rows,
                              const QPen& pen) {
  const CurveQuantity precipitate{&SweepRow::precipitateMg, false};
  const std::vector<std::vector<CurvePoint>> curves =
      CurvePoints(rows, std::span(&precipitate, 1), kCurveColumns);
  QVector<double> ph;
  QVector<double> values;
  for (const CurvePoint& point : curves.front()) {
    ph.append(point.ph);
    values.append(point.value);
  }
  QCPGraph& graph = *chart.addGraph();
  graph.setPen(pen);
  graph.setData(ph, values, true);
  return graph;
}

}  // namespace

RealWaterWindow::RealWaterWindow(const RealWaterPrefill& prefill, QWidget* parent)
    : QWidget(parent, Qt::Window),
      ksp_(prefill.ksp),
      totalCarbonate_(Box(this, "totalCarbonate", prefill.totalCarbonate)),
      totalCalcium_(Box(this, "totalCalcium", prefill.totalCalcium)),
      phMin_(Box(this, "phMin", prefill.phMin)),
      phMax_(Box(this, "phMax", prefill.phMax)),
      phStep_(Box(this, "phStep", prefill.phStep)),
      temperature_(Box(this, "temperature", QStringLiteral("25"))),
      backgroundMeasure_(new QComboBox(this)),
      backgroundValue_(Box(this, "backgroundValue", QStringLiteral("0"))),
      backgroundSodiumChloride_(new QLabel(this)),
      calculate_(new QPushButton(QStringLiteral("計算"), this)),
      rows_(new RealWaterRowsModel(this)),
      table_(new RealWaterTable(*rows_, this)),
      chart_(new ChartPlot(Qt::WidgetWithChildrenShortcut, this)),
      ccppPh_(Box(this, "ccppPh", QString())),
      ccppCalcium_(Box(this, "ccppCalcium", prefill.totalCalcium)),
      ccppAlkalinity_(Box(this, "ccppAlkalinity", QString())),
      calculateCcpp_(new QPushButton(QStringLiteral("CCPPを計算"), this)),
      ccppResult_(new QLabel(this)),
      problem_(new QLabel(this)),
      saveCsv_(new QPushButton(QStringLiteral("CSVで保存…"), this)),
      saveXlsx_(new QPushButton(QStringLiteral("Excelで保存…"), this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromUtf8(kWindowCaption) + QStringLiteral(" 実際の水"));
  backgroundMeasure_->setObjectName(QStringLiteral("backgroundMeasure"));
  backgroundMeasure_->addItems({QStringLiteral("NaCl (mol/kgw)"), QStringLiteral("TDS (mg/L)"),
                                QStringLiteral("電気伝導率 (µS/cm)")});
  backgroundSodiumChloride_->setObjectName(QStringLiteral("backgroundSodiumChloride"));
  ccppResult_->setObjectName(QStringLiteral("ccppResult"));
  ccppResult_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  problem_->setObjectName(QStringLiteral("problem"));
  problem_->setStyleSheet(QStringLiteral("color: #b00020"));
  problem_->setWordWrap(true);

  // The water on the left, the pH range on the right, the boxes no wider
  // than their numbers need.
  auto* inputs = new QGridLayout;
  const auto addBox = [&](int row, int column, const QString& label, QLineEdit* box) {
    auto* caption = new QLabel(label, this);
    caption->setBuddy(box);
    inputs->addWidget(caption, row, column);
    inputs->addWidget(box, row, column + 1);
    box->setMaximumWidth(180);
  };
  addBox(0, 0, QStringLiteral("全炭酸濃度 (mol/kgw)"), totalCarbonate_);
  addBox(1, 0, QStringLiteral("全Ca濃度 (mol/kgw)"), totalCalcium_);
  addBox(2, 0, QStringLiteral("水温 (℃)"), temperature_);
  addBox(0, 2, QStringLiteral("pH 最小"), phMin_);
  addBox(1, 2, QStringLiteral("pH 最大"), phMax_);
  addBox(2, 2, QStringLiteral("pH 刻み"), phStep_);
  auto* backgroundLabel = new QLabel(QStringLiteral("背景塩"), this);
  backgroundLabel->setBuddy(backgroundMeasure_);
  backgroundMeasure_->setAccessibleName(QStringLiteral("背景塩の量り方"));
  inputs->addWidget(backgroundLabel, 3, 0);
  auto* background = new QHBoxLayout;
  background->addWidget(backgroundMeasure_);
  background->addWidget(backgroundValue_);
  backgroundValue_->setMaximumWidth(120);
  inputs->addLayout(background, 3, 1);
  inputs->addWidget(backgroundSodiumChloride_, 3, 2, 1, 2);
  calculate_->setObjectName(QStringLiteral("calculate"));
  inputs->addWidget(calculate_, 4, 3);
  inputs->setColumnStretch(4, 1);

  table_->setObjectName(QStringLiteral("rows"));
  table_->setAccessibleName(QStringLiteral("実際の水の計算結果"));
  chart_->setObjectName(QStringLiteral("chart"));
  chart_->AddTitle(QStringLiteral("析出量と pH（実際の水と既定のモデル）"));
  chart_->ShowLegendBelow();
  chart_->xAxis->setLabel(QStringLiteral("pH"));
  chart_->xAxis->setTicker(QSharedPointer<RoundTicker>::create(*chart_->xAxis, true));
  chart_->yAxis->setLabel(QStringLiteral("析出CaCO3 (mg/L)"));
  chart_->yAxis->setTicker(QSharedPointer<RoundTicker>::create(*chart_->yAxis, false));
  chart_->SetValueName(QStringLiteral("析出CaCO3"));
  chart_->SetWholeView([this] { ShowWholeChart(); });
  chart_->setMinimumSize(kChartMinimumWidth, 240);
  chart_->setFocusPolicy(Qt::StrongFocus);
  auto* valueUnderPointer = new QLabel(this);
  valueUnderPointer->setObjectName(QStringLiteral("valueUnderPointer"));
  connect(chart_, &ChartPlot::valueUnderPointer, valueUnderPointer, &QLabel::setText);
  auto* chartPane = new QWidget(this);
  auto* chartLayout = new QVBoxLayout(chartPane);
  chartLayout->setContentsMargins(0, 0, 0, 0);
  chartLayout->addWidget(chart_, 1);
  chartLayout->addWidget(valueUnderPointer);
  // The table above the chart, each as wide as the window: beside each other
  // the table had half the width and cut its headings at its edge.
  auto* results = new QSplitter(Qt::Vertical, this);
  results->setChildrenCollapsible(false);
  results->addWidget(table_);
  results->addWidget(chartPane);
  results->setStretchFactor(1, 2);

  auto* ccpp = new QGroupBox(QStringLiteral("CCPP（閉鎖系、方解石との平衡）"), this);
  auto* ccppInputs = new QGridLayout(ccpp);
  const auto addCcppBox = [&](int row, const QString& label, QLineEdit* box) {
    auto* caption = new QLabel(label, ccpp);
    caption->setBuddy(box);
    ccppInputs->addWidget(caption, row, 0);
    ccppInputs->addWidget(box, row, 1);
  };
  addCcppBox(0, QStringLiteral("pH"), ccppPh_);
  addCcppBox(1, QStringLiteral("Ca (mol/kgw)"), ccppCalcium_);
  addCcppBox(2, QStringLiteral("アルカリ度 (eq/kgw)"), ccppAlkalinity_);
  calculateCcpp_->setObjectName(QStringLiteral("calculateCcpp"));
  ccppInputs->addWidget(calculateCcpp_, 3, 1);
  ccppInputs->addWidget(ccppResult_, 0, 2, 4, 1);
  ccppInputs->setColumnStretch(2, 1);

  saveCsv_->setObjectName(QStringLiteral("saveCsv"));
  saveXlsx_->setObjectName(QStringLiteral("saveXlsx"));
  auto* footer = new QHBoxLayout;
  auto* agreement = new QLabel(
      QStringLiteral("PHREEQC 3.8.9 と phreeqc.dat に相対 1e-4 以内で一致（1 atm、背景塩は NaCl、"
                     "固相は方解石のみ、ほかのイオンは含まない）"),
      this);
  agreement->setWordWrap(true);
  footer->addWidget(agreement, 1);
  footer->addWidget(saveCsv_);
  footer->addWidget(saveXlsx_);

  // Everything scrolls inside the window, so that on a small screen, or at
  // a large scale, the window still fits and every control is reached.
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  layout->addLayout(inputs);
  layout->addWidget(results, 1);
  layout->addWidget(ccpp);
  layout->addWidget(problem_);
  layout->addLayout(footer);
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("scroll"));
  scroll->setFrameShape(QFrame::NoFrame);
  // Not a stop of its own: Tab brings the control it reaches into view.
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setWidgetResizable(true);
  scroll->setWidget(content);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scroll);
  NameBoxes();
  OrderTabs();
  // The work starts at the first box, whichever widget Qt would pick.
  totalCarbonate_->setFocus();
  resize(QSize(980, 760).boundedTo(screen()->availableGeometry().size() - kFrameAllowance));

  auto* save = new QAction(this);
  save->setShortcut(QKeySequence::Save);
  save->setShortcutContext(Qt::WindowShortcut);
  addAction(save);
  connect(save, &QAction::triggered, this, &RealWaterWindow::SaveCsv);
  connect(saveCsv_, &QPushButton::clicked, this, &RealWaterWindow::SaveCsv);
  connect(saveXlsx_, &QPushButton::clicked, this, &RealWaterWindow::SaveXlsx);
  connect(calculate_, &QPushButton::clicked, this, &RealWaterWindow::Calculate);
  connect(calculateCcpp_, &QPushButton::clicked, this, &RealWaterWindow::CalculateCcpp);
  connect(backgroundMeasure_, &QComboBox::currentIndexChanged, this,
          &RealWaterWindow::ShowBackground);
  connect(backgroundValue_, &QLineEdit::textChanged, this, &RealWaterWindow::ShowBackground);
  ShowBackground();
}

// A screen reader reads each box by the name the window's messages give it:
// without one, a box in the CCPP's group would be read by the group's title,
// the same for all three, and the sweep's by nothing.
void RealWaterWindow::NameBoxes() {
  for (const auto& [input, box] : Boxes()) {
    const std::string_view caption = WaterInputOf(input).caption;
    box->setAccessibleName(
        QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
  }
}

// Tab follows the work: the sweep's boxes and its 計算, its results, the
// CCPP's boxes and its 計算, then the saves.
void RealWaterWindow::OrderTabs() {
  QWidget* const order[] = {totalCarbonate_,  totalCalcium_,   temperature_,   backgroundMeasure_,
                            backgroundValue_, phMin_,          phMax_,         phStep_,
                            calculate_,       table_,          chart_,         ccppPh_,
                            ccppCalcium_,     ccppAlkalinity_, calculateCcpp_, saveCsv_,
                            saveXlsx_};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

std::array<std::pair<WaterInput, QLineEdit*>, kWaterInputCount> RealWaterWindow::Boxes() const {
  return {{{WaterInput::TotalCarbonate, totalCarbonate_},
           {WaterInput::TotalCalcium, totalCalcium_},
           {WaterInput::PhMin, phMin_},
           {WaterInput::PhMax, phMax_},
           {WaterInput::PhStep, phStep_},
           {WaterInput::Ph, ccppPh_},
           {WaterInput::Calcium, ccppCalcium_},
           {WaterInput::Alkalinity, ccppAlkalinity_},
           {WaterInput::Temperature, temperature_},
           {WaterInput::Background, backgroundValue_}}};
}

// The boxes' texts as the real-water commands read them.
WaterInputTexts RealWaterWindow::Texts() const {
  WaterInputTexts texts;
  for (const auto& [input, box] : Boxes()) texts[input] = box->text().toStdString();
  texts.backgroundMeasure =
      static_cast<water::BackgroundMeasure>(backgroundMeasure_->currentIndex());
  return texts;
}

namespace {

// A problem of real water in the window's words.
QString ProblemOf(const WaterProblem& problem, const WaterInputTexts& texts) {
  if (const auto* input = std::get_if<WaterInputError>(&problem)) {
    return QString::fromStdString(UnreadableNumberMessage(WaterInputOf(input->input).caption,
                                                          texts[input->input], input->error));
  }
  if (const auto* refusal = std::get_if<RunRefusal>(&problem)) {
    if (refusal->reason == RefusalReason::ZeroStep) return QStringLiteral("pH 刻みが 0 です。");
    return QStringLiteral(
               "結果が %1 行を超えます。pH 刻みを大きくするか範囲を"
               "狭めてください。")
        .arg(QLocale::system().toString(static_cast<qulonglong>(kMaxRunRows)));
  }
  if (const auto* reversed = std::get_if<ReversedPhRange>(&problem)) {
    const QString phMin = QString::fromStdString(reversed->phMin);
    const QString phMax = QString::fromStdString(reversed->phMax);
    if (reversed->negativeStep) {
      return QStringLiteral(
                 "pH 刻み（%3）が負のため pH 最大から上がっていきますが、pH 最小（%1）が "
                 "pH 最大（%2）より小さく、計算する pH がありません。")
          .arg(phMin, phMax, QString::fromStdString(reversed->phStep));
    }
    return QStringLiteral(
               "pH 最小（%1）が pH 最大（%2）より大きくなっています。pH は最大から最小へ"
               "下がっていくので、小さいほうを pH 最小に入力してください。")
        .arg(phMin, phMax);
  }
  if (const auto* uncomputed = std::get_if<UncomputedPhs>(&problem)) {
    QStringList lines{QStringLiteral("次の pH は計算できませんでした。")};
    for (const UncomputedPhRun& run : uncomputed->runs) {
      const QString reason = ProblemText(run.first);
      lines.append(
          run.count == 1
              ? reason
              : QStringLiteral("pH %1〜%2 の %3 点: %4")
                    .arg(Number(run.first.Ph().value_or(0), 'f', 2), Number(run.lastPh, 'f', 2),
                         QLocale::system().toString(static_cast<qulonglong>(run.count)), reason));
    }
    return lines.join(QLatin1Char('\n'));
  }
  return ProblemText(std::get<water::WaterError>(problem));
}

// The CCPP panel's side of the CCPP.
class WindowCcppView final : public CcppView {
 public:
  void ShowCcpp(const CcppReport& report) override { report_ = report; }
  void ReportProblem(const WaterProblem& problem) override { problem_ = problem; }

  std::optional<CcppReport> report_;
  std::optional<WaterProblem> problem_;
};

}  // namespace

void RealWaterWindow::Calculate() {
  problem_->clear();
  const WaterInputTexts texts = Texts();
  SweepResult sweep = SweepInBackground(*this, texts, DecimalSeparator());
  // The rows before a problem or a cancel stay in the table.
  if (sweep.problem) ShowProblem(ProblemOf(*sweep.problem, texts));
  if (sweep.outcome == RunOutcome::Cancelled) {
    ShowProblem(QStringLiteral("計算を中止しました。それまでの行を表示しています。"));
  }
  std::vector<water::HeldPhRow>& rows = sweep.rows;
  // A run without a row leaves the table and the chart of the last one.
  if (rows.empty()) {
    if (problem_->text().isEmpty())
      ShowProblem(QStringLiteral("pH の範囲に計算する行がありません。"));
    return;
  }
  AddWaterCurve(rows, sweep.inputs);
  rows_->SetRows(std::move(rows), sweep.inputs);
  DrawDefaultModel();
}

void RealWaterWindow::SetKsp(const QString& ksp) {
  ksp_ = ksp;
  if (!waterCurves_.empty()) DrawDefaultModel();
}

void RealWaterWindow::CalculateCcpp() {
  problem_->clear();
  ccppResult_->clear();
  const WaterInputTexts texts = Texts();
  WindowCcppView view;
  CcppCommand(view, texts, DecimalSeparator());
  if (view.problem_) {
    ShowProblem(ProblemOf(*view.problem_, texts));
    return;
  }
  const CcppReport& report = *view.report_;
  const water::CcppResult& result = report.result;
  // Without a pHs, the indices say so rather than stand for something else.
  const auto index = [&result](double water::ScalingIndices::*value) {
    return result.scaling ? Number((*result.scaling).*value, 'f', 3) : QStringLiteral("—");
  };
  ccppResult_->setText(
      QStringLiteral("CCPP: %1 mg/L as CaCO3（%2 mol/kgw）\n平衡時の pH: %3\n飽和指数: %4\n"
                     "ランゲリア指数: %5\nライズナー指数: %6\n"
                     "（両指数は本モデルの定数と活量による、%7 ℃）%8")
          .arg(Number(result.ccpp * water::kCalciumCarbonateMgPerMol, 'f', 3),
               Number(result.ccpp, 'e', 5), Number(result.phAtEquilibrium, 'f', 3),
               Number(result.saturationIndex, 'f', 3), index(&water::ScalingIndices::langelier),
               index(&water::ScalingIndices::ryznar), Number(report.celsius, 'g', 6),
               result.scaling ? QString()
                              : QStringLiteral("\nこの水を方解石で飽和させる pH（pHs）は、"
                                               "Ca とアルカリ度を保ったままではありません。")));
}

std::optional<QString> RealWaterWindow::WriteCsv(SaveProgress& progress,
                                                 const QString& path) const {
  const std::vector<water::HeldPhRow>& rows = rows_->AllRows();
  const water::WaterSweepInputs& conditions = rows_->Conditions();
  return SaveCsvFile(
      path, WaterSweepCsvHeaderWithConditions(), rows.size(),
      [&](std::string& text, std::size_t row) {
        AppendWaterSweepCsvLineWithConditions(text, rows[row], conditions);
      },
      progress);
}

double RealWaterWindow::BackgroundSodiumChloride() const {
  const auto measure = static_cast<water::BackgroundMeasure>(backgroundMeasure_->currentIndex());
  return water::SodiumChlorideOf(measure, ReadBox(*backgroundValue_, QStringLiteral("背景塩")));
}

// The NaCl a TDS or a conductivity stands for, and by which estimate.
void RealWaterWindow::ShowBackground() {
  static const QString kEstimates[] = {QString(), QStringLiteral("（I = 2.5×10⁻⁵ × TDS）"),
                                       QStringLiteral("（I = 1.6×10⁻⁵ × EC）")};
  try {
    backgroundSodiumChloride_->setText(
        QStringLiteral("NaCl 換算 %1 mol/kgw%2")
            .arg(Number(BackgroundSodiumChloride(), 'g', 6),
                 kEstimates[std::clamp(backgroundMeasure_->currentIndex(), 0, 2)]));
  } catch (const InputProblem&) {
    backgroundSodiumChloride_->setText(QStringLiteral("NaCl 換算 —"));
  }
}

void RealWaterWindow::ShowProblem(const QString& problem) { problem_->setText(problem); }

// Each sweep adds its curve, the oldest dropped beyond kMaxWaterCurves.
void RealWaterWindow::AddWaterCurve(const std::vector<water::HeldPhRow>& rows,
                                    const water::WaterSweepInputs& conditions) {
  std::vector<SweepRow> points;
  points.reserve(rows.size());
  for (const water::HeldPhRow& row : rows) {
    SweepRow point;
    point.ph = row.ph;
    point.precipitateMg = row.precipitated * water::kCalciumCarbonateMgPerMol;
    points.push_back(point);
  }
  if (waterCurves_.size() == kMaxWaterCurves) {
    chart_->removeGraph(waterCurves_.front().graph);
    waterCurves_.erase(waterCurves_.begin());
  }
  QPen pen(QColor(kWaterCurveColours[waterCurvesDrawn_++ % kWaterCurveColours.size()]), 2);
  waterCurves_.push_back({&AddPrecipitateCurve(*chart_, points, pen), conditions});
}

// The default model's curve, drawn with the main window's Ksp as now typed
// over the water and pH range of the last sweep. A Ksp that does not convert
// leaves the curve out and says so.
void RealWaterWindow::DrawDefaultModel() {
  if (defaultModelCurve_ != nullptr) chart_->removeGraph(defaultModelCurve_);
  defaultModelCurve_ = nullptr;
  const water::WaterSweepInputs& last = rows_->Conditions();
  std::vector<SweepRow> ideal;
  try {
    RunSweep({.ksp = ReadKsp(ksp_.toStdString(), DecimalSeparator()),
              .totalCarbonate = last.water.totalCarbonate,
              .totalCalcium = last.water.totalCalcium,
              .phMin = last.phMin,
              .phMax = last.phMax,
              .phStep = last.phStep},
             [&](const SweepRow& row) { ideal.push_back(row); });
  } catch (const RunError&) {
    ideal.clear();
  }
  // The word about the curve follows the Ksp too; the sweep's problem stays.
  QString problem = problem_->text();
  problem.remove(defaultModelNote_);
  defaultModelNote_.clear();
  if (ideal.empty()) {
    defaultModelNote_ = QStringLiteral("既定のモデルの曲線は Ksp「%1」では描けません。").arg(ksp_);
    if (!problem.isEmpty()) defaultModelNote_.prepend(QLatin1Char(' '));
  } else {
    defaultModelCurve_ =
        &AddPrecipitateCurve(*chart_, ideal, QPen(Qt::black, 2, Qt::DashLine, Qt::FlatCap));
  }
  ShowProblem(problem + defaultModelNote_);
  NameCurves();
  // Every entry whole: the chart is at least as wide as its legend needs,
  // and the window scrolls where it has less room.
  chart_->replot(QCustomPlot::rpImmediateRefresh);
  const QMargins margins = chart_->plotLayout()->margins();
  chart_->setMinimumWidth(
      std::max(kChartMinimumWidth,
               chart_->legend->minimumOuterSizeHint().width() + margins.left() + margins.right()));
  chart_->ShowWhole();
}

// Each curve is named by what sets it apart: the temperature always, and
// the salt and the totals where the curves shown differ in them. The
// default model's curve is of the last sweep's water.
void RealWaterWindow::NameCurves() {
  const auto differ = [this](double (*value)(const water::WaterSweepInputs&)) {
    return std::any_of(waterCurves_.begin(), waterCurves_.end(), [&](const WaterCurve& curve) {
      return value(curve.conditions) != value(waterCurves_.front().conditions);
    });
  };
  const ConditionColumn& temperature = kWaterConditionColumns[kTemperatureColumn];
  // Every curve is named by its temperature; the other conditions only
  // where the curves differ in them.
  std::vector<const ConditionColumn*> named;
  for (const ConditionColumn& column : kWaterConditionColumns) {
    if (&column != &temperature && differ(column.value)) named.push_back(&column);
  }
  const auto conditionText = [](const ConditionColumn& column,
                                const water::WaterSweepInputs& conditions) {
    return QStringLiteral("%1 %2 %3")
        .arg(QString::fromUtf8(column.name.data(), static_cast<qsizetype>(column.name.size())),
             Number(column.value(conditions), 'g', 6),
             QString::fromUtf8(column.unit.data(), static_cast<qsizetype>(column.unit.size())));
  };
  for (const WaterCurve& curve : waterCurves_) {
    QString name =
        QStringLiteral("実際の水 %1 ℃").arg(Number(temperature.value(curve.conditions), 'g', 6));
    for (const ConditionColumn* column : named) {
      name += QStringLiteral("、") + conditionText(*column, curve.conditions);
    }
    curve.graph->setName(name);
  }
  if (defaultModelCurve_ == nullptr) return;
  QString name = QStringLiteral("既定のモデル（Ksp %1").arg(ksp_);
  const ConditionColumn& salt = kWaterConditionColumns[kSaltColumn];  // not the default model's
  for (const ConditionColumn* column : named) {
    if (column != &salt) name += QStringLiteral("、") + conditionText(*column, rows_->Conditions());
  }
  defaultModelCurve_->setName(name + QStringLiteral("）"));
}

// Every curve's pH range, in whole units where they fit, and its
// precipitate from zero, both from tick to tick.
void RealWaterWindow::ShowWholeChart() {
  std::optional<QCPRange> ph;
  double most = 0;
  for (int i = 0; i < chart_->graphCount(); ++i) {
    bool found = false;
    const QCPRange keys = chart_->graph(i)->getKeyRange(found);
    if (!found) continue;
    if (ph) {
      ph->expand(keys);
    } else {
      ph = keys;
    }
    most = std::max(most, chart_->graph(i)->getValueRange(found).upper);
  }
  if (!ph) return;
  const double margin = ph->lower < ph->upper ? 0 : 0.5;
  chart_->xAxis->setRange(
      RangeOnTicks(*chart_->xAxis, ph->lower - margin, ph->upper + margin, true));
  chart_->yAxis->setRange(RangeOnTicks(*chart_->yAxis, 0, most > 0 ? most : 1, false));
}

void RealWaterWindow::SaveCsv() {
  if (rows_->AllRows().empty()) return;
  SaveChosenFile(*this, kCsvFile, [this](SaveProgress& progress, const QString& path) {
    return WriteCsv(progress, path);
  });
}

void RealWaterWindow::SaveXlsx() {
  if (rows_->AllRows().empty()) return;
  SaveChosenFile(*this, kXlsxFile, [this](SaveProgress& progress, const QString& path) {
    return WriteXlsx(progress, path);
  });
}

std::optional<QString> RealWaterWindow::WriteXlsx(SaveProgress& progress,
                                                  const QString& path) const {
  const std::vector<water::HeldPhRow>& rows = rows_->AllRows();
  const water::WaterSweepInputs& conditions = rows_->Conditions();
  return SaveWorkbook(
      path,
      [&](const std::filesystem::path& scratch, const WorkbookProgress& rowsWritten) {
        return MakeWaterWorkbook(scratch, conditions, rows, rowsWritten);
      },
      progress);
}

}  // namespace dorvex
