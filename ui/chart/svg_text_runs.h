#pragma once

#include <QByteArray>

namespace dorvex {

// Qt's SVG writer gives each run of one script in a text its own <text>
// element at its own place ("全炭酸", " 0.001 ", "mol/L, "), so that a
// drawing program would edit a title as pieces. The runs of one text follow
// each other on one baseline in one style with nothing between them; this
// joins them into the first, which the viewer then lays out whole.
QByteArray JoinTextRuns(const QByteArray& svg);

}  // namespace dorvex
