#include "ui/real_water/sweep_chart.h"

#include <QPen>

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "core/parse_number.h"
#include "core/run_error.h"
#include "core/sweep.h"
#include "report/chart_curve.h"
#include "report/water_columns.h"
#include "ui/chart_plot/chart_plot.h"
#include "ui/chart_plot/round_ticker.h"
#include "ui/real_water/real_water_numbers.h"
#include "water/ccpp.h"

namespace dorvex {
namespace {

// The curves of earlier sweeps stay for comparison, the oldest
// dropped beyond this many.
constexpr std::size_t kMaxWaterCurves = 4;
// Room for the plot, small enough for a small screen.
constexpr int kChartMinimumWidth = 320;
constexpr std::size_t kTemperatureColumn = ColumnNamed(kWaterConditionColumns, "temperature_c");
constexpr std::size_t kSaltColumn = ColumnNamed(kWaterConditionColumns, "nacl_mol_per_kgw");
// A curve never needs more points than a wide screen has pixel columns.
constexpr int kCurveColumns = 4096;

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

SweepChart::SweepChart(ChartPlot& chart) : chart_(chart) {
  chart_.AddTitle(QStringLiteral("析出量と pH（実際の水と既定のモデル）"));
  chart_.ShowLegendBelow();
  chart_.xAxis->setLabel(QStringLiteral("pH"));
  chart_.xAxis->setTicker(QSharedPointer<RoundTicker>::create(*chart_.xAxis, true));
  chart_.yAxis->setLabel(QStringLiteral("析出CaCO3 (mg/L)"));
  chart_.yAxis->setTicker(QSharedPointer<RoundTicker>::create(*chart_.yAxis, false));
  chart_.SetValueName(QStringLiteral("析出CaCO3"));
  chart_.SetWholeView([this] { ShowWhole(); });
  chart_.setMinimumSize(kChartMinimumWidth, 240);
}

// Each sweep adds its curve, the oldest dropped beyond kMaxWaterCurves.
void SweepChart::AddWaterCurve(const std::vector<water::HeldPhRow>& rows,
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
    chart_.removeGraph(waterCurves_.front().graph);
    waterCurves_.erase(waterCurves_.begin());
  }
  QPen pen(QColor(kWaterCurveColours[waterCurvesDrawn_++ % kWaterCurveColours.size()]), 2);
  waterCurves_.push_back({&AddPrecipitateCurve(chart_, points, pen), conditions});
}

// The default model's curve, drawn with the main window's Ksp as now typed
// over the water and pH range of the last sweep.
bool SweepChart::DrawDefaultModel(const QString& ksp, const water::WaterSweepInputs& last) {
  if (defaultModelCurve_ != nullptr) chart_.removeGraph(defaultModelCurve_);
  defaultModelCurve_ = nullptr;
  std::vector<SweepRow> ideal;
  try {
    RunSweep({.ksp = ReadKsp(ksp.toStdString(), UserDecimalSeparator()),
              .totalCarbonate = last.water.totalCarbonate,
              .totalCalcium = last.water.totalCalcium,
              .phMin = last.phMin,
              .phMax = last.phMax,
              .phStep = last.phStep},
             [&](const SweepRow& row) { ideal.push_back(row); });
  } catch (const RunError&) {
    ideal.clear();
  }
  if (!ideal.empty()) {
    defaultModelCurve_ =
        &AddPrecipitateCurve(chart_, ideal, QPen(Qt::black, 2, Qt::DashLine, Qt::FlatCap));
  }
  NameCurves(ksp, last);
  // Every entry whole: the chart is at least as wide as its legend needs,
  // and the window scrolls where it has less room.
  chart_.replot(QCustomPlot::rpImmediateRefresh);
  const QMargins margins = chart_.plotLayout()->margins();
  chart_.setMinimumWidth(
      std::max(kChartMinimumWidth,
               chart_.legend->minimumOuterSizeHint().width() + margins.left() + margins.right()));
  chart_.ShowWhole();
  return defaultModelCurve_ != nullptr;
}

// Each curve is named by what sets it apart: the temperature always, and
// the salt and the totals where the curves shown differ in them. The
// default model's curve is of the last sweep's water.
void SweepChart::NameCurves(const QString& ksp, const water::WaterSweepInputs& last) {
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
             LocalNumber(column.value(conditions), 'g', 6),
             QString::fromUtf8(column.unit.data(), static_cast<qsizetype>(column.unit.size())));
  };
  for (const WaterCurve& curve : waterCurves_) {
    QString name = QStringLiteral("実際の水 %1 ℃")
                       .arg(LocalNumber(temperature.value(curve.conditions), 'g', 6));
    for (const ConditionColumn* column : named) {
      name += QStringLiteral("、") + conditionText(*column, curve.conditions);
    }
    curve.graph->setName(name);
  }
  if (defaultModelCurve_ == nullptr) return;
  QString name = QStringLiteral("既定のモデル（Ksp %1").arg(ksp);
  const ConditionColumn& salt = kWaterConditionColumns[kSaltColumn];  // not the default model's
  for (const ConditionColumn* column : named) {
    if (column != &salt) name += QStringLiteral("、") + conditionText(*column, last);
  }
  defaultModelCurve_->setName(name + QStringLiteral("）"));
}

// Every curve's pH range, in whole units where they fit, and its
// precipitate from zero, both from tick to tick.
void SweepChart::ShowWhole() {
  std::optional<QCPRange> ph;
  double most = 0;
  for (int i = 0; i < chart_.graphCount(); ++i) {
    bool found = false;
    const QCPRange keys = chart_.graph(i)->getKeyRange(found);
    if (!found) continue;
    if (ph) {
      ph->expand(keys);
    } else {
      ph = keys;
    }
    most = std::max(most, chart_.graph(i)->getValueRange(found).upper);
  }
  if (!ph) return;
  const double margin = ph->lower < ph->upper ? 0 : 0.5;
  chart_.xAxis->setRange(RangeOnTicks(*chart_.xAxis, ph->lower - margin, ph->upper + margin, true));
  chart_.yAxis->setRange(RangeOnTicks(*chart_.yAxis, 0, most > 0 ? most : 1, false));
}

}  // namespace dorvex
