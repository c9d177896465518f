// PowerOfTen on arbitrary exponents (the first 8 bytes as a double): it must
// agree bit for bit with the MPFR reference, and its fast path, whenever it
// answers, must give that same double.
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "numeric/power_of_ten.h"
#include "numeric/power_of_ten_fast.h"
#include "tests/support/exact_power_of_ten.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < sizeof(double)) return 0;
  double exponent = 0;
  std::memcpy(&exponent, data, sizeof exponent);

  const auto expected =
      std::bit_cast<std::uint64_t>(dorvex::testing_support::ExactPowerOfTen(exponent));
  if (std::bit_cast<std::uint64_t>(dorvex::PowerOfTen(exponent)) != expected) std::abort();
  if (const std::optional<double> fast = dorvex::detail::PowerOfTenFast(exponent)) {
    if (std::bit_cast<std::uint64_t>(*fast) != expected) std::abort();
  }
  return 0;
}
