/*
 * Builds small zip archives and workbook parts in memory for tests. ZipOf writes each member's
 * local header and data, gathers a matching central-directory entry, then appends the directory
 * and an end record; members may be stored or raw-deflated and may state a size of their own.
 * WorkbookMembers assembles the workbook, one sheet, optional shared strings and the relationships
 * that tie them together.
 */
#include "tests/support/zip_making.h"

#include <zlib.h>

#include <cstdlib>

namespace dorvex::test {
namespace {

// Zip fields are little-endian: 0x1234 is written as the bytes 0x34 then 0x12.
void Put16(std::string& out, std::uint32_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>(value >> 8 & 0xFF));
}

void Put32(std::string& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

std::string RawDeflate(std::string_view text) {
  z_stream stream{};
  // Negative window bits give raw deflate data, without the zlib header and checksum, which is the
  // form zip method 8 holds.
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
      Z_OK) {
    std::abort();
  }
  // deflateBound leaves room for the whole output, so a single Z_FINISH call must end the stream;
  // anything else aborts.
  std::string out(deflateBound(&stream, static_cast<uLong>(text.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) std::abort();
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

constexpr std::string_view kRelationshipType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

}  // namespace

std::string ZipOf(const std::vector<ZipMember>& members) {
  std::string zip;
  std::string directory;
  for (const ZipMember& member : members) {
    const std::string data = member.deflated ? RawDeflate(member.contents) : member.contents;
    const auto crc =
        static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(member.contents.data()),
                                         static_cast<uInt>(member.contents.size())));
    // statedSize replaces only the uncompressed size field; the CRC and compressed size still come
    // from the real data.
    const auto size =
        member.statedSize.value_or(static_cast<std::uint32_t>(member.contents.size()));
    // Taken before the local header is written, so the central entry points at that header.
    const auto offset = static_cast<std::uint32_t>(zip.size());
    // Local and central headers share their layout from the version needed through the name; the
    // central one adds the version made by in front, and comment length, disk, attributes and
    // offset after the extra length.
    const auto header = [&](std::string& out, bool central) {
      Put32(out, central ? 0x02014b50 : 0x04034b50);
      if (central) Put16(out, 20);
      Put16(out, 20);
      Put16(out, member.flags);
      Put16(out, member.deflated ? 8 : 0);
      Put32(out, 0);  // time and date
      Put32(out, crc);
      Put32(out, static_cast<std::uint32_t>(data.size()));
      Put32(out, size);
      Put16(out, static_cast<std::uint32_t>(member.name.size()));
      Put16(out, 0);
      if (central) {
        Put32(out, 0);  // comment, disk
        Put16(out, 0);
        Put32(out, 0);
        Put32(out, offset);
      }
      out += member.name;
    };
    header(zip, false);
    zip += data;
    header(directory, true);
  }
  const auto directoryAt = static_cast<std::uint32_t>(zip.size());
  zip += directory;
  // End of central directory: disk numbers zero, the entry count twice (on this disk and in all),
  // the directory size and offset, and no comment.
  Put32(zip, 0x06054b50);
  Put32(zip, 0);
  Put16(zip, static_cast<std::uint32_t>(members.size()));
  Put16(zip, static_cast<std::uint32_t>(members.size()));
  Put32(zip, static_cast<std::uint32_t>(directory.size()));
  Put32(zip, directoryAt);
  Put16(zip, 0);
  return zip;
}

std::string WorkbookXml(std::string_view sheets) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<workbook xmlns=\"" +
         std::string(kSpreadsheetNamespace) +
         "\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
         "<sheets>" +
         std::string(sheets) + "</sheets></workbook>";
}

std::string RelationshipsXml(std::string_view relationships) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
         std::string(relationships) + "</Relationships>";
}

std::string Relationship(std::string_view id, std::string_view type, std::string_view target) {
  return "<Relationship Id=\"" + std::string(id) + "\" Type=\"" + std::string(kRelationshipType) +
         std::string(type) + "\" Target=\"" + std::string(target) + "\"/>";
}

std::vector<ZipMember> WorkbookMembers(std::string sheet, std::string strings) {
  std::string relationships = Relationship("rId1", "worksheet", "worksheets/sheet1.xml");
  std::vector<ZipMember> members = {
      {.name = "xl/workbook.xml",
       .contents = WorkbookXml("<sheet name=\"Samples\" sheetId=\"1\" r:id=\"rId1\"/>")},
      {.name = "xl/worksheets/sheet1.xml", .contents = std::move(sheet)}};
  // Shared strings are optional: only a non-empty text adds the part and its rId2 relationship.
  if (!strings.empty()) {
    relationships += Relationship("rId2", "sharedStrings", "/xl/sharedStrings.xml");
    members.push_back({.name = "xl/sharedStrings.xml", .contents = std::move(strings)});
  }
  // Added last because the relationship list is complete only once shared strings are decided.
  members.push_back(
      {.name = "xl/_rels/workbook.xml.rels", .contents = RelationshipsXml(relationships)});
  return members;
}

}  // namespace dorvex::test
