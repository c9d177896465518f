/*
 * Extends QCustomPlot with keyboard zoom and pan, a context menu that resets the view or copies a
 * picture, a readout of the coordinates under the pointer, and painting onto any device at any
 * size. The owner supplies a whole-view callback that sets the axes' ranges. wholeShown_ records
 * whether the user has moved the view since then, so a resize re-fits only an unmoved plot.
 * settingWhole_ keeps the reset's own range changes from counting as moves.
 */
#include "ui/chart_plot/chart_plot.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>
#include <utility>

namespace dorvex {
namespace {

// One key press zooms by this factor, and pans by this part of the view.
constexpr double kZoomStep = 0.8;
constexpr double kPanStep = 0.1;
constexpr int kLegendEntriesPerColumn = 4;

// A coordinate with as many decimals as a pixel of its axis tells apart.
QString CoordinateText(const QCPAxis& axis, double coordinate, const QLocale& locale) {
  // Logarithmic axes get three significant digits, since a pixel there spans a ratio rather than a
  // fixed step.
  if (axis.scaleType() == QCPAxis::stLogarithmic) return locale.toString(coordinate, 'g', 3);
  const QRect rect = axis.axisRect()->rect();
  const int pixels = axis.orientation() == Qt::Horizontal ? rect.width() : rect.height();
  // A range of 10 over 500 pixels gives 0.02 per pixel, so ceil(1.7) = 2 decimals; max(1, pixels)
  // keeps an empty rect from dividing by zero.
  const double perPixel = axis.range().size() / std::max(1, pixels);
  const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(perPixel))), 0, 12);
  return locale.toString(coordinate, 'f', decimals);
}

}  // namespace

ChartPlot::ChartPlot(Qt::ShortcutContext copyContext, QWidget* parent) : QCustomPlot(parent) {
  // The plot's locale, read back by ValueAt through locale(), prints numbers like 10000 without
  // grouping.
  QLocale numbers = QLocale::system();
  numbers.setNumberOptions(QLocale::OmitGroupSeparator);
  setLocale(numbers);
  setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
  setFocusPolicy(Qt::StrongFocus);
  setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* whole = new QAction(QStringLiteral("全体を表示"), this);
  whole->setShortcuts({QKeySequence(Qt::Key_Home), QKeySequence(Qt::Key_0)});
  // Home and 0 act only while the plot has focus.
  whole->setShortcutContext(Qt::WidgetShortcut);
  connect(whole, &QAction::triggered, this, &ChartPlot::ShowWhole);
  auto* copy = new QAction(QStringLiteral("画像としてコピー"), this);
  copy->setShortcut(QKeySequence::Copy);
  copy->setShortcutContext(copyContext);
  connect(copy, &QAction::triggered, this, &ChartPlot::CopyPicture);
  addActions({whole, copy});
  // Any range change not made inside ShowWhole marks the view as moved, which stops resizes from
  // re-fitting it.
  const auto userMoved = [this] {
    if (!settingWhole_) wholeShown_ = false;
  };
  connect(xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, userMoved);
  connect(yAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, userMoved);
}

void ChartPlot::AddTitle(const QString& title) {
  // A new top row above the axis rect holds the title.
  plotLayout()->insertRow(0);
  QFont titleFont = font();
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
  plotLayout()->addElement(0, 0, new QCPTextElement(this, title, titleFont));
}

void ChartPlot::ShowLegendBelow() {
  legend->setVisible(true);
  // Moved from inside the axis rect to a new bottom row of the plot layout.
  axisRect()->insetLayout()->take(legend);
  const int row = plotLayout()->rowCount();
  plotLayout()->addElement(row, 0, legend);
  // Stretched but little, it keeps the height its entries need.
  plotLayout()->setRowStretchFactor(row, 0.001);
  legend->setBorderPen(Qt::NoPen);
  legend->setFillOrder(QCPLayoutGrid::foRowsFirst);
  // Entries fill a column's four rows before starting the next, so eight curves make two columns.
  legend->setWrap(kLegendEntriesPerColumn);
}

void ChartPlot::SetWholeView(std::function<void()> showWhole) {
  showWhole_ = std::move(showWhole);
  // Applied at once, so the plot starts on the whole view.
  ShowWhole();
}

void ChartPlot::ShowWhole() {
  settingWhole_ = true;
  // Laid out first, so that the whole view's ticks fit the axes' room.
  replot(rpImmediateRefresh);
  if (showWhole_) showWhole_();
  // Cleared before the final replot; range changes made by the callback above were ignored by
  // userMoved.
  settingWhole_ = false;
  wholeShown_ = true;
  replot();
}

void ChartPlot::resizeEvent(QResizeEvent* event) {
  QCustomPlot::resizeEvent(event);
  // A zoomed or panned view keeps its ranges on resize.
  if (wholeShown_) ShowWhole();
}

void ChartPlot::PaintOn(QCPPainter& painter, const QRect& target, bool vectors) {
  painter.setViewport(target);
  // The painter's window is the widget's own rect and its viewport is the target, so the on-screen
  // layout scales to any target size; non-cosmetic pens scale with it.
  painter.setWindow(rect());
  painter.setMode(QCPPainter::pmNonCosmetic);
  // Vector mode is added alongside non-cosmetic mode, not in its place.
  if (vectors) painter.setMode(QCPPainter::pmVectorized);
  toPainter(&painter, width(), height());
}

QImage ChartPlot::Picture(double scale) {
  QImage image(std::lround(width() * scale), std::lround(height() * scale),
               QImage::Format_ARGB32_Premultiplied);
  // A null image means allocation failed; it is returned as is for the caller to report.
  if (image.isNull()) return image;
  image.fill(Qt::white);
  // Tagged at the screen's resolution, so at scale 1 it prints at its on-screen size; callers that
  // scale retag it.
  const int dotsPerMetre = std::lround(logicalDpiY() / 0.0254);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  QCPPainter painter(&image);
  PaintOn(painter, image.rect(), false);
  painter.end();
  return image;
}

// Twice the screen's pixels, at twice its resolution: the same size on the
// page as on the screen, sharp when printed.
void ChartPlot::CopyPicture() {
  QImage picture = Picture(2);
  // At 96 dpi this tags the picture at 192 dpi, about 7559 dots per metre.
  const int dotsPerMetre = std::lround(2 * logicalDpiY() / 0.0254);
  picture.setDotsPerMeterX(dotsPerMetre);
  picture.setDotsPerMeterY(dotsPerMetre);
  QApplication::clipboard()->setImage(picture);
}

void ChartPlot::SetValueName(const QString& name) { valueName_ = name; }

QString ChartPlot::ValueAt(const QPointF& position) const {
  // An empty text clears the status line.
  if (!axisRect()->rect().contains(position.toPoint())) return QString();
  return QStringLiteral("pH %1　%2 %3")
      .arg(CoordinateText(*xAxis, xAxis->pixelToCoord(position.x()), locale()), valueName_,
           CoordinateText(*yAxis, yAxis->pixelToCoord(position.y()), locale()));
}

void ChartPlot::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Plus:
    // = shares the + key on layouts where + needs Shift.
    case Qt::Key_Equal: Zoom(kZoomStep); break;
    case Qt::Key_Minus: Zoom(1 / kZoomStep); break;
    case Qt::Key_Left: Pan(-1, 0); break;
    case Qt::Key_Right: Pan(1, 0); break;
    // Up moves the vertical range to higher values, since the y axis grows upward.
    case Qt::Key_Up: Pan(0, 1); break;
    case Qt::Key_Down: Pan(0, -1); break;
    // Passed to the base class without being accepted here.
    default: QCustomPlot::keyPressEvent(event); return;
  }
  event->accept();
}

void ChartPlot::Zoom(double factor) {
  // A factor below 1 shrinks each range around its centre: 0.8 shows 80% of each span.
  for (QCPAxis* axis : {xAxis, yAxis}) axis->scaleRange(factor);
  replot();
}

// A step of the view's width or height, in the axis's own scale: a
// logarithmic axis moves by a ratio.
void ChartPlot::Pan(int horizontal, int vertical) {
  const auto move = [](QCPAxis& axis, int steps) {
    if (steps == 0) return;
    const QCPRange range = axis.range();
    if (axis.scaleType() == QCPAxis::stLogarithmic) {
      // On a logarithmic axis from 1 to 1000, one step multiplies both ends by 1000^0.1, about 2,
      // so the same number of decades stays in view.
      axis.moveRange(std::pow(range.upper / range.lower, steps * kPanStep));
    } else {
      // One step on a linear axis moves the range by a tenth of its span, such as 0.7 for a pH
      // range 7 wide.
      axis.moveRange(steps * kPanStep * range.size());
    }
  };
  move(*xAxis, horizontal);
  move(*yAxis, vertical);
  replot();
}

void ChartPlot::mouseMoveEvent(QMouseEvent* event) {
  QCustomPlot::mouseMoveEvent(event);
  // Each pointer move refreshes the readout.
  emit valueUnderPointer(ValueAt(event->position()));
}

void ChartPlot::leaveEvent(QEvent* event) {
  QCustomPlot::leaveEvent(event);
  // Leaving the plot clears the readout.
  emit valueUnderPointer(QString());
}

}  // namespace dorvex
