// Reading a package: every entry is unpacked into a fresh temporary folder, the known parts
// are read in order, the images become the icon resource, and the folder is removed.
#include <algorithm>
#include <chrono>
#include <map>

#include "../host/FileSystem.h"
#include "../host/HostServices.h"
#include "../host/IconFolder.h"
#include "../host/Paths.h"
#include "../section/CustSection.h"
#include "KeptEntries.h"
#include "Package.h"
#include "PackageLimits.h"
#include "PackageParts.h"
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
      if (at != std::u16string::npos && (cut == std::u16string::npos || at + 4 > cut)) cut = at + 4;
    }
    if (cut == std::u16string::npos) break;
    name.erase(0, cut);
  }
  std::replace(name.begin(), name.end(), u'\\', u'/');
  // What is left must stay inside the folder: no absolute name, no parent step, no empty or
  // current-folder step, and no drive prefix left after the cuts.
  std::string utf8 = PdString(name).toUtf8();
  // A zero byte would cut the path short of the name that was checked.
  if (utf8.empty() || utf8.front() == '/' || utf8.find(':') != std::string::npos ||
      utf8.find('\0') != std::string::npos)
    return std::nullopt;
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

Unpacked unpackedOf(std::error_code error) {
  if (!error) return Unpacked::Ok;
  for (std::errc skipped : {std::errc::file_exists, std::errc::not_a_directory,
                            std::errc::is_a_directory, std::errc::filename_too_long,
                            std::errc::invalid_argument, std::errc::illegal_byte_sequence})
    if (error == skipped) return Unpacked::Skipped;
  return Unpacked::Failed;
}

}  // namespace

Unpacked writeEntryFile(const fs::path& path, const std::string& bytes) {
  if (path.has_parent_path()) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) return unpackedOf(ec);
  }
  OutputFile file;
  if (std::error_code ec = file.open(path, FileCreation::Replace, 0600)) return unpackedOf(ec);
  std::error_code written = file.write(bytes);
  std::error_code closed = file.close();
  return written || closed ? Unpacked::Failed : Unpacked::Ok;
}

namespace {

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
  if (!iconFolder(IconFolderUse::OrDefault)) {
    // No icon folder: the images are listed but not copied, and no resource is built.
    for (const PdString& name : names) section->addImageFile(name.constPtr());
    return;
  }
  // An icon folder that cannot be made ends the image step.
  std::optional<fs::path> icons = iconFolder(IconFolderUse::OrDefaultMade);
  if (!icons) return;
  PdString mnrPath = package;
  pdutPathRenameExtension(mnrPath, u".mnr");
  bool built = false;
  if (CKvMNRData(mnrPath.constPtr()).isCreat(package.constPtr())) {
    PdSmartPtr<PdStreamBuf> stream;
    if (pdSystemServices()->createFileStream(stream, mnrPath.constPtr(), 0x40000000, 0x10, 2)) {
      CKvMNRData data(section);
      built = data.creatMnr(stream, names, fromPath(*icons).constPtr(), fromPath(folder).constPtr(),
                            package.constPtr());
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
  explicit CKvCUIXLoader(PackageState& state) : m_state(state) {}
  bool load(const PdChar* path, CKvCustSection* section) override {
    PdString package(path);
    std::unique_ptr<ZipReader> zip = ZipReader::open(package);
    if (!zip || !withinBudget(zip->entries())) return false;
    TempFolder folder;
    if (!folder) return false;

    std::vector<KeptEntries::Entry> keptEntries;
    std::map<std::u16string, size_t> keptIndex;
    std::map<std::string, std::string> partBytes;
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
      Unpacked written = writeEntryFile(target, bytes);
      if (written == Unpacked::Failed) return false;
      if (written == Unpacked::Skipped) continue;
      setFileTimeOf(target, timeOfDosDate(entry.dosDate));
      PdString text = PdString::fromUtf8(*name);
      // A part the readers take is parsed from these bytes, which are what its file holds.
      bool kept = !isBookkeepingPart(*name) && !partWriterFor(text.view());
      if (partReaderFor(text.view())) partBytes[*name] = kept ? bytes : std::move(bytes);
      if (!kept) continue;
      // A later entry of the same name is the one in the folder; it replaces the earlier.
      auto [at, fresh] = keptIndex.try_emplace(foldedCopy(text.view()), keptEntries.size());
      if (fresh)
        keptEntries.push_back({*name, std::move(bytes), entry.dosDate});
      else
        keptEntries[at->second] = {*name, std::move(bytes), entry.dosDate};
    }
    zip.reset();

    attach(section);
    // Each part as the folder holds it: the file of exactly its name, else one whose name
    // differs in case. The bytes held are every part file that was written.
    for (const PartReaderRow& row : packagePartReaders()) {
      auto held = partBytes.find(PdString(row.part).toUtf8());
      if (held == partBytes.end())
        held = std::find_if(partBytes.begin(), partBytes.end(), [&](const auto& entry) {
          return equalsIgnoringCase(PdString::fromUtf8(entry.first).view(), row.part);
        });
      if (held == partBytes.end()) continue;
      LoadedDocument document(std::move(held->second), row.keepWhitespaceText);
      partBytes.erase(held);
      if (document.root()) row.read(document.root(), section);
    }
    loadPackageImages(folder.path(), section, package);
    m_state.kept.entries() = std::move(keptEntries);
    return true;
  }

 private:
  PackageState& m_state;
};

}  // namespace

std::unique_ptr<CKvDataLoader> createPackageLoader(PackageState& state) {
  return std::make_unique<CKvCUIXLoader>(state);
}

}  // namespace cuikit
