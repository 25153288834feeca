/*
 * Turns a "WorkspaceRoot" element into workspaces and back. Reading takes two passes: the
 * "WorkspaceConfig" entries create the workspaces, then the "Workspace" elements fill in settings
 * and references, each joined to its workspace by name ignoring case. Writing lays out the same
 * two groups in that order and saves once both are complete. What the model does not read is kept
 * on the root, on the workspace and on its configuration entry, and is written back from there.
 */
#include "WorkspaceFormat.h"

#include "../host/FindingLog.h"
#include "../section/CustSection.h"
#include "WorkspaceImpl.h"
#include "WorkspaceReferenceFormat.h"

namespace cuikit {

namespace {

// Calls set with the attribute's text when it is present as text.
template <class Set>
void withAttribute(CKvUtXmlNode* node, const PdChar* name, Set set) {
  // An absent attribute does not reach set, so the workspace keeps the value its field started
  // with.
  PdString value;
  if (readStringAttribute(node, name, value)) set(value);
}

// Makes one workspace per entry, appended at the end, whether or not the entry has a name; a
// nameless one gets no settings later, since the lookup finds nothing for an empty name.
CKvWorkspace* readConfig(CKvUtXmlNode* node, CKvWorkspaceRoot* root) {
  CKvWorkspace* ws = root->createWorkspaceAt(-1);
  withAttribute(node, u"Display", [&](const PdString& v) { ws->setDisplay(flagOf(v)); });
  withAttribute(node, u"myWorkspace", [&](const PdString& v) { ws->setMyWorkspace(flagOf(v)); });
  withAttribute(node, u"UID", [&](const PdString& v) { ws->setUID(v.constPtr()); });
  forEachChild(node, [&](CKvUtXmlNode* child) {
    if (nameIs(child, "ModifiedRev")) {
      applyRevision(ws, child);
    } else if (nameIs(child, "Name")) {
      readNameTriple(child, TRIPLE_SETTER(ws, Name));
    }
  });
  if (WithExtraContent* config = configContentOf(ws)) keepUnread(node, config);
  return ws;
}

// A word attribute of the workspace settings; a word outside the vocabulary reads as 0.
template <class Set>
void readWordAttribute(CKvUtXmlNode* node, const PdChar* name, WordTable words, Set set) {
  // Absence and an unknown word differ: without the attribute the initial value stays, while an
  // unlisted word stores 0.
  withAttribute(node, name, [&](const PdString& v) { set(readWord(words, v.view(), 0)); });
}

// Applies one "Workspace" element to the first workspace whose configuration name equals its
// "Name" text ignoring case. The configuration entries must have been read before, or nothing
// would match.
void readSettings(CKvUtXmlNode* node, CKvWorkspaceRoot* root) {
  CKvUtXmlNode* nameNode = node->findChild(u"Name");
  // Without a name there is no key to join on, so the element is passed over without a warning.
  if (!nameNode) return;
  CKvWorkspace* ws = root->findWorkspaceByName(nameNode->getText().constPtr());
  if (!ws)
    return reportWarning("settings-unmatched", "the \"Workspace\" settings of \"" +
                                                   nameNode->getText().toUtf8() +
                                                   "\" match no workspace and are skipped");
  readWordAttribute(node, u"StartOn", kWorkspaceStartOnWords,
                    [&](int32_t v) { ws->setStartOn(v); });
  readWordAttribute(node, u"ScrollBars", kOnOffIgnoreWords,
                    [&](int32_t v) { ws->setScrollBars(v); });
  readWordAttribute(node, u"ScreenMenus", kOnOffIgnoreWords,
                    [&](int32_t v) { ws->setScreenMenus(v); });
  readWordAttribute(node, u"StatusBar", kStatusBarModeWords,
                    [&](int32_t v) { ws->setStatusBar(v); });
  readWordAttribute(node, u"NavigationBar", kOnOffIgnoreWords,
                    [&](int32_t v) { ws->setNavigationBar(v); });
  // Not a word-table attribute: "on" in any case gives 1 and other text gives 0, while a missing
  // attribute leaves the initial 1.
  withAttribute(node, u"MenuBar", [&](const PdString& v) {
    ws->setMenuBar(equalsIgnoringCase(v.view(), u"on") ? 1 : 0);
  });
  readWordAttribute(node, u"LayoutModelTabs", kOnOffIgnoreWords,
                    [&](int32_t v) { ws->setLayoutModelTabs(v); });
  withAttribute(node, u"DefaultWorkspace",
                [&](const PdString& v) { ws->setDefaultWorkspace(flagOf(v)); });
  withAttribute(node, u"UID", [&](const PdString& v) { ws->setWorkspaceUID(v.constPtr()); });
  withAttribute(node, u"Script", [&](const PdString& v) { ws->setScript(v.constPtr()); });
  forEachChild(node, [&](CKvUtXmlNode* child) {
    if (nameIs(child, "ModifiedRev")) {
      Revision rev = readRevision(child);
      ws->setWorkspaceMajorVersion(rev.major);
      ws->setWorkspaceMinorVersion(rev.minor);
      ws->setWorkspaceUserVersion(rev.user);
    } else if (nameIs(child, "Name")) {
      readNameTriple(child, TRIPLE_SETTER(ws, WorkspaceName));
    } else if (nameIs(child, "Description")) {
      readNameTriple(child, TRIPLE_SETTER(ws, Description));
    } else {
      readWorkspaceReferences(child, ws);
    }
  });
  // The "Workspace" element holds what a workspace keeps that the model does not read.
  keepUnread(node, ws);
}

// The && chain stops at the first write that fails. The half-filled node is then not saved,
// because writeWorkspaceRoot returns Failed before it gets to the save.
bool writeConfig(CKvUtXmlNode* parent, CKvWorkspace* ws) {
  CKvUtXmlNode* node = parent->addChild(u"WorkspaceConfig", nullptr);
  return node && writeFlagAttribute(node, u"Display", ws->getDisplay()) &&
         writeFlagAttribute(node, u"myWorkspace", ws->getMyWorkspace()) &&
         writeStringAttribute(node, u"UID", ws->getUID()) && writeModifiedRevOf(node, ws) &&
         writeLocalizedText(node, u"Name", ws->getName(), ws->getNameXlate(), ws->getNameUID()) &&
         writeKept(node, configContentOf(ws));
}

bool writeWordAttribute(CKvUtXmlNode* node, const PdChar* name, WordTable words, int32_t value) {
  return writeStringAttribute(node, name, wordOf(words, value));
}

bool writeSettings(CKvUtXmlNode* parent, CKvWorkspaceRoot* root, CKvWorkspace* ws) {
  // The settings are found again by this name. A workspace named only through setName, or
  // renamed through it afterwards, would otherwise be written with a name no configuration
  // entry has and lose its settings and references on reading, so it is written with its
  // configuration name.
  const bool named = !ws->getWorkspaceName().isEmpty() &&
                     equalsIgnoringCase(ws->getWorkspaceName().view(), ws->getName().view());
  // Both getters return by value; binding the chosen temporary to a const reference keeps it alive
  // to the end of the function. For a configuration name "Drafting", the settings name "DRAFTING"
  // is used as it stands, while a settings name "Old" gives way to "Drafting".
  const PdString& name = named ? ws->getWorkspaceName() : ws->getName();
  // A name another workspace answers to (equal ignoring case) would hand these settings to
  // that one on reading, over its own: they are left out instead.
  if (root->findWorkspaceByName(name.constPtr()) != ws) {
    reportWarning("workspace-settings-dropped",
                  "the settings of workspace \"" + ws->getName().toUtf8() +
                      "\" are left out: an earlier workspace has the same name ignoring case");
    // Success, so that the save goes on: the configuration entry of this workspace has been
    // written already, and only its settings and references stay out.
    return true;
  }
  CKvUtXmlNode* node = parent->addChild(u"Workspace", nullptr);
  // The default mark and the script are written only when set, since a missing attribute reads
  // back as the initial 0 and empty text.
  bool ok =
      node && writeWordAttribute(node, u"StartOn", kWorkspaceStartOnWords, ws->getStartOn()) &&
      writeWordAttribute(node, u"ScrollBars", kOnOffIgnoreWords, ws->getScrollBars()) &&
      writeWordAttribute(node, u"ScreenMenus", kOnOffIgnoreWords, ws->getScreenMenus()) &&
      writeWordAttribute(node, u"StatusBar", kStatusBarModeWords, ws->getStatusBar()) &&
      writeWordAttribute(node, u"NavigationBar", kOnOffIgnoreWords, ws->getNavigationBar()) &&
      writeStringAttribute(node, u"MenuBar", ws->getMenuBar() ? u"on" : u"off") &&
      writeWordAttribute(node, u"LayoutModelTabs", kOnOffIgnoreWords, ws->getLayoutModelTabs()) &&
      (!ws->isDefaultWorkspace() || writeStringAttribute(node, u"DefaultWorkspace", u"true")) &&
      writeStringAttribute(node, u"UID", ws->getWorkspaceUID()) &&
      (ws->getScript().isEmpty() || writeStringAttribute(node, u"Script", ws->getScript())) &&
      writeModifiedRev(node, ws->getWorkspaceMajorVersion(), ws->getWorkspaceMinorVersion(),
                       ws->getWorkspaceUserVersion());
  if (!ok) return false;
  ok = named
           ? writeLocalizedText(node, u"Name", ws->getWorkspaceName(), ws->getWorkspaceNameXlate(),
                                ws->getWorkspaceNameUID())
           : writeLocalizedText(node, u"Name", ws->getName(), ws->getNameXlate(), ws->getNameUID());
  return ok &&
         writeLocalizedText(node, u"Description", ws->getDescription(), ws->getDescriptionXlate(),
                            ws->getDescriptionUID()) &&
         writeWorkspaceReferences(node, ws) && writeKept(node, ws);
}

}  // namespace

bool readWorkspaceRoot(CKvUtXmlNode* node, CKvWorkspaceRoot* root) {
  if (!node || !root) return false;
  CKvUtXmlNode* configs = node->findChild(u"WorkspaceConfigRoot");
  if (!configs) return false;
  // Appending beside a current workspace marks that one alone, clearing the marks of the
  // entries read before; each entry's own mark is put back once all are read.
  std::vector<std::pair<CKvWorkspace*, int32_t>> marks;
  forEachChild(configs, [&](CKvUtXmlNode* child) {
    if (!nameIs(child, "WorkspaceConfig")) return;
    CKvWorkspace* ws = readConfig(child, root);
    marks.emplace_back(ws, ws->getMyWorkspace());
  });
  // Example: beside a current workspace A, entry B is read with mark 1, then creating C clears it;
  // this loop gives B its 1 again. It touches the flag alone, so A stays current.
  for (auto& [ws, mark] : marks) ws->setMyWorkspace(mark);
  forEachChild(node, [&](CKvUtXmlNode* child) {
    if (nameIs(child, "Workspace")) readSettings(child, root);
  });
  keepUnread(node, root);
  return true;
}

// The result is dropped, so an element without "WorkspaceConfigRoot" leaves the section as it was
// and raises no error here.
void readWorkspaceSection(CKvUtXmlNode* node, CKvCustSection* section) {
  readWorkspaceRoot(node, section->getWorkspaceRoot());
}

// Tells an empty root (Nothing) from an element that could not be added (Failed). The save comes
// last, so a failure on the way does not get as far as the target path.
PartResult writeWorkspaceRoot(const PdString& path, CKvWorkspaceRoot* root) {
  if (!root || root->getWorkspaceCount() == 0) return PartResult::Nothing;
  PartDocument doc(u"WorkspaceRoot");
  CKvUtXmlNode* configs =
      doc.root() ? doc.root()->addChild(u"WorkspaceConfigRoot", nullptr) : nullptr;
  if (!configs) return PartResult::Failed;
  for (int32_t i = 0; i < root->getWorkspaceCount(); ++i)
    if (!writeConfig(configs, root->getWorkspaceAt(i))) return PartResult::Failed;
  for (int32_t i = 0; i < root->getWorkspaceCount(); ++i)
    if (!writeSettings(doc.root(), root, root->getWorkspaceAt(i))) return PartResult::Failed;
  if (!writeKept(doc.root(), root)) return PartResult::Failed;
  return doc.save(path);
}

PartResult writeWorkspacePart(const PdString& path, CKvCustSection* section, ImageList*) {
  return writeWorkspaceRoot(path, section->getWorkspaceRoot());
}

// Needs a section that has a workspace root; writeWorkspaceRoot, by contrast, takes a null root as
// nothing to write.
int32_t countWorkspaces(CKvCustSection* section) {
  return section->getWorkspaceRoot()->getWorkspaceCount();
}

}  // namespace cuikit
