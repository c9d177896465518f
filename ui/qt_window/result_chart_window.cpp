/*
 * Builds a top-level chart window from sweep rows. The constructor turns the rows once into curve
 * points for both scales, splits them into linearCurves_ and logarithmicCurves_, and records the
 * pH range; after that the rows are no longer needed. ShowChart builds a fresh QChart from the
 * stored curves each time the check box toggles, and deletes the chart it replaces. Each save
 * button goes through SaveAs, which asks for a path and then calls SavePng or SavePdf. Both write
 * through SaveWholeFile and turn its optional failure into a text that is empty on success.
 */
#include "ui/qt_window/result_chart_window.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

#include "report/result_columns.h"

#include "ui/qt_window/file_saving.h"
#include "ui/qt_window/whole_file.h"
#include "ui/qt_window/window_layout.h"

namespace dorvex {
namespace {

// A curve of at most this many points shows each point as a marker; a longer curve draws only its
// line.
constexpr qsizetype kMarkedPoints = 100;

// Both scales' curves are made at once, in one pass over the rows.
std::vector<CurveQuantity> CurveQuantities() {
  std::vector<CurveQuantity> quantities;
  // The quantities not flagged positiveOnly come first and the flagged ones second, and the
  // constructor relies on this order when it splits the curves at kConcentrationColumns.size().
  for (const bool positiveOnly : {false, true}) {
    for (const ResultColumn& concentration : kConcentrationColumns) {
      quantities.push_back({concentration.value, positiveOnly});
    }
  }
  return quantities;
}

}  // namespace

ResultChartWindow::ResultChartWindow(const std::vector<SweepRow>& rows, int columns,
                                     QWidget* parent)
    : QWidget(parent, Qt::Window),
      view_(new QChartView(this)),
      logarithmicCheck_(new QCheckBox(QStringLiteral("濃度軸を対数目盛にする"), this)) {
  // Closing the window deletes it, together with its curves and charts.
  setAttribute(Qt::WA_DeleteOnClose);
  // Curves has one list of points for each quantity, in CurveQuantities' order. With N
  // concentration columns, entries 0 to N-1 are the linear curves and entries N to 2N-1 are the
  // positiveOnly ones.
  Curves curves = CurvePoints(rows, CurveQuantities(), columns);
  // The second half is moved out first; the resize then drops the moved-from tail, so what stays
  // is the first half.
  logarithmicCurves_.assign(std::make_move_iterator(curves.begin() + kConcentrationColumns.size()),
                            std::make_move_iterator(curves.end()));
  curves.resize(kConcentrationColumns.size());
  linearCurves_ = std::move(curves);
  setWindowTitle(QString::fromUtf8(kWindowCaption) + QStringLiteral(" グラフ"));
  // With no rows the pH range stays 0 to 0, and BuildChart widens it to -0.5 to 0.5.
  if (!rows.empty()) {
    const auto [lowest, highest] = std::minmax_element(
        rows.begin(), rows.end(), [](const SweepRow& a, const SweepRow& b) { return a.ph < b.ph; });
    lowestPh_ = lowest->ph;
    highestPh_ = highest->ph;
  }
  view_->setRenderHint(QPainter::Antialiasing);
  // Replaces the view's own empty chart. The linear scale matches the check box, which starts
  // unchecked.
  ShowChart(false);

  auto* savePng = new QPushButton(QStringLiteral("PNGで保存…"), this);
  auto* savePdf = new QPushButton(QStringLiteral("PDFで保存…"), this);
  auto* controls = new QHBoxLayout;
  controls->addWidget(logarithmicCheck_);
  controls->addStretch();
  controls->addWidget(savePng);
  controls->addWidget(savePdf);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(view_, 1);
  layout->addLayout(controls);
  resize(800, 560);

  // toggled passes the new state straight to ShowChart. SetLogarithmic only sets the box, so the
  // box and the chart never disagree.
  connect(logarithmicCheck_, &QCheckBox::toggled, this, &ResultChartWindow::ShowChart);
  connect(savePng, &QPushButton::clicked, this, [this] {
    SaveAs(QStringLiteral("PNGで保存"), QStringLiteral("PNG (*.png)"), QStringLiteral("png"),
           &ResultChartWindow::SavePng);
  });
  connect(savePdf, &QPushButton::clicked, this, [this] {
    SaveAs(QStringLiteral("PDFで保存"), QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"),
           &ResultChartWindow::SavePdf);
  });
}

// If the box already has this state, toggled is not emitted and the chart is left as it is.
void ResultChartWindow::SetLogarithmic(bool logarithmic) {
  logarithmicCheck_->setChecked(logarithmic);
}

// The view gives up, without deleting it, the chart it is given another for:
// the empty one it starts with, or the other scale's.
void ResultChartWindow::ShowChart(bool logarithmic) {
  QChart* previous = view_->chart();
  view_->setChart(BuildChart(logarithmic));
  // The old chart is deleted only after the view holds the new one, so the view never points at a
  // freed chart.
  delete previous;
}

QChart* ResultChartWindow::BuildChart(bool logarithmic) const {
  auto* chart = new QChart;
  auto* phAxis = new QValueAxis;
  phAxis->setTitleText(QStringLiteral("pH"));
  // A single pH still gets an axis with room on both sides.
  const double margin = lowestPh_ < highestPh_ ? 0 : 0.5;
  phAxis->setRange(lowestPh_ - margin, highestPh_ + margin);
  chart->addAxis(phAxis, Qt::AlignBottom);

  const Curves& curves = logarithmic ? logarithmicCurves_ : linearCurves_;
  // Starting crossed, lowest and highest stay crossed if no curve has a point, and both axes then
  // keep their default ranges.
  double lowest = std::numeric_limits<double>::infinity();
  double highest = -lowest;
  std::vector<QLineSeries*> series;
  for (std::size_t i = 0; i < curves.size(); ++i) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(curves[i].size()));
    for (const CurvePoint& point : curves[i]) {
      points.append(QPointF(point.ph, point.value));
      lowest = std::min(lowest, point.value);
      highest = std::max(highest, point.value);
    }
    auto* line = new QLineSeries;
    // Named by the list's column titles, so that the chart and the list read the same.
    line->setName(QString::fromUtf8(kConcentrationColumns[i].title.data(),
                                    static_cast<qsizetype>(kConcentrationColumns[i].title.size())));
    line->replace(points);
    // Few points are marked, so that a single one shows and a short run
    // shows where its rows are.
    line->setPointsVisible(points.size() <= kMarkedPoints);
    chart->addSeries(line);
    series.push_back(line);
  }

  const QString unit = QStringLiteral("濃度(mg/L, mg-Ca/L, mg-C/L)");
  QAbstractAxis* concentrationAxis = nullptr;
  if (logarithmic) {
    auto* axis = new QLogValueAxis;
    axis->setBase(10);
    axis->setLabelFormat(QStringLiteral("%g"));
    axis->setTitleText(unit + QStringLiteral("、対数目盛"));
    // For example, values from 0.03 to 250 give 0.01 to 1000. A single value of 10 gives 10 to 100
    // instead of an empty range.
    if (lowest <= highest) {
      // A single decade at least, so that the axis has a labelled mark.
      axis->setRange(std::pow(10, std::floor(std::log10(lowest))),
                     std::pow(10, std::ceil(std::log10(highest))) * (lowest == highest ? 10 : 1));
    }
    concentrationAxis = axis;
  } else {
    auto* axis = new QValueAxis;
    axis->setTitleText(unit);
    if (lowest <= highest) {
      // The range includes 0 unless a value is below it. Values 2 to 8 give 0 to 8 before nice
      // numbers; a flat 3 gives 0 to 4; a flat -2 gives -2 to -1.
      axis->setRange(std::min(lowest, 0.0), highest > lowest ? highest : lowest + 1);
      axis->applyNiceNumbers();
    }
    concentrationAxis = axis;
  }
  chart->addAxis(concentrationAxis, Qt::AlignLeft);
  // Each series is attached only once both axes belong to the chart.
  for (QLineSeries* line : series) {
    line->attachAxis(phAxis);
    line->attachAxis(concentrationAxis);
  }
  chart->legend()->setAlignment(Qt::AlignBottom);
  return chart;
}

QString ResultChartWindow::SavePng(const QString& path) const {
  // Grabs the view's pixels as shown, so the image has the view's current size and scale.
  const QImage image = view_->grab().toImage();
  // value_or turns "no failure" into an empty text, which SaveAs takes as success.
  return SaveWholeFile(path, [&image](QIODevice& file) -> std::optional<QString> {
           QImageWriter writer(&file, "png");
           if (writer.write(image)) return std::nullopt;
           return QStringLiteral("PNG 画像を作れませんでした");
         })
      .value_or(QString());
}

// Drawn as vectors on an A4 landscape page, sharp at any size.
QString ResultChartWindow::SavePdf(const QString& path) const {
  return SaveWholeFile(path, [this](QIODevice& file) -> std::optional<QString> {
           QPdfWriter writer(&file);
           writer.setPageSize(QPageSize(QPageSize::A4));
           writer.setPageOrientation(QPageLayout::Landscape);
           writer.setTitle(windowTitle());
           QPainter painter;
           if (!painter.begin(&writer)) return QStringLiteral("PDF を書き始められませんでした");
           // Renders whichever chart the view holds now, so the PDF shows the scale currently on
           // screen.
           QChart* chart = view_->chart();
           // The chart's scene rectangle is scaled into the page's viewport without changing its
           // proportions.
           chart->scene()->render(&painter, QRectF(painter.viewport()),
                                  chart->sceneBoundingRect(), Qt::KeepAspectRatio);
           if (!painter.end()) return QStringLiteral("PDF を書き終えられませんでした");
           return std::nullopt;
         })
      .value_or(QString());
}

void ResultChartWindow::SaveAs(const QString& title, const QString& nameFilter,
                               const QString& suffix,
                               QString (ResultChartWindow::*save)(const QString&) const) {
  const QString path = ChooseSavePath(*this, title, nameFilter, suffix);
  // An empty path means the dialog was cancelled; nothing is written and nothing is reported.
  if (path.isEmpty()) return;
  // Calls SavePng or SavePdf through the member pointer, on this window.
  const QString failure = (this->*save)(path);
  if (!failure.isEmpty()) ShowSaveFailure(*this, path, failure);
}

}  // namespace dorvex
