/*
 * Opens a zip archive held in memory and reads members out of it. Open finds the end record,
 * refuses archives split over several disks and zip64 archives, checks that the directory lies
 * inside the file, and records each directory entry as a Member whose name is a view into the
 * caller's bytes. Read looks a member up by name and refuses encryption, unknown methods,
 * oversized claims and implausible compression ratios before taking any memory. It then follows
 * the local header to the data, copies or inflates it to exactly the claimed size, and checks the
 * CRC. Every refusal comes back as a ZipProblem with a message for the user; none is thrown.
 */
#include "workbook/detail/zip_archive.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace dorvex::detail {
namespace {

// Signatures, fixed record sizes and codes of the zip format; the field offsets read below are
// counted from the start of the record they belong to.
constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kDirectorySignature = 0x02014b50;
constexpr std::uint32_t kLocalSignature = 0x04034b50;
constexpr std::size_t kEndSize = 22;
constexpr std::size_t kDirectoryEntrySize = 46;
constexpr std::size_t kLocalHeaderSize = 30;
constexpr std::uint16_t kEncryptedFlag = 1;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;
constexpr std::size_t kMostInflatedPerByte = 1040;

// Little-endian fields, read only where the caller has checked the bytes are.
std::uint16_t Read16(std::string_view bytes, std::size_t at) {
  // The bytes 0x50 0x4B at `at` give 0x4B50; the casts to unsigned char keep a byte above 0x7F
  // from sign-extending into the upper bits.
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    static_cast<unsigned char>(bytes[at + 1]) << 8);
}

// Two 16-bit halves, low half first, so the bytes 50 4B 05 06 read as kEndSignature.
std::uint32_t Read32(std::string_view bytes, std::size_t at) {
  return Read16(bytes, at) | static_cast<std::uint32_t>(Read16(bytes, at + 2)) << 16;
}

// Gives every corruption message the same opening; other refusals build their ZipProblem directly.
ZipProblem Damaged(std::string_view what) {
  return {"the workbook is damaged: " + std::string(what)};
}

// The end record is the last thing in the file, but a comment of up to 64 KiB
// may follow it; the last signature that fits is the one.
std::variant<std::size_t, ZipProblem> FindEnd(std::string_view bytes) {
  // A file shorter than an end record cannot hold one, and falls through to the signature test
  // below.
  if (bytes.size() >= kEndSize) {
    // The search covers only the 22-byte record plus the longest comment a 16-bit length allows;
    // min keeps lowest at 0 for shorter files, so the subtraction never wraps.
    const std::size_t lowest =
        bytes.size() - std::min(bytes.size(), kEndSize + std::numeric_limits<std::uint16_t>::max());
    // Counts down from the last place a whole record fits, so the first hit is the last signature.
    // Its comment length at offset 20 must reach exactly to the end of the file: in a 100-byte
    // file, a record at 78 needs a length of 0. Signature-like bytes inside a comment fail this
    // test.
    for (std::size_t at = bytes.size() - kEndSize + 1; at-- > lowest;) {
      if (Read32(bytes, at) == kEndSignature &&
          at + kEndSize + Read16(bytes, at + 20) == bytes.size()) {
        return at;
      }
    }
  }
  // With no end record, a file that still begins with a local header signature is taken for a zip
  // archive cut short, not for some other kind of file.
  if (bytes.starts_with(std::string_view("PK\x03\x04", 4))) {
    return Damaged("the end of its zip archive is missing (the file is cut short?)");
  }
  return ZipProblem{"not an .xlsx workbook: the file is not a zip archive"};
}

// Inflates raw deflate data (negative window bits: no zlib header or trailer) into a buffer of
// exactly the claimed size, in a single Z_FINISH call.
std::variant<std::string, ZipProblem> Inflate(std::string_view name, std::string_view packed,
                                              std::size_t size) {
  std::string out(size, '\0');
  z_stream stream{};
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return ZipProblem{"cannot start zlib"};
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  // Both counts come from 32-bit fields, and Read holds size under kMaxMemberBytes before calling.
  stream.avail_in = static_cast<uInt>(packed.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int status = inflate(&stream, Z_FINISH);
  // The result is kept only if the stream ended and filled the buffer. Data that would run longer
  // stops at the full buffer before the stream's end; data that ends early leaves total_out short.
  // Both are refused.
  const bool whole = status == Z_STREAM_END && stream.total_out == size;
  // zlib's state is freed on both outcomes, before the result is judged.
  inflateEnd(&stream);
  if (!whole) return Damaged(std::string(name) + " does not inflate to its size");
  return out;
}

}  // namespace

std::variant<ZipArchive, ZipProblem> ZipArchive::Open(std::string_view bytes) {
  constexpr std::string_view kCompoundFile = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
  // This comes before FindEnd, which would otherwise call such a file no zip archive at all.
  if (bytes.starts_with(kCompoundFile)) {
    // Excel keeps a workbook with a password to open it in such a file.
    return ZipProblem{
        "the workbook is encrypted (it has a password to open it), "
        "or is an older .xls"};
  }
  const auto end = FindEnd(bytes);
  if (const auto* problem = std::get_if<ZipProblem>(&end)) return *problem;
  const std::size_t endAt = std::get<std::size_t>(end);
  // End record fields: this disk at 4, the directory's disk at 6, entries on this disk at 8,
  // entries in all at 10, the directory's size at 12 and its offset at 16.
  const std::uint16_t disk = Read16(bytes, endAt + 4);
  const std::uint16_t directoryDisk = Read16(bytes, endAt + 6);
  const std::uint16_t count = Read16(bytes, endAt + 10);
  const std::uint32_t directorySize = Read32(bytes, endAt + 12);
  const std::uint32_t directoryAt = Read32(bytes, endAt + 16);
  // An archive on one disk has both disk numbers at 0 and the same entry count in both fields.
  if (disk != 0 || directoryDisk != 0 || count != Read16(bytes, endAt + 8)) {
    return ZipProblem{"not an .xlsx workbook: the zip archive is split over several files"};
  }
  // All-ones values are the markers a zip64 archive puts in these fields; reading them as real
  // counts or offsets would misplace the directory.
  if (count == 0xFFFF || directorySize == 0xFFFFFFFF || directoryAt == 0xFFFFFFFF) {
    return ZipProblem{"not an .xlsx workbook this program reads: the zip archive is zip64"};
  }
  // Testing directoryAt first keeps endAt − directoryAt from wrapping. The directory must end at
  // or before the end record.
  if (directoryAt > endAt || directorySize > endAt - directoryAt) {
    return Damaged("its zip directory lies outside the file");
  }
  ZipArchive archive;
  archive.bytes_ = bytes;
  archive.members_.reserve(count);
  const std::string_view directory = bytes.substr(directoryAt, directorySize);
  std::size_t at = 0;
  for (std::uint16_t i = 0; i < count; ++i) {
    // at never passes directory.size(), because each entry's whole size is checked before at moves
    // past it, so this subtraction cannot wrap.
    if (directory.size() - at < kDirectoryEntrySize ||
        Read32(directory, at) != kDirectorySignature) {
      return Damaged("its zip directory is cut short");
    }
    // The name, extra field and comment lengths sit at 28, 30 and 32, and the entry spans all
    // three after its 46 fixed bytes: a 20-byte name with no extra field or comment gives 66.
    const std::size_t nameSize = Read16(directory, at + 28);
    const std::size_t entrySize =
        kDirectoryEntrySize + nameSize + Read16(directory, at + 30) + Read16(directory, at + 32);
    if (directory.size() - at < entrySize) return Damaged("its zip directory is cut short");
    // The name is a view into the caller's bytes. The other fields are the flags at 8, the method
    // at 10, the CRC at 16, the sizes at 20 and 24, and the local header offset at 42.
    archive.members_.push_back({.name = directory.substr(at + kDirectoryEntrySize, nameSize),
                                .flags = Read16(directory, at + 8),
                                .method = Read16(directory, at + 10),
                                .crc = Read32(directory, at + 16),
                                .compressedSize = Read32(directory, at + 20),
                                .size = Read32(directory, at + 24),
                                .headerOffset = Read32(directory, at + 42)});
    at += entrySize;
  }
  return archive;
}

// A linear search; of duplicate names, the first directory entry wins.
const ZipArchive::Member* ZipArchive::Find(std::string_view name) const {
  const auto found = std::find_if(members_.begin(), members_.end(),
                                  [&](const Member& member) { return member.name == name; });
  return found == members_.end() ? nullptr : &*found;
}

bool ZipArchive::Has(std::string_view name) const { return Find(name) != nullptr; }

std::variant<std::string, ZipProblem> ZipArchive::Read(std::string_view name) const {
  const Member* member = Find(name);
  if (member == nullptr) {
    return ZipProblem{"not an .xlsx workbook: it has no " + std::string(name)};
  }
  // Bit 0 of the general-purpose flags marks an encrypted member.
  if (member->flags & kEncryptedFlag) {
    return ZipProblem{"the workbook is encrypted: " + std::string(name) + " cannot be read"};
  }
  if (member->method != kStored && member->method != kDeflated) {
    return ZipProblem{"not an .xlsx workbook this program reads: " + std::string(name) +
                      " is compressed by method " + std::to_string(member->method)};
  }
  // The size limit and the ratio test below both run before the output buffer is allocated.
  if (member->size > kMaxMemberBytes) {
    return ZipProblem{"the workbook is too large to read: " + std::string(name) + " holds " +
                      std::to_string(member->size) + " bytes"};
  }
  // Deflate turns at most 1032 bytes into a bit pair, so a member claiming
  // more is damaged, and its claim is refused before memory is taken for it.
  if (member->method == kDeflated &&
      member->size / kMostInflatedPerByte > std::size_t{member->compressedSize} + 1) {
    // With 1000 compressed bytes, a claim of 1,042,079 passes (1,042,079 / 1040 = 1001, not above
    // 1001), while 1,042,080 gives 1002 and is refused.
    return Damaged(std::string(name) + " claims more than its compressed bytes can hold");
  }
  // The data begins after the local header. Its name and extra lengths (at 26 and 28) can differ
  // from the directory entry's, so they are read from the local header itself.
  const std::size_t at = member->headerOffset;
  // at is tested against the size first, so the remaining-bytes subtraction cannot wrap.
  if (at > bytes_.size() || bytes_.size() - at < kLocalHeaderSize ||
      Read32(bytes_, at) != kLocalSignature) {
    return Damaged("the zip header of " + std::string(name) + " is missing");
  }
  const std::size_t dataAt =
      at + kLocalHeaderSize + Read16(bytes_, at + 26) + std::size_t{Read16(bytes_, at + 28)};
  if (dataAt > bytes_.size() || bytes_.size() - dataAt < member->compressedSize) {
    return Damaged(std::string(name) + " is cut short");
  }
  const std::string_view packed = bytes_.substr(dataAt, member->compressedSize);
  std::variant<std::string, ZipProblem> contents;
  if (member->method == kStored) {
    // A stored member is copied as it is, so its two sizes must agree.
    if (member->compressedSize != member->size) {
      return Damaged(std::string(name) + " is stored with two sizes");
    }
    contents = std::string(packed);
  } else {
    contents = Inflate(name, packed, member->size);
  }
  // The CRC is computed over the bytes produced and compared with the directory's value. A
  // ZipProblem from Inflate passes through untouched.
  if (const auto* text = std::get_if<std::string>(&contents)) {
    const auto crc =
        crc32(0, reinterpret_cast<const Bytef*>(text->data()), static_cast<uInt>(text->size()));
    if (crc != member->crc) return Damaged(std::string(name) + " fails its CRC check");
  }
  return contents;
}

}  // namespace dorvex::detail
