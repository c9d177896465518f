#include "report/exact_number_text.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace dorvex {

void AppendNumberExact(std::string& out, double value, NumberShape shape,
                       std::string_view decimalSeparator) {
  if (!std::isfinite(value)) throw std::invalid_argument("only finite numbers are formatted");

  // Fifteen significant digits, correctly rounded: d.dddddddddddddde±x.
  char scientific[32];
  const auto result = std::to_chars(scientific, scientific + sizeof scientific, value,
                                    std::chars_format::scientific, 14);
  const std::string_view text(scientific, static_cast<std::size_t>(result.ptr - scientific));
  const bool negative = text.front() == '-';
  const std::string_view mantissa = text.substr(negative ? 1 : 0, 16);
  int exponent = 0;
  const std::string_view exponentText = text.substr(text.find('e') + 1);
  std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                  exponentText.data() + exponentText.size(), exponent);
  char significant[15];
  significant[0] = mantissa[0];
  for (int i = 1; i < 15; ++i) significant[i] = mantissa[static_cast<std::size_t>(i) + 1];

  // The digit of the power of ten p; zero beyond the fifteen digits.
  auto digitAt = [&](int p) {
    const int index = exponent - p;
    return index >= 0 && index < 15 ? significant[index] : '0';
  };

  // Digits from the highest integer position down to the last decimal, then
  // rounded half away from zero on the next digit: the digits beyond it are
  // zero, so a 5 there is at least a half.
  const int top = exponent > 0 ? exponent : 0;
  std::string digits;
  digits.reserve(static_cast<std::size_t>(top + shape.decimals + 2));
  for (int p = top; p >= -shape.decimals; --p) digits += digitAt(p);
  if (digitAt(-shape.decimals - 1) >= '5') {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.insert(digits.begin(), '1');
    } else {
      ++digits[i - 1];
    }
  }

  const std::size_t integerLength = digits.size() - static_cast<std::size_t>(shape.decimals);
  const std::size_t firstSignificant = digits.find_first_not_of('0');
  if (negative && firstSignificant != std::string::npos) out += '-';
  if (firstSignificant < integerLength) {
    out.append(digits, firstSignificant, integerLength - firstSignificant);
  } else if (shape.integerZero) {
    out += '0';
  }
  if (shape.decimals > 0) {
    out.append(decimalSeparator);
    out.append(digits, integerLength, std::string::npos);
  }
}

}  // namespace dorvex
