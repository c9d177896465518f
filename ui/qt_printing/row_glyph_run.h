#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include <QFont>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainter>
#include <QPointF>

namespace dorvex {

// The texts of a printed row at their places, drawn as one run of glyphs
// that were shaped once for the font. A table row holds only digits, the
// decimal separator, '-' and the '*' fill, and the printer font gives each
// of those one glyph of one width, so the glyphs and their places follow from
// the characters alone; shaping every field of a million rows with Qt would
// cost far more than the rest of printing.
class RowGlyphRun {
 public:
  // Shapes the row characters in font on device. A font that does not draw
  // each of them as one glyph of one common width, all from one face, leaves
  // every text to Qt's own text drawing.
  RowGlyphRun(const QFont& font, const QPaintDevice* device);

  // How far text advances in the font, when it holds only row characters.
  std::optional<qreal> Advance(std::string_view text) const;

  // Adds text with its left edge at x to the run; false, adding nothing,
  // when text holds a character the run does not have a glyph for.
  bool Add(std::string_view text, qreal x);

  // Draws the texts added so far, with origin as the left end of their
  // baseline, and starts an empty run.
  void DrawAndClear(QPainter& painter, QPointF origin);

 private:
  // The glyph index for each byte of UTF-8 text; 0, which names no glyph of a
  // real character, for every byte that is not a shaped ASCII character.
  std::array<quint32, 256> glyphOf_{};
  qreal advance_ = 0;
  QGlyphRun run_;
  std::vector<quint32> glyphs_;
  std::vector<QPointF> positions_;
};

}  // namespace dorvex
