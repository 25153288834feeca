// How the XML filer reads names and texts: names ignoring case, an exact match first, ASCII
// compared in place and anything else through the one folding rule; an element's text as its
// text children joined. Shared by the filer's nodes and its light element views.
#pragma once

#include <pugixml.hpp>

#include <span>
#include <string>
#include <string_view>

#include "PdTypes.h"
#include "Text.h"

namespace cuikit::xmlnames {

// Name comparison ignoring case: ASCII directly, anything else through the one folding rule.
bool namesEqual(const char* stored, const std::string& wanted);

// UTF-8 of an interface text; an ASCII text (every element and attribute name the parts use)
// is copied directly.
std::string utf8(const PdChar* text);

// A short ASCII name as bytes on the stack; false for any other name.
class AsciiName {
 public:
  explicit AsciiName(const PdChar* name) {
    size_t n = 0;
    for (; n < sizeof m_text - 1 && name[n] && name[n] < 0x80; ++n)
      m_text[n] = static_cast<char>(name[n]);
    m_text[n] = '\0';
    m_ok = !name[n];
  }
  explicit operator bool() const { return m_ok; }
  const char* c_str() const { return m_text; }

 private:
  char m_text[64];
  bool m_ok = false;
};

// The UTF-8 of an element or attribute name: the writers' names are short ASCII words, widened
// into a buffer on the stack; anything else goes through the conversion.
class NarrowName {
 public:
  explicit NarrowName(const PdChar* name) : m_ascii(name) {
    if (!m_ascii) m_long = utf8(name);
  }
  NarrowName(const NarrowName&) = delete;
  NarrowName& operator=(const NarrowName&) = delete;
  const char* c_str() const { return m_ascii ? m_ascii.c_str() : m_long.c_str(); }

 private:
  AsciiName m_ascii;
  std::string m_long;
};

// Whether every letter is ASCII.
bool isAscii(const PdChar* text);
bool isAscii(const char* text);

// A wanted name of ASCII letters against a stored UTF-8 name, without converting either:
// exactly, or ignoring ASCII case.
bool asciiNameIs(const char* stored, const PdChar* wanted, bool ignoreCase);

// Name look-up ignoring case with an exact match first. An ASCII name (what the readers ask
// for) is compared in place; a stored name that is not ASCII, or a wanted one that is not, goes
// through the folding rule of namesEqual as before.
template <class Item, class Next>
Item findNamed(Item first, Next next, const PdChar* name) {
  if (!isAscii(name)) {
    std::string wanted = utf8(name);
    for (Item item = first; item; item = next(item))
      if (wanted == item.name()) return item;
    for (Item item = first; item; item = next(item))
      if (namesEqual(item.name(), wanted)) return item;
    return Item();
  }
  for (Item item = first; item; item = next(item))
    if (asciiNameIs(item.name(), name, false)) return item;
  std::string wanted;
  for (Item item = first; item; item = next(item)) {
    if (isAscii(item.name())) {
      if (asciiNameIs(item.name(), name, true)) return item;
    } else {
      if (wanted.empty()) wanted = utf8(name);
      if (namesEqual(item.name(), wanted)) return item;
    }
  }
  return Item();
}

// The attribute of that name (ignoring case, an exact match first) with its position among the
// element's attributes in `at`; empty when absent.
pugi::xml_attribute findAttribute(pugi::xml_node element, const PdChar* name, unsigned& at);
// findAttribute of a few names (UTF-8) at once: the exact names in one pass over the attributes.
// Each found attribute is left in `found` (null when absent) with its position in `at`.
void findAttributes(pugi::xml_node element, std::span<const char* const> names,
                    pugi::xml_attribute_struct** found, unsigned* at);
// The values findAttributes finds, each null when absent; with `read`, the bit of each found
// attribute's position (the first 64) is set there.
void attributeValues(pugi::xml_node element, std::span<const char* const> names, const char** out,
                     uint64_t* read);

// The element's text: its text and CDATA children joined.
PdString elementText(pugi::xml_node element);
void appendElementText(pugi::xml_node element, std::u16string& out);

}  // namespace cuikit::xmlnames
