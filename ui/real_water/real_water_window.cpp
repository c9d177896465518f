#include "ui/real_water/real_water_window.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

#include "core/parse_number.h"
#include "core/run_error.h"
#include "report/water_csv.h"
#include "ui/app_setup/window_caption.h"
#include "ui/chart_plot/chart_plot.h"
#include "ui/commands/problem_message.h"
#include "ui/commands/water_commands.h"
#include "ui/file_saving/csv_saving.h"
#include "ui/file_saving/file_saving.h"
#include "ui/file_saving/workbook_saving.h"
#include "ui/real_water/background_sweep.h"
#include "ui/real_water/ccpp_panel.h"
#include "ui/real_water/named_box.h"
#include "ui/real_water/real_water_numbers.h"
#include "ui/real_water/real_water_rows_model.h"
#include "ui/real_water/real_water_table.h"
#include "ui/real_water/sweep_chart.h"
#include "ui/real_water/sweep_problem_text.h"
#include "water/background_salt.h"
#include "workbook/water_workbook.h"

namespace dorvex {
namespace {

// What a window's frame and title bar take, at most, beside its contents.
const QSize kFrameAllowance(16, 48);

// An input the window cannot use, in words for the user.
struct InputProblem {
  QString message;
};

double ReadBox(const QLineEdit& box, const QString& name) {
  try {
    return ParseNumber(box.text().toStdString(), UserDecimalSeparator());
  } catch (const RunError& error) {
    throw InputProblem{QString::fromStdString(
        UnreadableNumberMessage(name.toStdString(), box.text().toStdString(), error))};
  }
}

}  // namespace

RealWaterWindow::RealWaterWindow(const RealWaterPrefill& prefill, QWidget* parent)
    : QWidget(parent, Qt::Window),
      ksp_(prefill.ksp),
      totalCarbonate_(NamedBox(this, "totalCarbonate", prefill.totalCarbonate)),
      totalCalcium_(NamedBox(this, "totalCalcium", prefill.totalCalcium)),
      phMin_(NamedBox(this, "phMin", prefill.phMin)),
      phMax_(NamedBox(this, "phMax", prefill.phMax)),
      phStep_(NamedBox(this, "phStep", prefill.phStep)),
      temperature_(NamedBox(this, "temperature", QStringLiteral("25"))),
      backgroundMeasure_(new QComboBox(this)),
      backgroundValue_(NamedBox(this, "backgroundValue", QStringLiteral("0"))),
      backgroundSodiumChloride_(new QLabel(this)),
      calculate_(new QPushButton(QStringLiteral("計算"), this)),
      rows_(new RealWaterRowsModel(this)),
      table_(new RealWaterTable(*rows_, this)),
      chart_(new ChartPlot(Qt::WidgetWithChildrenShortcut, this)),
      sweepChart_(std::make_unique<SweepChart>(*chart_)),
      ccpp_(new CcppPanel(prefill.totalCalcium, this)),
      problem_(new QLabel(this)),
      saveCsv_(new QPushButton(QStringLiteral("CSVで保存…"), this)),
      saveXlsx_(new QPushButton(QStringLiteral("Excelで保存…"), this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromUtf8(kWindowCaption) + QStringLiteral(" 実際の水"));
  backgroundMeasure_->setObjectName(QStringLiteral("backgroundMeasure"));
  backgroundMeasure_->addItems({QStringLiteral("NaCl (mol/kgw)"), QStringLiteral("TDS (mg/L)"),
                                QStringLiteral("電気伝導率 (µS/cm)")});
  backgroundSodiumChloride_->setObjectName(QStringLiteral("backgroundSodiumChloride"));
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
  layout->addWidget(ccpp_);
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
  connect(&ccpp_->CalculateButton(), &QPushButton::clicked, this, &RealWaterWindow::CalculateCcpp);
  connect(backgroundMeasure_, &QComboBox::currentIndexChanged, this,
          &RealWaterWindow::ShowBackground);
  connect(backgroundValue_, &QLineEdit::textChanged, this, &RealWaterWindow::ShowBackground);
  ShowBackground();
}

RealWaterWindow::~RealWaterWindow() = default;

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
  std::vector<QWidget*> order = {totalCarbonate_,  totalCalcium_, temperature_, backgroundMeasure_,
                                 backgroundValue_, phMin_,        phMax_,       phStep_,
                                 calculate_,       table_,        chart_};
  for (QWidget* control : ccpp_->TabOrder()) order.push_back(control);
  order.push_back(saveCsv_);
  order.push_back(saveXlsx_);
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

std::array<std::pair<WaterInput, QLineEdit*>, kWaterInputCount> RealWaterWindow::Boxes() const {
  const auto ccpp = ccpp_->Boxes();
  return {{{WaterInput::TotalCarbonate, totalCarbonate_},
           {WaterInput::TotalCalcium, totalCalcium_},
           {WaterInput::PhMin, phMin_},
           {WaterInput::PhMax, phMax_},
           {WaterInput::PhStep, phStep_},
           ccpp[0],
           ccpp[1],
           ccpp[2],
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
  SweepResult sweep = SweepInBackground(*this, texts, UserDecimalSeparator());
  // The rows before a problem or a cancel stay in the table.
  if (sweep.problem) ShowProblem(SweepProblemText(*sweep.problem, texts));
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
  sweepChart_->AddWaterCurve(rows, sweep.inputs);
  rows_->SetRows(std::move(rows), sweep.inputs);
  DrawDefaultModel();
}

void RealWaterWindow::SetKsp(const QString& ksp) {
  ksp_ = ksp;
  if (sweepChart_->HasWaterCurves()) DrawDefaultModel();
}

void RealWaterWindow::CalculateCcpp() {
  problem_->clear();
  ccpp_->ClearResult();
  const WaterInputTexts texts = Texts();
  WindowCcppView view;
  CcppCommand(view, texts, UserDecimalSeparator());
  if (view.problem_) {
    ShowProblem(SweepProblemText(*view.problem_, texts));
    return;
  }
  ccpp_->ShowResult(*view.report_);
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
            .arg(LocalNumber(BackgroundSodiumChloride(), 'g', 6),
                 kEstimates[std::clamp(backgroundMeasure_->currentIndex(), 0, 2)]));
  } catch (const InputProblem&) {
    backgroundSodiumChloride_->setText(QStringLiteral("NaCl 換算 —"));
  }
}

void RealWaterWindow::ShowProblem(const QString& problem) { problem_->setText(problem); }

// The default model's curve with the main window's Ksp as now typed, over
// the last sweep's water. A Ksp that does not convert leaves the curve out
// and says so; the word about it follows the Ksp, the sweep's problem stays.
void RealWaterWindow::DrawDefaultModel() {
  QString problem = problem_->text();
  problem.remove(defaultModelNote_);
  defaultModelNote_.clear();
  if (!sweepChart_->DrawDefaultModel(ksp_, rows_->Conditions())) {
    defaultModelNote_ = QStringLiteral("既定のモデルの曲線は Ksp「%1」では描けません。").arg(ksp_);
    if (!problem.isEmpty()) defaultModelNote_.prepend(QLatin1Char(' '));
  }
  ShowProblem(problem + defaultModelNote_);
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
