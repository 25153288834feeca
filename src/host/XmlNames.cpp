// The filer's name matching (XmlNamesInternal.h).
#include "XmlNamesInternal.h"

#include "AsciiRuns.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace cuikit::xmlnames {

bool namesEqual(const char* stored, const std::string& wanted) {
  std::string_view s(stored);
  if (s == wanted) return true;
  if (asciiEqualsIgnoringCase(s, wanted)) return true;
  bool ascii = true;
  for (char c : s) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  for (char c : wanted) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  return !ascii &&
         equalsIgnoringCase(PdString::fromUtf8(s).view(), PdString::fromUtf8(wanted).view());
}

std::string utf8(const PdChar* text) {
  if (!text) return {};
  const size_t n = std::char_traits<PdChar>::length(text);
  std::string out(n, '\0');
  if (ascii::copyAscii(text, n, out.data()) == n) return out;
  return PdString(text, n).toUtf8();
}

bool isAscii(const PdChar* text) {
  const size_t n = std::char_traits<PdChar>::length(text);
  return ascii::asciiPrefix(text, n) == n;
}

bool isAscii(const char* text) {
  const size_t n = std::strlen(text);
  return ascii::asciiPrefix(text, n) == n;
}

bool asciiNameIs(const char* stored, const PdChar* wanted, bool ignoreCase) {
  for (; *stored && *wanted; ++stored, ++wanted) {
    PdChar x = static_cast<unsigned char>(*stored), y = *wanted;
    if (ignoreCase) {
      x = asciiLower(x);
      y = asciiLower(y);
    }
    if (x != y) return false;
  }
  return !*stored && !*wanted;
}

namespace {
// findNamed's answer in one pass for the usual case, an ASCII name (UTF-16, or the bytes of the
// readers' lists of names) among ASCII names: the exact match, else the first that matches
// ignoring ASCII case, with its position in `at`. `decided` stays false when a stored name is
// not ASCII; the folding rule of findNamed then decides.
template <class Char>
pugi::xml_attribute asciiAttribute(pugi::xml_node element, const Char* name, unsigned& at,
                                   bool& decided) {
  pugi::xml_attribute folded;
  unsigned foldedAt = 0;
  unsigned position = 0;
  for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute(), ++position) {
    const char* stored = a.name();
    const Char* wanted = name;
    bool exact = true;
    for (; *stored && *wanted; ++stored, ++wanted) {
      PdChar x = static_cast<unsigned char>(*stored),
             y = static_cast<std::make_unsigned_t<Char>>(*wanted);
      if (x == y) continue;
      exact = false;
      if (x >= 0x80 || asciiLower(x) != asciiLower(y)) break;
    }
    if (!*stored && !*wanted) {
      if (exact) {
        at = position;
        decided = true;
        return a;
      }
      if (!folded) {
        folded = a;
        foldedAt = position;
      }
      continue;
    }
    if (!isAscii(stored)) return pugi::xml_attribute();
  }
  at = foldedAt;
  decided = true;
  return folded;
}
}  // namespace

pugi::xml_attribute findAttribute(pugi::xml_node element, const PdChar* name, unsigned& at) {
  // A short ASCII name exactly first, compared as bytes (what every file the writers wrote
  // holds).
  const AsciiName narrow(name);
  if (narrow) {
    at = 0;
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute(), ++at)
      if (std::strcmp(a.name(), narrow.c_str()) == 0) return a;
  }
  bool decided = false;
  pugi::xml_attribute found;
  if (narrow || isAscii(name)) found = asciiAttribute(element, name, at, decided);
  if (decided) return found;
  found = findNamed(
      element.first_attribute(), [](pugi::xml_attribute a) { return a.next_attribute(); }, name);
  at = 0;
  for (pugi::xml_attribute a = element.first_attribute(); a && a != found; a = a.next_attribute())
    ++at;
  return found;
}

void findAttributes(pugi::xml_node element, std::span<const char* const> names,
                    pugi::xml_attribute_struct** found, unsigned* at) {
  std::fill(found, found + names.size(), nullptr);
  size_t left = names.size();
  // The attributes mostly stand in the order asked for: the name at the same place first.
  unsigned place = 0;
  for (pugi::xml_attribute a = element.first_attribute(); a && left;
       a = a.next_attribute(), ++place) {
    const char* stored = a.name();
    for (size_t k = 0; k < names.size(); ++k) {
      const size_t i = (place + k) % names.size();
      if (!found[i] && std::strcmp(stored, names[i]) == 0) {
        found[i] = a.internal_object();
        at[i] = place;
        --left;
        break;
      }
    }
  }
  // A name not there exactly goes by the folding rules: an ASCII name (every reader's) among
  // ASCII names in one more pass over its bytes, any other through the UTF-16 rules.
  for (size_t i = 0; i < names.size() && left; ++i) {
    if (found[i]) continue;
    bool decided = false;
    if (isAscii(names[i]))
      found[i] = asciiAttribute(element, names[i], at[i], decided).internal_object();
    if (!decided)
      found[i] =
          findAttribute(element, PdString::fromUtf8(names[i]).constPtr(), at[i]).internal_object();
  }
}

void attributeValues(pugi::xml_node element, std::span<const char* const> names, const char** out,
                     uint64_t* read) {
  constexpr size_t kMost = 8;
  pugi::xml_attribute_struct* found[kMost];
  unsigned at[kMost];
  for (size_t i = 0; i < names.size(); i += kMost) {
    const size_t n = std::min(kMost, names.size() - i);
    findAttributes(element, names.subspan(i, n), found, at);
    for (size_t k = 0; k < n; ++k) {
      out[i + k] = found[k] ? pugi::xml_attribute(found[k]).value() : nullptr;
      if (read && found[k] && at[k] < 64) *read |= uint64_t(1) << at[k];
    }
  }
}

void appendElementText(pugi::xml_node element, std::u16string& out) {
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
      appendUtf8(out, child.value());
}

PdString elementText(pugi::xml_node element) {
  // One text child (the usual case) converts without the join.
  pugi::xml_node only;
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      if (only) {
        std::u16string text;
        appendElementText(element, text);
        return PdString(std::move(text));
      }
      only = child;
    }
  return only ? PdString::fromUtf8(only.value()) : PdString();
}

}  // namespace cuikit::xmlnames
