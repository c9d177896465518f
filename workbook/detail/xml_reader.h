#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A small, strict reader of the XML parts of a workbook, one event at a time:
// elements by their local names (a workbook may name its namespace by any
// prefix, or by none), text with its entities and character references
// replaced. A document type is refused, for its entities could expand without
// bound; so is anything not well formed.
namespace dorvex::detail {

// Why a text is not XML this reader takes; thrown, and caught where the part
// is known, to name it.
class XmlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class XmlReader {
 public:
  enum class Event { Start, End, Text };

  explicit XmlReader(std::string_view text);

  // Moves to the next event; false after the root element has ended (and
  // nothing but comments, instructions and white space follow it).
  bool Next();

  Event Kind() const { return kind_; }
  // The element's local name, for Start and End.
  std::string_view Name() const { return name_; }
  // The value of the start tag's attribute of this local name.
  std::optional<std::string> Attribute(std::string_view localName) const;
  // The text, for Text: a run of character data or a CDATA section.
  const std::string& Text() const { return text_; }

 private:
  void ReadTag();
  void ReadText();
  void SkipPast(std::string_view end, const char* what);
  [[noreturn]] void Fail(std::string_view why) const;

  std::string_view input_;
  std::size_t at_ = 0;
  Event kind_ = Event::Text;
  std::string_view name_;
  std::vector<std::pair<std::string_view, std::string_view>> attributes_;
  std::string text_;
  std::vector<std::string_view> open_;  // the qualified names of the open elements
  bool rootSeen_ = false;
  bool closeEmpty_ = false;  // an empty-element tag's End comes after its Start
};

}  // namespace dorvex::detail
