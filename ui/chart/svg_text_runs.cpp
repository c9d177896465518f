/*
 * Rewrites SVG text by streaming it through an XML reader and writer. Each <text> element is held
 * back, and any following <text> whose attributes match it in everything but x has its text
 * appended to the held one. Every other token is copied through unchanged, after first flushing
 * the held element.
 */
#include "ui/chart/svg_text_runs.h"

#include <QXmlStreamAttributes>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace dorvex {
namespace {

struct TextElement {
  QXmlStreamAttributes attributes;
  QString text;
};

// The same baseline and style: every attribute but where the run starts.
bool OnOneLine(const QXmlStreamAttributes& first, const QXmlStreamAttributes& second) {
  // Different counts mean some attribute other than x is missing or extra.
  if (first.size() != second.size()) return false;
  for (const QXmlStreamAttribute& attribute : first) {
    // Only x may differ, since each run starts further along the same line.
    if (attribute.qualifiedName() == u"x") continue;
    if (second.value(attribute.namespaceUri().toString(), attribute.name().toString()) !=
        attribute.value()) {
      return false;
    }
  }
  return true;
}

}  // namespace

QByteArray JoinTextRuns(const QByteArray& svg) {
  QXmlStreamReader reader(svg);
  QByteArray joined;
  QXmlStreamWriter writer(&joined);
  writer.setAutoFormatting(true);
  TextElement pending;
  bool isPending = false;
  const auto writePending = [&] {
    if (!isPending) return;
    writer.writeStartElement(QStringLiteral("text"));
    writer.writeAttributes(pending.attributes);
    writer.writeCharacters(pending.text);
    writer.writeEndElement();
    isPending = false;
  };
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement() && reader.name() == u"text") {
      TextElement run{reader.attributes(), QString()};
      // Takes the text of any child elements as well, leaving the reader at the end tag, so nested
      // elements become plain text of the run.
      run.text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
      if (isPending && OnOneLine(pending.attributes, run.attributes)) {
        pending.text += run.text;
      } else {
        // The held element is written before the new one is held, which keeps document order.
        writePending();
        pending = std::move(run);
        isPending = true;
      }
      continue;
    }
    // The line breaks between elements are no content of SVG's.
    if (reader.isWhitespace()) continue;
    // Any other token ends the line of runs, so the held element goes out before it; the closing
    // document token flushes the last one this way.
    writePending();
    writer.writeCurrentToken(reader);
  }
  return joined;
}

}  // namespace dorvex
