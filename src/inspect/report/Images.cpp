// The images of the page: found by name in the icon folder, beside the file, then in the folder
// the caller gives; each embedded once as a data URI behind a style class.
#include <fstream>

#include "../../cuix/EntryNames.h"
#include "../../host/IconFolder.h"
#include "../../host/Paths.h"
#include "../../host/Text.h"
#include "../../section/CustSection.h"
#include "Page.h"

namespace cuikit::report {

namespace {

namespace fs = std::filesystem;

std::string base64(const std::string& bytes) {
  static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    uint32_t v = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 |
                 uint8_t(bytes[i + 2]);
    for (int s = 18; s >= 0; s -= 6) out += kDigits[(v >> s) & 63];
  }
  if (i < bytes.size()) {
    uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
    if (i + 1 < bytes.size()) v |= uint32_t(uint8_t(bytes[i + 1])) << 8;
    out += kDigits[(v >> 18) & 63];
    out += kDigits[(v >> 12) & 63];
    out += i + 1 < bytes.size() ? kDigits[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

// The image kinds a browser shows: a package's own, and these beside them.
struct ImageType {
  const char16_t* extension;
  const char16_t* mime;
};
constexpr ImageType kBrowserOnlyTypes[] = {
    {u"jpg", u"image/jpeg"}, {u"jpeg", u"image/jpeg"}, {u"gif", u"image/gif"}};
constexpr uintmax_t kMaxImageBytes = 4u << 20;

std::optional<std::string> mimeOf(const fs::path& file) {
  PdString extension = fromPath(file.extension());
  if (extension.isEmpty()) return std::nullopt;
  Text bare = extension.view().substr(1);
  const char16_t* mime = imageContentType(bare);
  for (const ImageType& type : kBrowserOnlyTypes)
    if (!mime && equalsIgnoringCase(bare, type.extension)) mime = type.mime;
  if (!mime) return std::nullopt;
  return PdString(mime).toUtf8();
}

// The regular files of a folder, listed once. Not the host's FolderListing: a page that embeds
// what it finds takes no link and no folder, so nothing outside the folder ends up in it.
Listing listFolder(const fs::path& folder) {
  Listing files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_symlink(ec) || !it->is_regular_file(ec)) continue;
    files.emplace(foldedCopy(fromPath(it->path().filename()).view()), it->path());
  }
  return files;
}

}  // namespace

void Page::findImageFolders(CKvCustSection* section, const std::vector<PdString>& imageFolders) {
  if (std::optional<fs::path> icons = iconFolder(IconFolderUse::Setting))
    m_imageFolders.push_back(listFolder(*icons));
  PdString file = section->getFileName();
  if (!file.isEmpty()) m_imageFolders.push_back(listFolder(toPath(file).parent_path()));
  for (const PdString& folder : imageFolders)
    if (!folder.isEmpty()) m_imageFolders.push_back(listFolder(toPath(folder)));
}

// The class of an image found in one of the folders; empty when it is not there.
std::string Page::imageClass(const std::string& name) {
  std::u16string key = foldedCopy(fileNameOf(PdString::fromUtf8(name)).view());
  auto known = m_imageIndex.find(key);
  if (known != m_imageIndex.end())
    return known->second < 0 ? std::string() : "i" + std::to_string(known->second);
  int index = -1;
  for (const Listing& folder : m_imageFolders) {
    auto it = folder.find(key);
    if (it == folder.end()) continue;
    std::optional<std::string> mime = mimeOf(it->second);
    std::error_code ec;
    uintmax_t size = fs::file_size(it->second, ec);
    if (!mime || ec || size > kMaxImageBytes) continue;
    std::optional<std::string> bytes = readWholeFile(it->second);
    if (!bytes) continue;
    index = int(m_images.size());
    m_images.push_back("data:" + *mime + ";base64," + base64(*bytes));
    break;
  }
  m_imageIndex.emplace(key, index);
  return index < 0 ? std::string() : "i" + std::to_string(index);
}

// Style rules, for the style element: a data URI holds only the MIME type and base64 digits.
std::string Page::imageStyles() const {
  std::string out;
  for (size_t i = 0; i < m_images.size(); ++i)
    out += ".i" + std::to_string(i) + "{background-image:url(\"" + m_images[i] + "\")}\n";
  return out;
}

// An icon: the image, a placeholder with the label's first letters where the image is missing,
// an empty square where none is named.
Html Page::icon(const std::string& name, bool large, const std::string& label) {
  std::string size = large ? " l" : "";
  if (name.empty() && label.empty()) return Element("span").attr("class", "ic blank" + size);
  std::string cls = name.empty() ? std::string() : imageClass(name);
  if (!cls.empty()) return Element("span").attr("class", "ic " + cls + size);
  std::string letters;
  for (char c : label)
    if (std::isalnum(uint8_t(c)) && letters.size() < 2) letters += c;
  return Element("span")
      .attr("class", "ic none" + size)
      .attr("title", name.empty() ? "no image" : "image missing: " + name)
      .text(letters);
}

}  // namespace cuikit::report
