// Reading a package: every entry is unpacked into a fresh temporary folder, the known parts
// are read in order, the images become the icon resource, and the folder is removed.
#include <algorithm>
#include <chrono>
#include <map>

#include "../families/Families.h"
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

void loadPackageImages(const fs::path& folder, CKvCustSection* section, const PdString& package,
                       uint64_t load) {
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
    if (!built)
      reportWarning("icon-resource-unwritten",
                    "the icon resource \"" + fromPath(toPath(mnrPath).filename()).toUtf8() +
                        "\" is not written: " +
                        (isPlainFileOrNothing(toPath(mnrPath))
                             ? std::string("the file cannot be written")
                             : std::string("a link or a folder stands at its name")) +
                        "; the images are not copied");
  }
  for (const PdString& name : names) {
    if (built && !pdutCopyFile(fromPath(*icons / toPath(name)).constPtr(),
                               fromPath(folder / toPath(name)).constPtr()))
      continue;
    // Another package's save tells this package's images from its own by this record.
    if (built) recordIconWritten(*icons / toPath(name), load);
    section->addImageFile(name.constPtr());
  }
}

// A part file a reader takes: its entry name and bytes.
struct PartEntry {
  std::string name;
  std::string bytes;
  uint32_t dosDate = 0;
};

// What unpacking leaves besides the files: the bytes of every part file a reader takes (by
// folded name), and the entries the model does not hold, kept for the next save.
struct UnpackedEntries {
  std::map<std::u16string, PartEntry> partBytes;
  std::vector<KeptEntries::Entry> kept;
  std::map<std::u16string, size_t> keptIndex;  // folded name to its place in `kept`
  std::map<std::u16string, fs::path> files;    // folded name to the file unpacked for it

  // A later entry of the same name is the one in the folder; it replaces the earlier.
  void keep(const std::string& name, std::string bytes, uint32_t dosDate, bool damaged = false,
            std::optional<RawForm> raw = std::nullopt) {
    auto [at, fresh] =
        keptIndex.try_emplace(foldedCopy(PdString::fromUtf8(name).view()), kept.size());
    KeptEntries::Entry entry{name, std::move(bytes), dosDate, damaged, raw};
    if (fresh)
      kept.push_back(std::move(entry));
    else
      kept[at->second] = std::move(entry);
  }
};

// An entry that is not unpacked, named as it is stored.
void reportEntry(const ZipEntry& entry, const char* kind, std::string message) {
  EntryScope scope(entry.name().toUtf8());
  reportError(kind, std::move(message));
}

// Every entry that stays inside the folder is written there; a damaged entry or one the
// folder cannot hold is kept from its bytes instead. Names that differ only in letter case are one
// file, the later entry's, as extracting them on a file system that ignores case gives. False when
// the machine could not write what it read: fail rather than hold half a model.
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
    PdString text = PdString::fromUtf8(*name);
    if (zip.read(i, bytes) != ZipReader::ReadStatus::Ok) {
      // Kept as stored and written back so, whatever its method; a part of a known family
      // goes back in place of its writer's output while the family is unedited, as one that
      // does not parse.
      bool held = !isBookkeepingPart(*name) && zip.readRaw(i, bytes);
      reportEntry(entry, "entry-damaged",
                  std::string("the entry cannot be extracted: its data is damaged or compressed "
                              "in a way this reader does not know") +
                      (held ? "; it is kept as stored" : "; it is left out of a save"));
      if (held)
        out.keep(*name, std::move(bytes), entry.dosDate, partWriterFor(text.view()) != nullptr,
                 entry.raw);
      continue;
    }
    std::u16string folded = foldedCopy(text.view());
    if (auto earlier = out.files.find(folded);
        earlier != out.files.end() && earlier->second != target)
      fs::remove(earlier->second, ec);
    Unpacked written = writeEntryFile(target, bytes);
    if (written == Unpacked::Failed) {
      reportEntry(entry, "entry-unwritable",
                  "the entry cannot be written into the temporary folder; nothing is read");
      return false;
    }
    if (written == Unpacked::Skipped) {
      // Not read, but not lost: written back from its bytes (a known part in place of its
      // writer's output while its family is unedited, as one that does not parse).
      EntryScope scope(entry.name().toUtf8());
      reportWarning("entry-kept",
                    "the folder cannot hold a file of that name; the entry is not read and is "
                    "kept byte for byte");
      out.keep(*name, std::move(bytes), entry.dosDate, partWriterFor(text.view()) != nullptr);
      continue;
    }
    out.files[folded] = target;
    setFileTimeOf(target, timeOfDosDate(entry.dosDate));
    // A part the readers take is parsed from these bytes, which are what its file holds.
    bool kept = !isBookkeepingPart(*name) && !partWriterFor(text.view());
    if (partReaderFor(text.view()))
      out.partBytes[folded] = {*name, kept ? bytes : std::move(bytes), entry.dosDate};
    if (kept) out.keep(*name, std::move(bytes), entry.dosDate);
  }
  return true;
}

// Each part in reading order. A part that does not parse is kept byte for byte, as the
// folder's copy holds it (the parse works in place on the bytes it was given), and said so.
void readParts(UnpackedEntries& unpacked, const fs::path& folder, CKvCustSection* section) {
  uint64_t parsed = 0;
  for (const FamilyRow* row : partsInReadingOrder()) {
    auto held = unpacked.partBytes.find(foldedCopy(row->part));
    if (held == unpacked.partBytes.end()) continue;
    PartEntry part = std::move(held->second);
    unpacked.partBytes.erase(held);
    EntryScope entry(part.name);
    // A part past the limits is not parsed, as a part that does not parse.
    const uint64_t size = part.bytes.size();
    if (size > kMaxPartXmlBytes || size > kMaxPackageXmlBytes - parsed) {
      reportError("part-too-large",
                  size > kMaxPartXmlBytes
                      ? "the part holds more than 128 MiB of XML; it is not read and is kept byte "
                        "for byte"
                      : std::string("the package's parts hold more than 512 MiB of XML; this part "
                                    "is not read and is kept byte for byte"));
      if (row->write) unpacked.keep(part.name, std::move(part.bytes), part.dosDate, true);
      continue;
    }
    parsed += size;
    LoadedDocument document(std::move(part.bytes), row->keepWhitespaceText);
    if (document.root()) {
      row->read(document.root(), section);
      continue;
    }
    std::string original = readWholeFile(folder / fs::path(part.name)).value_or(std::string());
    if (document.parseError())
      reportXmlError("part-unreadable", *document.parseError(), original,
                     "the part is not read and is kept byte for byte");
    if (row->write) unpacked.keep(part.name, std::move(original), part.dosDate, true);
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
    readParts(unpacked, folder.path(), section);
    m_state.iconLoad = newIconLoad();
    loadPackageImages(folder.path(), section, package, m_state.iconLoad);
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
