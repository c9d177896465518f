#include "tests/support/recording_print_sink.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string_view>
#include <utility>
#include <variant>

#include "report/printed_report.h"

namespace dorvex::testing_support {
namespace {

std::string Describe(const PrintLineItems& items) {
  std::string text;
  for (const PrintItem& item : items) {
    if (const auto* tab = std::get_if<PrintTab>(&item)) {
      text += "[" + std::to_string(tab->column) + "]";
    } else {
      text += std::get<std::string>(item);
    }
  }
  return text;
}

constexpr std::string_view kPrintPrefix = "print: ";
constexpr std::size_t kRowFields = 5;

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A field of a printed row: asterisks, a sign, digits and a decimal separator
// of whatever bytes, ending in a digit; never a caption or a label.
bool IsNumberField(std::string_view field) {
  return !field.empty() &&
         (field.front() == '*' || field.front() == '-' || IsDigit(field.front())) &&
         IsDigit(field.back());
}

// The shortest text that reads back as the same float, so that the log tells
// 12 from 12.000001.
std::string Shortest(float value) {
  std::array<char, 32> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  return std::string(text.data(), end);
}

}  // namespace

void RecordingPrintSink::ApplySetting(PrintSetting which, float value) {
  constexpr std::array<std::string_view, 3> kNames = {"A", "B", "C"};
  Log("setting " + std::string(kNames[static_cast<std::size_t>(which)]) + "=" + Shortest(value));
}

void RecordingPrintSink::PrintLine(const PrintLineItems& items) {
  if (printLineFailure) throw PrintError(*printLineFailure);
  Log(std::string(kPrintPrefix) + Describe(items));
  lines.push_back(items);
}

void RecordingPrintSink::EndDocument() {
  Log("end document");
  ++documentsEnded;
  if (endDocumentFailure) throw PrintError(*endDocumentFailure);
}

void RecordingPrintSink::AbandonDocument() {
  Log("abandon document");
  ++documentsAbandoned;
}

void RecordingPrintSink::Log(std::string event) {
  if (log_ != nullptr) log_->push_back(std::move(event));
}

bool IsPrintedRow(std::string_view event) {
  if (!event.starts_with(kPrintPrefix)) return false;
  std::string_view rest = event.substr(kPrintPrefix.size());
  // Each field is "[column]" and its text; a number never holds a '['.
  for (std::size_t field = 0; field < kRowFields; ++field) {
    if (!rest.starts_with('[')) return false;
    const std::size_t close = rest.find(']');
    if (close == std::string_view::npos || close == 1 ||
        !std::all_of(rest.begin() + 1, rest.begin() + close, IsDigit)) {
      return false;
    }
    rest.remove_prefix(close + 1);
    const std::string_view text = rest.substr(0, rest.find('['));
    if (!IsNumberField(text)) return false;
    rest.remove_prefix(text.size());
  }
  return rest.empty();
}

bool IsColumnHeader(std::string_view event) {
  // The lines PrintHeader prints after the parameter block's closing empty line.
  static const EventLog kColumnHeader = [] {
    EventLog log;
    RecordingPrintSink sink(log);
    PrintHeader(sink, {});
    const auto lastEmptyLine = std::find(log.rbegin(), log.rend(), kPrintPrefix);
    return EventLog(lastEmptyLine.base(), log.end());
  }();
  return std::find(kColumnHeader.begin(), kColumnHeader.end(), event) != kColumnHeader.end();
}

}  // namespace dorvex::testing_support
