/*
 * Carries out what touches more than one field: renaming, copying, modified flags and the root's
 * bookkeeping of its list. The root remembers the current workspace as an index, so whatever
 * shifts the list takes the workspace's pointer first and finds its index again afterwards.
 * Creating, moving and making current share rederiveFrom for this, which also sets the marks;
 * removal looks the index up itself.
 */
#include "WorkspaceImpl.h"

#include "../host/HostServices.h"

using namespace cuikit;

// With the configuration name "Drafting", the text "DRAFTING" changes the settings name alone,
// while "Layout" or an empty text replaces both.
void CWorkspaceImpl::setWorkspaceName(const PdChar* text) {
  m_workspaceName.text = PdString(text);
  // The settings name drags the configuration name along, never the reverse.
  if (!equalsIgnoringCase(textOf(text), m_name.text.view())) m_name.text = PdString(text);
  setModified(true);
}

void CWorkspaceImpl::setDescription(const PdChar* text) {
  cuikit::setTripleText(m_description, text, true);
  setModified(true);
}

// Ends the life of the toolbar collection, so a pointer from an earlier getWSQATRoot is dead
// afterwards; the next request makes an empty one. With nothing to drop, the modified flag is left
// alone.
void CWorkspaceImpl::removeWSQATRoot() {
  if (!m_qat) return;
  m_qat.reset();
  setModified(true);
}

// Leaves both names, both entry UIDs, the script, the mark and the kept content alone; copyFrom
// adds those.
void CWorkspaceImpl::copySettingsFrom(CKvWorkspace* other) {
  if (!other || other == this) return;
  m_startOn = other->getStartOn();
  m_scrollBars = other->getScrollBars();
  m_screenMenus = other->getScreenMenus();
  m_statusBar = other->getStatusBar();
  m_navigationBar = other->getNavigationBar();
  m_menuBar = other->getMenuBar();
  m_layoutTabs = other->getLayoutModelTabs();
  m_default = other->isDefaultWorkspace() ? 1 : 0;
  m_settingsRevision = {other->getWorkspaceMajorVersion(), other->getWorkspaceMinorVersion(),
                        other->getWorkspaceUserVersion()};
  m_description = {other->getDescription(), other->getDescriptionXlate(),
                   other->getDescriptionUID()};
  // Each collection takes a copy of the other's content (the getters make an empty one on
  // the other workspace when it had none). The collections themselves stay: a host may hold
  // them.
  auto replace = [&](auto& field, auto* source) { collection(field)->copyFrom(source); };
  replace(m_pops, other->getWSPopRoot());
  replace(m_toolbars, other->getWSToolbarRoot());
  replace(m_qat, other->getWSQATRoot());
  replace(m_windows, other->getWSESWRoot());
  replace(m_ribbon, other->getWSRibbonRoot());
  setModified(true);
}

void CWorkspaceImpl::copyFrom(CKvWorkspace* other) {
  if (!other || other == this) return;
  copySettingsFrom(other);
  copyExtraContent(this, other);
  WithExtraContent* config = configContentOf(other);
  m_configContent.setExtraContent(config ? config->extraContent() : nullptr);
  m_uid = other->getUID();
  m_display = other->getDisplay();
  m_myWorkspace = other->getMyWorkspace();
  m_revision = {other->getMajorVersion(), other->getMinorVersion(), other->getUserVersion()};
  // Assigned directly: going through setWorkspaceName could overwrite the configuration name when
  // the source's two names differ.
  m_name = {other->getName(), other->getNameXlate(), other->getNameUID()};
  m_workspaceUID = other->getWorkspaceUID();
  m_script = other->getScript();
  m_workspaceName = {other->getWorkspaceName(), other->getWorkspaceNameXlate(),
                     other->getWorkspaceNameUID()};
  setModified(true);
}

// Asks the host, not the root's current index, and compares with the configuration name, which is
// also what setCurrentWorkspace hands to the profile.
bool CWorkspaceImpl::isCurrent() const {
  // A variable the host does not provide names no workspace.
  resbuf value;
  if (pdedGetVar(u"WSCURRENT", &value) != RTNORM || value.restype != RTSTR) return false;
  return equalsIgnoringCase(value.rstring.view(), m_name.text.view());
}

bool CWorkspaceImpl::isModified() const {
  bool modified = m_modified;
  forEachCollection([&](auto& c) { modified = modified || c.isModified(); });
  return modified;
}

// Overwrites the flag of each existing collection too, in both directions, so a setter that ends
// here flags them all.
void CWorkspaceImpl::setModified(bool modified) {
  m_modified = modified;
  forEachCollection([&](auto& c) { c.setModified(modified); });
}

namespace {

template <class List>
CKvWorkspace* findByText(const List& list, const PdChar* name,
                         PdString (CKvWorkspace::*get)() const) {
  Text wanted = textOf(name);
  // Without this, an empty name would match the first unnamed workspace.
  if (wanted.empty()) return nullptr;
  return list.findFirst(
      [&](CKvWorkspace& w) { return equalsIgnoringCase((w.*get)().view(), wanted); });
}

}  // namespace

CKvWorkspace* CWorkspaceRootImpl::findWorkspaceByWorkspaceName(const PdChar* name) const {
  return findByText(m_workspaces, name, &CKvWorkspace::getWorkspaceName);
}

CKvWorkspace* CWorkspaceRootImpl::findWorkspaceByName(const PdChar* name) const {
  return findByText(m_workspaces, name, &CKvWorkspace::getName);
}

// Null changes nothing; otherwise the workspace must be in the list. Marks are set through
// setMarked, so the root's modified flag is raised and not the workspaces'.
void CWorkspaceRootImpl::rederiveFrom(CKvWorkspace* workspace) {
  if (!workspace) return;
  int32_t i = 0;
  for (const auto& w : m_workspaces) {
    bool isIt = w.get() == workspace;
    if (isIt) m_current = i;
    w->setMarked(isIt);
    ++i;
  }
  m_modified = true;
}

void CWorkspaceRootImpl::setCurrentWorkspace(CKvWorkspace* workspace) {
  // Only a workspace of this root can become current; anything else would clear every mark
  // while the old index stayed.
  if (workspace == getCurrentWorkspace() ||
      !m_workspaces.findFirst([&](CKvWorkspace& w) { return &w == workspace; }))
    return;
  rederiveFrom(workspace);
  if (CKvSystem* system = CKvSystem::instance())
    if (CKvProfile* profile = system->getProfile())
      profile->setCurrentWorkspaceName(workspace->getName());
}

CKvWorkspace* CWorkspaceRootImpl::getDefaultWorkspace() const {
  return m_workspaces.findFirst([](CKvWorkspace& w) { return w.isDefaultWorkspace(); });
}

// Null clears the flag on all workspaces and leaves the root without a default.
void CWorkspaceRootImpl::setDefaultWorkspace(CKvWorkspace* workspace) {
  if (workspace == getDefaultWorkspace()) return;
  for (const auto& w : m_workspaces) w->setDefaultFlag(w.get() == workspace);
  m_modified = true;
}

CKvWorkspace* CWorkspaceRootImpl::getMyWorkspace() const {
  return m_workspaces.findFirst([](CKvWorkspace& w) { return w.getMyWorkspace() != 0; });
}

// The index stays, so the next create or move with a current workspace puts the mark back on that
// one.
void CWorkspaceRootImpl::setMyWorkspace(CKvWorkspace* workspace) {
  if (workspace == getMyWorkspace()) return;
  for (const auto& w : m_workspaces) w->setMarked(w.get() == workspace);
  m_modified = true;
}

CKvWorkspace* CWorkspaceRootImpl::createWorkspaceAt(int32_t index) {
  // Fetched before the insertion shifts it. Example: in A, B with B current (1), inserting at 0
  // makes B index 2; the old index 1 would name A.
  CKvWorkspace* current = getCurrentWorkspace();
  auto* workspace = m_workspaces.insertAt(index, new CWorkspaceImpl(m_owner));
  rederiveFrom(current);
  m_modified = true;
  return workspace;
}

void CWorkspaceRootImpl::removeWorkspaceAt(int32_t index) {
  if (!inRange(index, m_workspaces.size())) return;
  // Example: with current 2, removing 0 gives 1, and removing 2 gives -1, as no neighbour takes
  // over.
  CWorkspaceImpl* current = index == m_current ? nullptr : m_workspaces.checkedAt(m_current);
  m_workspaces.removeAt(index);
  m_current = current ? m_workspaces.indexOf(current) : -1;
  m_modified = true;
}

void CWorkspaceRootImpl::moveWorkspaceByName(const PdChar* name, int32_t to) {
  Text wanted = textOf(name);
  if (wanted.empty()) return;
  int32_t from = -1;
  if (m_workspaces.findFirst(
          [&](CKvWorkspace& w) { return equalsIgnoringCase(w.getName().view(), wanted); }, &from))
    moveWorkspace(from, to);
}

void CWorkspaceRootImpl::moveWorkspace(int32_t from, int32_t to) {
  CKvWorkspace* current = getCurrentWorkspace();
  // A refused move changes nothing. Example: A, B, C with A current, moved from 0 to 2, gives B,
  // A, C and current index 1.
  if (!m_workspaces.move(from, to)) return;
  rederiveFrom(current);
  m_modified = true;
}

void CWorkspaceRootImpl::removeWorkspacesByName(const PdChar* name) {
  Text wanted = textOf(name);
  if (wanted.empty()) return;
  CWorkspaceImpl* current = m_workspaces.checkedAt(m_current);
  // Backwards, so that a removal does not shift entries still to be visited.
  for (int32_t i = m_workspaces.count() - 1; i >= 0; --i) {
    CWorkspaceImpl* w = m_workspaces.at(i);
    if (w == current || !equalsIgnoringCase(w->getName().view(), wanted)) continue;
    m_workspaces.removeAt(i);
    m_modified = true;
  }
  // A current index beyond the list (no current workspace) stays as it was.
  if (current) m_current = m_workspaces.indexOf(current);
}

void CWorkspaceRootImpl::copyFrom(CKvWorkspaceRoot* other) {
  if (!other || other == this) return;
  copyExtraContent(this, other);
  m_workspaces.clear();
  m_current = -1;
  for (int32_t i = 0; i < other->getWorkspaceCount(); ++i) {
    auto* workspace = m_workspaces.append(new CWorkspaceImpl(m_owner));
    workspace->copyFrom(other->getWorkspaceAt(i));
    // The copied marks decide, not the source's current index: marks 0, 1, 0 give 1, several marks
    // give the last, none gives -1. The host's profile is not told.
    if (workspace->getMyWorkspace()) m_current = i;
  }
  m_modified = true;
}

bool CWorkspaceRootImpl::isModified() const {
  if (m_modified) return true;
  for (const auto& w : m_workspaces)
    if (w->isModified()) return true;
  return false;
}

void CWorkspaceRootImpl::setModified(bool modified) {
  m_modified = modified;
  // Clearing has to reach the workspaces and, through them, their reference collections, or
  // isModified would stay true.
  for (const auto& w : m_workspaces) w->setModified(modified);
}
