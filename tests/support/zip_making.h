#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Zip archives and .xlsx workbooks put together byte by byte, so that a test
// or a fuzz target can give a workbook any contents, right or wrong, and any
// sizes in its headers.
namespace dorvex::test {

struct ZipMember {
  std::string name;
  std::string contents;
  bool deflated = true;
  std::uint16_t flags = 0;
  std::optional<std::uint32_t> statedSize =
      std::nullopt;  // the size the headers claim, if not the true one
};

std::string ZipOf(const std::vector<ZipMember>& members);

// The parts of a workbook around one worksheet, `sheet` its whole XML, and
// `strings` that of its shared strings where there are any.
std::vector<ZipMember> WorkbookMembers(std::string sheet, std::string strings = {});

// xl/workbook.xml naming `sheets` (<sheet> elements) and its relationships
// part of `relationships` (<Relationship> elements, see Relationship).
std::string WorkbookXml(std::string_view sheets);
std::string RelationshipsXml(std::string_view relationships);
// A relationship of the workbook: its id, its type's last word ("worksheet",
// "sharedStrings", "chartsheet") and its target.
std::string Relationship(std::string_view id, std::string_view type, std::string_view target);

// The namespace of a workbook's own parts.
inline constexpr std::string_view kSpreadsheetNamespace =
    "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

}  // namespace dorvex::test
