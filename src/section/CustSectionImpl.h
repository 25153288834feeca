/*
 * Keeps one section in memory and serves it through the CKvCustSection interface. Short accessors
 * answer straight from the fields, and the version setters go through store, which also marks the
 * section modified. The menu group and the workspace root are owned here and handed out as raw
 * pointers, so callers must not delete them or use them once the section is gone. A load or a save
 * leaves its findings in one log, which is read through findings.
 */
#pragma once

#include <memory>

#include "../host/FindingLog.h"
#include "../host/HostServices.h"
#include "../workspaces/WorkspaceImpl.h"
#include "CustSection.h"
#include "MenuGroupImpl.h"

namespace cuikit {
struct PackageState;
// The extension of a path: from the last "." when it lies after the last separator.
PdString extensionOf(const PdString& path);
PdString stemOf(const PdString& path);
}  // namespace cuikit

class CCustSectionImpl final : public CKvCustSection, public cuikit::WithExtraContent {
 public:
  CCustSectionImpl();
  // Needs an out-of-line definition: m_package points to a type that is only forward declared
  // here, and unique_ptr must see the complete type where the destructor is generated. The same
  // holds for the constructor.
  ~CCustSectionImpl() override;

  // The object deletes itself, so it must have been created with plain new, and neither it nor a
  // reference taken from findings may be used after the call.
  void release() override { delete this; }
  bool load(const PdChar* path) override;
  const cuikit::FindingLog& findings() const { return m_findings; }
  bool save() override;
  bool savePart(const PdChar* partName) override;
  bool saveBackup() override;
  bool saveAs(const PdChar* path) override;
  PdString getFileName() const override { return m_fileName; }
  // Changes the name without setting m_modified, unlike the version setters below; setClientData
  // does the same.
  void setFileName(const PdChar* path) override { m_fileName = PdString(path); }
  PdString getBackupFileName() const override;
  uint64_t getClientData() const override { return m_clientData; }
  void setClientData(uint64_t value) override { m_clientData = value; }
  // Uses the result of getMenuGroup unchecked, so that method must never return null. The display
  // name getter relies on this too.
  PdString getMenuGroupName() override { return getMenuGroup()->getName(); }
  PdString getMenuGroupDisplayName() override { return getMenuGroup()->getDisplayName(); }
  CKvMNRData* getMNRData() override;
  void addPartialFile(CKvCustSection* partial, const PdChar* name, bool addReferences) override;
  // Forwards a null name to the three-argument overload, which therefore has to accept null as "no
  // name given".
  void addPartialFile(CKvCustSection* partial, bool addReferences) override {
    addPartialFile(partial, nullptr, addReferences);
  }
  void addPartialFileName(const PdChar* name) override;
  void addPartialFileAt(CKvCustSection* partial, int32_t order) override;
  void removePartialFile(CKvCustSection* partial, const PdChar* name) override;
  void removePartialFileName(const PdChar* name) override;
  int32_t getPartialFileCount() const override { return count(m_partialFiles); }
  void renamePartialFileName(const PdChar* oldName, const PdChar* newName) override;
  PdString getPartialFileNameAt(int32_t index) const override { return at(m_partialFiles, index); }
  void addLSPFile(const PdChar* name) override;
  void removeLSPFile(const PdChar* name) override;
  int32_t getLSPFileCount() const override { return count(m_lspFiles); }
  PdString getLSPFileAt(int32_t index) const override { return at(m_lspFiles, index); }
  CKvMenuGroup* getMenuGroup() override;
  CKvWorkspaceRoot* getWorkspaceRoot() override;
  void copyFrom(CKvCustSection* other) override;
  bool isModified() override;
  void setModified(bool modified) override;
  int32_t getMajorVersion() const override { return m_headerRevision.major; }
  int32_t getMinorVersion() const override { return m_headerRevision.minor; }
  int32_t getUserVersion() const override { return m_headerRevision.user; }
  // Goes through store, so even setting the value already held marks the section modified.
  void setMajorVersion(int32_t v) override { store(m_headerRevision.major, v); }
  void setMinorVersion(int32_t v) override { store(m_headerRevision.minor, v); }
  void setUserVersion(int32_t v) override { store(m_headerRevision.user, v); }
  int32_t getFileMajorVersion() const override { return m_fileVersion[0]; }
  int32_t getFileMinorVersion() const override { return m_fileVersion[1]; }
  int32_t getFileIncrementalVersion() const override { return m_fileVersion[2]; }
  int32_t getFileUserVersion() const override { return m_fileVersion[3]; }
  void setFileMajorVersion(int32_t v) override { store(m_fileVersion[0], v); }
  void setFileMinorVersion(int32_t v) override { store(m_fileVersion[1], v); }
  void setFileIncrementalVersion(int32_t v) override { store(m_fileVersion[2], v); }
  void setFileUserVersion(int32_t v) override { store(m_fileVersion[3], v); }
  void addContentSource(const PdChar* text) override;
  void removeContentSourceAt(int32_t index) override;
  int32_t getContentSourceCount() const override { return count(m_contentSources); }
  PdString getContentSourceAt(int32_t index) const override { return at(m_contentSources, index); }
  void addImageFile(const PdChar* name) override;
  // Hands out a bare pointer where the other list getters return a PdString, so the result does
  // not keep the text alive by itself.
  const PdChar* getImageFileAt(int32_t index) const override;
  int32_t getImageFileCount() const override { return count(m_imageFiles); }

 private:
  // Narrows size_t to the int32_t that the interface uses for counts and indexes.
  static int32_t count(const PdStringArray& list) { return static_cast<int32_t>(list.size()); }
  static PdString at(const PdStringArray& list, int32_t index);
  // T is deduced from both arguments, so the field and the value must have exactly the same type.
  template <class T>
  void store(T& field, T value) {
    field = value;
    m_modified = true;
  }
  bool writePackage(const PdString& path);
  bool loadFile(const PdString& file);

  PdString m_fileName;
  std::unique_ptr<CMenuGroupImpl> m_menuGroup;
  std::unique_ptr<CWorkspaceRootImpl> m_workspaceRoot;
  uint64_t m_clientData = 0;
  PdStringArray m_lspFiles;
  std::unique_ptr<CKvMNRData> m_mnrData;
  // Index 0 is major, 1 minor, 2 incremental and 3 user: setFileUserVersion(7) writes
  // m_fileVersion[3]. These numbers are separate from m_headerRevision, and a change to one set
  // leaves the other alone.
  int32_t m_fileVersion[4] = {0, 0, 0, 0};
  cuikit::Revision m_headerRevision;
  PdStringArray m_contentSources;
  PdStringArray m_partialFiles;
  PdStringArray m_imageFiles;
  // Covers the section's own fields; the menu group keeps a flag of its own.
  bool m_modified = false;
  // What the package loader kept for the next save.
  std::unique_ptr<cuikit::PackageState> m_package;
  cuikit::FindingLog m_findings;  // of the latest load or save
};
