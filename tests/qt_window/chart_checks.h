#pragma once

#include <qcustomplot.h>
#include <QList>
#include <QPointF>
#include <QString>

namespace dorvex::testing_support {

// A graph's points, in order.
QList<QPointF> Points(const QCPGraph& graph);

// What is wrong with an axis's ticks as last drawn, or nothing: fewer than
// two ticks, uneven steps or a step that is not 1, 2 or 5 times a power of
// ten (in decades on a logarithmic axis), a label not in the user's decimal
// separator, a label that does not read back as its tick.
QString TicksProblem(const QCPAxis& axis);

// What is wrong with the legend as last laid out, or nothing: the legend not
// wholly inside the plot, or an entry given less room than its text needs.
QString LegendProblem(const QCustomPlot& plot);

}  // namespace dorvex::testing_support
