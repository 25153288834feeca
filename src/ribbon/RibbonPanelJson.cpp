/*
 * Describes panels and panel references once for both directions: the same template runs with a
 * JsonDumper to write JSON and with a JsonBuilder to fill objects from it. A list description
 * supplies a count, an accessor, a way to create an element and the description of one element,
 * and the elements then describe their own fields. Key names therefore cannot differ between
 * writing and reading.
 */
#include "RibbonPanelJson.h"

#include "RibbonItemJson.h"
#include "RibbonPanelFormat.h"

namespace cuikit {

namespace {

template <class IO>
void describeLauncher(IO& io, CKvRibbonDialogBoxLauncher* launcher) {
  io.text("uid", FIELD(launcher, UID));
  describeRibbonCommand(io, launcher);
  io.text("keyTip", FIELD(launcher, KeyTip));
  io.modifiedRev(launcher);
  io.extra(launcher);
}

template <class IO>
void describePanel(IO& io, CKvRibbonPanelSource* panel) {
  // Has a getter but no setter, because the uid is given when the panel is created, through
  // createFromUid in the list below.
  io.createdBy("uid", [&] { return panel->getUID(); });
  io.text("text", FIELD(panel, Text));
  io.integer("hiddenInEditor", FIELD(panel, HiddenInEditor));
  io.text("keyTip", FIELD(panel, KeyTip));
  io.modifiedRev(panel);
  io.triple("name", TRIPLE(panel, Name));
  io.aliases(panel);
  // One bit per allowed item kind; the shifts bind tighter than the |, so kinds numbered 1 and 3
  // would give 2 | 8 = 10. Static, so the address passed on stays valid after the call.
  static const RibbonKinds kPanelKinds{
      "rows and panel breaks", 1u << RibbonItemType::Row | 1u << RibbonItemType::PanelBreak};
  describeRibbonItems(io, "items", panel, &kPanelKinds);
  io.object("dialogBoxLauncher", panel->getDialogBoxLauncher(), describeLauncher<IO>);
}

template <class IO>
void describeReference(IO& io, CKvRibbonPanelSourceReference* reference) {
  // An ordinary field here, since createPanelReferenceAt takes no uid.
  io.text("uid", FIELD(reference, UID));
  io.text("panelId", FIELD(reference, PanelId));
  io.word("resizeStyle", kRibbonPanelResizeStyleWords, FIELD(reference, ResizeStyle));
  io.modifiedRev(reference);
}

}  // namespace

template <class IO>
void describeRibbonPanelSources(IO& io, const char* key, CKvRibbonPanelSourceCollection* panels) {
  io.list(
      key, [&] { return panels->getPanelSourceCount(); },
      [&](int32_t i) { return panels->getPanelSourceAt(i); },
      createFromUid("the panel",
                    [&](const PdChar* uid) { return panels->createPanelSourceAt(-1, uid); }),
      describePanel<IO>);
}

template <class IO>
void describeRibbonPanelSourceReferences(IO& io, const char* key, CKvRibbonTabSource* tab) {
  io.list(
      key, [&] { return tab->getPanelReferenceCount(); },
      [&](int32_t i) { return tab->getPanelReferenceAt(i); },
      [&](BuildObject&) { return tab->createPanelReferenceAt(-1); }, describeReference<IO>);
}

// The template bodies are visible only in this source file, so each io type that other files use
// must be instantiated here.
template void describeRibbonPanelSources(JsonDumper&, const char*, CKvRibbonPanelSourceCollection*);
template void describeRibbonPanelSources(JsonBuilder&, const char*,
                                         CKvRibbonPanelSourceCollection*);
template void describeRibbonPanelSourceReferences(JsonDumper&, const char*, CKvRibbonTabSource*);
template void describeRibbonPanelSourceReferences(JsonBuilder&, const char*, CKvRibbonTabSource*);

}  // namespace cuikit
