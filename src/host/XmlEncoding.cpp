#include "XmlEncoding.h"

#include <string_view>
#include <vector>

#include "CodePage.h"
#include "Text.h"

namespace cuikit {

namespace {

bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Where the value of the declaration's encoding attribute stands in `text`: offset and length.
// None when the text does not start with a declaration (in bytes ASCII reads) or the
// declaration names no encoding.
struct Span {
  size_t offset;
  size_t length;
};
std::optional<Span> declaredEncoding(std::string_view text) {
  if (text.substr(0, 5) != "<?xml" || text.size() < 6 || !isXmlSpace(text[5])) return std::nullopt;
  const size_t end = text.find("?>");
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view declaration = text.substr(0, end);
  for (size_t at = declaration.find("encoding"); at != std::string_view::npos;
       at = declaration.find("encoding", at + 1)) {
    if (!isXmlSpace(declaration[at - 1])) continue;
    size_t i = at + 8;
    while (i < declaration.size() && isXmlSpace(declaration[i])) ++i;
    if (i >= declaration.size() || declaration[i] != '=') continue;
    ++i;
    while (i < declaration.size() && isXmlSpace(declaration[i])) ++i;
    if (i >= declaration.size() || (declaration[i] != '"' && declaration[i] != '\'')) continue;
    const size_t close = declaration.find(declaration[i], i + 1);
    if (close == std::string_view::npos) return std::nullopt;
    return Span{i + 1, close - i - 1};
  }
  return std::nullopt;
}

// The encodings the XML library reads by itself from the declaration or the byte pattern; any
// other name goes through a converter. A declared UTF-16 or UTF-32 in bytes that begin as
// ASCII is read as UTF-8 by the library, as it always was.
bool readByXmlLibrary(std::string_view name) {
  static constexpr std::string_view kOwn[] = {"utf-8",    "utf8",   "utf-16",     "utf-16le",
                                              "utf-16be", "utf-32", "utf-32le",   "utf-32be",
                                              "ucs-2",    "ucs-4",  "iso-8859-1", "latin1"};
  for (std::string_view own : kOwn)
    if (asciiEqualsIgnoringCase(name, own)) return true;
  return false;
}

}  // namespace

bool decodeDeclaredEncoding(std::string& bytes, std::optional<XmlParseError>& error) {
  const std::optional<Span> span = declaredEncoding(bytes);
  if (!span) return true;
  const std::string name = bytes.substr(span->offset, span->length);
  if (readByXmlLibrary(name)) return true;
  CodePage page(name);
  std::vector<CodePage::Replaced> invalid;
  std::optional<std::u16string> text = page ? page.decode(bytes, &invalid) : std::nullopt;
  if (!page || !text) {
    error = XmlParseError{"the declared encoding \"" + name + "\" is unknown", span->offset};
    return false;
  }
  if (!invalid.empty()) {
    error = XmlParseError{"bytes that are not valid in the declared encoding \"" + name + "\"",
                          invalid.front().offset};
    return false;
  }
  std::string utf8 = PdString(std::move(*text)).toUtf8();
  // The declaration is ASCII in every encoding that reached here, so it holds its place.
  const std::optional<Span> converted = declaredEncoding(utf8);
  if (converted) utf8.replace(converted->offset, converted->length, "UTF-8");
  bytes = std::move(utf8);
  return true;
}

}  // namespace cuikit
