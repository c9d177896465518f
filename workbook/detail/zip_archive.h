#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The zip container of an .xlsx file, read from its bytes in memory. Only
// what workbooks use: stored and deflated members, no encryption, no zip64,
// no spanning; anything else is refused by name rather than misread.
namespace dorvex::detail {

// The most a member may inflate to: far above any sheet of samples, far
// below what a small file crafted to expand without end would take.
inline constexpr std::size_t kMaxMemberBytes = std::size_t{256} << 20;

// Why a file cannot be read as a zip archive, or a member of it.
struct ZipProblem {
  std::string problem;
};

class ZipArchive {
 public:
  // Reads the archive's directory; `bytes` must outlive the archive.
  static std::variant<ZipArchive, ZipProblem> Open(std::string_view bytes);

  bool Has(std::string_view name) const;
  // The member's contents, checked against its CRC, or why they cannot be had
  // (also when there is no such member).
  std::variant<std::string, ZipProblem> Read(std::string_view name) const;

 private:
  struct Member {
    std::string_view name;
    std::uint16_t flags = 0;
    std::uint16_t method = 0;
    std::uint32_t crc = 0;
    std::uint32_t compressedSize = 0;
    std::uint32_t size = 0;
    std::uint32_t headerOffset = 0;
  };

  const Member* Find(std::string_view name) const;

  std::string_view bytes_;
  std::vector<Member> members_;
};

}  // namespace dorvex::detail
