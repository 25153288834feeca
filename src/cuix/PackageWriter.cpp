// Writing a package: the parts and the bookkeeping parts built in memory, each handed to the
// workers, which write its bytes and deflate them, as soon as it is built; then one archive beside
// the target that replaces it only once it is complete.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <unordered_set>

#include "../families/Families.h"
#include "../host/FileSystem.h"
#include "../host/FindingLog.h"
#include "../host/HostServices.h"
#include "../host/IconFolder.h"
#include "../host/Paths.h"
#include "../host/XmlFilerInternal.h"
#include "../section/CustSection.h"
#include "EntryFiles.h"
#include "EntryNames.h"
#include "KeptEntries.h"
#include "Package.h"
#include "PackageLimits.h"
#include "ParallelDeflate.h"
#include "TempFolder.h"
#include "Zip.h"

namespace fs = std::filesystem;

namespace cuikit {

namespace {

// The package writer's pseudo-random numbers: 0 to 32767, seeded with the tick count.
int nextRandom() {
  static uint32_t state = tickCount();
  state = state * 214013u + 2531011u;
  return static_cast<int>((state >> 16) & 0x7FFF);
}

std::string timestamp(std::time_t when) {
  const std::tm tm = localTimeOf(when);
  // The standard-time bias in whole hours: east of UTC is positive.
  long offset = standardTimeOffset() / 3600;
  long fraction = 1000000 + static_cast<long>(int64_t(nextRandom()) * 8999999 / 32767);
  char text[128];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07ld%c%02ld:00",
                tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                fraction, offset < 0 ? '-' : '+', offset < 0 ? -offset : offset);
  return text;
}

std::string relationshipId() {
  static const char digits[] = "0123456789abcdef";
  std::string id = "R";
  for (int i = 0; i < 16; ++i) id += digits[nextRandom() % 16];
  return id;
}

PdString lowerExtension(std::string_view name) {
  size_t slash = name.find_last_of('/');
  size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
    return PdString();
  return PdString(foldedCopy(PdString::fromUtf8(name.substr(dot + 1)).view()));
}

// The content type of each extension present; "cui", "rels" and "xml" are always declared.
const PdChar* contentTypeOf(const PdString& extension) {
  struct Row {
    const char16_t* extension;
    const char16_t* type;
  };
  static const Row rows[] = {
      {u"cui", u"text/xml"},
      {u"rels", u"application/vnd.openxmlformats-package.relationships+xml"},
      {u"xml", u"text/xml"},
  };
  for (const Row& row : rows)
    if (extension.view() == row.extension) return row.type;
  if (const PdChar* image = imageContentType(extension.view())) return image;
  return u"application/octet-stream";
}

constexpr size_t kNoStream = size_t(-1);

struct PackageEntry {
  std::string name;  // entry name, "/" separated
  fs::path file;     // where the bytes are, or empty for bytes in memory
  const std::string* bytes = nullptr;
  uint32_t dosDate = 0;
  bool listed = true;            // has a relationship
  const RawForm* raw = nullptr;  // `bytes` are data as stored, written back unchanged
  std::time_t built = 0;         // when a part built by this save was made
  size_t stream = kNoStream;     // its deflated stream among the workers' ones
};

bool writeBookkeeping(CKvUtXmlFiler* filer, std::string& out) {
  bool ok = saveFilerBytes(filer, out);
  CKvUtXmlFiler::destroyInstance(filer);
  return ok;
}

CKvUtXmlFiler* bookkeepingDocument(const PdChar* rootName, const PdChar* nameSpace,
                                   CKvUtXmlNode*& root) {
  CKvUtXmlFiler* filer = CKvUtXmlFiler::createInstance();
  if (!filer) return nullptr;
  filer->setDeclaration(u"xml", u"version='1.0'");
  root = filer->createRootNode(rootName, nameSpace);
  return filer;
}

// An attribute of a bookkeeping part from its UTF-8 value.
void setBookkeeping(CKvUtXmlNode* node, const char* name, std::string_view value) {
  if (setAttributeUtf8Of(node, name, value) == NodeAccess::Foreign)
    node->setAttribute(PdString::fromUtf8(name).constPtr(), PdVariant(PdString::fromUtf8(value)));
}

struct InfoRow {
  std::string modified;
  std::string name;
};

bool writePackageInfo(std::string& out, const std::vector<InfoRow>& rows) {
  CKvUtXmlNode* root = nullptr;
  CKvUtXmlFiler* filer = bookkeepingDocument(u"MenuPackageParts", nullptr, root);
  if (!filer) return false;
  for (const InfoRow& row : rows) {
    CKvUtXmlNode* data = root->addChild(u"PartData", nullptr);
    setBookkeeping(data, "PartData_Modified", row.modified);
    setBookkeeping(data, "PartData_Name", "/" + row.name);
  }
  return writeBookkeeping(filer, out);
}

bool writeContentTypes(std::string& out, const std::vector<PackageEntry>& entries) {
  CKvUtXmlNode* root = nullptr;
  CKvUtXmlFiler* filer = bookkeepingDocument(u"Types", nullptr, root);
  if (!filer) return false;
  root->setAttribute(
      u"xmlns",
      PdVariant(PdString(u"http://schemas.openxmlformats.org/package/2006/content-types")));
  std::vector<PdString> extensions = {u"cui", u"rels", u"xml"};
  for (const PackageEntry& entry : entries) {
    PdString extension = lowerExtension(entry.name);
    if (!extension.isEmpty() &&
        std::find(extensions.begin(), extensions.end(), extension) == extensions.end())
      extensions.push_back(extension);
  }
  for (const PdString& extension : extensions) {
    CKvUtXmlNode* row = root->addChild(u"Default", nullptr);
    row->setAttribute(u"Extension", PdVariant(extension));
    row->setAttribute(u"ContentType", PdVariant(PdString(contentTypeOf(extension))));
  }
  return writeBookkeeping(filer, out);
}

bool writeRelationships(std::string& out, const std::vector<PackageEntry>& entries) {
  static const char16_t* ns = u"http://schemas.openxmlformats.org/package/2006/relationships";
  CKvUtXmlNode* root = nullptr;
  CKvUtXmlFiler* filer = bookkeepingDocument(u"Relationships", ns, root);
  if (!filer) return false;
  for (const PackageEntry& entry : entries) {
    if (!entry.listed) continue;
    CKvUtXmlNode* rel = root->addChild(u"Relationship", ns);
    setBookkeeping(rel, "Type", "CUI");
    setBookkeeping(rel, "Target", "/" + entry.name);
    setBookkeeping(rel, "Id", relationshipId());
  }
  return writeBookkeeping(filer, out);
}

bool hasFolder(Text name) { return name.find_first_of(u"\\/") != Text::npos; }

// The last step of a name, after its last "\" or "/".
Text fileNamePart(Text name) {
  const size_t cut = name.find_last_of(u"\\/");
  return cut == Text::npos ? name : name.substr(cut + 1);
}

// A set of names compared ignoring case, over views of names held elsewhere: a model names
// thousands of images, and a folded copy of each, or a node of a hash set, costs more than the
// rest of the list. Open addressing over one array of hashes and indexes into `names`.
class FoldedNameSet {
 public:
  FoldedNameSet(const std::vector<Text>& names, size_t most) : m_names(names) {
    size_t size = 16;
    while (size < 2 * most) size *= 2;
    m_slots.assign(size, Slot{});
  }
  // Whether a name equal to `name` ignoring case is among those inserted; if not, it is
  // inserted as names[index].
  bool insert(Text name, uint32_t index) {
    uint64_t hash = 14695981039346656037ull;
    for (char16_t c : name) hash = (hash ^ foldCase(c)) * 1099511628211ull;
    const uint32_t tag = uint32_t(hash >> 32);
    for (size_t i = size_t(hash) & (m_slots.size() - 1);; i = (i + 1) & (m_slots.size() - 1)) {
      Slot& slot = m_slots[i];
      if (slot.index == 0) {
        slot = {tag, index + 1};
        return true;
      }
      if (slot.tag == tag && equalsIgnoringCase(m_names[slot.index - 1], name)) return false;
    }
  }

 private:
  struct Slot {
    uint32_t tag = 0;
    uint32_t index = 0;  // 1 + its index in `m_names`; 0: empty
  };
  const std::vector<Text>& m_names;
  std::vector<Slot> m_slots;
};

// Names in the icon folder are cut to their file names; later duplicates go. The tidy names are
// views of the list's own texts.
std::vector<Text> tidyImages(const ImageList& images) {
  std::vector<Text> tidy;
  if (images.empty()) return tidy;
  std::optional<fs::path> icons = iconFolder(IconFolderUse::OrDefaultMade);
  // File names are compared through the set; names with folders by their same-path keys, each
  // made once, the icon folder's when the first name with a folder needs it.
  std::optional<std::u16string> iconsKey;
  auto inIconFolder = [&](const PdString& image) {
    if (!iconsKey) iconsKey = samePathKey(fromPath(*icons));
    return samePathKey(fromPath(toPath(image).parent_path())) == *iconsKey;
  };
  tidy.reserve(images.size());
  FoldedNameSet fileNames(tidy, images.size());
  std::unordered_set<std::u16string> withFolders;
  for (const PdString& image : images) {
    Text name = image.view();
    if (hasFolder(name) && icons && inIconFolder(image)) name = fileNamePart(name);
    if (!hasFolder(name)) {
      if (fileNames.insert(name, uint32_t(tidy.size()))) tidy.push_back(name);
      continue;
    }
    if (withFolders.insert(samePathKey(image)).second) tidy.push_back(name);
  }
  return tidy;
}

struct FoundImage {
  std::string entryName;
  fs::path file;
};

// The icon folder first for a plain name, the name itself for a name with a folder; then the
// target's folder under the entry name.
std::vector<FoundImage> findImages(const std::vector<Text>& names, const fs::path& target) {
  std::vector<FoundImage> found;
  if (names.empty()) return found;
  std::optional<fs::path> icons = iconFolder(IconFolderUse::Setting);
  // Each folder is listed when a name first looks in it.
  std::optional<FolderListing> iconListing, targetListing;
  auto inIcons = [&](const PdString& entry) {
    if (!iconListing) iconListing.emplace(*icons);
    return iconListing->find(entry);
  };
  auto inTarget = [&](const PdString& entry) {
    if (!targetListing)
      targetListing.emplace(target.has_parent_path() ? target.parent_path() : fs::path("."));
    return targetListing->find(entry);
  };
  std::set<std::u16string> seen;
  for (Text name : names) {
    const PdString entry(fileNamePart(name));
    std::optional<fs::path> file;
    if (!hasFolder(name)) {
      if (icons) file = inIcons(entry);
    } else {
      fs::path direct = toPath(PdString(name));
      file = findIgnoringCase(direct.parent_path(), fromPath(direct.filename()));
    }
    // Only a file is an image: anything else of that name lets the target's folder answer.
    auto isFile = [](const std::optional<fs::path>& found) {
      std::error_code ec;
      return found && fs::is_regular_file(*found, ec);
    };
    if (!isFile(file)) file = inTarget(entry);
    if (!isFile(file)) {
      reportWarning("image-missing",
                    "the image \"" + PdString(name).toUtf8() + "\" is not found; it is left out");
      continue;
    }
    if (!seen.insert(foldedCopy(entry.view())).second) continue;
    found.push_back({entry.toUtf8(), *file});
  }
  return found;
}

// Kept bytes carry their time; a file without one takes the file's.
uint32_t timeOfEntry(const PackageEntry& entry) {
  return entry.bytes || entry.dosDate ? entry.dosDate : dosDateOf(fileTimeOf(entry.file));
}

// Entries in order, each either as stored or from its deflated stream.
bool addDeflatedEntries(ZipWriter& zip, const std::vector<PackageEntry>& entries,
                        const std::vector<DeflatedStream>& deflated) {
  for (const PackageEntry& entry : entries) {
    bool ok = entry.raw ? zip.addRaw(entry.name, *entry.bytes, *entry.raw, timeOfEntry(entry))
                        : zip.addDeflated(entry.name, deflated[entry.stream], timeOfEntry(entry));
    if (!ok) return false;
  }
  return true;
}

// With workers, every entry is read first and all are deflated together, the large ones in
// pieces; then they are written in order.
bool addEntries(ZipWriter& zip, const std::vector<PackageEntry>& entries) {
  const unsigned threads = saveThreads();
  if (threads <= 1) {
    for (const PackageEntry& entry : entries) {
      if (entry.raw) {
        if (!zip.addRaw(entry.name, *entry.bytes, *entry.raw, timeOfEntry(entry))) return false;
        continue;
      }
      if (entry.bytes) {
        if (!zip.add(entry.name, *entry.bytes, timeOfEntry(entry))) return false;
        continue;
      }
      std::optional<std::string> bytes = readWholeFile(entry.file);
      if (!bytes || !zip.add(entry.name, *bytes, timeOfEntry(entry))) return false;
    }
    return true;
  }
  std::deque<std::string> read;
  std::vector<std::string_view> inputs;
  std::vector<PackageEntry> numbered = entries;
  for (PackageEntry& entry : numbered) {
    if (entry.raw) continue;  // written as stored, not deflated
    if (!entry.bytes) {
      std::optional<std::string> bytes = readWholeFile(entry.file);
      if (!bytes) return false;
      read.push_back(std::move(*bytes));
    }
    entry.stream = inputs.size();
    inputs.push_back(entry.bytes ? *entry.bytes : read.back());
  }
  std::optional<std::vector<DeflatedStream>> deflated =
      deflateInPieces(inputs, threads, deflatePieceSize());
  if (!deflated) return false;
  read.clear();
  return addDeflatedEntries(zip, numbered, *deflated);
}

// The archive, written into a new file of an unguessable name beside the target (see
// ReplacementFile) and put in the target's place whole, so that neither a name planted in the
// folder nor a second save of the same target can take part in this one.
class TemporaryArchive {
 public:
  // With `memory`, the archive is built in memory and its bytes left there.
  ZipWriter* create(const fs::path& target, PackageBytes* memory = nullptr) {
    if ((m_memory = memory)) {
      m_zip = ZipWriter::create();
      return m_zip.get();
    }
    if (std::error_code ec = m_file.open(target)) {
      reportError("save-failed", "the package cannot be written (" + ec.message() +
                                     "); the file on disk is unchanged");
      return nullptr;
    }
    m_zip = ZipWriter::create(m_file.file());
    return m_zip.get();
  }
  bool finish() {
    if (!m_zip) return false;
    bool empty = m_zip->count() == 0;
    if (!m_zip->close() || empty) return false;
    if (m_memory) {
      m_memory->bytes() = std::move(m_zip->bytes());
      return true;
    }
    if (std::error_code ec = m_file.commit()) {
      reportError("save-failed", "the package cannot be written (" + ec.message() +
                                     "); the file on disk is unchanged");
      return false;
    }
    return true;
  }

 private:
  ReplacementFile m_file;
  PackageBytes* m_memory = nullptr;
  std::unique_ptr<ZipWriter> m_zip;
};

}  // namespace

namespace {

// What goes into a package, in the groups the archive is written in. With workers, every
// entry but those written as stored is handed to them once its bytes are in memory.
struct PackagePlan {
  std::vector<PackageEntry> parts;  // built by the part writers
  std::vector<FoundImage> images;   // found in the icon folder or beside the target
  std::vector<PackageEntry> imageEntries;
  std::vector<PackageEntry> keptParts, keptImages;
  PackageEntry info, types, relationships;  // the bookkeeping parts
  std::deque<std::string> held;             // the bytes of the parts built and images read
  // The parts' documents, which the workers write into `held`; freed here once they are done.
  std::vector<std::unique_ptr<CKvUtXmlFiler, void (*)(CKvUtXmlFiler*)>> documents;
  DeflatePool* pool = nullptr;  // null: the serial save

  // A part's document, built now: the workers write its bytes and deflate them; the serial
  // save writes them at once and frees the document.
  bool addPart(std::string name, CKvUtXmlFiler* filer) {
    documents.emplace_back(filer, &CKvUtXmlFiler::destroyInstance);
    held.emplace_back();
    std::string& bytes = held.back();
    std::time_t now = std::time(nullptr);
    parts.push_back({std::move(name), {}, &bytes, dosDateOf(now), true, nullptr, now});
    if (pool) {
      parts.back().stream =
          pool->addMade([filer](std::string& out) { return saveFilerBytes(filer, out); }, bytes);
      return true;
    }
    const bool saved = saveFilerBytes(filer, bytes);
    documents.pop_back();
    return saved;
  }

  // `bytes` held by the plan, `built` now; the workers start on it at once.
  PackageEntry built(std::string name, std::string bytes, bool listed = true) {
    held.push_back(std::move(bytes));
    std::time_t now = std::time(nullptr);
    PackageEntry entry{std::move(name), {}, &held.back(), dosDateOf(now), listed, nullptr, now};
    deflateSoon(entry);
    return entry;
  }
  void deflateSoon(PackageEntry& entry) {
    if (pool && !entry.raw) entry.stream = pool->add(*entry.bytes);
  }
};

bool lspUnchangedSinceLoad(CKvCustSection& section, const PackageState& state) {
  if (section.getLSPFileCount() != int32_t(state.lspFilesAtLoad.size())) return false;
  for (int32_t i = 0; i < section.getLSPFileCount(); ++i)
    if (section.getLSPFileAt(i) != state.lspFilesAtLoad[size_t(i)]) return false;
  return true;
}

// Builds the parts and decides which images and kept entries go with them; false when a part
// cannot be built or an image read.
bool planPackage(CKvCustSection& section, const PackageState& state, const fs::path& target,
                 PackagePlan& plan) {
  // A part that did not parse goes back as it was while its family is unedited: what its
  // writer makes of the model could hold less than the file did. The menu group's part also
  // carries the LSP list, so a changed list counts as its edit; a part whose family has no
  // flag of its own goes by the whole model's. Such a part is still built, for the images it
  // hands over, but not kept.
  const bool lspUnchanged = lspUnchangedSinceLoad(section, state);
  std::set<std::u16string> keptAsLoaded;
  for (const KeptEntries::Entry& kept : state.kept.entries()) {
    if (!kept.damaged) continue;
    PdString name = PdString::fromUtf8(kept.name);
    const FamilyRow* row = partWriterFor(name.view());
    bool edited = row && row->edited ? row->edited(&section) : section.isModified();
    if (equalsIgnoringCase(name.view(), u"MenuGroup.cui")) edited = edited || !lspUnchanged;
    if (!edited) keptAsLoaded.insert(foldedCopy(name.view()));
  }

  ImageList images;
  for (int32_t i = 0; i < section.getImageFileCount(); ++i)
    images.emplace_back(section.getImageFileAt(i));
  ImageList handed;
  for (const FamilyRow* row : partsInWritingOrder()) {
    PartCapture capture;
    PartResult result = row->write(row->part, &section, &handed);
    if (result == PartResult::Failed) return false;
    if (result == PartResult::Written && !keptAsLoaded.count(foldedCopy(row->part))) {
      CKvUtXmlFiler* document = capture.take();
      if (!document || !plan.addPart(PdString(row->part).toUtf8(), document)) return false;
    }
  }
  for (PdString& name : handed)
    if (hasImageExtension(name.view())) images.push_back(std::move(name));

  // Kept entries go back unless something of the same name was written; "LSPFiles.cui" only
  // while the LSP list is as it was loaded.
  plan.images = findImages(tidyImages(images), target);
  // An icon another package's load wrote (unchanged since) is that package's image of the
  // name, not this one's: this package's own bytes, kept from its load, go instead.
  std::set<std::u16string> keptNames;
  for (const KeptEntries::Entry& kept : state.kept.entries())
    keptNames.insert(foldedCopy(PdString::fromUtf8(kept.name).view()));
  std::erase_if(plan.images, [&](const FoundImage& image) {
    std::optional<uint64_t> writer = iconWrittenBy(image.file);
    return writer && *writer != state.iconLoad &&
           keptNames.count(foldedCopy(PdString::fromUtf8(image.entryName).view()));
  });
  std::set<std::u16string> written;
  for (const PackageEntry& part : plan.parts)
    written.insert(foldedCopy(PdString::fromUtf8(part.name).view()));
  // A file the image list names under the name of one of the package's own parts would stand
  // beside that part in the archive, and the reader would take it for the part: it stays out.
  written.insert(foldedCopy(u"Menu_Package_Info.xml"));
  written.insert(foldedCopy(u"[Content_Types].xml"));
  std::erase_if(plan.images, [&](const FoundImage& image) {
    return written.count(foldedCopy(PdString::fromUtf8(image.entryName).view())) != 0;
  });
  for (const FoundImage& image : plan.images) {
    written.insert(foldedCopy(PdString::fromUtf8(image.entryName).view()));
    if (!plan.pool) {  // read when the archive is written
      plan.imageEntries.push_back({image.entryName, image.file, nullptr, 0, false});
      continue;
    }
    std::optional<std::string> bytes = readWholeFile(image.file);
    if (!bytes) return false;
    PackageEntry entry = plan.built(image.entryName, std::move(*bytes), false);
    entry.dosDate = dosDateOf(fileTimeOf(image.file));
    plan.imageEntries.push_back(std::move(entry));
  }
  for (const KeptEntries::Entry& kept : state.kept.entries()) {
    PdString name = PdString::fromUtf8(kept.name);
    if (!written.insert(foldedCopy(name.view())).second) continue;
    if (equalsIgnoringCase(name.view(), u"LSPFiles.cui") && !lspUnchanged) continue;
    bool image = hasImageExtension(name.view());
    // Kept bytes that came from no package entry (a document's roots) take the save's time.
    uint32_t when = kept.dosDate ? kept.dosDate : dosDateOf(std::time(nullptr));
    PackageEntry entry{kept.name, {}, &kept.bytes, when, !image, kept.raw ? &*kept.raw : nullptr};
    plan.deflateSoon(entry);
    (image ? plan.keptImages : plan.keptParts).push_back(std::move(entry));
  }
  return true;
}

// The package information, the content types and the relationships of the plan, built in
// that order.
bool writeBookkeepingParts(PackagePlan& plan) {
  std::vector<InfoRow> info;
  std::time_t now = std::time(nullptr);
  for (const PackageEntry& part : plan.parts) info.push_back({timestamp(part.built), part.name});
  for (const PackageEntry& part : plan.keptParts)
    info.push_back({timestamp(timeOfDosDate(part.dosDate)), part.name});
  for (const FoundImage& image : plan.images) info.push_back({timestamp(now), image.entryName});
  for (const PackageEntry& image : plan.keptImages)
    info.push_back({timestamp(timeOfDosDate(image.dosDate)), image.name});
  info.push_back({timestamp(now), "Menu_Package_Info.xml"});

  std::vector<PackageEntry> listed = plan.parts;
  listed.insert(listed.end(), plan.keptParts.begin(), plan.keptParts.end());
  std::string bytes;
  if (!writePackageInfo(bytes, info)) return false;
  plan.info = plan.built("Menu_Package_Info.xml", std::move(bytes));
  listed.push_back(plan.info);
  std::vector<PackageEntry> all = listed;
  all.insert(all.end(), plan.imageEntries.begin(), plan.imageEntries.end());
  all.insert(all.end(), plan.keptImages.begin(), plan.keptImages.end());
  if (!writeContentTypes(bytes, all)) return false;
  plan.types = plan.built("[Content_Types].xml", std::move(bytes));
  listed.push_back(plan.types);
  if (!writeRelationships(bytes, listed)) return false;
  plan.relationships = plan.built("_rels/.rels", std::move(bytes));
  return true;
}

// Archive order: the parts, the bookkeeping parts, the images, then the relationships. A
// modified model's images make the icon resource beside the target stale: it goes once they
// are written. `deflated` holds the workers' streams; null for the serial save.
bool writeArchive(ZipWriter& zip, const PackagePlan& plan,
                  const std::vector<DeflatedStream>* deflated, const fs::path& target,
                  bool modified) {
  std::vector<PackageEntry> order = plan.parts;
  order.insert(order.end(), plan.keptParts.begin(), plan.keptParts.end());
  order.push_back(plan.info);
  order.push_back(plan.types);
  order.insert(order.end(), plan.imageEntries.begin(), plan.imageEntries.end());
  order.insert(order.end(), plan.keptImages.begin(), plan.keptImages.end());
  order.push_back(plan.relationships);
  if (deflated ? !addDeflatedEntries(zip, order, *deflated) : !addEntries(zip, order)) return false;
  if (modified && !plan.images.empty()) {
    PdString mnr = fromPath(target);
    pdutPathRenameExtension(mnr, u".mnr");
    std::error_code ec;
    fs::remove(toPath(mnr), ec);
  }
  return true;
}

}  // namespace

bool savePackage(const PdString& targetText, CKvCustSection& section, const PackageState& state) {
  fs::path target = existingCaseOf(toPath(targetText));
  TemporaryArchive archive;
  ZipWriter* zip = archive.create(target, PackageBytes::at(targetText));
  if (!zip) return false;
  // The workers start now and write and deflate each part while the next one is built. The
  // pool ends before the plan, whose documents and bytes its workers read.
  PackagePlan plan;
  const unsigned threads = saveThreads();
  std::optional<DeflatePool> pool;
  if (threads > 1) pool.emplace(threads, deflatePieceSize());
  plan.pool = pool ? &*pool : nullptr;
  if (!planPackage(section, state, target, plan) || !writeBookkeepingParts(plan)) return false;
  std::optional<std::vector<DeflatedStream>> deflated;
  if (pool && !(deflated = pool->finish())) return false;
  plan.documents.clear();
  return writeArchive(*zip, plan, deflated ? &*deflated : nullptr, target, section.isModified()) &&
         archive.finish();
}

bool savePackagePart(const PdString& packageText, CKvCustSection& section, const PdString& part) {
  fs::path package = existingCaseOf(toPath(packageText));
  std::unique_ptr<ZipReader> source = ZipReader::open(fromPath(package));
  if (!source || !withinBudget(source->entries())) return false;
  std::optional<size_t> partIndex;
  std::vector<std::optional<std::string>> names;
  for (size_t i = 0; i < source->entries().size(); ++i) {
    names.push_back(safeEntryName(source->entries()[i].name()));
    if (names.back() && !partIndex &&
        equalsIgnoringCase(PdString::fromUtf8(*names.back()).view(), part.view()))
      partIndex = i;
  }
  if (!partIndex) return false;
  TempFolder folder;
  if (!folder) return false;

  std::vector<PackageEntry> entries;
  // Entries the folder cannot hold, and those that cannot be inflated, go back from these
  // bytes (the latter as stored, in the forms beside them).
  std::deque<std::string> held;
  std::deque<RawForm> forms;
  std::set<std::u16string> seen;
  size_t partSlot = 0;  // where the part's entry stands among the remembered ones
  for (size_t i = 0; i < source->entries().size(); ++i) {
    const ZipEntry& entry = source->entries()[i];
    if (!names[i] || entry.isFolder || names[i]->back() == '/') continue;
    if (i == *partIndex) partSlot = entries.size();
    std::string bytes;
    if (source->read(i, bytes) != ZipReader::ReadStatus::Ok) {
      if (i == *partIndex || !source->readRaw(i, bytes) ||
          !seen.insert(foldedCopy(PdString::fromUtf8(*names[i]).view())).second)
        continue;
      held.push_back(std::move(bytes));
      forms.push_back(entry.raw);
      entries.push_back({*names[i], {}, &held.back(), entry.dosDate, true, &forms.back()});
      continue;
    }
    fs::path file = folder.path() / fs::path(*names[i]);
    Unpacked written = writeEntryFile(file, bytes);
    if (written == Unpacked::Failed) return false;
    if (!seen.insert(foldedCopy(PdString::fromUtf8(*names[i]).view())).second) continue;
    if (written == Unpacked::Ok) {
      entries.push_back({*names[i], file, nullptr, entry.dosDate});
    } else {
      held.push_back(std::move(bytes));
      entries.push_back({*names[i], {}, &held.back(), entry.dosDate});
    }
  }
  source.reset();

  if (const FamilyRow* writer = partWriterFor(part.view())) {
    fs::path file = folder.path() / fs::path(*names[*partIndex]);
    PartResult result = writer->write(fromPath(file), &section, nullptr);
    if (result == PartResult::Failed) return false;
    if (result == PartResult::Written) {
      auto it = std::find_if(entries.begin(), entries.end(),
                             [&](const PackageEntry& entry) { return entry.file == file; });
      if (it != entries.end())
        it->dosDate = 0;  // takes the new file's time
      else                // the old entry could not be read: the new part takes its place
        entries.insert(entries.begin() + std::ptrdiff_t(partSlot), {*names[*partIndex], file});
    }
  }
  TemporaryArchive archive;
  ZipWriter* zip = archive.create(package);
  return zip && addEntries(*zip, entries) && archive.finish();
}

}  // namespace cuikit
