/*
 * Describes the whole ribbon for JSON in both directions, with one set of templates serving the
 * dumper and the builder. The form's entry point finds the section's ribbon root and describes it
 * as an object, which in turn lists panels, tabs and selectors. The word tables are shared with
 * the XML format, so both forms spell the values alike.
 */
#include "RibbonTabJson.h"

#include "../json/JsonFields.h"
#include "../section/MenuGroup.h"
#include "RibbonPanelJson.h"
#include "RibbonTab.h"
#include "RibbonTabFormat.h"
#include "RibbonTabSelectorJson.h"

namespace cuikit {

namespace {

template <class IO>
void describeTab(IO& io, CKvRibbonTabSource* tab) {
  // Only read here; when building, the uid has already been used by createTabSourceAt to make the
  // tab.
  io.createdBy("uid", [&] { return tab->getUID(); });
  io.text("text", FIELD(tab, Text));
  io.text("keyTip", FIELD(tab, KeyTip));
  io.word("defaultDisplay", kRibbonTabDefaultDisplayWords, FIELD(tab, DefaultDisplay));
  io.word("workspaceBehavior", kRibbonTabWorkspaceBehaviorWords, FIELD(tab, WorkspaceBehavior));
  io.word("displayType", kRibbonTabDisplayTypeWords, FIELD(tab, DisplayType));
  io.modifiedRev(tab);
  io.triple("name", TRIPLE(tab, Name));
  io.aliases(tab);
  describeRibbonPanelSourceReferences(io, "panelReferences", tab);
}

template <class IO>
void describeRoot(IO& io, CKvRibbonRoot* root) {
  describeRibbonPanelSources(io, "panelSources", root->getPanelSourceCollection());
  CKvRibbonTabSourceCollection* tabs = root->getTabSourceCollection();
  // Tabs are created at -1, so building keeps the order of the JSON list and adds to tabs already
  // present.
  io.list(
      "tabSources", [&] { return tabs->getTabSourceCount(); },
      [&](int32_t i) { return tabs->getTabSourceAt(i); },
      createFromUid("the tab", [&](const PdChar* uid) { return tabs->createTabSourceAt(-1, uid); }),
      describeTab<IO>);
  describeRibbonTabSelectors(io, "tabSelectors", root->getTabSelectorCollection());
  io.extra(root);
}

template <class IO>
void describeRibbon(IO& io, const char* key, CKvCustSection* section) {
  io.object(key, section->getMenuGroup()->getRibbonRoot(), describeRoot<IO>);
}

}  // namespace

// The generic lambda is needed because describeRibbon is a template and cannot be passed as one
// function; its auto& parameter picks the instance for each io type.
const JsonForm kRibbonJson = jsonFormOf(
    [](auto& io, const char* key, CKvCustSection* s) { describeRibbon(io, key, s); }, nullptr);

}  // namespace cuikit
