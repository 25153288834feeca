/*
 * Lays out the JSON of a workspace's references as templates over an io object, so a single list
 * of keys serves both writing with JsonDumper and reading with JsonBuilder.
 * describeWorkspaceReferences fetches each root from the workspace and hands its elements to the
 * describe function of their type. The ribbon nests deepest, from its root through tabs to panels.
 * A key or word table changed here therefore changes both directions at once.
 */
#include "WorkspaceReferenceJson.h"

#include "../menus/ToolbarDockSideFormat.h"
#include "WorkspaceReferenceFormat.h"

namespace cuikit {

namespace {

template <class IO>
void describePop(IO& io, CKvWSPop* p) {
  io.text("uid", FIELD(p, UID));
  io.text("menuGroup", FIELD(p, MenuGroup));
  io.text("popMenuUID", FIELD(p, PopMenuUID));
  io.integer("display", FIELD(p, Display));
  io.modifiedRev(p);
}

template <class IO>
void describeToolbar(IO& io, CKvWSToolbar* t) {
  io.text("uid", FIELD(t, UID));
  io.text("menuGroup", FIELD(t, MenuGroup));
  io.text("toolbarUID", FIELD(t, ToolbarUID));
  io.integer("display", FIELD(t, Display));
  // The word table fixes which spellings stand for ToolbarOrient in the JSON, while Display just
  // above goes through as a bare number.
  io.word("toolbarOrient", kToolbarDockSideWords, FIELD(t, ToolbarOrient));
  io.integer("xVal", FIELD(t, XVal));
  io.integer("yVal", FIELD(t, YVal));
  io.integer("rows", FIELD(t, Rows));
  io.integer("dockRow", FIELD(t, DockRow));
  io.integer("dockColumn", FIELD(t, DockColumn));
  io.modifiedRev(t);
}

template <class IO>
void describePanel(IO& io, CKvWSRibbonPanelSourceReference* p) {
  io.text("uid", FIELD(p, UID));
  io.text("panelId", FIELD(p, PanelId));
  io.word("orientation", kPanelDockStateWords, FIELD(p, Orientation));
  io.integer("show", FIELD(p, Show));
  io.integer("xVal", FIELD(p, XVal));
  io.integer("yVal", FIELD(p, YVal));
  io.text("floatingGroup", FIELD(p, FloatingGroup));
  io.text("floatingOrder", FIELD(p, FloatingOrder));
  io.word("floatingOrientation", kPanelFloatingOrientationWords, FIELD(p, FloatingOrientation));
  io.integer("panelResizeOrder", FIELD(p, PanelResizeOrder));
  io.modifiedRev(p);
}

// Has to follow describePanel: describePanel<IO> is named below as a value, and such a name is
// looked up where the template is written.
template <class IO>
void describeTab(IO& io, CKvWSRibbonTabSourceReference* t) {
  io.text("uid", FIELD(t, UID));
  io.text("menuGroup", FIELD(t, MenuGroup));
  io.text("tabId", FIELD(t, TabId));
  io.integer("show", FIELD(t, Show));
  io.integer("isActive", FIELD(t, IsActive));
  io.modifiedRev(t);
  // The callables capture t by reference, so they are good only until describeTab returns and must
  // be used within this call. Creation ignores the BuildObject and passes -1 as the index.
  io.list(
      "panelReferences", [&] { return t->getPanelReferenceCount(); },
      [&](int32_t i) { return t->getPanelReferenceAt(i); },
      [&](BuildObject&) { return t->createPanelReferenceAt(-1); }, describePanel<IO>);
}

template <class IO>
void describeRibbon(IO& io, CKvWSRibbonRoot* r) {
  io.word("autoHideMode", kRibbonAutoHideModeWords, FIELD(r, AutoHideMode));
  io.word("lockMode", kRibbonLockModeWords, FIELD(r, LockMode));
  io.integer("showPanelTitleInHorizontalOrientation",
             FIELD(r, ShowPanelTitleInHorizontalOrientation));
  io.integer("showPanelTitleInVerticalOrientation", FIELD(r, ShowPanelTitleInVerticalOrientation));
  io.modifiedRev(r);
  io.list(
      "tabReferences", [&] { return r->getTabReferenceCount(); },
      [&](int32_t i) { return r->getTabReferenceAt(i); },
      [&](BuildObject&) { return r->createTabReferenceAt(-1); }, describeTab<IO>);
  // The two types reached through io.object, this one and the one in describeQat, finish with
  // extra; the types used as list elements do not.
  io.extra(r);
}

template <class IO>
void describeQat(IO& io, CKvWSQATRoot* q) {
  io.text("uid", FIELD(q, UID));
  io.text("menuGroup", FIELD(q, MenuGroup));
  io.text("toolbarId", FIELD(q, ToolbarId));
  io.word("orientation", kQatPositionWords, FIELD(q, Orientation));
  io.modifiedRev(q);
  io.extra(q);
}

template <class IO>
void describeEsw(IO& io, CKvWSESW* w) {
  io.text("uid", FIELD(w, UID));
  io.word("display", kNoYesIgnoreWords, FIELD(w, Display));
  io.word("dockFloat", kDockFloatStateWords, FIELD(w, DockFloat));
  io.word("orientation", kWindowDockSideWords, FIELD(w, Orientation));
  io.word("allowDock", kNoYesIgnoreWords, FIELD(w, AllowDock));
  // Takes the on/off table, unlike display, allowDock and useTransparency, which share the no/yes
  // one. Swapping the tables would change the words in the JSON.
  io.word("autoHide", kOnOffIgnoreWords, FIELD(w, AutoHide));
  io.word("useTransparency", kNoYesIgnoreWords, FIELD(w, UseTransparency));
  io.integer("xVal", FIELD(w, XVal));
  io.integer("yVal", FIELD(w, YVal));
  io.integer("height", FIELD(w, Height));
  io.integer("width", FIELD(w, Width));
  io.integer("dockXVal", FIELD(w, DockXVal));
  io.integer("dockYVal", FIELD(w, DockYVal));
  io.integer("dockWidth", FIELD(w, DockWidth));
  io.integer("dockHeight", FIELD(w, DockHeight));
  io.text("defaultGroup", FIELD(w, DefaultGroup));
  io.text("className", FIELD(w, ClassName));
  io.text("commandName", FIELD(w, CommandName));
  io.text("commandPosition", FIELD(w, CommandPosition));
  io.modifiedRev(w);
  io.triple("name", TRIPLE(w, Name));
}

}  // namespace

template <class IO>
void describeWorkspaceReferences(IO& io, CKvWorkspace* ws) {
  // The callables use this pointer without testing it, so the workspace has to supply a root even
  // when it holds no elements. The toolbar and Esw roots below are used the same way.
  CKvWSPopRoot* pops = ws->getWSPopRoot();
  io.list(
      "wsPops", [&] { return pops->getWSPopCount(); },
      [&](int32_t i) { return pops->getWSPopAt(i); },
      [&](BuildObject&) { return pops->createWSPopAt(-1); }, describePop<IO>);
  CKvWSToolbarRoot* toolbars = ws->getWSToolbarRoot();
  io.list(
      "wsToolbars", [&] { return toolbars->getWSToolbarCount(); },
      [&](int32_t i) { return toolbars->getWSToolbarAt(i); },
      [&](BuildObject&) { return toolbars->createWSToolbarAt(-1); }, describeToolbar<IO>);
  // Handed over as an existing object, with no callable to count or create it, as is the Qat root
  // on the next line.
  io.object("wsRibbon", ws->getWSRibbonRoot(), describeRibbon<IO>);
  io.object("wsQat", ws->getWSQATRoot(), describeQat<IO>);
  CKvWSESWRoot* esws = ws->getWSESWRoot();
  io.list(
      "wsEsws", [&] { return esws->getWSESWCount(); },
      [&](int32_t i) { return esws->getWSESWAt(i); },
      [&](BuildObject&) { return esws->createWSESWAt(-1); }, describeEsw<IO>);
}

// The template bodies are visible only in this source file, so these two instantiations are what
// callers of the header link against. A third io type would compile elsewhere but fail to link
// until it gets a line here.
template void describeWorkspaceReferences(JsonDumper&, CKvWorkspace*);
template void describeWorkspaceReferences(JsonBuilder&, CKvWorkspace*);

}  // namespace cuikit
