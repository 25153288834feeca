// Reading a package: every entry is unpacked into a fresh temporary folder, the known parts
// are read in order, the images become the icon resource, and the folder is removed.
#include <algorithm>
#include <chrono>
#include <fstream>

#include "../host/HostServices.h"
#include "../host/Paths.h"
#include "../section/CustSectionImpl.h"
#include "KeptEntries.h"
#include "Package.h"
#include "PackageParts.h"
#include "PackageLimits.h"
#include "TempFolder.h"
#include "Zip.h"

namespace fs = std::filesystem;

namespace cuikit {

std::optional<std::string> safeEntryName(const PdString& stored) {
  std::u16string name = stored.str();
  // A drive prefix and leading separators go, then everything up to each parent step.
  if (name.size() >= 2 && name[1] == u':') name.erase(0, 2);
  while (!name.empty() && (name[0] == u'\\' || name[0] == u'/')) name.erase(0, 1);
  for (;;) {
    size_t cut = std::u16string::npos;
    for (const char16_t* step : {u"\\..\\", u"\\../", u"/../", u"/..\\"}) {
      size_t at = name.rfind(step);
      if (at != std::u16string::npos && (cut == std::u16string::npos || at + 4 > cut))
        cut = at + 4;
    }
    if (cut == std::u16string::npos) break;
    name.erase(0, cut);
  }
  std::replace(name.begin(), name.end(), u'\\', u'/');
  // What is left must stay inside the folder: no absolute name, no parent step, no empty or
  // current-folder step, and no drive prefix left after the cuts.
  std::string utf8 = PdString(name).toUtf8();
  if (utf8.empty() || utf8.front() == '/' || utf8.find(':') != std::string::npos) return std::nullopt;
  size_t start = 0;
  while (start <= utf8.size()) {
    size_t end = utf8.find('/', start);
    if (end == std::string::npos) end = utf8.size();
    std::string_view step(utf8.data() + start, end - start);
    bool last = end == utf8.size();
    if (step == ".." || step == "." || (step.empty() && !last)) return std::nullopt;
    start = end + 1;
  }
  return utf8;
}

bool isBookkeepingPart(std::string_view name) {
  PdString text = PdString::fromUtf8(name);
  for (const char16_t* part : {u"[Content_Types].xml", u"_rels/.rels", u"Menu_Package_Info.xml"})
    if (equalsIgnoringCase(text.view(), part)) return true;
  return false;
}

bool hasImageExtension(Text name) {
  if (name.size() < 4) return false;
  Text tail = name.substr(name.size() - 4);
  for (const char16_t* ext : {u".bmp", u".rle", u".dib", u".png", u".ico"})
    if (equalsIgnoringCase(tail, ext)) return true;
  return false;
}

namespace {

bool writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), std::streamsize(bytes.size()));
  out.flush();
  return static_cast<bool>(out);
}


// Images lying directly in the folder, in name order ignoring case.
std::vector<PdString> packageImages(const fs::path& folder) {
  std::vector<PdString> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
    PdString name = fromPath(it->path().filename());
    if (hasImageExtension(name.view())) names.push_back(name);
  }
  std::sort(names.begin(), names.end(), [](const PdString& a, const PdString& b) {
    return foldedCopy(a.view()) < foldedCopy(b.view());
  });
  return names;
}

void loadPackageImages(const fs::path& folder, CKvCustSection* section, const PdString& package) {
  std::vector<PdString> names = packageImages(folder);
  if (names.empty()) return;
  std::optional<fs::path> icons = iconFolder(true, true);
  if (!icons) {
    // No icon folder: the images are listed but not copied, and no resource is built.
    for (const PdString& name : names) section->addImageFile(name.constPtr());
    return;
  }
  PdString mnrPath = package;
  pdutPathRenameExtension(mnrPath, u".mnr");
  bool built = false;
  if (CKvMNRData(mnrPath.constPtr()).isCreat(package.constPtr())) {
    PdSmartPtr<PdStreamBuf> stream;
    if (pdSystemServices()->createFileStream(stream, mnrPath.constPtr(), 0x40000000, 0x10, 2)) {
      CKvMNRData data(section);
      built = data.creatMnr(stream, names, fromPath(*icons).constPtr(),
                            fromPath(folder).constPtr(), package.constPtr());
    }
  }
  for (const PdString& name : names) {
    if (built && !pdutCopyFile(fromPath(*icons / toPath(name)).constPtr(),
                               fromPath(folder / toPath(name)).constPtr()))
      continue;
    section->addImageFile(name.constPtr());
  }
}

class CKvCUIXLoader final : public CKvCUILoader {
public:
  bool load(const PdChar* path, CKvCustSection* section) override {
    PdString package(path);
    std::unique_ptr<ZipReader> zip = ZipReader::open(package);
    if (!zip || !withinBudget(zip->entries())) return false;
    TempFolder folder;
    if (!folder) return false;

    std::vector<KeptEntries::Entry> kept;
    for (size_t i = 0; i < zip->entries().size(); ++i) {
      const ZipEntry& entry = zip->entries()[i];
      std::optional<std::string> name = safeEntryName(entry.name());
      if (!name) continue;
      std::error_code ec;
      fs::path target = folder.path() / fs::path(*name);
      if (entry.isFolder || name->back() == '/') {
        fs::create_directories(target, ec);
        continue;
      }
      std::string bytes;
      if (zip->read(i, bytes) != ZipReader::ReadStatus::Ok) continue;  // a damaged entry
      // The machine could not write what it read: fail rather than hold half a model.
      if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
      if (ec || !writeFile(target, bytes)) return false;
      setFileTimeOf(target, timeOfDosDate(entry.dosDate));
      PdString text = PdString::fromUtf8(*name);
      if (!isBookkeepingPart(*name) && !partWriterFor(text.view()))
        kept.push_back({*name, std::move(bytes), entry.dosDate});
    }
    zip.reset();

    attach(section);
    for (const PartReaderRow& row : packagePartReaders()) {
      std::optional<fs::path> file = findIgnoringCase(folder.path(), row.part);
      if (!file) continue;
      LoadedDocument document(fromPath(*file).constPtr(), row.keepWhitespaceText);
      if (document.root()) row.read(document.root(), section);
    }
    loadPackageImages(folder.path(), section, package);
    if (auto* impl = dynamic_cast<CCustSectionImpl*>(section)) impl->keptEntries().entries() = std::move(kept);
    return true;
  }
};

}  // namespace

std::unique_ptr<CKvDataLoader> createPackageLoader() { return std::make_unique<CKvCUIXLoader>(); }

}  // namespace cuikit
