/*
 * Works on UTF-16 one code unit at a time, so results keep the input's length and no locale is
 * consulted. Folding and upper case share one table lookup, and the ignoring-case searches all
 * come down to equalsIgnoringCase. The trims answer views into the caller's characters, which must
 * outlive them. The last part reads bytes: AnsiDecoder picks its converter once, when it is made,
 * and decode falls back to UTF-8 without one.
 */
#include "Text.h"

#include <limits>

#include "HostServices.h"
#include "host/TextTables.inc"

namespace cuikit {

namespace {

// The tables hold, for each code unit, the difference to its mapping modulo 2^16.
template <size_t Blocks, size_t Deltas>
char16_t mapped(const uint16_t (&block)[Blocks], const uint16_t (&delta)[Deltas], char16_t c) {
  constexpr unsigned mask = (1u << tables::kBlockShift) - 1;
  // The high bits of c choose a block's start in delta, the low bits the place within it. The sum
  // wraps to 16 bits, which is how a mapping goes downwards: U+0178 folds to U+00FF by adding
  // 0xFF87.
  uint16_t d = delta[block[c >> tables::kBlockShift] + (c & mask)];
  return static_cast<char16_t>(uint16_t(c + d));
}

}  // namespace

char16_t foldCaseBeyondAscii(char16_t c) { return mapped(tables::foldBlock, tables::foldDelta, c); }

bool equalsIgnoringCase(Text a, Text b) {
  // Folding maps one unit to one unit, so texts of different length can't match: "ß" does not
  // equal "ss".
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && foldCase(a[i]) != foldCase(b[i])) return false;
  return true;
}

bool startsWithIgnoringCase(Text text, Text prefix) {
  return text.size() >= prefix.size() && equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool containsIgnoringCase(Text text, Text part) {
  if (part.size() > text.size()) return false;
  // An empty part is found at once, even in an empty text.
  for (size_t i = 0; i + part.size() <= text.size(); ++i)
    if (equalsIgnoringCase(text.substr(i, part.size()), part)) return true;
  return false;
}

std::u16string toUpper(Text text) {
  std::u16string out(text);
  for (char16_t& c : out) {
    if (c < 0x80) {
      if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
    } else {
      c = mapped(tables::upperBlock, tables::upperDelta, c);
    }
  }
  return out;
}

std::u16string foldedCopy(Text text) {
  std::u16string out(text);
  for (char16_t& c : out) c = foldCase(c);
  return out;
}

bool isWhiteSpace(char16_t c) {
  if (c < 0x80) return c == u' ' || (c >= u'\t' && c <= u'\r');
  // The first range that ends at or after c decides, so the ranges must stand in ascending order.
  for (const tables::Range& r : tables::whiteSpace)
    if (c <= r.last) return c >= r.first;
  return false;
}

Text trimLeft(Text text) {
  size_t i = 0;
  while (i < text.size() && isWhiteSpace(text[i])) ++i;
  return text.substr(i);
}

Text trimRight(Text text) {
  size_t n = text.size();
  while (n > 0 && isWhiteSpace(text[n - 1])) --n;
  return text.substr(0, n);
}

Text trim(Text text) { return trimRight(trimLeft(text)); }

int32_t leadingInteger(Text text) {
  size_t i = 0;
  while (i < text.size() && isWhiteSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  int64_t value = 0;
  // One above the largest int32_t, so that "-2147483648" survives negation while "2147483648" is
  // cut to 2147483647 below. Clamping at each digit keeps value from overflowing however many
  // follow.
  constexpr int64_t limit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    value = value * 10 + (text[i] - u'0');
    if (value > limit) value = limit;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max()) value = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

bool isValidUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) return false;
    for (size_t k = 1; k < len; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += len;
  }
  return true;
}

bool isAscii(std::string_view bytes) {
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

AnsiDecoder::AnsiDecoder(bool utf8) : m_name(utf8 ? "UTF-8" : pdHostGetAnsiCodePage()) {
  CodePage page(utf8 ? "utf-8" : m_name);
  if (!page && !utf8) {
    m_fellBack = true;
    m_name = "windows-1252";
    page = CodePage(m_name);
  }
  // If windows-1252 can't be opened either, m_codePage stays empty and decode reads UTF-8, though
  // m_name still says windows-1252.
  if (page) m_codePage.emplace(std::move(page));
}

AnsiDecoder::~AnsiDecoder() = default;

PdString AnsiDecoder::decode(std::string_view bytes, std::vector<CodePage::Replaced>* replaced) {
  if (replaced) replaced->clear();
  if (!m_codePage) return PdString::fromUtf8(bytes);
  std::optional<std::u16string> text = m_codePage->decode(bytes, replaced);
  if (!text) return PdString::fromUtf8(bytes);
  return PdString(std::move(*text));
}

}  // namespace cuikit
