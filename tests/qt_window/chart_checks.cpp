/*
 * Checks a QCustomPlot chart as last drawn and laid out. Points copies a graph's data in order as
 * key/value points. TicksProblem and LegendProblem return an empty string when nothing is wrong,
 * or else a message for the first problem found. For ticks, the message ends with every label,
 * joined by " | ". The functions share no state, but each reads geometry and tick vectors that are
 * only current after the plot has been drawn.
 */
#include "tests/qt_window/chart_checks.h"

#include <QLocale>
#include <cmath>

namespace dorvex::testing_support {

QList<QPointF> Points(const QCPGraph& graph) {
  QList<QPointF> points;
  for (auto point = graph.data()->constBegin(); point != graph.data()->constEnd(); ++point) {
    points.append(QPointF(point->key, point->value));
  }
  return points;
}

QString TicksProblem(const QCPAxis& axis) {
  // Labels are indexed alongside the ticks, so both vectors are taken to be the same length.
  const QVector<double> ticks = axis.tickVector();
  const QVector<QString> labels = axis.tickVectorLabels();
  const auto all = [&] {
    QStringList texts(labels.begin(), labels.end());
    return texts.join(QStringLiteral(" | "));
  };
  if (ticks.size() < 2) return QStringLiteral("fewer than two ticks: ") + all();
  const QLocale locale = QLocale::system();
  const QChar other =
      locale.decimalPoint() == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
  const bool logarithmic = axis.scaleType() == QCPAxis::stLogarithmic;
  // On a logarithmic axis the step is counted in decades: ticks 1e-4 and 1e-3 give a step of 1.
  const double step = logarithmic ? std::log10(ticks[1] / ticks[0]) : ticks[1] - ticks[0];
  // For a step of 0.2, log10 is -0.699, the floor is -1 and the mantissa is 2. The 1e-9 keeps a
  // step of 100 whose log10 comes out just under 2 from getting a mantissa of 10.
  const double mantissa = step / std::pow(10, std::floor(std::log10(step) + 1e-9));
  if (std::abs(mantissa - 1) > 1e-6 && std::abs(mantissa - 2) > 1e-6 &&
      std::abs(mantissa - 5) > 1e-6) {
    return QStringLiteral("a step of %1: ").arg(step) + all();
  }
  for (qsizetype i = 0; i < ticks.size(); ++i) {
    if (i > 0) {
      const double each =
          logarithmic ? std::log10(ticks[i] / ticks[i - 1]) : ticks[i] - ticks[i - 1];
      // The tolerance scales with the step but is never tighter than 1e-9.
      if (std::abs(each - step) > 1e-9 * std::max(1.0, std::abs(step))) {
        return QStringLiteral("uneven steps: ") + all();
      }
    }
    // In a locale whose decimal point is ',', a label such as "0.5" is flagged here.
    if (labels[i].contains(other)) return QStringLiteral("another decimal separator: ") + all();
    bool read = false;
    // A decade is written alike in every locale ("1e-04").
    const double value = (logarithmic ? QLocale::c() : locale).toDouble(labels[i], &read);
    if (!read || std::abs(value - ticks[i]) > 1e-9 * std::max(1.0, std::abs(ticks[i]))) {
      return QStringLiteral("%1 labelled %2: ").arg(ticks[i]).arg(labels[i]) + all();
    }
  }
  return QString();
}

QString LegendProblem(const QCustomPlot& plot) {
  const QCPLegend& legend = *plot.legend;
  // The legend's outer rectangle must lie entirely within the plot's viewport.
  if (!plot.viewport().contains(legend.outerRect())) {
    return QStringLiteral("the legend at %1,%2 %3x%4 leaves the plot of %5x%6")
        .arg(legend.outerRect().x())
        .arg(legend.outerRect().y())
        .arg(legend.outerRect().width())
        .arg(legend.outerRect().height())
        .arg(plot.viewport().width())
        .arg(plot.viewport().height());
  }
  for (int i = 0; i < legend.itemCount(); ++i) {
    // A legend wrapped into columns has empty cells after its last entry.
    if (legend.item(i) == nullptr) continue;
    const QCPAbstractLegendItem& item = *legend.item(i);
    const QSize needed = item.minimumOuterSizeHint();
    // An entry fails if it is narrower or shorter than its minimum size hint, or if it sticks out
    // of the legend.
    if (item.outerRect().width() < needed.width() || item.outerRect().height() < needed.height() ||
        !legend.outerRect().contains(item.outerRect())) {
      return QStringLiteral("entry %1 has %2x%3 of the %4x%5 it needs")
          .arg(i)
          .arg(item.outerRect().width())
          .arg(item.outerRect().height())
          .arg(needed.width())
          .arg(needed.height());
    }
  }
  return QString();
}

}  // namespace dorvex::testing_support
