#include "PdTypes.h"

#include "AsciiRuns.h"
#include "Text.h"

#include <cstddef>
#include <cstring>

namespace {

// Writes the UTF-8 of one code point at `to` and says how many bytes it took.
size_t encodeUtf8(char* to, char32_t c) {
  if (c < 0x80) {
    to[0] = static_cast<char>(c);
    return 1;
  }
  if (c < 0x800) {
    to[0] = static_cast<char>(0xC0 | (c >> 6));
    to[1] = static_cast<char>(0x80 | (c & 0x3F));
    return 2;
  }
  if (c < 0x10000) {
    to[0] = static_cast<char>(0xE0 | (c >> 12));
    to[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    to[2] = static_cast<char>(0x80 | (c & 0x3F));
    return 3;
  }
  to[0] = static_cast<char>(0xF0 | (c >> 18));
  to[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
  to[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  to[3] = static_cast<char>(0x80 | (c & 0x3F));
  return 4;
}

}  // namespace

PdString::PdString(const PdChar* text) {
  if (text) m_text = text;
}

namespace cuikit {

void appendUtf8(std::u16string& out, std::string_view utf8) {
  // UTF-16 never takes more units than UTF-8 takes bytes, so the text grows once by the most
  // and is cut to what the decoding wrote. The bytes are widened first in one plain loop, which
  // compilers vectorise (most texts are ASCII throughout). Otherwise decoding starts at the
  // first byte that is not ASCII, one character at a time with the runs of ASCII between them
  // widened a word at a time: an ASCII byte never belongs to a sequence, so a run starts and
  // ends where decoding one by one would.
  const size_t n = utf8.size(), start = out.size();
  out.resize(start + n);
  char16_t* to = out.data() + start;
  const char* from = utf8.data();
  unsigned char seen = 0;
  for (size_t k = 0; k < n; ++k) {
    const auto b = static_cast<unsigned char>(from[k]);
    to[k] = b;
    seen |= b;
  }
  if (seen < 0x80) return;
  auto byte = [&](size_t k) { return static_cast<unsigned char>(from[k]); };
  size_t i = ascii::asciiPrefix(from, n), w = i;
  while (i < n) {
    unsigned char b = byte(i);
    char32_t c = 0xFFFD;
    size_t len = 1;
    if ((b & 0xE0) == 0xC0 && i + 1 < n && (byte(i + 1) & 0xC0) == 0x80) {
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
    if (i < n && byte(i) < 0x80) {
      const size_t run = ascii::copyAscii(from + i, n - i, to + w);
      i += run;
      w += run;
    }
  }
  out.resize(start + w);
}

}  // namespace cuikit

PdString PdString::fromUtf8(std::string_view utf8) {
  // An ASCII text (most) is widened as its string is made, without filling it first.
  const size_t n = utf8.size();
  if (cuikit::ascii::asciiPrefix(utf8.data(), n) == n) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    return PdString(std::u16string(bytes, bytes + n));
  }
  std::u16string out;
  cuikit::appendUtf8(out, utf8);
  // Letters of three bytes (most scripts of Asia) would leave two thirds of the text unused.
  if (out.size() * 2 < utf8.size()) out.shrink_to_fit();
  return PdString(std::move(out));
}

std::string PdString::toUtf8() const {
  // The units are narrowed first in one plain loop, which compilers vectorise (most texts are
  // ASCII throughout, and take exactly their length). Otherwise the text grows to the most the
  // rest can take (three bytes a unit) from the first unit beyond ASCII, each such character
  // encodes and the runs of ASCII between them are narrowed a word at a time.
  const size_t n = m_text.size();
  const PdChar* from = m_text.data();
  std::string out(n, '\0');
  char* to = out.data();
  PdChar seen = 0;
  for (size_t k = 0; k < n; ++k) {
    to[k] = static_cast<char>(from[k]);
    seen |= from[k];
  }
  if (seen < 0x80) return out;
  size_t i = cuikit::ascii::asciiPrefix(from, n);
  out.resize(i + (n - i) * 3);
  to = out.data();
  size_t w = i;
  while (i < n) {
    char32_t c = from[i++];
    if (c >= 0xD800 && c <= 0xDBFF && i < n && from[i] >= 0xDC00 && from[i] <= 0xDFFF)
      c = 0x10000 + ((c - 0xD800) << 10) + (from[i++] - 0xDC00);
    else if (c >= 0xD800 && c <= 0xDFFF)
      c = 0xFFFD;
    w += encodeUtf8(to + w, c);
    if (i < n && from[i] < 0x80) {
      const size_t run = cuikit::ascii::copyAscii(from + i, n - i, to + w);
      i += run;
      w += run;
    }
  }
  out.resize(w);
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
