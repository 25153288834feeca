#include "EntryNames.h"

#include <algorithm>

#include "../host/Text.h"

namespace cuikit {

std::optional<std::string> safeEntryName(const PdString& stored, const char** refusal) {
  auto refuse = [&](const char* why) -> std::optional<std::string> {
    if (refusal) *refusal = why;
    return std::nullopt;
  };
  std::u16string name = stored.str();
  // A drive prefix and leading separators go, then everything up to each parent step.
  if (name.size() >= 2 && name[1] == u':') name.erase(0, 2);
  while (!name.empty() && (name[0] == u'\\' || name[0] == u'/')) name.erase(0, 1);
  for (;;) {
    size_t cut = std::u16string::npos;
    for (const char16_t* step : {u"\\..\\", u"\\../", u"/../", u"/..\\"}) {
      size_t at = name.rfind(step);
      if (at != std::u16string::npos && (cut == std::u16string::npos || at + 4 > cut)) cut = at + 4;
    }
    if (cut == std::u16string::npos) break;
    name.erase(0, cut);
  }
  std::replace(name.begin(), name.end(), u'\\', u'/');
  // What is left must stay inside the folder: no absolute name, no parent step, and no drive
  // prefix left after the cuts.
  std::string utf8 = PdString(name).toUtf8();
  // A zero byte would cut the path short of the name that was checked.
  if (utf8.find('\0') != std::string::npos) return refuse("its name holds a NUL byte");
  if (utf8.empty()) return refuse("its name is empty");
  if (utf8.front() == '/' || utf8.find(':') != std::string::npos)
    return refuse("its name would leave the folder");
  // Empty and current-folder steps name the same place without them: "./a", "a//b" and
  // "a/./b" are read as "a" and "a/b"; a folder keeps its final "/".
  std::string clean;
  size_t start = 0;
  while (start <= utf8.size()) {
    size_t end = utf8.find('/', start);
    if (end == std::string::npos) end = utf8.size();
    std::string_view step(utf8.data() + start, end - start);
    if (step == "..") return refuse("its name would leave the folder");
    if (!step.empty() && step != ".") clean.append(step).push_back('/');
    start = end + 1;
  }
  if (clean.empty()) return refuse("its name is empty");
  const bool folder = utf8.back() == '/' || utf8.ends_with("/.");
  if (!folder) clean.pop_back();
  return clean;
}

bool isBookkeepingPart(std::string_view name) {
  static constexpr std::string_view kParts[] = {"[Content_Types].xml", "_rels/.rels",
                                                "Menu_Package_Info.xml"};
  // An ASCII name (almost every one) is compared in place; another goes through the folding
  // rule, under which a letter beyond ASCII may match one of these names.
  if (isAscii(name))
    return std::ranges::any_of(
        kParts, [&](std::string_view part) { return asciiEqualsIgnoringCase(name, part); });
  const PdString text = PdString::fromUtf8(name);
  return std::ranges::any_of(kParts, [&](std::string_view part) {
    return equalsIgnoringCase(text.view(), PdString::fromUtf8(part).view());
  });
}

namespace {

struct ImageType {
  const char16_t* extension;
  const char16_t* contentType;
};
constexpr ImageType kImageTypes[] = {
    {u"png", u"image/png"}, {u"bmp", u"image/bmp"},    {u"dib", u"image/bmp"},
    {u"rle", u"image/bmp"}, {u"ico", u"image/x-icon"},
};

}  // namespace

bool hasImageExtension(Text name) {
  if (name.size() < 4 || name[name.size() - 4] != u'.') return false;
  return imageContentType(name.substr(name.size() - 3)) != nullptr;
}

const char16_t* imageContentType(Text extension) {
  for (const ImageType& type : kImageTypes)
    if (equalsIgnoringCase(extension, type.extension)) return type.contentType;
  return nullptr;
}

}  // namespace cuikit
