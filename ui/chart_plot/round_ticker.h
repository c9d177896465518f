#pragma once

#include <qcustomplot.h>

#include <optional>

namespace dorvex {

// The smallest of 1, 2 and 5 times a power of ten that keeps the ticks of a
// span within count; with wholeUnits, never less than one wherever two whole
// units fit, as the pH is read in whole units.
double RoundTickStep(double span, int count, bool wholeUnits);

// How many ticks an axis has room for, each label standing clear of its
// neighbours.
int TickRoom(const QCPAxis& axis);

// A range of the axis from tick to tick around low and high, at the step its
// RoundTicker takes for them.
QCPRange RangeOnTicks(const QCPAxis& axis, double low, double high, bool wholeUnits);

// Sets a value axis from tick to tick around every value its graphs draw,
// and `kept` too where given (a zero that must stay in view); a span of
// nothing is widened to one unit.
void ShowValuesOnTicks(QCPAxis& axis, std::optional<double> kept);

// Ticks at 1, 2 or 5 times a power of ten, as many as the axis has room for,
// labelled in the plot's locale (its decimal separator) with the decimals the
// step needs.
class RoundTicker final : public QCPAxisTicker {
 public:
  RoundTicker(const QCPAxis& axis, bool wholeUnits);

 protected:
  double getTickStep(const QCPRange& range) override;
  QString getTickLabel(double tick, const QLocale& locale, QChar formatChar,
                       int precision) override;

 private:
  const QCPAxis& axis_;
  bool wholeUnits_;
  double step_ = 1;
};

// Each decade of a logarithmic axis ticked and labelled in one notation
// ("1e-04"), its multiples ticked between.
class DecadeTicker final : public QCPAxisTickerLog {
 public:
  explicit DecadeTicker(const QCPAxis& axis);

 protected:
  QVector<double> createTickVector(double tickStep, const QCPRange& range) override;
  QString getTickLabel(double tick, const QLocale& locale, QChar formatChar,
                       int precision) override;

 private:
  const QCPAxis& axis_;
};

}  // namespace dorvex
