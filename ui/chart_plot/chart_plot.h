#pragma once

#include <qcustomplot.h>
#include <QImage>
#include <QString>
#include <functional>

namespace dorvex {

// QCustomPlot as the window's charts use it: the wheel zooms and a drag pans
// both axes; on the keyboard + and - zoom, the arrows pan, Home or 0 shows
// the whole chart again (as does the menu of the right button); Ctrl+C, and
// the same menu, copy the chart as a picture, for a document or a
// spreadsheet. The value under the pointer is told as it moves (pH and the
// vertical axis's value, in the user's decimal separator). Numbers on the
// axes follow the user's number settings, without group separators.
class ChartPlot final : public QCustomPlot {
  Q_OBJECT

 public:
  // copyContext: where Ctrl+C copies the chart; the whole window where no
  // other control of it copies, otherwise only the focused plot.
  ChartPlot(Qt::ShortcutContext copyContext, QWidget* parent);

  // A title above the plot, as wide as its text.
  void AddTitle(const QString& title);
  // The legend below the plot, as large as its entries, four to a column,
  // never cut short.
  void ShowLegendBelow();

  // Sets the axes' ranges to show everything: at once, on the user's reset,
  // and on a resize while the user has not zoomed or panned, so that the
  // ticks follow the room the plot has.
  void SetWholeView(std::function<void()> showWhole);
  void ShowWhole();

  // The plot as laid out on the screen, drawn into target by a painter begun
  // on a device whose font resolution is the plot's (logicalDpiY); vectors
  // keep lines and text as such, for PDF and SVG.
  void PaintOn(QCPPainter& painter, const QRect& target, bool vectors);
  // The chart as an image of the plot's size times scale, null when there
  // is no memory for it.
  QImage Picture(double scale);
  void CopyPicture();

  // What the vertical axis shows, in a word, for the status line.
  void SetValueName(const QString& name);
  // What the status line says for a point of the plot: its pH and value, or
  // nothing outside the axes.
  QString ValueAt(const QPointF& position) const;

 signals:
  void valueUnderPointer(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Zoom(double factor);
  void Pan(int horizontal, int vertical);

  QString valueName_;
  std::function<void()> showWhole_;
  bool wholeShown_ = true;
  bool settingWhole_ = false;
};

}  // namespace dorvex
