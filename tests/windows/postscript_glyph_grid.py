"""Checks that every character of Wine's PostScript sits in a column of one grid.

usage: postscript_glyph_grid.py < job.ps

The report is a table in a fixed-pitch font: each half-width character takes
one cell, each full-width one two, and every text starts at a tab's column,
so every glyph's left edge lies a whole number of cells from the leftmost one.
Wine's PostScript driver places each glyph on its own ("X Y moveto /name
glyphshow"), so a number drawn a device unit away from its column shows here.
Exits with 1, naming the first glyph off the grid, when one is.
"""

import math
import re
import sys


def main() -> int:
  postscript = sys.stdin.buffer.read().decode("latin-1")
  rows = {}
  for x, y in re.findall(r"^(-?\d+) (-?\d+) moveto\n/\S+ glyphshow", postscript, flags=re.MULTILINE):
    rows.setdefault(int(y), []).append(int(x))
  if not rows:
    print("no glyphs placed one by one in the job", file=sys.stderr)
    return 1
  # The cell: the common step of all the rows' glyphs.
  cell = 0
  for xs in rows.values():
    for left, right in zip(xs, xs[1:]):
      cell = math.gcd(cell, right - left)
  left_edge = min(min(xs) for xs in rows.values())
  if cell < 5:
    print(f"the glyphs share no column grid (step {cell})", file=sys.stderr)
    return 1
  for y, xs in sorted(rows.items()):
    for x in xs:
      if (x - left_edge) % cell:
        print(f"the glyph at {x},{y} is off the grid of {cell} from {left_edge}", file=sys.stderr)
        return 1
  print(f"{sum(map(len, rows.values()))} glyphs in {len(rows)} rows on a grid of {cell}")
  return 0


if __name__ == "__main__":
  sys.exit(main())
