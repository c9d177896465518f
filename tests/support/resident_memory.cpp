/*
 * Reads the VmRSS line of /proc/self/status and converts its kilobytes to bytes; a missing file,
 * line or number gives nothing.
 */
#include "tests/support/resident_memory.h"

#include <fstream>
#include <sstream>
#include <string>

namespace dorvex::testing_support {

std::optional<long long> ResidentBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) {
      std::istringstream fields(line.substr(6));
      long long kilobytes = 0;
      // A value of 2048 kB gives 2097152 bytes.
      if (fields >> kilobytes) return kilobytes * 1024;  // given in kB
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace dorvex::testing_support
