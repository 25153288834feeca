// The code page converters on Windows: the system's, by code page number.
#ifdef _WIN32

#include <windows.h>

#include <climits>

#include "CodePage.h"

namespace cuikit {

struct CodePage::Converter {
  UINT number;
};

CodePage::CodePage(std::string_view name) {
  UINT number = windowsCodePageOf(name);
  if (number != 0 && IsValidCodePage(number)) m_converter.reset(new Converter{number});
}

CodePage::~CodePage() = default;
CodePage::CodePage(CodePage&&) noexcept = default;
CodePage& CodePage::operator=(CodePage&&) noexcept = default;

namespace {

// Whether the bytes convert with nothing refused.
bool convertsStrictly(UINT page, const char* bytes, int length) {
  return MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, bytes, length, nullptr, 0) > 0;
}

// The places of the sequences the code page refuses, found one character at a time: a byte
// alone, or with the bytes that may follow it (a lead byte and its trail, a UTF-8 sequence).
void listRefused(UINT page, std::string_view bytes, std::vector<CodePage::Replaced>& replaced) {
  const int longest = page == CP_UTF8 ? 4 : 2;
  size_t at = 0;
  while (at < bytes.size()) {
    int length = 1;
    for (; length <= longest && at + size_t(length) <= bytes.size(); ++length)
      if (convertsStrictly(page, bytes.data() + at, length)) break;
    if (length <= longest && at + size_t(length) <= bytes.size()) {
      at += size_t(length);
      continue;
    }
    replaced.push_back({at, 1});
    ++at;
  }
}

// The system's replacement for refused bytes in a single-byte code page is its default
// character; every refused sequence becomes U+FFFD instead, as on the other platforms.
std::u16string withReplacements(UINT page, std::string_view bytes,
                                const std::vector<CodePage::Replaced>& replaced) {
  std::u16string out;
  size_t at = 0;
  auto convert = [&](size_t from, size_t to) {
    if (to <= from) return;
    int length = int(to - from);
    int n = MultiByteToWideChar(page, 0, bytes.data() + from, length, nullptr, 0);
    if (n <= 0) return;
    size_t start = out.size();
    out.resize(start + size_t(n));
    MultiByteToWideChar(page, 0, bytes.data() + from, length,
                        reinterpret_cast<wchar_t*>(out.data() + start), n);
  };
  for (const CodePage::Replaced& r : replaced) {
    convert(at, r.offset);
    out += u'\uFFFD';
    at = r.offset + r.length;
  }
  convert(at, bytes.size());
  return out;
}

}  // namespace

std::optional<std::u16string> CodePage::decode(std::string_view bytes,
                                               std::vector<Replaced>* replaced) {
  if (!m_converter) return std::nullopt;
  if (replaced) replaced->clear();
  if (bytes.empty()) return std::u16string();
  if (bytes.size() > size_t(INT_MAX)) return std::nullopt;
  const UINT page = m_converter->number;
  // Code pages that take no MB_ERR_INVALID_CHARS answer ERROR_INVALID_FLAGS: nothing is
  // listed for them.
  if (!convertsStrictly(page, bytes.data(), int(bytes.size())) &&
      GetLastError() == ERROR_NO_UNICODE_TRANSLATION) {
    std::vector<Replaced> found;
    listRefused(page, bytes, found);
    if (!found.empty()) {
      std::u16string out = withReplacements(page, bytes, found);
      if (replaced) *replaced = std::move(found);
      return out;
    }
  }
  int n = MultiByteToWideChar(page, 0, bytes.data(), int(bytes.size()), nullptr, 0);
  if (n <= 0) return std::nullopt;
  std::u16string out(size_t(n), u'\0');
  n = MultiByteToWideChar(page, 0, bytes.data(), int(bytes.size()),
                          reinterpret_cast<wchar_t*>(out.data()), n);
  if (n <= 0) return std::nullopt;
  out.resize(size_t(n));
  return out;
}

std::optional<std::string> CodePage::encode(std::u16string_view text) {
  if (!m_converter) return std::nullopt;
  if (text.empty()) return std::string();
  if (text.size() > size_t(INT_MAX)) return std::nullopt;
  const UINT page = m_converter->number;
  const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
  // UTF-8 takes no best-fit flag and reports no default character: invalid text fails.
  const bool utf8 = page == CP_UTF8;
  DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
  BOOL usedDefault = FALSE;
  BOOL* used = utf8 ? nullptr : &usedDefault;
  int n = WideCharToMultiByte(page, flags, wide, int(text.size()), nullptr, 0, nullptr, used);
  if (n <= 0 || usedDefault) return std::nullopt;
  std::string out(size_t(n), '\0');
  n = WideCharToMultiByte(page, flags, wide, int(text.size()), out.data(), n, nullptr, used);
  if (n <= 0 || usedDefault) return std::nullopt;
  out.resize(size_t(n));
  return out;
}

}  // namespace cuikit

#endif
