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

std::optional<std::u16string> CodePage::decode(std::string_view bytes) {
  if (!m_converter) return std::nullopt;
  if (bytes.empty()) return std::u16string();
  if (bytes.size() > size_t(INT_MAX)) return std::nullopt;
  const UINT page = m_converter->number;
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
