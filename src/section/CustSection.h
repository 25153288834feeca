// The customization section: the model of one customization file.
//
//   CKvCustSection* section = createCustSection();
//   if (section->load(u"/data/menus/Company.cuix")) {
//     CKvMenuGroup* group = section->getMenuGroup();
//     group->setDisplayName(u"Company tools");
//     section->save();
//   }
//   section->release();
#pragma once

#include "../host/HostServices.h"
#include "../host/PdTypes.h"

class CKvMenuGroup;
class CKvWorkspaceRoot;

// One customization file in memory, with its menu group and workspace root. A section comes from
// createCustSection and ends with release(). It remembers a file name and whether it was changed;
// load sets the name, and save writes back to it.
class CUIKIT_API CKvCustSection {
 public:
  virtual ~CKvCustSection() = default;
  virtual void release() = 0;
  // A file that is not a ".cuix" package is read and then saved as one beside it; the section's
  // file name is then the package's.
  virtual bool load(const PdChar* path) = 0;
  // Answers true without writing when nothing was modified.
  virtual bool save() = 0;
  // Writes one part into the package; the section still counts as modified.
  virtual bool savePart(const PdChar* partName) = 0;
  // Leaves the file name and the modified state as they are.
  virtual bool saveBackup() = 0;
  // On success the section takes the new name and counts as unmodified.
  virtual bool saveAs(const PdChar* path) = 0;
  virtual PdString getFileName() const = 0;
  virtual void setFileName(const PdChar* path) = 0;
  virtual PdString getBackupFileName() const = 0;
  virtual uint64_t getClientData() const = 0;
  virtual void setClientData(uint64_t value) = 0;
  virtual PdString getMenuGroupName() = 0;
  virtual PdString getMenuGroupDisplayName() = 0;
  virtual CKvMNRData* getMNRData() = 0;
  // A name that is not empty is listed in place of the partial's own file name.
  virtual void addPartialFile(CKvCustSection* partial, const PdChar* name, bool addReferences) = 0;
  virtual void addPartialFile(CKvCustSection* partial, bool addReferences) = 0;
  // A name already listed, ignoring case, is not added again.
  virtual void addPartialFileName(const PdChar* name) = 0;
  virtual void addPartialFileAt(CKvCustSection* partial, int32_t order) = 0;
  virtual void removePartialFile(CKvCustSection* partial, const PdChar* name) = 0;
  virtual void removePartialFileName(const PdChar* name) = 0;
  virtual int32_t getPartialFileCount() const = 0;
  virtual void renamePartialFileName(const PdChar* oldName, const PdChar* newName) = 0;
  virtual PdString getPartialFileNameAt(int32_t index) const = 0;
  virtual void addLSPFile(const PdChar* name) = 0;
  virtual void removeLSPFile(const PdChar* name) = 0;
  virtual int32_t getLSPFileCount() const = 0;
  virtual PdString getLSPFileAt(int32_t index) const = 0;
  virtual CKvMenuGroup* getMenuGroup() = 0;
  virtual CKvWorkspaceRoot* getWorkspaceRoot() = 0;
  // Takes the other's file name too and leaves this section modified.
  virtual void copyFrom(CKvCustSection* other) = 0;
  // True also when only the menu group or the workspace root changed.
  virtual bool isModified() = 0;
  virtual void setModified(bool modified) = 0;
  virtual int32_t getMajorVersion() const = 0;
  virtual int32_t getMinorVersion() const = 0;
  virtual int32_t getUserVersion() const = 0;
  virtual void setMajorVersion(int32_t value) = 0;
  virtual void setMinorVersion(int32_t value) = 0;
  virtual void setUserVersion(int32_t value) = 0;
  virtual int32_t getFileMajorVersion() const = 0;
  virtual int32_t getFileMinorVersion() const = 0;
  virtual int32_t getFileIncrementalVersion() const = 0;
  virtual int32_t getFileUserVersion() const = 0;
  virtual void setFileMajorVersion(int32_t value) = 0;
  virtual void setFileMinorVersion(int32_t value) = 0;
  virtual void setFileIncrementalVersion(int32_t value) = 0;
  virtual void setFileUserVersion(int32_t value) = 0;
  virtual void addContentSource(const PdChar* text) = 0;
  virtual void removeContentSourceAt(int32_t index) = 0;
  virtual int32_t getContentSourceCount() const = 0;
  virtual PdString getContentSourceAt(int32_t index) const = 0;
  virtual void addImageFile(const PdChar* name) = 0;
  // Null out of range, where the other lists answer the empty text. The pointer reaches into the
  // list, so it must not be held across a change of it.
  virtual const PdChar* getImageFileAt(int32_t index) const = 0;
  virtual int32_t getImageFileCount() const = 0;
};

extern "C" {
// A new, empty section; null when memory runs out. Delete it with release().
CUIKIT_API CKvCustSection* createCustSection();
CUIKIT_API int32_t pdrxGetApiVersion();
}
