#include "PdTypes.h"

#include "Text.h"

#include <cstddef>
#include <cstring>

namespace {

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

PdString::PdString(const PdChar* text) {
  if (text) m_text = text;
}

namespace cuikit {

void appendUtf8(std::u16string& out, std::string_view utf8) {
  // UTF-16 never takes more units than UTF-8 takes bytes, so the text grows once by the most
  // and is cut to what the decoding wrote. The bytes are widened first in one plain loop (most
  // texts are ASCII throughout); from the first byte that is not ASCII they decode.
  const size_t n = utf8.size(), start = out.size();
  out.resize(start + n);
  char16_t* to = out.data() + start;
  unsigned char seen = 0;
  for (size_t k = 0; k < n; ++k) {
    const auto b = static_cast<unsigned char>(utf8[k]);
    to[k] = b;
    seen |= b;
  }
  if (seen < 0x80) return;
  size_t i = 0;
  while (static_cast<unsigned char>(utf8[i]) < 0x80) ++i;
  size_t w = i;
  auto byte = [&](size_t k) { return static_cast<unsigned char>(utf8[k]); };
  while (i < n) {
    unsigned char b = byte(i);
    char32_t c = 0xFFFD;
    size_t len = 1;
    if (b < 0x80) {
      c = b;
    } else if ((b & 0xE0) == 0xC0 && i + 1 < n && (byte(i + 1) & 0xC0) == 0x80) {
      c = ((b & 0x1F) << 6) | (byte(i + 1) & 0x3F);
      len = c >= 0x80 ? 2 : 1;
      if (len == 1) c = 0xFFFD;
    } else if ((b & 0xF0) == 0xE0 && i + 2 < n && (byte(i + 1) & 0xC0) == 0x80 &&
               (byte(i + 2) & 0xC0) == 0x80) {
      c = ((b & 0x0F) << 12) | ((byte(i + 1) & 0x3F) << 6) | (byte(i + 2) & 0x3F);
      len = 3;
      if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    } else if ((b & 0xF8) == 0xF0 && i + 3 < n && (byte(i + 1) & 0xC0) == 0x80 &&
               (byte(i + 2) & 0xC0) == 0x80 && (byte(i + 3) & 0xC0) == 0x80) {
      c = ((b & 0x07) << 18) | ((byte(i + 1) & 0x3F) << 12) | ((byte(i + 2) & 0x3F) << 6) |
          (byte(i + 3) & 0x3F);
      len = 4;
      if (c < 0x10000 || c > 0x10FFFF) c = 0xFFFD;
    }
    i += len;
    if (c >= 0x10000) {
      c -= 0x10000;
      to[w++] = static_cast<char16_t>(0xD800 + (c >> 10));
      to[w++] = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      to[w++] = static_cast<char16_t>(c);
    }
  }
  out.resize(start + w);
}

}  // namespace cuikit

PdString PdString::fromUtf8(std::string_view utf8) {
  std::u16string out;
  cuikit::appendUtf8(out, utf8);
  // Letters of three bytes (most scripts of Asia) would leave two thirds of the text unused.
  if (out.size() * 2 < utf8.size()) out.shrink_to_fit();
  return PdString(std::move(out));
}

std::string PdString::toUtf8() const {
  // An ASCII run (most texts entirely) is copied unit for unit; the rest encodes as below.
  size_t i = 0;
  const size_t n = m_text.size();
  while (i < n && m_text[i] < 0x80) ++i;
  std::string out(i, '\0');
  for (size_t k = 0; k < i; ++k) out[k] = static_cast<char>(m_text[k]);
  if (i == n) return out;
  out.reserve(n + (n - i) * 2);
  for (; i < m_text.size(); ++i) {
    char32_t c = m_text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < m_text.size() && m_text[i + 1] >= 0xDC00 &&
        m_text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (m_text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    appendUtf8(out, c);
  }
  return out;
}

PdChar* PdString::getBuffer(size_t n) {
  m_text.resize(n);
  return m_text.data();
}

void PdString::releaseBuffer() {
  size_t end = m_text.find(u'\0');
  if (end != std::u16string::npos) m_text.resize(end);
}

PdString& PdString::operator+=(const PdChar* other) {
  if (other) m_text += other;
  return *this;
}
