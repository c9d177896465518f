#pragma once

#include <cstddef>
#include <string>

#include "report/print_sink.h"

namespace dorvex {

// The lines of a print document, kept until the document is painted. A run
// may print a million rows, so the items are packed back to back in one
// buffer, a few bytes of framing per item, instead of as strings in variants.
// A tab column beyond 65535 is kept as 65535: no paper is that wide.
class StoredPrintLines {
 public:
  void Append(const PrintLineItems& items);
  bool Empty() const { return bytes_.empty(); }
  // The memory held, for the benchmarks.
  std::size_t BytesHeld() const { return bytes_.capacity(); }

  // Calls visit(items) for every line in order; items is rebuilt in one
  // object reused from line to line.
  template <class Visit>
  void ForEach(Visit&& visit) const {
    PrintLineItems items;
    std::size_t position = 0;
    while (position < bytes_.size()) {
      position = ReadLine(position, items);
      visit(static_cast<const PrintLineItems&>(items));
    }
  }

 private:
  // Reads the line that starts at position into items; returns where the
  // next line starts.
  std::size_t ReadLine(std::size_t position, PrintLineItems& items) const;

  std::string bytes_;
};

}  // namespace dorvex
