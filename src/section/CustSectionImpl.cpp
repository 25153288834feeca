/*
 * Loads, saves and edits one customization section. A load picks a loader by the file's extension,
 * lets it fill the section, turns a file of another kind into a package beside it and ends
 * unmodified. Whole packages are written through writePackage and single parts by savePart; both
 * work under guarded, so that running out of memory becomes a false answer and a finding. The
 * modified state is spread over the section, its menu group and its workspace root, and is set or
 * asked for all three together.
 */
#include "CustSectionImpl.h"

#include <new>

#include "../cui/CuiRead.h"
#include "../cuix/Package.h"
#include "../host/ModelArena.h"
#include "../host/Text.h"
#include "../host/XmlFilerInternal.h"
#include "../legacy/MnuFormat.h"
#include "PartialReferencesImpl.h"

using namespace cuikit;

namespace cuikit {

// The extension with its dot, or the empty text: "/data/Company.cuix" gives ".cuix", while in
// "/data.old/Company" the last dot lies before the last separator and gives none.
PdString extensionOf(const PdString& path) {
  const std::u16string& text = path.str();
  size_t dot = text.rfind(u'.');
  if (dot == std::u16string::npos) return PdString();
  // Both separators count, so a point in a folder name never starts an extension.
  size_t sep = text.find_last_of(u"\\/");
  if (sep != std::u16string::npos && dot < sep) return PdString();
  return PdString(text.substr(dot));
}

// "/data/Company.mnu" gives "/data/Company"; a path without an extension comes back whole.
PdString stemOf(const PdString& path) {
  return PdString(path.str().substr(0, path.getLength() - extensionOf(path).getLength()));
}

}  // namespace cuikit

namespace {

// What the XML library may take during one load: the largest parts allowed parse within it.
constexpr uint64_t kXmlMemoryPerLoad = uint64_t(4) << 30;

// Runs a public operation's body so that nothing is thrown to the host: memory that runs out
// (or anything else thrown) answers false, with a finding saying so, after the objects of the
// body have cleaned up (a load's temporary folder is gone by then).
template <class Body>
bool guarded(const Body& body) {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    // Reporting needs memory itself and may throw again; that is swallowed, and the answer is
    // still false.
    try {
      reportError("out-of-memory", "memory ran out; the operation is abandoned");
    } catch (...) {
    }
  } catch (const std::exception& error) {
    try {
      reportError("operation-failed", std::string("the operation failed: ") + error.what());
    } catch (...) {
    }
  }
  return false;
}

}  // namespace

namespace {

// The loaders by extension, compared ignoring case.
struct LoaderRow {
  const char16_t* extension;
  std::unique_ptr<CKvDataLoader> (*create)(PackageState& state);
};

// A CUI document's loader with the package state's kept entries as the sink of its unknown
// roots: they become entries of the package it is saved as.
class DocumentLoader final : private KeptRootSink, public CKvCUILoader {
 public:
  // The sink is the first base, so it exists when the loader base receives it. The entries
  // reference is bound only after both bases, so the loader's constructor must not call the sink
  // yet.
  explicit DocumentLoader(KeptEntries& kept) : CKvCUILoader(this), m_entries(kept) {}

 private:
  void clear() override { m_entries.clear(); }
  void keep(std::string partName, std::string bytes) override {
    m_entries.entries().push_back({std::move(partName), std::move(bytes), 0});
  }
  // Not owned: a loader must not outlive the package state it was made with.
  KeptEntries& m_entries;
};

const LoaderRow kLoaders[] = {
    {u".CUI",
     [](PackageState& state) {
       return std::unique_ptr<CKvDataLoader>(new DocumentLoader(state.kept));
     }},
    {u".TDT", [](PackageState&) { return std::unique_ptr<CKvDataLoader>(new CKvTDTLoader()); }},
    {u".CUIX", createPackageLoader},
    {u".MNU", [](PackageState&) { return createLegacyMenuLoader(); }},
    {u".MNS", [](PackageState&) { return createLegacyMenuLoader(); }},
};

// Null for an extension not in the table. The whole extension must match, so ".cui" does not pick
// the row of ".cuix".
std::unique_ptr<CKvDataLoader> loaderFor(const PdString& extension, PackageState& state) {
  for (const LoaderRow& row : kLoaders)
    if (equalsIgnoringCase(row.extension, extension.view())) return row.create(state);
  return nullptr;
}

bool isPackagePath(const PdString& path) {
  return equalsIgnoringCase(extensionOf(path).view(), u".CUIX");
}

// Trimmed; empty or already listed ignoring case: false.
bool appendUnique(PdStringArray& list, const PdChar* name) {
  // With "Tools" listed, " tools " is trimmed and then refused as a duplicate.
  Text text = trim(textOf(name));
  if (text.empty()) return false;
  for (const PdString& entry : list)
    if (equalsIgnoringCase(entry.view(), text)) return false;
  list.emplace_back(text);
  return true;
}

bool removeFirstIgnoringCase(PdStringArray& list, const PdChar* name) {
  Text text = textOf(name);
  for (auto it = list.begin(); it != list.end(); ++it)
    if (equalsIgnoringCase(it->view(), text)) {
      list.erase(it);
      return true;
    }
  return false;
}

}  // namespace

// The menu group and workspace root get this section while it is still being built; their
// constructors may store the pointer but must not call back through it.
CCustSectionImpl::CCustSectionImpl()
    : m_menuGroup(std::make_unique<CMenuGroupImpl>(this)),
      m_workspaceRoot(std::make_unique<CWorkspaceRootImpl>(this)),
      m_mnrData(std::make_unique<CKvMNRData>(static_cast<CKvCustSection*>(nullptr))),
      m_package(std::make_unique<PackageState>()) {}

// The parts of the model that point back at this section go first, while its other members still
// exist.
CCustSectionImpl::~CCustSectionImpl() {
  m_menuGroup.reset();
  m_workspaceRoot.reset();
  m_mnrData.reset();
}

bool CCustSectionImpl::load(const PdChar* path) {
  PdString file(path);
  FindingScope findings(m_findings, file.toUtf8());
  // The budget is 4 GiB for this load, computed in 64 bits because 4 << 30 does not fit a 32-bit
  // int.
  XmlMemoryBudget budget(kXmlMemoryPerLoad);
  ModelArenaScope arena;
  bool ok = guarded([&] { return loadFile(file); });
  // A load ends with the model as read, unmodified, also when it was abandoned.
  setModified(false);
  return ok;
}

bool CCustSectionImpl::loadFile(const PdString& file) {
  std::unique_ptr<CKvDataLoader> loader = loaderFor(extensionOf(file), *m_package);
  if (!loader) {
    reportError("file-type-unknown",
                "a customization file's name ends in \".cuix\", \".cui\", \".mnu\", \".mns\" or "
                "\".tdt\"");
    return false;
  }
  bool ok = loader->load(file.constPtr(), this);
  if (ok) {
    // A package keeps its name. Another file is saved at once as a package: "Company.mnu" becomes
    // "Company.CUIX", and saveAs sets that name. If this fails the load still succeeds, under the
    // name of the file read.
    if (isPackagePath(file)) {
      m_fileName = file;
    } else if (!saveAs((stemOf(file) + u".CUIX").constPtr())) {
      m_fileName = file;
    }
  }
  loader.reset();
  m_package->lspFilesAtLoad = m_lspFiles;
  return ok;
}

// The common path of save, saveAs and saveBackup. It changes neither the file name nor the
// modified flags; save and saveAs settle those after a success.
bool CCustSectionImpl::writePackage(const PdString& path) {
  FindingScope findings(m_findings, path.toUtf8());
  if (!isPackagePath(path)) {
    reportError("save-failed", "a package is saved only under a name ending in \".cuix\"");
    return false;
  }
  if (guarded([&] { return savePackage(path, *this, *m_package); })) return true;
  // The general message is for a failure that gave no reason; after a more exact error it would
  // add nothing.
  if (!m_findings.hasErrors())
    reportError("save-failed", "the package cannot be written; the file on disk is unchanged");
  return false;
}

bool CCustSectionImpl::save() {
  FindingScope findings(m_findings, m_fileName.toUtf8());
  // Nothing to write counts as success, so an unmodified section succeeds even without a file
  // name.
  if (!isModified()) return true;
  if (!writePackage(m_fileName)) return false;
  setModified(false);
  return true;
}

// The modified flags stay set after a success, as other parts may still hold unsaved changes.
bool CCustSectionImpl::savePart(const PdChar* partName) {
  FindingScope findings(m_findings, m_fileName.toUtf8());
  if (!isModified()) return true;
  if (textOf(partName).empty()) return false;
  if (guarded([&] { return savePackagePart(m_fileName, *this, PdString(partName)); })) return true;
  if (!m_findings.hasErrors())
    reportError("save-failed", "the part cannot be written; the package on disk is unchanged");
  return false;
}

bool CCustSectionImpl::saveBackup() {
  FindingScope findings(m_findings, getBackupFileName().toUtf8());
  // Without a file name the backup name would be a bare ".bak.CUIX" in the working folder.
  if (m_fileName.isEmpty()) return false;
  return writePackage(getBackupFileName());
}

bool CCustSectionImpl::saveAs(const PdChar* path) {
  PdString target(path);
  FindingScope findings(m_findings, target.toUtf8());
  if (!writePackage(target)) return false;
  // Changed only after the package is written, so a failed save leaves the section tied to its old
  // file.
  m_fileName = target;
  setModified(false);
  return true;
}

// "/data/Company.cuix" gives "/data/Company.bak.CUIX".
PdString CCustSectionImpl::getBackupFileName() const { return stemOf(m_fileName) + u".bak.CUIX"; }

CKvMNRData* CCustSectionImpl::getMNRData() {
  if (!m_mnrData) m_mnrData = std::make_unique<CKvMNRData>(static_cast<CKvCustSection*>(nullptr));
  return m_mnrData.get();
}

void CCustSectionImpl::addPartialFile(CKvCustSection* partial, const PdChar* name,
                                      bool addReferences) {
  // A given name wins over the partial's file name. With addReferences, the workspace references
  // are added even if the name was listed before.
  if (!textOf(name).empty()) {
    addPartialFileName(name);
  } else if (partial) {
    PdString file = partial->getFileName();
    addPartialFileName(file.constPtr());
  }
  if (partial && addReferences) addPartialWorkspaceReferences(this, partial, kNoPartialOrder);
}

void CCustSectionImpl::addPartialFileName(const PdChar* name) {
  if (appendUnique(m_partialFiles, name)) m_modified = true;
}

void CCustSectionImpl::addPartialFileAt(CKvCustSection* partial, int32_t order) {
  if (!partial) return;
  PdString file = partial->getFileName();
  addPartialFileName(file.constPtr());
  addPartialWorkspaceReferences(this, partial, order);
}

void CCustSectionImpl::removePartialFile(CKvCustSection* partial, const PdChar* name) {
  if (!textOf(name).empty()) {
    removePartialFileName(name);
  } else if (partial) {
    PdString file = partial->getFileName();
    removePartialFileName(file.constPtr());
  }
  if (partial) removePartialWorkspaceReferences(this, partial);
}

void CCustSectionImpl::removePartialFileName(const PdChar* name) {
  if (removeFirstIgnoringCase(m_partialFiles, name)) m_modified = true;
}

void CCustSectionImpl::renamePartialFileName(const PdChar* oldName, const PdChar* newName) {
  Text from = trim(textOf(oldName)), to = trim(textOf(newName));
  if (from.empty() || to.empty()) return;
  for (PdString& entry : m_partialFiles)
    if (equalsIgnoringCase(entry.view(), from)) {
      // Replaced in place, so the order of the partial files stays as it was.
      entry = PdString(to);
      m_modified = true;
      return;
    }
}

void CCustSectionImpl::addLSPFile(const PdChar* name) {
  if (appendUnique(m_lspFiles, name)) m_modified = true;
}

void CCustSectionImpl::removeLSPFile(const PdChar* name) {
  if (removeFirstIgnoringCase(m_lspFiles, name)) m_modified = true;
}

CKvMenuGroup* CCustSectionImpl::getMenuGroup() {
  if (!m_menuGroup) m_menuGroup = std::make_unique<CMenuGroupImpl>(this);
  return m_menuGroup.get();
}

CKvWorkspaceRoot* CCustSectionImpl::getWorkspaceRoot() {
  if (!m_workspaceRoot) m_workspaceRoot = std::make_unique<CWorkspaceRootImpl>(this);
  return m_workspaceRoot.get();
}

// After this a save() writes to the other section's file, until saveAs gives this one its own.
void CCustSectionImpl::copyFrom(CKvCustSection* other) {
  if (!other || other == this) return;
  m_fileName = other->getFileName();
  m_clientData = other->getClientData();
  copyExtraContent(this, other);
  getWorkspaceRoot()->copyFrom(other->getWorkspaceRoot());
  getMenuGroup()->copyFrom(other->getMenuGroup());
  auto copyList = [](PdStringArray& list, int32_t n, auto get) {
    list.clear();
    for (int32_t i = 0; i < n; ++i) list.push_back(get(i));
  };
  copyList(m_partialFiles, other->getPartialFileCount(),
           [&](int32_t i) { return other->getPartialFileNameAt(i); });
  copyList(m_lspFiles, other->getLSPFileCount(), [&](int32_t i) { return other->getLSPFileAt(i); });
  copyList(m_imageFiles, other->getImageFileCount(),
           [&](int32_t i) { return PdString(other->getImageFileAt(i)); });
  // Package state exists only in this class; when the other section is of another class, this one
  // keeps the state it had.
  if (auto* impl = dynamic_cast<CCustSectionImpl*>(other)) {
    *m_package = *impl->m_package;
  }
  setModified(true);
}

// Edits in the menu group or workspace root need not set this section's own flag, so both are
// asked as well.
bool CCustSectionImpl::isModified() {
  return m_modified || getMenuGroup()->isModified() || getWorkspaceRoot()->isModified();
}

// Goes down to both, since isModified would otherwise still answer true from one of them after a
// save.
void CCustSectionImpl::setModified(bool modified) {
  m_modified = modified;
  getMenuGroup()->setModified(modified);
  getWorkspaceRoot()->setModified(modified);
}

void CCustSectionImpl::addContentSource(const PdChar* text) { m_contentSources.emplace_back(text); }

void CCustSectionImpl::removeContentSourceAt(int32_t index) {
  if (inRange(index, m_contentSources.size()))
    m_contentSources.erase(m_contentSources.begin() + index);
}

void CCustSectionImpl::addImageFile(const PdChar* name) {
  if (!name) return;
  m_imageFiles.emplace_back(name);
  m_modified = true;
}

const PdChar* CCustSectionImpl::getImageFileAt(int32_t index) const {
  return inRange(index, m_imageFiles.size()) ? m_imageFiles[size_t(index)].constPtr() : nullptr;
}

PdString CCustSectionImpl::at(const PdStringArray& list, int32_t index) {
  return inRange(index, list.size()) ? list[size_t(index)] : PdString();
}

extern "C" {

CKvCustSection* createCustSection() { return new (std::nothrow) CCustSectionImpl(); }

int32_t pdrxGetApiVersion() { return pdrxHostApiVersion(); }
}

// The list is empty for null and for a section of another class, as the cast then gives null, and
// also when copying the findings throws.
std::vector<CuikitFinding> cuikitSectionFindings(CKvCustSection* section) {
  try {
    if (auto* impl = dynamic_cast<CCustSectionImpl*>(section)) return impl->findings().list();
  } catch (...) {
  }
  return {};
}
