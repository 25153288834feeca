// Text rules used everywhere: case folding, trimming, upper case, leading integers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "CodePage.h"
#include "PdTypes.h"

namespace cuikit {

using Text = std::u16string_view;

// A null parameter reads as the empty text.
inline Text textOf(const PdChar* p) { return p ? Text(p) : Text(); }

// Simple case folding (Unicode's CaseFolding.txt, status C and S) of a code unit beyond ASCII.
char16_t foldCaseBeyondAscii(char16_t c);
// Simple case folding of a code unit; ASCII is folded here, the rest by the Unicode tables.
inline char16_t foldCase(char16_t c) {
  if (c < 0x80) return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
  return foldCaseBeyondAscii(c);
}
// Simple case folding of each code unit.
bool equalsIgnoringCase(Text a, Text b);
inline bool startsWith(Text text, Text prefix) { return text.starts_with(prefix); }
bool startsWithIgnoringCase(Text text, Text prefix);
bool containsIgnoringCase(Text text, Text part);
// The simple upper case of each code unit.
std::u16string toUpper(Text text);
// Unicode's White_Space.
bool isWhiteSpace(char16_t c);
Text trim(Text text);
Text trimLeft(Text text);
Text trimRight(Text text);
// Leading blanks, an optional sign, then decimal digits up to the first other character;
// no digits gives 0. Values beyond 32 bits saturate.
int32_t leadingInteger(Text text);
// Same text ignoring case (for ordered containers keyed ignoring case).
std::u16string foldedCopy(Text text);
// The same for UTF-8 text, answered in UTF-8.
inline std::string foldedUtf8(std::string_view utf8) {
  return PdString(foldedCopy(PdString::fromUtf8(utf8).view())).toUtf8();
}

// ASCII letters only, for names known to be ASCII (element names, file extensions).
constexpr char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
constexpr char16_t asciiLower(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
}
inline bool asciiEqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (asciiLower(a[i]) != asciiLower(b[i])) return false;
  return true;
}

bool isValidUtf8(std::string_view bytes);
// Appends UTF-8 as UTF-16, as PdString::fromUtf8 reads it (a broken sequence gives U+FFFD).
void appendUtf8(std::u16string& out, std::string_view utf8);
bool isAscii(std::string_view bytes);

// Bytes in the host's ANSI code page (windows-1252 when that one cannot be opened), or in
// UTF-8 when asked for; one converter for any number of texts. Sequences not valid in the code
// page become U+FFFD and are listed in `replaced` when one is given; when the converter fails
// altogether the bytes are read as UTF-8.
class AnsiDecoder {
 public:
  explicit AnsiDecoder(bool utf8 = false);
  ~AnsiDecoder();
  AnsiDecoder(const AnsiDecoder&) = delete;
  AnsiDecoder& operator=(const AnsiDecoder&) = delete;
  PdString decode(std::string_view bytes, std::vector<CodePage::Replaced>* replaced = nullptr);
  // The code page read, as the host gave it ("gbk", "936"), or "windows-1252", or "UTF-8".
  const std::string& name() const { return m_name; }
  // True when the host's code page cannot be opened and windows-1252 is read instead.
  bool fellBack() const { return m_fellBack; }

 private:
  std::string m_name;
  bool m_fellBack = false;
  std::optional<CodePage> m_codePage;
};

}  // namespace cuikit
