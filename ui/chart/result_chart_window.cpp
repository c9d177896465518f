#include "ui/chart/result_chart_window.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSpinBox>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "numeric/power_of_ten.h"
#include "report/result_columns.h"
#include "ui/app_setup/window_caption.h"
#include "ui/file_saving/file_saving.h"
#include "ui/file_saving/whole_file.h"

namespace dorvex {
namespace {

constexpr qsizetype kMarkedPoints = 100;
constexpr int kDefaultPngDotsPerInch = 300;
constexpr double kA4WidthInches = 210 / 25.4;
// A pH label needs about this many pixels to stand clear of its neighbours.
constexpr int kPixelsPerPhTick = 60;
// What the concentration axis and the margins take of the window's width;
// the view and the chart's plot area take a new size only later, so the
// ticks cannot ask them.
constexpr int kBesidePlot = 120;
constexpr int kLeastPlotWidth = 400;
// Qt Charts leaves unlabelled a decade that falls exactly on the end of a
// logarithmic axis; the axis reaches this far (in decades) beyond the first
// and last decade, so that each is inside and labelled.
constexpr double kBeyondDecades = 0.03;

// One colour per quantity, whatever the run, so that a quantity is found by
// its colour; the runs are told apart by their dashes.
constexpr std::array<QRgb, kConcentrationColumns.size()> kQuantityColours = {
    qRgb(0x1f, 0x77, 0xb4), qRgb(0xd6, 0x27, 0x28), qRgb(0x2c, 0xa0, 0x2c), qRgb(0x94, 0x67, 0xbd)};
constexpr std::array kRunDashes = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                   Qt::DashDotDotLine};

// Both scales' curves are made at once, in one pass over the rows.
std::vector<CurveQuantity> CurveQuantities() {
  std::vector<CurveQuantity> quantities;
  for (const bool positiveOnly : {false, true}) {
    for (const ResultColumn& concentration : kConcentrationColumns) {
      quantities.push_back({concentration.value, positiveOnly});
    }
  }
  return quantities;
}

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The smallest of 1, 2 and 5 times a power of ten that keeps the ticks of the
// range within count; whole pH units wherever at least two of them fit.
double PhTickInterval(double range, int count) {
  const double least = range / std::max(1, count - 1);
  if (least <= 1 && range >= 1) return 1;
  const double decade = PowerOfTen(std::floor(std::log10(least)));
  for (const double step : {1.0, 2.0, 5.0, 10.0}) {
    if (step * decade >= least) return step * decade;
  }
  return 10 * decade;
}

}  // namespace

ResultChartWindow::ResultChartWindow(const std::vector<ChartRun>& runs, int columns,
                                     QWidget* parent)
    : QWidget(parent, Qt::Window),
      view_(new QChartView(this)),
      logarithmicCheck_(new QCheckBox(QStringLiteral("濃度軸を対数目盛にする"), this)),
      pngResolution_(new QSpinBox(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  lowestPh_ = std::numeric_limits<double>::infinity();
  highestPh_ = -lowestPh_;
  std::vector<RunConditions> conditions;
  for (const ChartRun& run : runs) conditions.push_back(run.conditions);
  const RunLabels labels = LabelRuns(conditions);
  title_ = QString::fromStdString(labels.shared);
  for (std::size_t index = 0; index < runs.size(); ++index) {
    const ChartRun& run = runs[index];
    Curves curves = CurvePoints(run.rows, CurveQuantities(), columns);
    RunCurves& made = runs_.emplace_back();
    made.label = QString::fromStdString(labels.own[index]);
    made.logarithmic.assign(std::make_move_iterator(curves.begin() + kConcentrationColumns.size()),
                            std::make_move_iterator(curves.end()));
    curves.resize(kConcentrationColumns.size());
    made.linear = std::move(curves);
    for (const SweepRow& row : run.rows) {
      lowestPh_ = std::min(lowestPh_, row.ph);
      highestPh_ = std::max(highestPh_, row.ph);
    }
  }
  if (lowestPh_ > highestPh_) lowestPh_ = highestPh_ = 0;
  setWindowTitle(QString::fromUtf8(kWindowCaption) + QStringLiteral(" グラフ"));
  view_->setRenderHint(QPainter::Antialiasing);
  ShowChart(false);

  pngResolution_->setRange(72, 1200);
  pngResolution_->setValue(kDefaultPngDotsPerInch);
  pngResolution_->setSuffix(QStringLiteral(" dpi"));
  pngResolution_->setObjectName(QStringLiteral("pngResolution"));
  auto* resolutionLabel = new QLabel(QStringLiteral("PNGの解像度 (A4の幅で)"), this);
  resolutionLabel->setBuddy(pngResolution_);
  auto* savePng = new QPushButton(QStringLiteral("PNGで保存…"), this);
  auto* saveSvg = new QPushButton(QStringLiteral("SVGで保存…"), this);
  auto* savePdf = new QPushButton(QStringLiteral("PDFで保存…"), this);
  auto* controls = new QHBoxLayout;
  controls->addWidget(logarithmicCheck_);
  controls->addStretch();
  controls->addWidget(resolutionLabel);
  controls->addWidget(pngResolution_);
  controls->addWidget(savePng);
  controls->addWidget(saveSvg);
  controls->addWidget(savePdf);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(view_, 1);
  layout->addLayout(controls);
  resize(900, 620);

  connect(logarithmicCheck_, &QCheckBox::toggled, this, &ResultChartWindow::ShowChart);
  connect(savePng, &QPushButton::clicked, this, [this] {
    SaveChosenFile(*this, kPngFile, [this](const QString& path) { return WritePng(path); });
  });
  connect(saveSvg, &QPushButton::clicked, this, [this] {
    SaveChosenFile(*this, kSvgFile, [this](const QString& path) { return WriteSvg(path); });
  });
  connect(savePdf, &QPushButton::clicked, this, [this] {
    SaveChosenFile(*this, kPdfFile, [this](const QString& path) { return WritePdf(path); });
  });
}

void ResultChartWindow::SetLogarithmic(bool logarithmic) {
  logarithmicCheck_->setChecked(logarithmic);
}

void ResultChartWindow::SetPngResolution(int dotsPerInch) { pngResolution_->setValue(dotsPerInch); }

// The pH ticks follow the room the axis has.
void ResultChartWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (QChart* chart = view_->chart()) {
    if (auto* axis = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).value(0))) {
      SetPhTicks(*axis);
    }
  }
}

// The view gives up, without deleting it, the chart it is given another for:
// the empty one it starts with, or the other scale's.
void ResultChartWindow::ShowChart(bool logarithmic) {
  QChart* previous = view_->chart();
  view_->setChart(BuildChart(logarithmic));
  delete previous;
}

// The axis runs from tick to tick around the rows' pH: a sweep whose
// additions drift ends a hair above its lowest pH, which is still labelled.
void ResultChartWindow::SetPhTicks(QValueAxis& axis) const {
  // A single pH still gets an axis with room on both sides.
  const double margin = lowestPh_ < highestPh_ ? 0 : 0.5;
  const double lowest = lowestPh_ - margin;
  const double highest = highestPh_ + margin;
  const int plotWidth = std::max(width() - kBesidePlot, kLeastPlotWidth);
  const double interval = PhTickInterval(highest - lowest, plotWidth / kPixelsPerPhTick);
  constexpr double kDrift = 1e-6;  // of an interval
  const double first = std::floor(lowest / interval + kDrift) * interval;
  axis.setRange(first, std::ceil(highest / interval - kDrift) * interval);
  axis.setTickType(QValueAxis::TicksDynamic);
  axis.setTickAnchor(first);
  axis.setTickInterval(interval);
  const int decimals =
      interval >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(interval) - 1e-9));
  axis.setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
}

QChart* ResultChartWindow::BuildChart(bool logarithmic) const {
  auto* chart = new QChart;
  chart->setTitle(title_);

  auto* phAxis = new QValueAxis;
  phAxis->setTitleText(QStringLiteral("pH"));
  SetPhTicks(*phAxis);
  chart->addAxis(phAxis, Qt::AlignBottom);

  double lowest = std::numeric_limits<double>::infinity();
  double highest = -lowest;
  std::vector<QLineSeries*> series;
  for (std::size_t run = 0; run < runs_.size(); ++run) {
    const Curves& curves = logarithmic ? runs_[run].logarithmic : runs_[run].linear;
    for (std::size_t i = 0; i < curves.size(); ++i) {
      QList<QPointF> points;
      points.reserve(static_cast<qsizetype>(curves[i].size()));
      for (const CurvePoint& point : curves[i]) {
        points.append(QPointF(point.ph, point.value));
        lowest = std::min(lowest, point.value);
        highest = std::max(highest, point.value);
      }
      auto* line = new QLineSeries;
      // Named by the list's column titles, so that the chart and the list
      // read the same, and by the run's conditions where there are several.
      QString name = Utf8(kConcentrationColumns[i].title);
      if (runs_.size() > 1) name += QStringLiteral(" ― ") + runs_[run].label;
      line->setName(name);
      QPen pen(QColor(kQuantityColours[i]), 2);
      pen.setStyle(kRunDashes[run % kRunDashes.size()]);
      line->setPen(pen);
      line->replace(points);
      // Few points are marked, so that a single one shows and a short run
      // shows where its rows are.
      line->setPointsVisible(points.size() <= kMarkedPoints);
      chart->addSeries(line);
      series.push_back(line);
    }
  }

  const QString unit = QStringLiteral("濃度(mg/L, mg-Ca/L, mg-C/L)");
  QAbstractAxis* concentrationAxis = nullptr;
  if (logarithmic) {
    auto* axis = new QLogValueAxis;
    axis->setBase(10);
    // One notation for every decade, and each decade of the data labelled.
    axis->setLabelFormat(QStringLiteral("%.0e"));
    axis->setMinorTickCount(8);
    axis->setTitleText(unit + QStringLiteral("、対数目盛"));
    if (lowest <= highest) {
      const double low = std::floor(std::log10(lowest));
      const double high = std::max(std::ceil(std::log10(highest)), low + 1);
      axis->setRange(PowerOfTen(low - kBeyondDecades), PowerOfTen(high + kBeyondDecades));
    }
    concentrationAxis = axis;
  } else {
    auto* axis = new QValueAxis;
    axis->setTitleText(unit);
    if (lowest <= highest) {
      axis->setRange(std::min(lowest, 0.0), highest > lowest ? highest : lowest + 1);
      axis->applyNiceNumbers();
    }
    concentrationAxis = axis;
  }
  chart->addAxis(concentrationAxis, Qt::AlignLeft);
  for (QLineSeries* line : series) {
    line->attachAxis(phAxis);
    line->attachAxis(concentrationAxis);
  }
  // A short line in each curve's own pen, so that its dash tells the run.
  chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
  chart->legend()->setAlignment(runs_.size() > 1 ? Qt::AlignRight : Qt::AlignBottom);
  return chart;
}

// Drawn anew at the size asked, not grabbed from the screen: a picture as
// wide as an A4 page at the chosen resolution, sharp in print.
std::optional<QString> ResultChartWindow::WritePng(const QString& path) const {
  QChart* chart = view_->chart();
  const QRectF source = chart->sceneBoundingRect();
  const int dotsPerInch = pngResolution_->value();
  const int width = static_cast<int>(std::lround(kA4WidthInches * dotsPerInch));
  const int height = static_cast<int>(std::lround(width * source.height() / source.width()));
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return QStringLiteral("画像のメモリーを確保できません");
  image.fill(Qt::white);
  const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch / 0.0254));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    chart->scene()->render(&painter, QRectF(image.rect()), source, Qt::KeepAspectRatio);
  }
  // Encoded in memory first: Qt's PNG writer loses an image's copy when the
  // device fails under it, as a full disk makes it, and the file's bytes
  // are then written, and checked, like any other file's.
  QBuffer encoded;
  encoded.open(QIODevice::WriteOnly);
  if (!QImageWriter(&encoded, "png").write(image)) {
    return QStringLiteral("PNG 画像を作れませんでした");
  }
  return SaveWholeFile(path, [&encoded](QIODevice& file) -> std::optional<QString> {
    file.write(encoded.data());
    return std::nullopt;
  });
}

// Vectors, for drawing programs and web pages.
std::optional<QString> ResultChartWindow::WriteSvg(const QString& path) const {
  return SaveWholeFile(path, [this](QIODevice& file) -> std::optional<QString> {
    QChart* chart = view_->chart();
    const QRectF source = chart->sceneBoundingRect();
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(source.size().toSize());
    generator.setViewBox(QRectF(QPointF(0, 0), source.size()));
    generator.setTitle(windowTitle());
    QPainter painter;
    if (!painter.begin(&generator)) return QStringLiteral("SVG を書き始められませんでした");
    chart->scene()->render(&painter, QRectF(QPointF(0, 0), source.size()), source);
    if (!painter.end()) return QStringLiteral("SVG を書き終えられませんでした");
    return std::nullopt;
  });
}

// Drawn as vectors on an A4 landscape page, sharp at any size.
std::optional<QString> ResultChartWindow::WritePdf(const QString& path) const {
  return SaveWholeFile(path, [this](QIODevice& file) -> std::optional<QString> {
    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Landscape);
    writer.setTitle(windowTitle());
    QPainter painter;
    if (!painter.begin(&writer)) return QStringLiteral("PDF を書き始められませんでした");
    QChart* chart = view_->chart();
    chart->scene()->render(&painter, QRectF(painter.viewport()), chart->sceneBoundingRect(),
                           Qt::KeepAspectRatio);
    if (!painter.end()) return QStringLiteral("PDF を書き終えられませんでした");
    return std::nullopt;
  });
}

}  // namespace dorvex
