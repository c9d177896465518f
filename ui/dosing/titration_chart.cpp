#include "ui/dosing/titration_chart.h"

#include <QLocale>
#include <QPen>

#include <algorithm>
#include <array>
#include <span>

#include "ui/chart_plot/chart_plot.h"
#include "ui/chart_plot/round_ticker.h"
#include "ui/dosing/goal_titles.h"
#include "ui/water_wording/water_wording.h"

namespace dorvex {
namespace {

// The calculations whose curves stay on the chart to compare, the newest
// with the oldest dropped.
constexpr std::size_t kKeptCalculations = 3;

// Each calculation's curves in a colour of their own; each quantity in a
// line of its own.
const std::array<QColor, kKeptCalculations> kColours = {
    QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28), QColor(0x2c, 0xa0, 0x2c)};

// The dose in mmol/L, the curves' horizontal axis: mg/L over g/mol.
double MillimolesPerLitre(double milligramsPerLitre, water::DosingChemical chemical) {
  return milligramsPerLitre / water::FormulaOf(chemical).molarMass;
}

}  // namespace

// The quantities are told apart by their lines, each calculation by its
// colour (the legend's).
TitrationChart::TitrationChart(ChartPlot& chart) : chart_(chart) {
  chart_.AddTitle(QStringLiteral("選んだ試料の滴定曲線　実線 pH・破線 飽和指数・点線 CCPP"));
  chart_.ShowLegendBelow();
  chart_.xAxis->setLabel(QStringLiteral("注入量 (mmol/L)"));
  chart_.xAxis->setTicker(QSharedPointer<RoundTicker>::create(*chart_.xAxis, false));
  chart_.yAxis->setLabel(QStringLiteral("pH・飽和指数"));
  chart_.yAxis->setTicker(QSharedPointer<RoundTicker>::create(*chart_.yAxis, false));
  chart_.yAxis2->setVisible(true);
  chart_.yAxis2->setLabel(QStringLiteral("CCPP (mg/L CaCO3)"));
  chart_.yAxis2->setTicker(QSharedPointer<RoundTicker>::create(*chart_.yAxis2, false));
  chart_.SetWholeView([this] { ShowWhole(); });
  chart_.setMinimumSize(300, 160);
}

// pH and SI on the left, the CCPP on the right, against the dose, each in
// a line of its own; the target's value at the dose found marked on its
// axis, and the dose by a line. The legend names each calculation by its
// mark, in the colour of its curves: the quantities are told by the chart's
// title, so that three calculations fit below the plot. Drawing a fourth
// calculation drops the oldest's.
void TitrationChart::Draw(const DosingRow& row, const DosingOrder& order) {
  if (drawn_.size() == kKeptCalculations) {
    for (QCPGraph* graph : drawn_.front().graphs) chart_.removeGraph(graph);
    chart_.removeItem(drawn_.front().doseLine);
    drawn_.pop_front();
  }
  const std::vector<TitrationRow> curve = TitrationCurves(std::span(&row, 1), order);
  const std::size_t goal =
      static_cast<std::size_t>(std::find_if(kDosingGoals.begin(), kDosingGoals.end(),
                                            [&order](const DosingGoalName& name) {
                                              return name.goal == order.target.goal;
                                            }) -
                               kDosingGoals.begin());
  const GoalTitle& goalTitle = GoalTitles()[goal];
  const QString drawn =
      QStringLiteral("%1 → %2 %3%4")
          .arg(QString::fromStdString(ChemicalTitle(order.chemical)), goalTitle.named,
               QLocale::system().toString(order.target.value), goalTitle.unit);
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
      {QStringLiteral("pH"), [](const water::TitrationPoint& p) { return p.ph; }, chart_.yAxis,
       Qt::SolidLine},
      {QStringLiteral("SI"), [](const water::TitrationPoint& p) { return p.saturationIndex; },
       chart_.yAxis, Qt::DashLine},
      {QStringLiteral("CCPP"), [](const water::TitrationPoint& p) { return p.ccppClosed; },
       chart_.yAxis2, Qt::DotLine},
  };
  DrawnCurves curves;
  for (const Quantity& quantity : quantities) {
    QVector<double> doses;
    QVector<double> values;
    for (const TitrationRow& point : curve) {
      doses.append(MillimolesPerLitre(point.point.doseMilligramsPerLitre, order.chemical));
      values.append(quantity.value(point.point));
    }
    QCPGraph& graph = *chart_.addGraph(chart_.xAxis, quantity.axis);
    graph.setName(drawn + QStringLiteral(": ") + quantity.name);
    graph.setPen(QPen(colour, 2, quantity.style));
    graph.setData(doses, values, true);
    graph.removeFromLegend();
    curves.graphs.push_back(&graph);
  }
  const double dose = MillimolesPerLitre(row.result->doseMilligramsPerLitre, order.chemical);
  QCPGraph& mark = *chart_.addGraph(chart_.xAxis, order.target.goal == water::DosingGoal::ClosedCcpp
                                                      ? chart_.yAxis2
                                                      : chart_.yAxis);
  mark.setName(drawn);
  mark.setLineStyle(QCPGraph::lsNone);
  mark.setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCrossCircle, colour, 11));
  mark.setData({dose}, {order.target.value}, true);
  curves.graphs.push_back(&mark);
  auto* doseLine = new QCPItemStraightLine(&chart_);
  doseLine->point1->setCoords(dose, 0);
  doseLine->point2->setCoords(dose, 1);
  doseLine->setPen(QPen(colour, 1, Qt::DashDotLine));
  curves.doseLine = doseLine;
  drawn_.push_back(std::move(curves));
  chart_.ShowWhole();
}

// Every curve drawn, from tick to tick, each axis from its lowest value to
// its highest and the zero of the dose in view.
void TitrationChart::ShowWhole() {
  double highestDose = 0;
  for (int i = 0; i < chart_.graphCount(); ++i) {
    bool found = false;
    const QCPRange doses = chart_.graph(i)->getKeyRange(found);
    if (found) highestDose = std::max(highestDose, doses.upper);
  }
  for (QCPAxis* axis : {chart_.yAxis, chart_.yAxis2}) ShowValuesOnTicks(*axis, std::nullopt);
  chart_.xAxis->setRange(RangeOnTicks(*chart_.xAxis, 0, highestDose > 0 ? highestDose : 1, false));
}

}  // namespace dorvex
