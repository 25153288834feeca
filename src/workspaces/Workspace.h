// Workspaces: named arrangements of the host's user interface, held in order by the section's
// workspace root, which also knows the current, the default and the marked workspace.
//
//   CKvWorkspaceRoot* root = section->getWorkspaceRoot();
//   CKvWorkspace* drafting = root->createWorkspaceAt(-1);
//   drafting->setWorkspaceName(u"Drafting");  // also names the configuration entry
//   drafting->setStartOn(kWsStartOnModel);
//   root->setCurrentWorkspace(drafting);      // marks it and tells the host's profile
//
// The current index and the workspaces' MyWorkspace flags move together: creating, moving
// and removing workspaces keep the current workspace designated.
#pragma once

#include "../host/PdTypes.h"
#include "WorkspaceReference.h"

class CKvCustSection;

class CUIKIT_API CKvWorkspace {
 public:
  virtual ~CKvWorkspace() = default;
  // The configuration entry.
  virtual PdString getUID() const = 0;
  virtual int32_t getDisplay() const = 0;
  virtual int32_t getMyWorkspace() const = 0;
  virtual int32_t getMajorVersion() const = 0;
  virtual int32_t getMinorVersion() const = 0;
  virtual int32_t getUserVersion() const = 0;
  virtual PdString getName() const = 0;
  virtual int32_t getNameXlate() const = 0;
  virtual PdString getNameUID() const = 0;
  virtual void setUID(const PdChar* uid) = 0;
  virtual void setDisplay(int32_t flag) = 0;
  virtual void setMyWorkspace(int32_t flag) = 0;
  virtual void setMajorVersion(int32_t value) = 0;
  virtual void setMinorVersion(int32_t value) = 0;
  virtual void setUserVersion(int32_t value) = 0;
  virtual void setName(const PdChar* text) = 0;
  virtual void setNameXlate(int32_t xlate) = 0;
  virtual void setNameUID(const PdChar* uid) = 0;
  // The settings entry.
  virtual PdString getWorkspaceUID() const = 0;
  virtual bool isDefaultWorkspace() const = 0;
  virtual int32_t getStartOn() const = 0;
  virtual int32_t getScrollBars() const = 0;
  virtual int32_t getScreenMenus() const = 0;
  virtual int32_t getStatusBar() const = 0;
  virtual int32_t getNavigationBar() const = 0;
  virtual int32_t getMenuBar() const = 0;
  virtual int32_t getLayoutModelTabs() const = 0;
  virtual PdString getScript() const = 0;
  virtual int32_t getWorkspaceMajorVersion() const = 0;
  virtual int32_t getWorkspaceMinorVersion() const = 0;
  virtual int32_t getWorkspaceUserVersion() const = 0;
  virtual PdString getWorkspaceName() const = 0;
  virtual int32_t getWorkspaceNameXlate() const = 0;
  virtual PdString getWorkspaceNameUID() const = 0;
  virtual PdString getDescription() const = 0;
  virtual int32_t getDescriptionXlate() const = 0;
  virtual PdString getDescriptionUID() const = 0;
  virtual void setWorkspaceUID(const PdChar* uid) = 0;
  virtual void setDefaultWorkspace(int32_t flag) = 0;
  virtual void setStartOn(int32_t value) = 0;
  virtual void setScrollBars(int32_t value) = 0;
  virtual void setScreenMenus(int32_t value) = 0;
  virtual void setStatusBar(int32_t value) = 0;
  virtual void setNavigationBar(int32_t value) = 0;
  virtual void setMenuBar(int32_t flag) = 0;
  virtual void setLayoutModelTabs(int32_t value) = 0;
  virtual void setScript(const PdChar* text) = 0;
  virtual void setWorkspaceMajorVersion(int32_t value) = 0;
  virtual void setWorkspaceMinorVersion(int32_t value) = 0;
  virtual void setWorkspaceUserVersion(int32_t value) = 0;
  // Also renames the configuration entry when the text differs from its name ignoring case.
  virtual void setWorkspaceName(const PdChar* text) = 0;
  virtual void setWorkspaceNameXlate(int32_t xlate) = 0;
  virtual void setWorkspaceNameUID(const PdChar* uid) = 0;
  // An empty text also clears the description's UID.
  virtual void setDescription(const PdChar* text) = 0;
  virtual void setDescriptionXlate(int32_t xlate) = 0;
  virtual void setDescriptionUID(const PdChar* uid) = 0;
  // Each collection is made empty on first request.
  virtual CKvWSPopRoot* getWSPopRoot() = 0;
  virtual CKvWSToolbarRoot* getWSToolbarRoot() = 0;
  virtual CKvWSQATRoot* getWSQATRoot() = 0;
  virtual CKvWSESWRoot* getWSESWRoot() = 0;
  virtual CKvWSRibbonRoot* getWSRibbonRoot() = 0;
  virtual CKvCustSection* getOwner() const = 0;
  // Settings, references and identity.
  virtual void copyFrom(CKvWorkspace* other) = 0;
  // Drops the quick access toolbar reference.
  virtual void removeWSQATRoot() = 0;
  // Screen settings, default flag, settings revision, description and all references.
  virtual void copySettingsFrom(CKvWorkspace* other) = 0;
  // Whether the host's "WSCURRENT" variable names this workspace (ignoring case).
  virtual bool isCurrent() const = 0;
  virtual bool isModified() const = 0;
  virtual void setModified(bool modified) = 0;
};

class CUIKIT_API CKvWorkspaceRoot {
 public:
  virtual ~CKvWorkspaceRoot() = default;
  virtual int32_t getWorkspaceCount() const = 0;
  // First whose WorkspaceName equals the name ignoring case; null or empty: null.
  virtual CKvWorkspace* findWorkspaceByWorkspaceName(const PdChar* name) const = 0;
  // Null out of range.
  virtual CKvWorkspace* getWorkspaceAt(int32_t index) const = 0;
  // First whose Name equals the name ignoring case; null or empty: null.
  virtual CKvWorkspace* findWorkspaceByName(const PdChar* name) const = 0;
  virtual CKvWorkspace* getCurrentWorkspace() const = 0;
  // Makes the workspace current and marked and hands its name to the host's profile. A
  // workspace that is not in this root (or null) changes nothing.
  virtual void setCurrentWorkspace(CKvWorkspace* workspace) = 0;
  virtual CKvWorkspace* getDefaultWorkspace() const = 0;
  virtual void setDefaultWorkspace(CKvWorkspace* workspace) = 0;
  // The marked workspace; setting it leaves the current workspace as it is.
  virtual CKvWorkspace* getMyWorkspace() const = 0;
  virtual void setMyWorkspace(CKvWorkspace* workspace) = 0;
  // Two places of the interface that do nothing.
  virtual void reservedOperation1() = 0;
  virtual void reservedOperation2() = 0;
  virtual CKvWorkspace* createWorkspaceAt(int32_t index) = 0;
  virtual void removeWorkspaceAt(int32_t index) = 0;
  virtual void moveWorkspaceByName(const PdChar* name, int32_t to) = 0;
  // A move towards the end lands just before the workspace that stood at `to`.
  virtual void moveWorkspace(int32_t from, int32_t to) = 0;
  // Every workspace of that name except the current one.
  virtual void removeWorkspacesByName(const PdChar* name) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  virtual void copyFrom(CKvWorkspaceRoot* other) = 0;
  virtual bool isModified() const = 0;
  virtual void setModified(bool modified) = 0;
};
