// The code page converters on Linux: ICU's.
#ifndef _WIN32

#include <unicode/ucnv.h>

#include "CodePage.h"

namespace cuikit {

struct CodePage::Converter {
  UConverter* handle;
  ~Converter() { ucnv_close(handle); }
};

CodePage::CodePage(std::string_view name) {
  UErrorCode status = U_ZERO_ERROR;
  UConverter* handle = ucnv_open(converterNameOf(name).c_str(), &status);
  if (U_FAILURE(status) || !handle) {
    if (handle) ucnv_close(handle);
    return;
  }
  m_converter.reset(new Converter{handle});
}

CodePage::~CodePage() = default;
CodePage::CodePage(CodePage&&) noexcept = default;
CodePage& CodePage::operator=(CodePage&&) noexcept = default;

std::optional<std::u16string> CodePage::decode(std::string_view bytes) {
  if (!m_converter) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  std::u16string out(bytes.size() * 2 + 2, u'\0');
  ucnv_resetToUnicode(m_converter->handle);
  int32_t n = ucnv_toUChars(m_converter->handle, out.data(), int32_t(out.size()), bytes.data(),
                            int32_t(bytes.size()), &status);
  if (U_FAILURE(status)) return std::nullopt;
  out.resize(size_t(n));
  return out;
}

std::optional<std::string> CodePage::encode(std::u16string_view text) {
  if (!m_converter) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  UConverter* handle = m_converter->handle;
  ucnv_resetFromUnicode(handle);
  ucnv_setFromUCallBack(handle, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  std::string out(text.size() * size_t(ucnv_getMaxCharSize(handle)) + 1, '\0');
  int32_t n = ucnv_fromUChars(handle, out.data(), int32_t(out.size()), text.data(),
                              int32_t(text.size()), &status);
  if (U_FAILURE(status)) return std::nullopt;
  out.resize(size_t(n));
  return out;
}

}  // namespace cuikit

#endif
