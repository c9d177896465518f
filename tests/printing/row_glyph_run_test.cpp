#include "ui/qt_printing/row_glyph_run.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QString>

#include "ui/qt_common/fixed_pitch_font.h"

namespace dorvex {
namespace {

QFont PrinterFont() {
  QFont font(FixedPitchJapaneseFamily());
  font.setPointSizeF(9.5);
  return font;
}

// A row's texts advance exactly as far as Qt measures them on the printer,
// so that they are placed where Qt's own text drawing would place them;
// any other text is left to Qt.
TEST(RowGlyphRun, MeasuresRowTextsAsQtDoesAndNothingElse) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QFont font = PrinterFont();
  const QFontMetricsF metrics(font, &printer);
  const RowGlyphRun run(font, &printer);
  for (const char* text : {"12.00", "****6.78356353", "***40,00000000", "-0.5", "*"}) {
    SCOPED_TRACE(text);
    const std::optional<qreal> advance = run.Advance(text);
    ASSERT_TRUE(advance.has_value());
    EXPECT_EQ(*advance, metrics.horizontalAdvance(QString::fromUtf8(text)));
  }
  for (const char* text : {"溶解度積Ksp(mol/L)2 = ", "6٫78", "4.7E-9", "1 2", "0\n"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(run.Advance(text).has_value());
  }
}

// Draws the texts of a row at their columns, one text at a time through Qt's
// text drawing or all of them as one run.
QImage DrawnRow(const std::vector<std::pair<qreal, std::string>>& texts, bool asOneRun) {
  QImage image(900, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  const QFont font = PrinterFont();
  painter.setFont(font);
  RowGlyphRun run(font, &image);
  const QPointF baseline(3.25, 30);
  for (const auto& [x, text] : texts) {
    if (!asOneRun || !run.Add(text, x)) {
      painter.drawText(baseline + QPointF(x, 0), QString::fromStdString(text));
    }
  }
  run.DrawAndClear(painter, baseline);
  return image;
}

TEST(RowGlyphRun, DrawsTheGlyphsWhereQtDrawsTheTexts) {
  const std::vector<std::pair<qreal, std::string>> row = {{84.5, "12.00"},
                                                          {132.5, "****6.78356353"},
                                                          {264.5, "***93.07148819"},
                                                          {396.5, "6٫78"},
                                                          {528.5, "****0.81402762"}};
  const QImage byQt = DrawnRow(row, false);
  const QImage asOneRun = DrawnRow(row, true);
  EXPECT_EQ(asOneRun, byQt);
  // Not a blank line on both sides.
  EXPECT_NE(byQt, DrawnRow({}, false));
}

}  // namespace
}  // namespace dorvex

int main(int argc, char** argv) {
  // Fonts are needed, not a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
