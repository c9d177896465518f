/*
 * A small pull reader over XML text. Each Next call moves at_ forward and reports one event: an
 * element's start with its name and raw attributes, its end, or a run of text. Declarations,
 * processing instructions and comments are skipped, and document types are refused. A stack of
 * open element names checks that each end tag matches and that the text does not end with an
 * element open. Names are reported without their namespace prefix, references in text and
 * attribute values are decoded, and anything malformed throws XmlError.
 */
#include "workbook/detail/xml_reader.h"

#include <charconv>
#include <cstdint>

namespace dorvex::detail {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// "x:row" gives "row"; a name without a colon comes back whole.
std::string_view LocalName(std::string_view name) {
  const std::size_t colon = name.rfind(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Encodes a code point as one to four UTF-8 bytes: 0xE9 is below 0x800, so it becomes 0xC3 then
// 0xA9.
void AppendUtf8(std::string& out, std::uint32_t code) {
  const auto byte = [&](std::uint32_t b) { out.push_back(static_cast<char>(b)); };
  if (code < 0x80) {
    byte(code);
  } else if (code < 0x800) {
    byte(0xC0 | code >> 6);
    byte(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    byte(0xE0 | code >> 12);
    byte(0x80 | (code >> 6 & 0x3F));
    byte(0x80 | (code & 0x3F));
  } else {
    byte(0xF0 | code >> 18);
    byte(0x80 | (code >> 12 & 0x3F));
    byte(0x80 | (code >> 6 & 0x3F));
    byte(0x80 | (code & 0x3F));
  }
}

// A character reference names a character XML allows: no NUL, no surrogate
// half, nothing beyond Unicode.
std::uint32_t CharacterOf(std::string_view reference) {
  const bool hex = reference.starts_with('x');
  const std::string_view digits = reference.substr(hex ? 1 : 0);
  std::uint32_t code = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
  const bool allowed = code == 0x9 || code == 0xA || code == 0xD ||
                       (code >= 0x20 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF));
  // An empty digit string, a parse error such as overflow, trailing characters as in "12a", and a
  // code XML does not allow all throw.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || !allowed) {
    throw XmlError("the character reference &#" + std::string(reference) + "; is not a character");
  }
  return code;
}

// Text with no '&' is appended whole in one step. Only the five predefined entities and numeric
// references are decoded; any other name throws.
void AppendDecoded(std::string& out, std::string_view raw) {
  for (;;) {
    const std::size_t amp = raw.find('&');
    out.append(raw.substr(0, amp));
    if (amp == std::string_view::npos) return;
    const std::size_t semicolon = raw.find(';', amp);
    if (semicolon == std::string_view::npos) throw XmlError("an & begins no reference");
    const std::string_view entity = raw.substr(amp + 1, semicolon - amp - 1);
    if (entity == "lt") {
      out.push_back('<');
    } else if (entity == "gt") {
      out.push_back('>');
    } else if (entity == "amp") {
      out.push_back('&');
    } else if (entity == "quot") {
      out.push_back('"');
    } else if (entity == "apos") {
      out.push_back('\'');
    } else if (entity.starts_with('#')) {
      AppendUtf8(out, CharacterOf(entity.substr(1)));
    } else {
      throw XmlError("the entity &" + std::string(entity) + "; is not XML's own");
    }
    // Scanning resumes after the semicolon, so "&amp;lt;" yields "&lt;" and is not decoded twice.
    raw.remove_prefix(semicolon + 1);
  }
}

}  // namespace

XmlReader::XmlReader(std::string_view text) : input_(text) {
  // Skipping a UTF-8 byte order mark keeps the byte offsets in errors counted from the file's
  // first byte.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (input_.starts_with(kByteOrderMark)) at_ = kByteOrderMark.size();
}

void XmlReader::Fail(std::string_view why) const {
  throw XmlError(std::string(why) + " at byte " + std::to_string(at_));
}

void XmlReader::SkipPast(std::string_view end, const char* what) {
  const std::size_t found = input_.find(end, at_);
  if (found == std::string_view::npos) Fail(std::string(what) + " is not closed");
  at_ = found + end.size();
}

bool XmlReader::Next() {
  // A self-closing tag's End is delivered on the call after its Start without reading input, and
  // name_ still holds that tag's name.
  if (closeEmpty_) {
    closeEmpty_ = false;
    kind_ = Event::End;
    return true;
  }
  for (;;) {
    // Input may end only with no element open and after the root element has been read.
    if (at_ == input_.size()) {
      if (!open_.empty()) Fail("the text ends inside <" + std::string(open_.back()) + ">");
      if (!rootSeen_) Fail("there is no element");
      return false;
    }
    const std::string_view rest = input_.substr(at_);
    if (rest.starts_with("<?")) {
      SkipPast("?>", "an instruction");
    } else if (rest.starts_with("<!--")) {
      SkipPast("-->", "a comment");
    } else if (rest.starts_with("<![CDATA[")) {
      if (open_.empty()) Fail("character data outside the element");
      // 9 is the length of "<![CDATA[". After SkipPast, at_ is past "]]>", so at_ - 3 ends the
      // content, which is kept verbatim without decoding.
      const std::size_t begin = at_ + 9;
      SkipPast("]]>", "a CDATA section");
      text_.assign(input_.substr(begin, at_ - 3 - begin));
      kind_ = Event::Text;
      return true;
    } else if (rest.starts_with("<!")) {
      // Any other "<!" construct, such as a DOCTYPE, is refused, so no entity can be declared.
      Fail("a document type, which is refused");
    } else if (rest.front() == '<') {
      ReadTag();
      return true;
    } else if (open_.empty()) {
      if (!IsSpace(rest.front())) Fail("text outside the element");
      ++at_;
    } else {
      ReadText();
      return true;
    }
  }
}

void XmlReader::ReadText() {
  // Text runs to the next '<' or to the end of the input; at the end, the following Next call
  // fails if an element is still open.
  const std::size_t end = std::min(input_.find('<', at_), input_.size());
  text_.clear();
  AppendDecoded(text_, input_.substr(at_, end - at_));
  at_ = end;
  kind_ = Event::Text;
}

void XmlReader::ReadTag() {
  ++at_;
  const bool closing = at_ < input_.size() && input_[at_] == '/';
  if (closing) ++at_;
  const auto readName = [&] {
    const std::size_t begin = at_;
    while (at_ < input_.size() && !IsSpace(input_[at_]) && input_[at_] != '/' &&
           input_[at_] != '>' && input_[at_] != '=' && input_[at_] != '<') {
      ++at_;
    }
    if (at_ == begin) Fail("a tag without a name");
    return input_.substr(begin, at_ - begin);
  };
  const auto skipSpace = [&] {
    while (at_ < input_.size() && IsSpace(input_[at_])) ++at_;
  };
  const auto expect = [&](char c) {
    if (at_ == input_.size() || input_[at_] != c) Fail(std::string("expected ") + c);
    ++at_;
  };
  const std::string_view name = readName();
  name_ = LocalName(name);
  if (closing) {
    skipSpace();
    expect('>');
    // The end tag is compared with the full qualified name, so <a:x> closed by </b:x> fails even
    // though both local names are x.
    if (open_.empty() || open_.back() != name) {
      Fail("</" + std::string(name) + "> closes no element of that name");
    }
    open_.pop_back();
    kind_ = Event::End;
    return;
  }
  // A start tag at the top level after the root closed means a second root.
  if (open_.empty() && rootSeen_) Fail("a second element at the top");
  attributes_.clear();
  for (;;) {
    skipSpace();
    if (at_ < input_.size() && input_[at_] == '>') {
      ++at_;
      open_.push_back(name);
      break;
    }
    // A self-closing element is never pushed onto open_; its End comes from closeEmpty_.
    if (input_.substr(at_).starts_with("/>")) {
      at_ += 2;
      closeEmpty_ = true;
      break;
    }
    const std::string_view attribute = readName();
    skipSpace();
    expect('=');
    skipSpace();
    if (at_ == input_.size() || (input_[at_] != '"' && input_[at_] != '\'')) {
      Fail("an attribute's value is not quoted");
    }
    const char quote = input_[at_++];
    // The value runs to the next matching quote, so the other kind of quote may appear inside it.
    // The value is kept raw and decoded only when Attribute asks for it.
    const std::size_t close = input_.find(quote, at_);
    if (close == std::string_view::npos) Fail("an attribute's value is not closed");
    const std::string_view value = input_.substr(at_, close - at_);
    if (value.find('<') != std::string_view::npos) Fail("a < in an attribute's value");
    attributes_.emplace_back(LocalName(attribute), value);
    at_ = close + 1;
  }
  rootSeen_ = true;
  kind_ = Event::Start;
}

// Returns the first attribute with that local name, decoded on each call, or nullopt when the tag
// has none.
std::optional<std::string> XmlReader::Attribute(std::string_view localName) const {
  for (const auto& [name, raw] : attributes_) {
    if (name != localName) continue;
    std::string value;
    AppendDecoded(value, raw);
    return value;
  }
  return std::nullopt;
}

}  // namespace dorvex::detail
