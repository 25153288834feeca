/*
 * Holds a section's workspaces in memory: fields behind getters and setters, and a root that owns
 * the workspaces in a list. A workspace joins two records, the configuration entry and the
 * settings entry, each with a name, UID and revision of its own. The inline setters run through
 * store, which also raises the modified flag, and the reference collections come into being when
 * first asked for. The root sets marks and the default through setMarked and setDefaultFlag, which
 * bypass store.
 */
#pragma once

#include <memory>

#include "../macros/Element.h"
#include "Workspace.h"
#include "WorkspaceReferenceImpl.h"

class CWorkspaceImpl final : public CKvWorkspace, public cuikit::WithExtraContent {
 public:
  // The owner is stored, not owned, and is handed on to the collections made later.
  explicit CWorkspaceImpl(CKvCustSection* owner) : m_owner(owner) {}
  PdString getUID() const override { return m_uid; }
  int32_t getDisplay() const override { return m_display; }
  int32_t getMyWorkspace() const override { return m_myWorkspace; }
  int32_t getMajorVersion() const override { return m_revision.major; }
  int32_t getMinorVersion() const override { return m_revision.minor; }
  int32_t getUserVersion() const override { return m_revision.user; }
  PdString getName() const override { return m_name.text; }
  int32_t getNameXlate() const override { return m_name.xlate; }
  PdString getNameUID() const override { return m_name.uid; }
  void setUID(const PdChar* uid) override { store(m_uid, uid); }
  void setDisplay(int32_t v) override { store(m_display, v); }
  // Sets this one flag: other workspaces keep theirs and the root's current index does not follow.
  // readWorkspaceRoot relies on that to put marks back.
  void setMyWorkspace(int32_t v) override { store(m_myWorkspace, v); }
  void setMajorVersion(int32_t v) override { store(m_revision.major, v); }
  void setMinorVersion(int32_t v) override { store(m_revision.minor, v); }
  void setUserVersion(int32_t v) override { store(m_revision.user, v); }
  // Does not touch the settings name, whereas setWorkspaceName may change both; after this call
  // the two can differ, which writeSettings allows for.
  void setName(const PdChar* text) override { store(m_name.text, text); }
  void setNameXlate(int32_t v) override { store(m_name.xlate, v); }
  void setNameUID(const PdChar* uid) override { store(m_name.uid, uid); }
  PdString getWorkspaceUID() const override { return m_workspaceUID; }
  bool isDefaultWorkspace() const override { return m_default != 0; }
  int32_t getStartOn() const override { return m_startOn; }
  int32_t getScrollBars() const override { return m_scrollBars; }
  int32_t getScreenMenus() const override { return m_screenMenus; }
  int32_t getStatusBar() const override { return m_statusBar; }
  int32_t getNavigationBar() const override { return m_navigationBar; }
  int32_t getMenuBar() const override { return m_menuBar; }
  int32_t getLayoutModelTabs() const override { return m_layoutTabs; }
  PdString getScript() const override { return m_script; }
  int32_t getWorkspaceMajorVersion() const override { return m_settingsRevision.major; }
  int32_t getWorkspaceMinorVersion() const override { return m_settingsRevision.minor; }
  int32_t getWorkspaceUserVersion() const override { return m_settingsRevision.user; }
  PdString getWorkspaceName() const override { return m_workspaceName.text; }
  int32_t getWorkspaceNameXlate() const override { return m_workspaceName.xlate; }
  PdString getWorkspaceNameUID() const override { return m_workspaceName.uid; }
  PdString getDescription() const override { return m_description.text; }
  int32_t getDescriptionXlate() const override { return m_description.xlate; }
  PdString getDescriptionUID() const override { return m_description.uid; }
  void setWorkspaceUID(const PdChar* uid) override { store(m_workspaceUID, uid); }
  // Other workspaces keep their flag, so several can be set at once; the root's
  // getDefaultWorkspace then returns the first.
  void setDefaultWorkspace(int32_t v) override { store(m_default, v); }
  void setStartOn(int32_t v) override { store(m_startOn, v); }
  void setScrollBars(int32_t v) override { store(m_scrollBars, v); }
  void setScreenMenus(int32_t v) override { store(m_screenMenus, v); }
  void setStatusBar(int32_t v) override { store(m_statusBar, v); }
  void setNavigationBar(int32_t v) override { store(m_navigationBar, v); }
  void setMenuBar(int32_t v) override { store(m_menuBar, v); }
  void setLayoutModelTabs(int32_t v) override { store(m_layoutTabs, v); }
  void setScript(const PdChar* text) override { store(m_script, text); }
  void setWorkspaceMajorVersion(int32_t v) override { store(m_settingsRevision.major, v); }
  void setWorkspaceMinorVersion(int32_t v) override { store(m_settingsRevision.minor, v); }
  void setWorkspaceUserVersion(int32_t v) override { store(m_settingsRevision.user, v); }
  void setWorkspaceName(const PdChar* text) override;
  void setWorkspaceNameXlate(int32_t v) override { store(m_workspaceName.xlate, v); }
  void setWorkspaceNameUID(const PdChar* uid) override { store(m_workspaceName.uid, uid); }
  void setDescription(const PdChar* text) override;
  void setDescriptionXlate(int32_t v) override { store(m_description.xlate, v); }
  void setDescriptionUID(const PdChar* uid) override { store(m_description.uid, uid); }
  // This and the four getters after it hand out a pointer the workspace goes on owning. Making an
  // empty collection does not raise the workspace's own modified flag.
  CKvWSPopRoot* getWSPopRoot() override { return collection(m_pops); }
  CKvWSToolbarRoot* getWSToolbarRoot() override { return collection(m_toolbars); }
  CKvWSQATRoot* getWSQATRoot() override { return collection(m_qat); }
  CKvWSESWRoot* getWSESWRoot() override { return collection(m_windows); }
  CKvWSRibbonRoot* getWSRibbonRoot() override { return collection(m_ribbon); }
  CKvCustSection* getOwner() const override { return m_owner; }
  void copyFrom(CKvWorkspace* other) override;
  void removeWSQATRoot() override;
  void copySettingsFrom(CKvWorkspace* other) override;
  bool isCurrent() const override;
  bool isModified() const override;
  void setModified(bool modified) override;

  // The marked flag as the root re-derives it; the root marks itself.
  void setMarked(bool marked) { m_myWorkspace = marked ? 1 : 0; }
  // Leaves the workspace's own modified flag alone; the root raises its own when it calls this.
  void setDefaultFlag(bool isDefault) { m_default = isDefault ? 1 : 0; }

 private:
  // One body serves numbers and text: T(value) builds a PdString from a character pointer. The
  // modified flag is raised even if the value is the same as before.
  template <class T, class V>
  void store(T& field, V value) {
    field = T(value);
    setModified(true);
  }
  template <class T>
  T* collection(std::unique_ptr<T>& field) {
    if (!field) field = std::make_unique<T>(m_owner);
    return field.get();
  }
  // Calls f on each collection that exists.
  template <class F>
  void forEachCollection(F f) const {
    // Runs as a const method and still passes modifiable collections, because a const unique_ptr
    // does not make its target const; setModified needs that.
    if (m_pops) f(*m_pops);
    if (m_toolbars) f(*m_toolbars);
    if (m_qat) f(*m_qat);
    if (m_windows) f(*m_windows);
    if (m_ribbon) f(*m_ribbon);
  }

  PdString m_uid;
  int32_t m_display = 0;
  int32_t m_myWorkspace = 0;
  cuikit::Revision m_revision;
  // The key of the workspace: settings are joined by it on reading, isCurrent compares it, and the
  // host's profile receives it.
  cuikit::NameTriple m_name;
  PdString m_workspaceUID;
  // These starting values stand wherever a "Workspace" element lacks the attribute.
  int32_t m_startOn = kWsStartOnIgnore;
  int32_t m_scrollBars = kWsOnOffIgnore;
  int32_t m_screenMenus = kWsOnOffIgnore;
  int32_t m_statusBar = kWsStatusBarApplicationOnly;
  int32_t m_navigationBar = kWsOnOffIgnore;
  // Nonzero is written as "on", so a new workspace is saved with its menu bar on.
  int32_t m_menuBar = 1;
  int32_t m_layoutTabs = kWsOnOffIgnore;
  int32_t m_default = 0;
  PdString m_script;
  // Read from the "ModifiedRev" inside "Workspace"; m_revision is that of "WorkspaceConfig".
  cuikit::Revision m_settingsRevision;
  // May differ from m_name after setName; if it differs by more than case, writeSettings writes
  // m_name in its place.
  cuikit::NameTriple m_workspaceName;
  cuikit::NameTriple m_description;
  // Null means not requested yet or, for m_qat, removed; isModified and setModified skip null ones
  // without making them.
  std::unique_ptr<CWSPopRootImpl> m_pops;
  std::unique_ptr<CWSToolbarRootImpl> m_toolbars;
  std::unique_ptr<CWSRibbonRootImpl> m_ribbon;
  std::unique_ptr<CWSQATRootImpl> m_qat;
  std::unique_ptr<CWSESWRootImpl> m_windows;
  CKvCustSection* m_owner;
  // This object's part only: isModified also asks the collections, which hosts reach through their
  // own pointers.
  bool m_modified = false;

 public:
  // What the workspace's "WorkspaceConfig" element held that the model does not read; its own
  // store holds that of its "Workspace" element.
  cuikit::WithExtraContent m_configContent;
};

namespace cuikit {
// The kept content of a workspace's "WorkspaceConfig" element; null for a host's workspace.
inline WithExtraContent* configContentOf(CKvWorkspace* ws) {
  // A null workspace gives null as well. The result points into the workspace and dies with it.
  auto* own = dynamic_cast<CWorkspaceImpl*>(ws);
  return own ? &own->m_configContent : nullptr;
}
}  // namespace cuikit

class CWorkspaceRootImpl final : public CKvWorkspaceRoot, public cuikit::WithExtraContent {
 public:
  explicit CWorkspaceRootImpl(CKvCustSection* owner) : m_owner(owner) {}
  int32_t getWorkspaceCount() const override { return m_workspaces.count(); }
  CKvWorkspace* findWorkspaceByWorkspaceName(const PdChar* name) const override;
  CKvWorkspace* getWorkspaceAt(int32_t index) const override {
    return m_workspaces.checkedAt(index);
  }
  CKvWorkspace* findWorkspaceByName(const PdChar* name) const override;
  // An index of -1, or one outside the list, gives null: no current workspace.
  CKvWorkspace* getCurrentWorkspace() const override { return m_workspaces.checkedAt(m_current); }
  void setCurrentWorkspace(CKvWorkspace* workspace) override;
  CKvWorkspace* getDefaultWorkspace() const override;
  void setDefaultWorkspace(CKvWorkspace* workspace) override;
  CKvWorkspace* getMyWorkspace() const override;
  void setMyWorkspace(CKvWorkspace* workspace) override;
  void reservedOperation1() override {}
  void reservedOperation2() override {}
  CKvWorkspace* createWorkspaceAt(int32_t index) override;
  void removeWorkspaceAt(int32_t index) override;
  void moveWorkspaceByName(const PdChar* name, int32_t to) override;
  void moveWorkspace(int32_t from, int32_t to) override;
  void removeWorkspacesByName(const PdChar* name) override;
  CKvCustSection* getOwner() const override { return m_owner; }
  void copyFrom(CKvWorkspaceRoot* other) override;
  bool isModified() const override;
  void setModified(bool modified) override;

 private:
  // The one step that keeps the current index and the MyWorkspace flags together.
  void rederiveFrom(CKvWorkspace* workspace);

  // Has to be corrected after an insertion, move or removal, as it names a place and not a
  // workspace.
  int32_t m_current = -1;
  // Owns the workspaces: removing one destroys it, and pointers handed out for it die too.
  cuikit::OwningList<CWorkspaceImpl> m_workspaces;
  CKvCustSection* m_owner;
  // Raised by changes to the list, the marks and the default; a setter called on a workspace
  // raises that workspace's flag instead.
  bool m_modified = false;
};
