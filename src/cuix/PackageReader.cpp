// Reading a package: the parts are inflated from the archive as each is read, the images are
// unpacked into a fresh temporary folder and become the icon resource, and the folder is
// removed.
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
  // Unit by unit as their folded copies would compare, without making them.
  std::sort(names.begin(), names.end(), [](const PdString& a, const PdString& b) {
    Text x = a.view(), y = b.view();
    return std::lexicographical_compare(
        x.begin(), x.end(), y.begin(), y.end(),
        [](char16_t p, char16_t q) { return foldCase(p) < foldCase(q); });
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

// A part a reader takes: its entry, inflated when the part is read, or its bytes when they
// were inflated already because they are kept as well.
struct PartEntry {
  std::string name;
  size_t index = 0;
  uint32_t dosDate = 0;
  std::optional<std::string> bytes;
};

// An entry that stays inside the folder, with its safe name.
struct ListedEntry {
  size_t index = 0;
  std::string name;
  PdString text;
  // An image at the top of the package: the icon resource is built from its file.
  bool file = false;
};

// What unpacking leaves besides the files: the parts the readers take (by folded name), and
// the entries the model does not hold, kept for the next save.
struct UnpackedEntries {
  std::map<std::u16string, PartEntry> parts;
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

// The entries that stay inside the folder, in archive order; the others are refused and said
// so. Folder entries name nothing to read.
std::vector<ListedEntry> listEntries(const ZipReader& zip) {
  std::vector<ListedEntry> listed;
  for (size_t i = 0; i < zip.entries().size(); ++i) {
    const ZipEntry& entry = zip.entries()[i];
    const char* refusal = nullptr;
    std::optional<std::string> name = safeEntryName(entry.name(), &refusal);
    if (!name) {
      reportEntry(entry, "entry-refused", std::string("the entry is not unpacked: ") + refusal);
      continue;
    }
    if (entry.isFolder || name->back() == '/') continue;
    PdString text = PdString::fromUtf8(*name);
    const bool file = name->find('/') == std::string::npos && hasImageExtension(text.view());
    listed.push_back({i, std::move(*name), std::move(text), file});
  }
  return listed;
}

bool needsFolder(const std::vector<ListedEntry>& listed) {
  return std::any_of(listed.begin(), listed.end(), [](const ListedEntry& e) { return e.file; });
}

// Inflates an entry; one that cannot be is kept as stored and written back so, whatever its
// method, and said so: a part of a known family goes back in place of its writer's output while
// the family is unedited, as one that does not parse. Memory that runs out for the inflated
// data is said as such, not as damage: the entry may be whole.
std::optional<std::string> inflateEntry(ZipReader& zip, size_t index, const std::string& name,
                                        UnpackedEntries& out) {
  std::string bytes;
  const ZipReader::ReadStatus status = zip.read(index, bytes);
  if (status == ZipReader::ReadStatus::Ok) return bytes;
  const ZipEntry& entry = zip.entries()[index];
  bool held = !isBookkeepingPart(name) && zip.readRaw(index, bytes);
  const bool outOfMemory = status == ZipReader::ReadStatus::OutOfMemory;
  reportEntry(entry, outOfMemory ? "out-of-memory" : "entry-damaged",
              std::string(outOfMemory ? "the entry cannot be extracted: memory ran out for its "
                                        "data"
                                      : "the entry cannot be extracted: its data is damaged or "
                                        "compressed in a way this reader does not know") +
                  (held ? "; it is kept as stored" : "; it is left out of a save"));
  if (held)
    out.keep(name, std::move(bytes), entry.dosDate,
             partWriterFor(PdString::fromUtf8(name).view()) != nullptr, entry.raw);
  return std::nullopt;
}

// Writes an image the icon resource is built from into the folder. Names that differ only in
// letter case are one file, the later entry's, as extracting them on a file system that
// ignores case gives. False when the machine could not write what it read.
bool writeImageFile(const ZipEntry& entry, const fs::path& target, const std::string& bytes,
                    UnpackedEntries& out) {
  std::u16string folded = foldedCopy(entry.name().view());
  std::error_code ec;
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
    // Not an image of the model, but not lost: the entry is kept from its bytes.
    EntryScope scope(entry.name().toUtf8());
    reportWarning("entry-kept",
                  "the folder cannot hold a file of that name; the image is not read and is "
                  "kept byte for byte");
    return true;
  }
  out.files[folded] = target;
  setFileTimeOf(target, timeOfDosDate(entry.dosDate));
  return true;
}

// Sorts the listed entries: a part a reader takes and the package writes is left in the
// archive until it is read; every other entry is inflated now and kept for the next save, an
// image at the top also written into the folder (`folder` is null when there is none). Of
// names that differ only in letter case the later entry wins. False when the machine could not
// write what it read: fail rather than hold half a model.
bool unpack(ZipReader& zip, const std::vector<ListedEntry>& listed, const fs::path* folder,
            UnpackedEntries& out) {
  for (const ListedEntry& item : listed) {
    const ZipEntry& entry = zip.entries()[item.index];
    std::u16string folded = foldedCopy(item.text.view());
    const bool read = partReaderFor(item.text.view()) != nullptr;
    const bool kept = !isBookkeepingPart(item.name) && !partWriterFor(item.text.view());
    if (read && !kept) {
      out.parts[folded] = {item.name, item.index, entry.dosDate, std::nullopt};
      continue;
    }
    std::optional<std::string> bytes = inflateEntry(zip, item.index, item.name, out);
    if (!bytes) continue;
    if (item.file && folder && !writeImageFile(entry, *folder / fs::path(item.name), *bytes, out))
      return false;
    if (read) out.parts[folded] = {item.name, item.index, entry.dosDate, *bytes};
    if (kept) out.keep(item.name, std::move(*bytes), entry.dosDate);
  }
  return true;
}

// Each part in reading order, inflated only now and freed once its reader ran. A part that
// does not parse is kept byte for byte, inflated again (the parse works in place on the bytes
// it was given), and said so.
void readParts(ZipReader& zip, UnpackedEntries& unpacked, CKvCustSection* section) {
  uint64_t parsed = 0;
  for (const FamilyRow* row : partsInReadingOrder()) {
    auto held = unpacked.parts.find(foldedCopy(row->part));
    if (held == unpacked.parts.end()) continue;
    PartEntry part = std::move(held->second);
    unpacked.parts.erase(held);
    std::optional<std::string> bytes = std::move(part.bytes);
    if (!bytes) bytes = inflateEntry(zip, part.index, part.name, unpacked);
    if (!bytes) continue;
    EntryScope entry(part.name);
    // A part past the limits is not parsed, as a part that does not parse.
    const uint64_t size = bytes->size();
    if (size > kMaxPartXmlBytes || size > kMaxPackageXmlBytes - parsed) {
      reportError("part-too-large",
                  size > kMaxPartXmlBytes
                      ? "the part holds more than 128 MiB of XML; it is not read and is kept byte "
                        "for byte"
                      : std::string("the package's parts hold more than 512 MiB of XML; this part "
                                    "is not read and is kept byte for byte"));
      if (row->write) unpacked.keep(part.name, std::move(*bytes), part.dosDate, true);
      continue;
    }
    parsed += size;
    LoadedDocument document(std::move(*bytes), row->keepWhitespaceText);
    if (document.root()) {
      row->read(document.root(), section);
      continue;
    }
    std::string original;
    if (zip.read(part.index, original) != ZipReader::ReadStatus::Ok) original.clear();
    if (document.parseError())
      reportXmlError("part-unreadable", *document.parseError(), original,
                     "the part is not read and is kept byte for byte");
    if (row->write) unpacked.keep(part.name, std::move(original), part.dosDate, true);
  }
}

}  // namespace

namespace {

// The archive at `package`, or the bytes standing in for it; null with the finding said.
std::unique_ptr<ZipReader> openPackage(const PdString& package) {
  PackageBytes* bytes = PackageBytes::at(package);
  std::unique_ptr<ZipReader> zip =
      bytes ? ZipReader::openBytes(bytes->bytes()) : ZipReader::open(package);
  if (!zip) {
    ArchiveTrouble trouble =
        bytes ? archiveTroubleOf(std::string_view(bytes->bytes())) : archiveTroubleOf(package);
    reportError(trouble.kind, trouble.message);
  }
  return zip;
}

class CKvCUIXLoader final : public CKvCUILoader {
 public:
  explicit CKvCUIXLoader(PackageState& state) : m_state(state) {}
  bool load(const PdChar* path, CKvCustSection* section) override {
    PdString package(path);
    std::unique_ptr<ZipReader> zip = openPackage(package);
    if (!zip) return false;
    if (!withinBudget(zip->entries())) {
      reportError("package-too-large",
                  zip->entries().size() > kMaxEntries
                      ? "the package holds more than " + std::to_string(kMaxEntries) +
                            " entries; nothing is read"
                      : std::string("the package's entries would expand to more than 1 GiB; "
                                    "nothing is read"));
      return false;
    }
    // Only the images go into a folder: no folder at all for a package without any.
    std::vector<ListedEntry> listed = listEntries(*zip);
    std::optional<TempFolder> folder;
    if (needsFolder(listed) && !folder.emplace()) {
      reportError("folder-unavailable", "no temporary folder can be made to unpack the package");
      return false;
    }
    UnpackedEntries unpacked;
    if (!unpack(*zip, listed, folder ? &folder->path() : nullptr, unpacked)) return false;

    attach(section);
    readParts(*zip, unpacked, section);
    zip.reset();
    m_state.iconLoad = newIconLoad();
    if (folder) loadPackageImages(folder->path(), section, package, m_state.iconLoad);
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
