/*
 * Splits CSV text into records in a single pass, tracking the current field, the current record
 * and the line number, so that each record carries the line it starts on and each error names the
 * line where it arose.
 */
#include "sample_files/csv_reading.h"

namespace dorvex {

std::variant<std::vector<FieldRecord>, CsvReadError> ReadCsvRecords(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<FieldRecord> records;
  FieldRecord record{.line = 1, .fields = {}};
  std::string field;
  std::size_t line = 1;
  // Closes a record: the pending field becomes its last field; a record that is a single empty
  // field, meaning a blank line, is dropped; the next record starts on the line already advanced.
  const auto endRecord = [&] {
    record.fields.push_back(std::move(field));
    field.clear();
    const bool blank = record.fields.size() == 1 && record.fields[0].empty();
    if (!blank) records.push_back(std::move(record));
    record = {.line = line, .fields = {}};
  };
  std::size_t i = 0;
  while (i < text.size()) {
    // A quote opens a quoted field only at the field's start; inside it, a doubled quote adds one
    // quote and a line end advances the line count.
    if (text[i] == '"' && field.empty()) {
      // A quoted field: runs to the quote not doubled, line ends and all.
      const std::size_t opened = line;
      for (++i;; ++i) {
        if (i == text.size()) return CsvReadError{opened, "a quoted field is not closed"};
        if (text[i] == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            field.push_back('"');
            ++i;
            continue;
          }
          ++i;
          break;
        }
        if (text[i] == '\n') ++line;
        field.push_back(text[i]);
      }
      // After the closing quote only a comma, an LF or a CR LF may follow, or the end of the text.
      if (i < text.size() && text[i] != ',' && text[i] != '\n' &&
          !(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
        return CsvReadError{line, "text after the closing quote of a field"};
      }
      if (i == text.size()) break;
    }
    const char c = text[i];
    if (c == ',') {
      record.fields.push_back(std::move(field));
      field.clear();
      ++i;
    } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
      i += c == '\r' ? 2 : 1;
      ++line;
      endRecord();
    } else if (c == '"') {
      return CsvReadError{line, "a quote inside a field that does not begin with one"};
    } else {
      field.push_back(c);
      ++i;
    }
  }
  // A last record without a line end is closed here; text that ends in a line end leaves nothing
  // pending.
  if (!field.empty() || !record.fields.empty()) endRecord();
  return records;
}

}  // namespace dorvex
