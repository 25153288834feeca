// Text questions about XML that need no filer: where an offset falls, whether a text is one
// element, whether a word is a name.
#include <pugixml.hpp>

#include <algorithm>
#include <cctype>

#include "XmlFilerInternal.h"

namespace cuikit {

TextPlace placeOfOffset(std::string_view text, size_t offset) {
  TextPlace place{1, 1};
  offset = std::min(offset, text.size());
  for (size_t i = 0; i < offset; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      ++place.line;
      place.column = 1;
    } else if (c == '\r') {
      // A carriage return ends a line unless a line feed follows and ends it.
      if (i + 1 < text.size() && text[i + 1] == '\n') continue;
      ++place.line;
      place.column = 1;
    } else if ((c & 0xC0) != 0x80) {
      ++place.column;  // the first byte of a character
    }
  }
  return place;
}

const unsigned kFragmentOptions = pugi::parse_default | pugi::parse_ws_pcdata;

bool isElementText(std::string_view xml) {
  pugi::xml_document doc;
  if (!doc.load_buffer(xml.data(), xml.size(), kFragmentOptions, pugi::encoding_utf8)) return false;
  // One element, nothing around it but white space.
  int elements = 0;
  for (pugi::xml_node child = doc.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element)
      ++elements;
    else if (child.type() != pugi::node_pcdata ||
             std::string_view(child.value()).find_first_not_of(" \t\r\n") != std::string_view::npos)
      return false;
  }
  return elements == 1;
}

bool isXmlName(std::string_view name) {
  if (name.empty()) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    bool start = c >= 0x80 || std::isalpha(c) || c == '_' || c == ':';
    bool rest = start || std::isdigit(c) || c == '-' || c == '.';
    if (!(i == 0 ? start : rest)) return false;
  }
  return true;
}

}  // namespace cuikit
