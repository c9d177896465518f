#include "ui/qt_printing/row_glyph_run.h"

#include <QList>
#include <QString>
#include <QTextLayout>

namespace dorvex {
namespace {

// Every character PrintTexts puts in a printed field with the separators
// "." and ","; a row with any other separator takes Qt's own text drawing.
constexpr std::string_view kRowCharacters = "0123456789.,-*";

}  // namespace

RowGlyphRun::RowGlyphRun(const QFont& font, const QPaintDevice* device) {
  // Shaped as Qt shapes a drawn text, so that the glyphs and advances are
  // exactly those it would draw; the first character again at the end gives
  // the last one's advance. Shaped side by side, any kerning between them
  // shows as an advance that differs from the rest.
  QString characters = QString::fromLatin1(kRowCharacters);
  characters += characters.front();
  QTextLayout layout(characters, font, device);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  if (runs.size() != 1) return;
  const QList<quint32> glyphs = runs.front().glyphIndexes();
  const QList<QPointF> positions = runs.front().positions();
  if (glyphs.size() != characters.size() || positions.size() != characters.size()) return;
  const qreal advance = positions[1].x() - positions[0].x();
  for (qsizetype i = 0; i < qsizetype{kRowCharacters.size()}; ++i) {
    if (glyphs[i] == 0 || positions[i + 1].x() - positions[i].x() != advance) return;
  }
  for (std::size_t i = 0; i < kRowCharacters.size(); ++i) {
    glyphOf_[static_cast<unsigned char>(kRowCharacters[i])] = glyphs[static_cast<qsizetype>(i)];
  }
  advance_ = advance;
  run_.setRawFont(runs.front().rawFont());
}

std::optional<qreal> RowGlyphRun::Advance(std::string_view text) const {
  for (const char c : text) {
    if (glyphOf_[static_cast<unsigned char>(c)] == 0) return std::nullopt;
  }
  return advance_ * static_cast<qreal>(text.size());
}

bool RowGlyphRun::Add(std::string_view text, qreal x) {
  const std::size_t start = glyphs_.size();
  for (const char c : text) {
    const quint32 glyph = glyphOf_[static_cast<unsigned char>(c)];
    if (glyph == 0) {
      glyphs_.resize(start);
      positions_.resize(start);
      return false;
    }
    glyphs_.push_back(glyph);
    positions_.emplace_back(x, 0);
    x += advance_;
  }
  return true;
}

void RowGlyphRun::DrawAndClear(QPainter& painter, QPointF origin) {
  if (glyphs_.empty()) return;
  run_.setRawData(glyphs_.data(), positions_.data(), static_cast<int>(glyphs_.size()));
  painter.drawGlyphRun(origin, run_);
  glyphs_.clear();
  positions_.clear();
}

}  // namespace dorvex
