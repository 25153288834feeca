#include "Text.h"

#include <unicode/uchar.h>
#include <unicode/ucnv.h>

#include <limits>

#include "HostServices.h"

namespace cuikit {

char16_t foldCaseBeyondAscii(char16_t c) {
  return static_cast<char16_t>(u_foldCase(c, U_FOLD_CASE_DEFAULT));
}

bool equalsIgnoringCase(Text a, Text b) {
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
      c = static_cast<char16_t>(u_toupper(c));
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
  return u_isUWhiteSpace(c);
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
  constexpr int64_t limit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    value = value * 10 + (text[i] - u'0');
    if (value > limit) value = limit;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max()) value = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

AnsiDecoder::AnsiDecoder(bool utf8) {
  if (utf8) return;
  UErrorCode status = U_ZERO_ERROR;
  m_converter = ucnv_open(pdHostGetAnsiCodePage().c_str(), &status);
  if (U_FAILURE(status)) {
    status = U_ZERO_ERROR;
    m_converter = ucnv_open("windows-1252", &status);
    if (U_FAILURE(status)) m_converter = nullptr;
  }
}

AnsiDecoder::~AnsiDecoder() {
  if (m_converter) ucnv_close(m_converter);
}

PdString AnsiDecoder::decode(std::string_view bytes) {
  if (!m_converter) return PdString::fromUtf8(bytes);
  UErrorCode status = U_ZERO_ERROR;
  std::u16string out(bytes.size() * 2 + 2, u'\0');
  ucnv_resetToUnicode(m_converter);
  int32_t n = ucnv_toUChars(m_converter, out.data(), int32_t(out.size()), bytes.data(),
                            int32_t(bytes.size()), &status);
  if (U_FAILURE(status)) return PdString::fromUtf8(bytes);
  out.resize(size_t(n));
  return PdString(std::move(out));
}

}  // namespace cuikit
