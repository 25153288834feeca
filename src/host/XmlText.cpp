// Text questions about XML that need no filer: where an offset falls, whether a text is one
// element, whether a word is a name, a value as XML can hold it.
#include <pugixml.hpp>

#include <algorithm>
#include <cctype>

#include <cstdio>
#include <string>

#include "FindingLog.h"
#include "XmlFilerInternal.h"

namespace cuikit {

namespace {

// Characters XML 1.0 cannot hold, raw or as a reference: controls other than tab, line feed
// and carriage return, U+FFFE, U+FFFF and surrogates without their partner.
bool isXmlChar(std::u16string_view text, size_t i) {
  char16_t c = text[i];
  if (c < 0x20) return c == 0x09 || c == 0x0A || c == 0x0D;
  if (c == 0xFFFE || c == 0xFFFF) return false;
  if (c >= 0xD800 && c <= 0xDBFF)
    return i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
  if (c >= 0xDC00 && c <= 0xDFFF) return i > 0 && text[i - 1] >= 0xD800 && text[i - 1] <= 0xDBFF;
  return true;
}

// The text without what XML cannot hold, reported once per text: a parser would otherwise
// reject the whole part.
std::u16string xmlSafeText(std::u16string_view text) {
  std::u16string kept;
  std::string dropped;
  kept.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (isXmlChar(text, i)) {
      kept += text[i];
      continue;
    }
    char code[16];
    std::snprintf(code, sizeof code, "%sU+%04X", dropped.empty() ? "" : ", ", unsigned(text[i]));
    dropped += code;
  }
  if (!dropped.empty())
    cuikit::reportWarning("character-dropped", "left out " + dropped +
                                                   ", which XML cannot hold, of the text \"" +
                                                   PdString(kept.substr(0, 60)).toUtf8() + "\"");
  return kept;
}

}  // namespace

// The UTF-8 of a value in a buffer the thread reuses until its next call: a save converts
// every attribute and text once, and a new string for each was a good part of its cost. The
// units are narrowed in one plain loop, which compilers vectorise, noting on the way whether
// any is beyond ASCII or a control; only a text with a control other than tab, line feed and
// carriage return, or anything beyond ASCII, goes through xmlSafeText.
const char* valueUtf8(std::u16string_view text) {
  thread_local std::string buffer;
  const size_t n = text.size();
  buffer.resize(n);
  char* to = buffer.data();
  const char16_t* from = text.data();
  char16_t seen = 0;
  bool controls = false;
  for (size_t k = 0; k < n; ++k) {
    to[k] = static_cast<char>(from[k]);
    seen |= from[k];
    controls |= from[k] < 0x20;
  }
  bool plain = seen < 0x80;
  if (plain && controls)
    for (size_t k = 0; k < n; ++k) plain = plain && (from[k] >= 0x20 || isXmlChar(text, k));
  if (!plain) buffer = PdString(xmlSafeText(text)).toUtf8();
  return buffer.c_str();
}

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
