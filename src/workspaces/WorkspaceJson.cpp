/*
 * Describes a section's workspaces once for both directions: the templates take an IO that either
 * reads the model through the getters or fills it through the setters. Control runs from the
 * section to its workspace root, then through the list to one workspace and its references. A key
 * added to a describe function therefore belongs to the dump and the build alike. Steps that
 * depend on others wait in later or buildOnly.
 */
#include "WorkspaceJson.h"

#include "../json/JsonFields.h"
#include "../section/CustSection.h"
#include "Workspace.h"
#include "WorkspaceImpl.h"
#include "WorkspaceReferenceFormat.h"
#include "WorkspaceReferenceJson.h"

namespace cuikit {

namespace {

template <class IO>
void describeWorkspace(IO& io, CKvWorkspace* ws) {
  io.text("uid", FIELD(ws, UID));
  io.integer("display", FIELD(ws, Display));
  io.integer("myWorkspace", FIELD(ws, MyWorkspace));
  io.modifiedRev(ws);
  // Setting the settings name renames the configuration entry, which then takes its own name:
  // the builder sets this name after the settings name.
  io.later([&io, ws] { io.triple("name", TRIPLE(ws, Name)); });
  io.text("workspaceUID", FIELD(ws, WorkspaceUID));
  io.word("startOn", kWorkspaceStartOnWords, FIELD(ws, StartOn));
  io.word("scrollBars", kOnOffIgnoreWords, FIELD(ws, ScrollBars));
  io.word("screenMenus", kOnOffIgnoreWords, FIELD(ws, ScreenMenus));
  io.word("statusBar", kStatusBarModeWords, FIELD(ws, StatusBar));
  io.word("navigationBar", kOnOffIgnoreWords, FIELD(ws, NavigationBar));
  io.integer("menuBar", FIELD(ws, MenuBar));
  io.word("layoutModelTabs", kOnOffIgnoreWords, FIELD(ws, LayoutModelTabs));
  // The model answers a bool but takes a number, so the dump gives 1 or 0 while the build passes
  // the number on as it stands.
  io.integer(
      "defaultWorkspace", [&] { return ws->isDefaultWorkspace() ? 1 : 0; },
      [&](int32_t v) { ws->setDefaultWorkspace(v); });
  io.text("script", FIELD(ws, Script));
  // This is a second revision beside modifiedRev: three separate fields of the workspace travel as
  // one value.
  io.revision(
      "workspaceModifiedRev",
      [&] {
        return Revision{ws->getWorkspaceMajorVersion(), ws->getWorkspaceMinorVersion(),
                        ws->getWorkspaceUserVersion()};
      },
      [&](const Revision& rev) {
        ws->setWorkspaceMajorVersion(rev.major);
        ws->setWorkspaceMinorVersion(rev.minor);
        ws->setWorkspaceUserVersion(rev.user);
      });
  io.triple("workspaceName", TRIPLE(ws, WorkspaceName));
  io.triple("description", TRIPLE(ws, Description));
  describeWorkspaceReferences(io, ws);
  io.keptContent("configExtra", configContentOf(ws));
}

// Answers -1 when no entry of the list is the current workspace; the builder takes -1 as leaving
// the current one alone.
int32_t indexOfCurrent(CKvWorkspaceRoot* root) {
  CKvWorkspace* current = root->getCurrentWorkspace();
  int32_t index = -1;
  for (int32_t i = 0; i < root->getWorkspaceCount(); ++i)
    if (root->getWorkspaceAt(i) == current) index = i;
  return index;
}

template <class IO>
void describeRoot(IO& io, CKvWorkspaceRoot* root) {
  // The builder makes the workspace current once the list is built.
  int32_t current = -1;
  bool currentGiven = false;
  io.integer(
      "currentIndex", [&] { return indexOfCurrent(root); },
      [&](int32_t index) {
        current = index;
        currentGiven = true;
      });
  io.list(
      "list", [&] { return root->getWorkspaceCount(); },
      [&](int32_t i) { return root->getWorkspaceAt(i); },
      [&](BuildObject&) { return root->createWorkspaceAt(-1); }, describeWorkspace<IO>);
  io.buildOnly([&](BuildObject& o) {
    // With three workspaces, 0 to 2 select one, 3 or -2 is an error, and -1 or a missing key
    // changes nothing.
    if (!currentGiven || current == -1) return;
    if (current < 0 || current >= root->getWorkspaceCount())
      return o.error("currentIndex", "names no workspace of the list");
    // Making a workspace current marks it alone; the marks of the description are kept.
    std::vector<int32_t> marks;
    // The marks must be read before the call below changes them, and put back by position after
    // it.
    for (int32_t i = 0; i < root->getWorkspaceCount(); ++i)
      marks.push_back(root->getWorkspaceAt(i)->getMyWorkspace());
    root->setCurrentWorkspace(root->getWorkspaceAt(current));
    for (int32_t i = 0; i < root->getWorkspaceCount(); ++i)
      root->getWorkspaceAt(i)->setMyWorkspace(marks[size_t(i)]);
  });
  io.extra(root);
}

template <class IO>
void describeWorkspaces(IO& io, const char* key, CKvCustSection* section) {
  io.object(key, section->getWorkspaceRoot(), describeRoot<IO>);
}

}  // namespace

const JsonForm kWorkspaceJson = jsonFormOf(
    [](auto& io, const char* key, CKvCustSection* s) { describeWorkspaces(io, key, s); }, nullptr);

}  // namespace cuikit
