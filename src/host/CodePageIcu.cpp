// The code page converters on Linux: ICU's.
#ifndef _WIN32

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#include <algorithm>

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

namespace {

// What the substitution callback needs: where the bytes start and where to list what it
// replaced.
struct Substitution {
  const char* start;
  size_t size;
  std::vector<CodePage::Replaced>* replaced;
};

// Every sequence the converter refuses becomes U+FFFD (the converter's own substitute may be a
// control character, which XML cannot hold), and its place is listed.
void substitute(const void* context, UConverterToUnicodeArgs* args, const char*, int32_t length,
                UConverterCallbackReason reason, UErrorCode* status) {
  if (reason > UCNV_IRREGULAR) return;  // reset, close and clone calls
  const auto* sub = static_cast<const Substitution*>(context);
  if (sub->replaced) {
    // The source has been read past the refused bytes when the callback runs.
    ptrdiff_t end = std::clamp<ptrdiff_t>(args->source - sub->start, 0, ptrdiff_t(sub->size));
    size_t offset = end >= length ? size_t(end - length) : 0;
    sub->replaced->push_back({offset, size_t(length)});
  }
  *status = U_ZERO_ERROR;
  static const UChar kReplacement = 0xFFFD;
  ucnv_cbToUWriteUChars(args, &kReplacement, 1, 0, status);
}

}  // namespace

std::optional<std::u16string> CodePage::decode(std::string_view bytes,
                                               std::vector<Replaced>* replaced) {
  if (!m_converter) return std::nullopt;
  if (replaced) replaced->clear();
  UConverter* handle = m_converter->handle;
  UErrorCode status = U_ZERO_ERROR;
  Substitution sub{bytes.data(), bytes.size(), replaced};
  ucnv_resetToUnicode(handle);
  ucnv_setToUCallBack(handle, substitute, &sub, nullptr, nullptr, &status);
  if (U_FAILURE(status)) return std::nullopt;
  std::u16string out(bytes.size() * 2 + 2, u'\0');
  UChar* target = out.data();
  const char* source = bytes.data();
  ucnv_toUnicode(handle, &target, out.data() + out.size(), &source, bytes.data() + bytes.size(),
                 nullptr, true, &status);
  // The callback's context lives on this stack: the converter must not keep it.
  UErrorCode reset = U_ZERO_ERROR;
  ucnv_setToUCallBack(handle, UCNV_TO_U_CALLBACK_SUBSTITUTE, nullptr, nullptr, nullptr, &reset);
  if (U_FAILURE(status)) return std::nullopt;
  out.resize(size_t(target - out.data()));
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
