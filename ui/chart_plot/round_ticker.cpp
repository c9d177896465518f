#include "ui/chart_plot/round_ticker.h"

#include <algorithm>
#include <cmath>

#include "numeric/power_of_ten.h"

namespace dorvex {
namespace {

// A label needs about this many pixels beside or above its neighbours to be
// read apart from them.
constexpr int kPixelsPerTickAcross = 60;
constexpr int kPixelsPerTickUp = 40;
// A decade's label is one line high.
constexpr int kPixelsPerDecade = 20;

int AxisPixels(const QCPAxis& axis) {
  const QRect rect = axis.axisRect()->rect();
  return axis.orientation() == Qt::Horizontal ? rect.width() : rect.height();
}

}  // namespace

double RoundTickStep(double span, int count, bool wholeUnits) {
  if (!(span > 0)) return 1;
  const double least = span / std::max(1, count - 1);
  if (wholeUnits && least <= 1 && span >= 1) return 1;
  const double decade = PowerOfTen(std::floor(std::log10(least)));
  for (const double step : {1.0, 2.0, 5.0}) {
    if (step * decade >= least) return step * decade;
  }
  return 10 * decade;
}

int TickRoom(const QCPAxis& axis) {
  const int perTick =
      axis.orientation() == Qt::Horizontal ? kPixelsPerTickAcross : kPixelsPerTickUp;
  return std::max(2, AxisPixels(axis) / perTick);
}

// A sweep whose additions drift ends a hair above its lowest pH, which is
// still ticked.
QCPRange RangeOnTicks(const QCPAxis& axis, double low, double high, bool wholeUnits) {
  const double step = RoundTickStep(high - low, TickRoom(axis), wholeUnits);
  constexpr double kDrift = 1e-6;  // of a step
  return QCPRange(std::floor(low / step + kDrift) * step, std::ceil(high / step - kDrift) * step);
}

void ShowValuesOnTicks(QCPAxis& axis, std::optional<double> kept) {
  bool any = kept.has_value();
  double low = kept.value_or(0);
  double high = low;
  for (QCPGraph* graph : axis.graphs()) {
    bool found = false;
    const QCPRange values = graph->getValueRange(found);
    if (!found) continue;
    low = any ? std::min(low, values.lower) : values.lower;
    high = any ? std::max(high, values.upper) : values.upper;
    any = true;
  }
  if (low == high) high = low + 1;
  axis.setRange(RangeOnTicks(axis, low, high, false));
}

RoundTicker::RoundTicker(const QCPAxis& axis, bool wholeUnits)
    : axis_(axis), wholeUnits_(wholeUnits) {}

double RoundTicker::getTickStep(const QCPRange& range) {
  step_ = RoundTickStep(range.size(), TickRoom(axis_), wholeUnits_);
  return step_;
}

QString RoundTicker::getTickLabel(double tick, const QLocale& locale, QChar, int) {
  const int decimals = step_ >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step_) - 1e-9));
  // A tick summed up to a hair beside zero is zero, not "-0".
  if (std::abs(tick) < step_ * 1e-9) tick = 0;
  return locale.toString(tick, 'f', decimals);
}

DecadeTicker::DecadeTicker(const QCPAxis& axis) : axis_(axis) {
  setLogBase(10);
  setSubTickCount(8);
}

QVector<double> DecadeTicker::createTickVector(double tickStep, const QCPRange& range) {
  setTickCount(std::max(1, AxisPixels(axis_) / kPixelsPerDecade));
  return QCPAxisTickerLog::createTickVector(tickStep, range);
}

// A decade has no decimals, and its notation reads the same in every locale
// (some would write "1E-04").
QString DecadeTicker::getTickLabel(double tick, const QLocale&, QChar, int) {
  return QString::number(tick, 'e', 0);
}

}  // namespace dorvex
