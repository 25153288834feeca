/*
 * Translates between the names and the Windows numbers of code pages, using a fixed table and, for
 * pages outside it, the number written in the name. One public function goes from name to number,
 * the other from number to converter name, and both first test whether the input is a plain
 * number.
 */
#include "CodePage.h"

#include <charconv>

namespace cuikit {

namespace {

// The code pages known by name on every platform: the Windows number, the converter name that
// converts exactly that code page, and other names for it.
struct KnownCodePage {
  uint32_t number;
  const char* converter;
  const char* aliases;  // separated by spaces
};

// The first matching row wins, so a name should stand in one row only, compared without case,
// hyphens, underscores and spaces.
constexpr KnownCodePage kKnown[] = {
    {437, "ibm437", "cp437"},
    {850, "ibm850", "cp850"},
    {866, "ibm866", "cp866"},
    {874, "windows-874", "cp874"},
    {932, "windows-31j", "cp932 ms932 shift_jis sjis"},
    {936, "windows-936", "cp936 ms936 gbk gb2312"},
    {949, "windows-949", "cp949 ms949 ks_c_5601-1987"},
    {950, "windows-950", "cp950 ms950 big5"},
    {1250, "windows-1250", "cp1250"},
    {1251, "windows-1251", "cp1251"},
    {1252, "windows-1252", "cp1252"},
    {1253, "windows-1253", "cp1253"},
    {1254, "windows-1254", "cp1254"},
    {1255, "windows-1255", "cp1255"},
    {1256, "windows-1256", "cp1256"},
    {1257, "windows-1257", "cp1257"},
    {1258, "windows-1258", "cp1258"},
    {20127, "us-ascii", "ascii"},
    {20866, "koi8-r", ""},
    {21866, "koi8-u", ""},
    {20932, "euc-jp", ""},
    {28591, "iso-8859-1", "latin1"},
    {28592, "iso-8859-2", "latin2"},
    {28595, "iso-8859-5", ""},
    {28597, "iso-8859-7", ""},
    {28605, "iso-8859-15", "latin9"},
    {54936, "gb18030", ""},
    {65001, "utf-8", "utf8"},
};

// Names match as converter names do: ignoring ASCII case, "-", "_" and spaces.
std::string normalized(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (c == '-' || c == '_' || c == ' ') continue;
    out += (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
  }
  return out;
}

// Accepts one to five digits and nothing else: "1252" gives 1252, while "1252x", "-1", "0" and
// "123456" give nothing. Five digits cannot overflow the value.
std::optional<uint32_t> numberIn(std::string_view digits) {
  uint32_t value = 0;
  if (digits.empty() || digits.size() > 5) return std::nullopt;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size() || value == 0)
    return std::nullopt;
  return value;
}

// The name must already be normalized, as only the table's side is normalized here.
bool isAlias(const KnownCodePage& page, const std::string& name) {
  if (normalized(page.converter) == name) return true;
  std::string_view aliases = page.aliases;
  while (!aliases.empty()) {
    size_t end = aliases.find(' ');
    // For the last alias, end is npos and substr takes all that is left.
    if (normalized(aliases.substr(0, end)) == name) return true;
    if (end == std::string_view::npos) break;
    aliases.remove_prefix(end + 1);
  }
  return false;
}

}  // namespace

// The table goes before the prefixes because "windows-31j" has no plain number after its prefix.
// "CP-1361" is in no row, becomes "cp1361" and gives 1361.
uint32_t windowsCodePageOf(std::string_view name) {
  if (auto number = numberIn(name)) return *number;
  std::string n = normalized(name);
  for (const KnownCodePage& page : kKnown)
    if (isAlias(page, n)) return page.number;
  // "windows-NNNN", "cpNNNN", "msNNNN"
  for (std::string_view prefix : {"windows", "cp", "ms"})
    if (std::string_view(n).starts_with(prefix))
      if (auto number = numberIn(std::string_view(n).substr(prefix.size()))) return *number;
  return 0;
}

// "950" gives "windows-950", "1361" has no row and gives "cp1361", and "big5" comes back
// unchanged.
std::string converterNameOf(std::string_view name) {
  auto number = numberIn(name);
  if (!number) return std::string(name);
  for (const KnownCodePage& page : kKnown)
    if (page.number == *number) return page.converter;
  return "cp" + std::to_string(*number);
}

}  // namespace cuikit
