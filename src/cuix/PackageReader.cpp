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
#include "EntryFiles.h"
#include "EntryNames.h"
#include "KeptEntries.h"
#include "Package.h"
#include "PackageLimits.h"
#include "PackageParts.h"
#include "TempFolder.h"
#include "Zip.h"

namespace fs = std::filesystem;

namespace cuikit {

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
