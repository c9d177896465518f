"""Gives the glyphs of Wine's PostScript the names that carry their text.

usage: postscript_text_names.py FONT_FILE < job.ps > named.ps

Wine's PostScript driver sends each glyph of a TrueType font it downloads under
the name the font gives it (IPAGothic's are Adobe-Japan1 numbers such as
"aj248"), after a comment with its glyph index ("%%glyph 00d7"). Such names say
nothing about the text, so a PDF made from the job reads as nonsense. Renamed
"uniXXXX" by the font's own character map, the glyphs make Ghostscript write
the text into the PDF, where pdftotext finds it as in a job printed on Linux.
"""

import re
import sys

from fontTools.ttLib import TTFont


def main() -> None:
  font = TTFont(sys.argv[1], fontNumber=0)
  glyph_order = font.getGlyphOrder()
  # The lowest character of each glyph: a glyph drawn for several characters
  # (a full-width and a half-width form, say) is read as the first of them.
  text_of_glyph = {}
  for code, glyph in sorted(font.getBestCmap().items()):
    text_of_glyph.setdefault(glyph, code)

  postscript = sys.stdin.buffer.read().decode("latin-1")
  renamed = {}
  for index, name in re.findall(r"^%%glyph ([0-9a-f]+)\s+(?:.*\n)*?/(\S+) \d+ RD", postscript,
                                flags=re.MULTILINE):
    glyph = glyph_order[int(index, 16)]
    if glyph in text_of_glyph:
      renamed[name] = f"uni{text_of_glyph[glyph]:04X}"
  postscript = re.sub(r"/([^\s/\[\]{}()<>]+)",
                      lambda m: "/" + renamed.get(m.group(1), m.group(1)), postscript)
  sys.stdout.buffer.write(postscript.encode("latin-1"))


if __name__ == "__main__":
  main()
