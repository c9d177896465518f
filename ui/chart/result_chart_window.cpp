#include "ui/chart/result_chart_window.h"

#include <qcustomplot.h>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QPdfWriter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#if DORVEX_CHART_SAVES_SVG
#include <QSvgGenerator>

#include "ui/chart/svg_text_runs.h"
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "numeric/power_of_ten.h"
#include "report/result_columns.h"
#include "ui/app_setup/window_caption.h"
#include "ui/chart_plot/chart_plot.h"
#include "ui/chart_plot/round_ticker.h"
#include "ui/file_saving/file_saving.h"
#include "ui/file_saving/whole_file.h"

namespace dorvex {
namespace {

constexpr int kMarkedPoints = 100;
constexpr int kDefaultPngDotsPerInch = 300;
constexpr double kA4WidthInches = 210 / 25.4;
// The most curves drawn at once: beyond, their colours and dashes no longer
// tell them apart at a glance, nor does their legend fit below the plot.
constexpr std::size_t kMostCurves = 8;
// The logarithmic axis reaches this far (in decades) beyond the first and
// last decade of the data, so that a curve at a decade's value is not drawn
// on the frame.
constexpr double kBeyondDecades = 0.03;

// One colour per quantity, whatever the run, so that a quantity is found by
// its colour; the runs are told apart by their dashes, each given in pen
// widths and ended flat, so that a dot is not drawn as long as the gap after
// it.
constexpr std::array<QRgb, kConcentrationColumns.size()> kQuantityColours = {
    qRgb(0x1f, 0x77, 0xb4), qRgb(0xd6, 0x27, 0x28), qRgb(0x2c, 0xa0, 0x2c), qRgb(0x94, 0x67, 0xbd)};
const std::array<QList<qreal>, 5> kRunDashes = {
    QList<qreal>{}, {5, 3}, {1, 3}, {6, 3, 1, 3}, {6, 3, 1, 3, 1, 3}};
constexpr qreal kPenWidth = 2;
// Wide enough for two turns of the longest dash (17 pen widths), so that
// every run's dash shows in the legend as on the curve.
constexpr int kLegendIconWidth = 72;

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

}  // namespace

ResultChartWindow::ResultChartWindow(const std::vector<ChartRun>& runs, int columns,
                                     QWidget* parent)
    : QWidget(parent, Qt::Window),
      plot_(new ChartPlot(Qt::WindowShortcut, this)),
      quantity_(new QComboBox(this)),
      logarithmicCheck_(new QCheckBox(QStringLiteral("濃度軸を対数目盛にする"), this)),
      pngResolution_(new QSpinBox(this)),
      valueUnderPointer_(new QLabel(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  lowestPh_ = std::numeric_limits<double>::infinity();
  highestPh_ = -lowestPh_;
  std::vector<RunConditions> conditions;
  for (const ChartRun& run : runs) conditions.push_back(run.conditions);
  const RunLabels labels = LabelRuns(conditions);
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

  plot_->setObjectName(QStringLiteral("chart"));
  plot_->AddTitle(QString::fromStdString(labels.shared));
  plot_->ShowLegendBelow();
  plot_->legend->setIconSize(kLegendIconWidth, 14);
  plot_->xAxis->setLabel(QStringLiteral("pH"));
  plot_->xAxis->setTicker(QSharedPointer<RoundTicker>::create(*plot_->xAxis, true));
  plot_->SetValueName(QStringLiteral("濃度"));
  plot_->SetWholeView([this] { ShowWhole(); });

  quantity_->setObjectName(QStringLiteral("quantity"));
  if (runs_.size() * kConcentrationColumns.size() <= kMostCurves) {
    quantity_->addItem(QStringLiteral("すべての濃度"), -1);
  }
  for (std::size_t i = 0; i < kConcentrationColumns.size(); ++i) {
    quantity_->addItem(Utf8(kConcentrationColumns[i].title), static_cast<int>(i));
  }
  auto* quantityLabel = new QLabel(QStringLiteral("表示する濃度"), this);
  quantityLabel->setBuddy(quantity_);
  auto* showWhole = new QPushButton(QStringLiteral("全体を表示"), this);
  auto* copy = new QPushButton(QStringLiteral("画像をコピー"), this);
  pngResolution_->setRange(72, 1200);
  pngResolution_->setValue(kDefaultPngDotsPerInch);
  pngResolution_->setSuffix(QStringLiteral(" dpi"));
  pngResolution_->setObjectName(QStringLiteral("pngResolution"));
  auto* resolutionLabel = new QLabel(QStringLiteral("PNGの解像度 (A4の幅で)"), this);
  resolutionLabel->setBuddy(pngResolution_);
  auto* savePng = new QPushButton(QStringLiteral("PNGで保存…"), this);
  auto* savePdf = new QPushButton(QStringLiteral("PDFで保存…"), this);
  valueUnderPointer_->setObjectName(QStringLiteral("valueUnderPointer"));

  auto* view = new QHBoxLayout;
  view->addWidget(quantityLabel);
  view->addWidget(quantity_);
  view->addWidget(logarithmicCheck_);
  view->addStretch();
  view->addWidget(showWhole);
  view->addWidget(copy);
  auto* files = new QHBoxLayout;
  files->addWidget(valueUnderPointer_, 1);
  files->addWidget(resolutionLabel);
  files->addWidget(pngResolution_);
  files->addWidget(savePng);
#if DORVEX_CHART_SAVES_SVG
  auto* saveSvg = new QPushButton(QStringLiteral("SVGで保存…"), this);
  files->addWidget(saveSvg);
  connect(saveSvg, &QPushButton::clicked, this, [this] {
    SaveChosenFile(*this, kSvgFile, [this](const QString& path) { return WriteSvg(path); });
  });
#endif
  files->addWidget(savePdf);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(plot_, 1);
  layout->addLayout(view);
  layout->addLayout(files);
  resize(900, 620);
  ShowCurves();
  plot_->setFocus();

  connect(quantity_, &QComboBox::currentIndexChanged, this, &ResultChartWindow::ShowCurves);
  connect(logarithmicCheck_, &QCheckBox::toggled, this, &ResultChartWindow::ShowCurves);
  connect(showWhole, &QPushButton::clicked, plot_, &ChartPlot::ShowWhole);
  connect(copy, &QPushButton::clicked, plot_, &ChartPlot::CopyPicture);
  connect(plot_, &ChartPlot::valueUnderPointer, valueUnderPointer_, &QLabel::setText);
  connect(savePng, &QPushButton::clicked, this, [this] {
    SaveChosenFile(*this, kPngFile, [this](const QString& path) { return WritePng(path); });
  });
  connect(savePdf, &QPushButton::clicked, this, [this] {
    SaveChosenFile(*this, kPdfFile, [this](const QString& path) { return WritePdf(path); });
  });
}

void ResultChartWindow::SetLogarithmic(bool logarithmic) {
  logarithmicCheck_->setChecked(logarithmic);
}

void ResultChartWindow::SetPngResolution(int dotsPerInch) { pngResolution_->setValue(dotsPerInch); }

void ResultChartWindow::ShowCurves() {
  const bool logarithmic = logarithmicCheck_->isChecked();
  const int shown = quantity_->currentData().toInt();
  plot_->clearGraphs();
  QCPAxis& axis = *plot_->yAxis;
  const QString unit = QStringLiteral("濃度(mg/L, mg-Ca/L, mg-C/L)");
  if (logarithmic) {
    axis.setScaleType(QCPAxis::stLogarithmic);
    axis.setTicker(QSharedPointer<DecadeTicker>::create(axis));
    axis.setLabel(unit + QStringLiteral("、対数目盛"));
  } else {
    axis.setScaleType(QCPAxis::stLinear);
    axis.setTicker(QSharedPointer<RoundTicker>::create(axis, false));
    axis.setLabel(unit);
  }
  lowestValue_ = std::numeric_limits<double>::infinity();
  highestValue_ = -lowestValue_;
  for (std::size_t run = 0; run < runs_.size(); ++run) {
    const Curves& curves = logarithmic ? runs_[run].logarithmic : runs_[run].linear;
    for (std::size_t i = 0; i < curves.size(); ++i) {
      if (shown >= 0 && static_cast<std::size_t>(shown) != i) continue;
      QVector<double> ph;
      QVector<double> values;
      ph.reserve(static_cast<qsizetype>(curves[i].size()));
      values.reserve(ph.capacity());
      for (const CurvePoint& point : curves[i]) {
        ph.append(point.ph);
        values.append(point.value);
        lowestValue_ = std::min(lowestValue_, point.value);
        highestValue_ = std::max(highestValue_, point.value);
      }
      QCPGraph& graph = *plot_->addGraph();
      // Named by the list's column titles, so that the chart and the list
      // read the same, and by the run's conditions where there are several.
      QString name = Utf8(kConcentrationColumns[i].title);
      if (runs_.size() > 1) name += QStringLiteral(" ― ") + runs_[run].label;
      graph.setName(name);
      QPen pen(QColor(kQuantityColours[i]), kPenWidth);
      pen.setCapStyle(Qt::FlatCap);
      if (const QList<qreal>& dashes = kRunDashes[run % kRunDashes.size()]; !dashes.isEmpty()) {
        pen.setDashPattern(dashes);
      }
      graph.setPen(pen);
      graph.setData(ph, values, true);
      // Few points are marked, so that a single one shows and a short run
      // shows where its rows are.
      if (ph.size() <= kMarkedPoints) {
        graph.setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 5));
      }
    }
  }
  plot_->ShowWhole();
}

// The pH axis from tick to tick around the rows' pH, in whole units where
// they fit; the concentrations from zero, or from decade to decade.
void ResultChartWindow::ShowWhole() {
  // A single pH still gets an axis with room on both sides.
  const double margin = lowestPh_ < highestPh_ ? 0 : 0.5;
  const double lowPh = lowestPh_ - margin;
  const double highPh = highestPh_ + margin;
  plot_->xAxis->setRange(RangeOnTicks(*plot_->xAxis, lowPh, highPh, true));
  QCPAxis& axis = *plot_->yAxis;
  if (lowestValue_ > highestValue_) {
    axis.setRange(axis.scaleType() == QCPAxis::stLogarithmic ? QCPRange(1, 10) : QCPRange(0, 1));
  } else if (axis.scaleType() == QCPAxis::stLogarithmic) {
    const double low = std::floor(std::log10(lowestValue_));
    const double high = std::max(std::ceil(std::log10(highestValue_)), low + 1);
    axis.setRange(PowerOfTen(low - kBeyondDecades), PowerOfTen(high + kBeyondDecades));
  } else {
    const double low = std::min(lowestValue_, 0.0);
    const double high = highestValue_ > low ? highestValue_ : low + 1;
    axis.setRange(RangeOnTicks(axis, low, high, false));
  }
}

// Drawn anew at the size asked, not grabbed from the screen: a picture as
// wide as an A4 page at the chosen resolution, laid out as on the screen and
// sharp in print.
std::optional<QString> ResultChartWindow::WritePng(const QString& path) const {
  const int dotsPerInch = pngResolution_->value();
  const double width = kA4WidthInches * dotsPerInch;
  QImage image = plot_->Picture(width / plot_->width());
  if (image.isNull()) return QStringLiteral("画像のメモリーを確保できません");
  const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch / 0.0254));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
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

// Drawn as vectors on an A4 landscape page, laid out as on the screen and
// sharp at any size.
std::optional<QString> ResultChartWindow::WritePdf(const QString& path) const {
  return SaveWholeFile(path, [this](QIODevice& file) -> std::optional<QString> {
    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Landscape);
    writer.setTitle(windowTitle());
    writer.setResolution(plot_->logicalDpiY());
    QCPPainter painter;
    if (!painter.begin(&writer)) return QStringLiteral("PDF を書き始められませんでした");
    const QRect page = painter.viewport();
    QRect target(QPoint(0, 0), plot_->size().scaled(page.size(), Qt::KeepAspectRatio));
    target.moveCenter(page.center());
    plot_->PaintOn(painter, target, true);
    if (!painter.end()) return QStringLiteral("PDF を書き終えられませんでした");
    return std::nullopt;
  });
}

#if DORVEX_CHART_SAVES_SVG
// Vectors, for drawing programs and web pages, each text a whole string.
std::optional<QString> ResultChartWindow::WriteSvg(const QString& path) const {
  QBuffer drawn;
  drawn.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&drawn);
  generator.setSize(plot_->size());
  generator.setViewBox(plot_->rect());
  generator.setResolution(plot_->logicalDpiY());
  generator.setTitle(windowTitle());
  QCPPainter painter;
  if (!painter.begin(&generator)) return QStringLiteral("SVG を書き始められませんでした");
  plot_->PaintOn(painter, plot_->rect(), true);
  if (!painter.end()) return QStringLiteral("SVG を書き終えられませんでした");
  const QByteArray svg = JoinTextRuns(drawn.data());
  return SaveWholeFile(path, [&svg](QIODevice& file) -> std::optional<QString> {
    file.write(svg);
    return std::nullopt;
  });
}
#endif

}  // namespace dorvex
