// FormatNumber and its fast path on arbitrary doubles, every pattern and a
// one-byte and a multi-byte separator, against the exact method: the fast
// path either writes the exact text or declines, and FormatNumber's text is
// the exact one either way.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "report/exact_number_text.h"
#include "report/fast_number_text.h"
#include "report/number_format.h"
#include "report/number_shape.h"

namespace {

constexpr std::string_view kPatterns[] = {dorvex::kTwoDecimals, dorvex::kTwoDecimalsNoLeadingZero,
                                          dorvex::kEightDecimals,
                                          dorvex::kEightDecimalsNoLeadingZero};
constexpr std::string_view kSeparators[] = {".", ",", "\u066B", "<sep>"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < sizeof(double) + 1) return 0;
  double value;
  std::memcpy(&value, data, sizeof value);
  if (!std::isfinite(value)) return 0;
  const std::uint8_t choice = data[sizeof value];
  const std::string_view pattern = kPatterns[choice & 3];
  const std::string_view separator = kSeparators[(choice >> 2) & 3];
  const dorvex::NumberShape shape = dorvex::ShapeOf(pattern);

  std::string exact;
  dorvex::AppendNumberExact(exact, value, shape, separator);
  char buffer[dorvex::kMaxFastTextLength];
  char* const end = buffer + sizeof buffer;
  const char* const begin = dorvex::WriteNumberFast(end, value, shape, separator);
  if (begin != nullptr && std::string_view(begin, static_cast<std::size_t>(end - begin)) != exact) {
    std::abort();
  }
  if (dorvex::FormatNumber(value, shape, separator) != exact) std::abort();
  return 0;
}
