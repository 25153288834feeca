// Reading a package: every entry is unpacked into a fresh temporary folder, the known parts
// are read in order, the images become the icon resource, and the folder is removed.
#include <algorithm>
#include <chrono>
#include <map>

#include "../host/FileSystem.h"
#include "../host/FindingLog.h"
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

// What unpacking leaves besides the files: the bytes of every part file a reader takes, and
// the entries the model does not hold, kept for the next save.
struct UnpackedEntries {
  std::map<std::string, std::string> partBytes;
  std::vector<KeptEntries::Entry> kept;
  std::map<std::u16string, size_t> keptIndex;  // folded name to its place in `kept`

  // A later entry of the same name is the one in the folder; it replaces the earlier.
  void keep(const std::string& name, std::string bytes, uint32_t dosDate) {
    auto [at, fresh] =
        keptIndex.try_emplace(foldedCopy(PdString::fromUtf8(name).view()), kept.size());
    if (fresh)
      kept.push_back({name, std::move(bytes), dosDate});
    else
      kept[at->second] = {name, std::move(bytes), dosDate};
  }
};

// An entry that is not unpacked, named as it is stored.
void reportEntry(const ZipEntry& entry, const char* kind, std::string message) {
  EntryScope scope(entry.name().toUtf8());
  reportError(kind, std::move(message));
}

// Every entry that stays inside the folder is written there; a damaged entry or one the
// folder cannot hold is skipped. False when the machine could not write what it read: fail
// rather than hold half a model.
bool unpack(ZipReader& zip, const fs::path& folder, UnpackedEntries& out) {
  for (size_t i = 0; i < zip.entries().size(); ++i) {
    const ZipEntry& entry = zip.entries()[i];
    const char* refusal = nullptr;
    std::optional<std::string> name = safeEntryName(entry.name(), &refusal);
    if (!name) {
      reportEntry(entry, "entry-refused", std::string("the entry is not unpacked: ") + refusal);
      continue;
    }
    std::error_code ec;
    fs::path target = folder / fs::path(*name);
    if (entry.isFolder || name->back() == '/') {
      fs::create_directories(target, ec);
      continue;
    }
    std::string bytes;
    if (zip.read(i, bytes) != ZipReader::ReadStatus::Ok) {
      reportEntry(entry, "entry-damaged",
                  "the entry cannot be extracted: its data is damaged or compressed in a way "
                  "this reader does not know");
      continue;
    }
    Unpacked written = writeEntryFile(target, bytes);
    if (written == Unpacked::Failed) {
      reportEntry(entry, "entry-unwritable",
                  "the entry cannot be written into the temporary folder; nothing is read");
      return false;
    }
    if (written == Unpacked::Skipped) {
      reportEntry(entry, "entry-unwritable",
                  "the entry is not unpacked: the folder cannot hold a file of that name");
      continue;
    }
    setFileTimeOf(target, timeOfDosDate(entry.dosDate));
    PdString text = PdString::fromUtf8(*name);
    // A part the readers take is parsed from these bytes, which are what its file holds.
    bool kept = !isBookkeepingPart(*name) && !partWriterFor(text.view());
    if (partReaderFor(text.view())) out.partBytes[*name] = kept ? bytes : std::move(bytes);
    if (kept) out.keep(*name, std::move(bytes), entry.dosDate);
  }
  return true;
}

// Each part as the folder holds it, in reading order: the file of exactly its name, else one
// whose name differs in case.
void readParts(std::map<std::string, std::string>& partBytes, const fs::path& folder,
               CKvCustSection* section) {
  for (const PartReaderRow& row : packagePartReaders()) {
    auto held = partBytes.find(PdString(row.part).toUtf8());
    if (held == partBytes.end())
      held = std::find_if(partBytes.begin(), partBytes.end(), [&](const auto& entry) {
        return equalsIgnoringCase(PdString::fromUtf8(entry.first).view(), row.part);
      });
    if (held == partBytes.end()) continue;
    const std::string name = held->first;
    EntryScope scope(name);
    LoadedDocument document(std::move(held->second), row.keepWhitespaceText);
    partBytes.erase(held);
    if (document.root()) {
      row.read(document.root(), section);
    } else if (document.parseError()) {
      // The folder's copy holds the bytes as they were before the parse.
      reportXmlError("part-unreadable", *document.parseError(),
                     readWholeFile(folder / fs::path(name)).value_or(std::string()),
                     "the part is not read and is kept byte for byte");
    }
  }
}

class CKvCUIXLoader final : public CKvCUILoader {
 public:
  explicit CKvCUIXLoader(PackageState& state) : m_state(state) {}
  bool load(const PdChar* path, CKvCustSection* section) override {
    PdString package(path);
    std::unique_ptr<ZipReader> zip = ZipReader::open(package);
    if (!zip) {
      ArchiveTrouble trouble = archiveTroubleOf(package);
      reportError(trouble.kind, trouble.message);
      return false;
    }
    if (!withinBudget(zip->entries())) {
      reportError("package-too-large",
                  zip->entries().size() > kMaxEntries
                      ? "the package holds more than " + std::to_string(kMaxEntries) +
                            " entries; nothing is read"
                      : std::string("the package's entries would expand to more than 1 GiB; "
                                    "nothing is read"));
      return false;
    }
    TempFolder folder;
    if (!folder) {
      reportError("folder-unavailable", "no temporary folder can be made to unpack the package");
      return false;
    }
    UnpackedEntries unpacked;
    if (!unpack(*zip, folder.path(), unpacked)) return false;
    zip.reset();

    attach(section);
    readParts(unpacked.partBytes, folder.path(), section);
    loadPackageImages(folder.path(), section, package);
    m_state.kept.entries() = std::move(unpacked.kept);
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
