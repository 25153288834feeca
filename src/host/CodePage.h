// Text in a code page, both ways, through the system's converters.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cuikit {

// One converter. A code page is named by a converter name ("gbk", "windows-1252", "utf-8") or
// by its Windows number ("936", "1252", "65001"); numbers are accepted on every platform, and
// the names of the common code pages too.
class CodePage {
 public:
  explicit CodePage(std::string_view name);
  ~CodePage();
  CodePage(CodePage&&) noexcept;
  CodePage& operator=(CodePage&&) noexcept;

  // Whether the system can convert this code page.
  explicit operator bool() const { return m_converter != nullptr; }
  // Where a byte sequence was not valid in the code page: its offset and length in the bytes.
  struct Replaced {
    size_t offset;
    size_t length;
  };
  // Text from bytes; a byte sequence that is not valid in the code page becomes U+FFFD, and is
  // listed in `replaced` when one is given (left empty when all was valid). Nothing when the
  // code page is not open or the conversion fails.
  std::optional<std::u16string> decode(std::string_view bytes,
                                       std::vector<Replaced>* replaced = nullptr);
  // Bytes from text; nothing when a character has no form in the code page.
  std::optional<std::string> encode(std::u16string_view text);

 private:
  struct Converter;
  std::unique_ptr<Converter> m_converter;
};

// The Windows number of a code page given by number or by a known name; 0 when unknown.
uint32_t windowsCodePageOf(std::string_view name);
// The converter name for a code page given by its Windows number ("936" gives "windows-936");
// any other name is answered as it stands.
std::string converterNameOf(std::string_view name);

}  // namespace cuikit
