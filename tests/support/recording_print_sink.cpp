#include "tests/support/recording_print_sink.h"

#include <array>
#include <charconv>
#include <string_view>
#include <utility>
#include <variant>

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
  Log("print: " + Describe(items));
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

}  // namespace dorvex::testing_support
