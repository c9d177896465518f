#include "workbook/sheet_reading.h"

#include <charconv>
#include <optional>
#include <utility>

#include "workbook/detail/xml_reader.h"
#include "workbook/detail/zip_archive.h"

namespace dorvex {
namespace {

using detail::XmlError;
using detail::XmlReader;
using detail::ZipArchive;
using detail::ZipProblem;

// The limits of a sheet in Excel: 16384 columns (XFD), 1048576 rows.
constexpr std::size_t kMaxColumns = 16384;
constexpr std::size_t kMaxRows = 1048576;
// The most fields the rows read may hold, empty ones between cells included,
// for a cell far to the right in a short row stands for thousands of them:
// far more than any sheet of samples has, far less than would exhaust memory.
constexpr std::size_t kMaxFields = std::size_t{1} << 22;

constexpr std::string_view kWorkbookPart = "xl/workbook.xml";
constexpr std::string_view kWorkbookRelationships = "xl/_rels/workbook.xml.rels";

// A part that is not what a workbook holds there; thrown while it is read and
// caught where the file's problem is told.
struct PartProblem {
  std::string problem;
};

std::string ReadPart(const ZipArchive& archive, std::string_view name) {
  auto read = archive.Read(name);
  if (auto* problem = std::get_if<ZipProblem>(&read))
    throw PartProblem{std::move(problem->problem)};
  return std::move(std::get<std::string>(read));
}

[[noreturn]] void Damaged(std::string_view part, std::string_view why) {
  throw PartProblem{"the workbook is damaged: " + std::string(part) + " " + std::string(why)};
}

// Hands each event of a part's XML to `onEvent`; a part that is not XML is
// the workbook's damage, named by the part.
template <class OnEvent>
void ReadXml(const ZipArchive& archive, std::string_view part, OnEvent&& onEvent) {
  const std::string text = ReadPart(archive, part);
  try {
    XmlReader reader(text);
    while (reader.Next()) onEvent(reader);
  } catch (const XmlError& error) {
    Damaged(part, std::string("is not XML: ") + error.what());
  }
}

// A relationship's target is relative to the workbook's folder, or, from its
// leading slash, to the archive's root.
std::string PartOfTarget(std::string_view target) {
  if (target.starts_with('/')) return std::string(target.substr(1));
  return "xl/" + std::string(target);
}

struct Relationship {
  std::string id;
  std::string type;
  std::string target;
};

std::vector<Relationship> Relationships(const ZipArchive& archive) {
  std::vector<Relationship> relationships;
  ReadXml(archive, kWorkbookRelationships, [&](const XmlReader& reader) {
    if (reader.Kind() != XmlReader::Event::Start || reader.Name() != "Relationship") return;
    relationships.push_back({reader.Attribute("Id").value_or(""),
                             reader.Attribute("Type").value_or(""),
                             reader.Attribute("Target").value_or("")});
  });
  return relationships;
}

bool TypeIs(const Relationship& relationship, std::string_view kind) {
  return relationship.type.ends_with("/" + std::string(kind));
}

// The part of the first sheet in the workbook's order that is a worksheet
// (a chart sheet has no cells).
std::string FirstWorksheetPart(const ZipArchive& archive,
                               const std::vector<Relationship>& relationships) {
  std::vector<std::string> sheetIds;
  ReadXml(archive, kWorkbookPart, [&](const XmlReader& reader) {
    if (reader.Kind() == XmlReader::Event::Start && reader.Name() == "sheet") {
      sheetIds.push_back(reader.Attribute("id").value_or(""));
    }
  });
  for (const std::string& id : sheetIds) {
    for (const Relationship& relationship : relationships) {
      if (relationship.id == id && TypeIs(relationship, "worksheet")) {
        return PartOfTarget(relationship.target);
      }
    }
  }
  throw PartProblem{sheetIds.empty() ? "the workbook has no sheet"
                                     : "the workbook has no worksheet, only charts"};
}

// The text of a string item (<si>) or an inline string (<is>): its runs'
// texts joined; the reading guides of Japanese text (<rPh>) are not the text.
class StringText {
 public:
  // Follows one event inside the item; true while it is inside.
  void Follow(const XmlReader& reader) {
    if (reader.Kind() == XmlReader::Event::Start) {
      if (reader.Name() == "rPh") ++guides_;
      if (reader.Name() == "t") inText_ = true;
    } else if (reader.Kind() == XmlReader::Event::End) {
      if (reader.Name() == "rPh") --guides_;
      if (reader.Name() == "t") inText_ = false;
    } else if (inText_ && guides_ == 0) {
      text_ += reader.Text();
    }
  }
  std::string Take() {
    guides_ = 0;
    inText_ = false;
    return std::exchange(text_, {});
  }

 private:
  std::string text_;
  int guides_ = 0;
  bool inText_ = false;
};

std::vector<std::string> SharedStrings(const ZipArchive& archive,
                                       const std::vector<Relationship>& relationships) {
  std::vector<std::string> strings;
  for (const Relationship& relationship : relationships) {
    if (!TypeIs(relationship, "sharedStrings")) continue;
    bool inItem = false;
    StringText text;
    ReadXml(archive, PartOfTarget(relationship.target), [&](const XmlReader& reader) {
      if (reader.Name() == "si" && reader.Kind() != XmlReader::Event::Text) {
        inItem = reader.Kind() == XmlReader::Event::Start;
        if (!inItem) strings.push_back(text.Take());
      } else if (inItem) {
        text.Follow(reader);
      }
    });
    break;
  }
  return strings;
}

std::optional<std::size_t> NumberOf(std::string_view digits) {
  std::size_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return number;
}

// A cell reference's column (A is 0) and row (from 1), as "B12" gives them.
std::optional<std::pair<std::size_t, std::size_t>> CellPlace(std::string_view reference) {
  std::size_t column = 0;
  std::size_t letters = 0;
  while (letters < reference.size() && letters < 3 && reference[letters] >= 'A' &&
         reference[letters] <= 'Z') {
    column = column * 26 + static_cast<std::size_t>(reference[letters] - 'A' + 1);
    ++letters;
  }
  const auto row = NumberOf(reference.substr(letters));
  if (letters == 0 || !row || column > kMaxColumns || *row == 0 || *row > kMaxRows) {
    return std::nullopt;
  }
  return std::pair{column - 1, *row};
}

// The sheet's rows, read cell by cell.
class SheetRows {
 public:
  SheetRows(std::string_view part, const std::vector<std::string>& strings)
      : part_(part), strings_(strings) {}

  void Follow(const XmlReader& reader) {
    const std::string_view name = reader.Name();
    switch (reader.Kind()) {
      case XmlReader::Event::Start:
        if (name == "row") {
          StartRow(reader.Attribute("r"));
        } else if (name == "c") {
          StartCell(reader);
        } else if (inCell_ && (name == "v" || name == "is")) {
          inValue_ = name == "v";
          inInline_ = name == "is";
        } else if (inInline_) {
          inline_.Follow(reader);
        }
        break;
      case XmlReader::Event::End:
        if (name == "row") {
          EndRow();
        } else if (name == "c") {
          EndCell();
        } else if (name == "v") {
          inValue_ = false;
        } else if (name == "is") {
          inInline_ = false;
        } else if (inInline_) {
          inline_.Follow(reader);
        }
        break;
      case XmlReader::Event::Text:
        if (inValue_) {
          value_ += reader.Text();
        } else if (inInline_) {
          inline_.Follow(reader);
        }
        break;
    }
  }

  std::vector<FieldRecord> Take() { return std::move(records_); }

 private:
  void StartRow(const std::optional<std::string>& number) {
    const std::size_t row = number ? NumberOf(*number).value_or(0) : row_ + 1;
    if (row <= row_ || row > kMaxRows) Damaged(part_, "has a row out of order");
    row_ = row;
    record_ = {.line = row, .fields = {}};
    nextColumn_ = 0;
  }

  void StartCell(const XmlReader& reader) {
    if (row_ == 0) Damaged(part_, "has a cell outside a row");
    std::size_t column = nextColumn_;
    if (const auto reference = reader.Attribute("r")) {
      const auto place = CellPlace(*reference);
      if (!place || place->second != row_) Damaged(part_, "has a cell out of its row");
      column = place->first;
    }
    if (column < nextColumn_ || column >= kMaxColumns) Damaged(part_, "has a cell out of order");
    column_ = column;
    nextColumn_ = column + 1;
    type_ = reader.Attribute("t").value_or("n");
    value_.clear();
    inline_.Take();
    inCell_ = true;
  }

  void EndCell() {
    inCell_ = inValue_ = inInline_ = false;
    std::string field;
    if (type_ == "s") {
      const auto index = NumberOf(value_);
      if (!index || *index >= strings_.size()) Damaged(part_, "names a shared string it lacks");
      field = strings_[*index];
    } else if (type_ == "inlineStr") {
      field = inline_.Take();
    } else if (type_ == "b") {
      field = value_ == "1" ? "TRUE" : value_ == "0" ? "FALSE" : value_;
    } else {
      field = std::move(value_);
    }
    if (field.empty()) return;
    fieldCount_ += column_ + 1 - record_.fields.size();
    if (fieldCount_ > kMaxFields) {
      throw PartProblem{"the worksheet is too large to read: more than " +
                        std::to_string(kMaxFields) + " cells"};
    }
    record_.fields.resize(column_);
    record_.fields.push_back(std::move(field));
  }

  void EndRow() {
    if (!record_.fields.empty()) records_.push_back(std::move(record_));
    record_ = {};
  }

  std::string_view part_;
  const std::vector<std::string>& strings_;
  std::vector<FieldRecord> records_;
  FieldRecord record_;
  std::size_t row_ = 0;
  std::size_t column_ = 0;
  std::size_t nextColumn_ = 0;
  std::size_t fieldCount_ = 0;
  std::string type_;
  std::string value_;
  StringText inline_;
  bool inCell_ = false;
  bool inValue_ = false;
  bool inInline_ = false;
};

}  // namespace

std::variant<std::vector<FieldRecord>, WorkbookReadError> ReadFirstWorksheet(
    std::string_view bytes) {
  auto opened = ZipArchive::Open(bytes);
  if (auto* problem = std::get_if<ZipProblem>(&opened)) {
    return WorkbookReadError{std::move(problem->problem)};
  }
  const ZipArchive& archive = std::get<ZipArchive>(opened);
  if (!archive.Has(kWorkbookPart)) {
    return WorkbookReadError{"not an .xlsx workbook: it has no " + std::string(kWorkbookPart)};
  }
  try {
    const std::vector<Relationship> relationships = Relationships(archive);
    const std::string sheet = FirstWorksheetPart(archive, relationships);
    const std::vector<std::string> strings = SharedStrings(archive, relationships);
    SheetRows rows(sheet, strings);
    ReadXml(archive, sheet, [&](const XmlReader& reader) { rows.Follow(reader); });
    return rows.Take();
  } catch (PartProblem& problem) {
    return WorkbookReadError{std::move(problem.problem)};
  }
}

}  // namespace dorvex
