// Building a model from a description (the JSON the dump prints): errors with their places,
// words for enumerations, a short hand-written description, and dump -> build -> dump round
// trips of the corpus and the fixtures.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cuikit.h"
#include "cuix/PackageSupport.h"
#include "support/TestHost.h"

using namespace cuikit::test;

namespace {

std::string dumpOf(CKvCustSection* section) { return cuikitDumpSection(section, true); }

struct BuildResult {
  bool ok = false;
  std::vector<CuikitFinding> errors;
};

BuildResult buildInto(CKvCustSection* section, const std::string& json) {
  BuildResult r;
  r.ok = cuikitBuildSection(section, json, r.errors);
  return r;
}

std::string listed(const std::vector<CuikitFinding>& errors) {
  std::string out;
  for (const CuikitFinding& e : errors) out += "[" + e.place + "] " + e.message + "\n";
  return out;
}

struct ErrorCase {
  const char* description;
  const char* place;
  const char* message;  // a part of the message
};

const ErrorCase kErrorCases[] = {
    {"{", "", "not JSON"},
    {"[]", "", "expected an object"},
    {R"({"popMenu": []})", "/popMenu", "unknown key"},
    {R"({"a/b~": 1})", "/a~1b~0", "unknown key"},
    {R"({"popMenus": {"uid": "A"}})", "/popMenus", "expected a list"},
    {R"({"popMenus": [{"uid": 5}]})", "/popMenus/0/uid", "expected a text"},
    {R"({"popMenus": [{"uid": "A", "items": [{"uid": "I", "menuMacroId": "MM"}]}]})",
     "/popMenus/0/items/0/menuMacroId", "unknown key"},
    // A key of another kind of entry is unknown on this one.
    {R"({"popMenus": [{"uid": "A", "items": [{"itemType": 2, "menuMacroID": "MM"}]}]})",
     "/popMenus/0/items/0/menuMacroID", "unknown key"},
    {R"({"popMenus": [{"uid": "A", "items": [{"itemType": 7}]}]})", "/popMenus/0/items/0/itemType",
     "expected 0"},
    {R"({"popMenus": [{"uid": "A", "aliases": ["P", 3]}]})", "/popMenus/0/aliases/1",
     "expected a text"},
    {R"({"toolbars": [{"uid": "T", "items": [{"itemType": 7}]}]})", "/toolbars/0/items/0/itemType",
     "expected 0"},
    {R"({"toolbars": [{"uid": "T", "toolbarOrient": "sideways"}]})", "/toolbars/0/toolbarOrient",
     "\"sideways\" is not one of: floating, top"},
    {R"({"toolbars": [{"uid": "T", "xVal": 4294967296}]})", "/toolbars/0/xVal", "32-bit"},
    {R"({"toolbars": [{"uid": "T", "rows": 1.5}]})", "/toolbars/0/rows", "whole number"},
    {R"({"toolbars": [{"name": {"text": "T"}}]})", "/toolbars/0/uid", "required"},
    {R"({"headerRevision": [1, 2]})", "/headerRevision", "three whole numbers"},
    {R"({"fileVersion": [0, 6, "1", 1]})", "/fileVersion", "four whole numbers"},
    {R"({"macroGroups": [{"name": "G", "macros": [{"uid": "M", "current": {"type": "Drawing"}}]}]})",
     "/macroGroups/0/macros/0/current/type", "not one of"},
    {R"({"macroGroups": [{"name": "G", "macros": [{"uid": "M"}, {"uid": "M"}]}]})",
     "/macroGroups/0/macros/1/uid", "another macro"},
    {R"({"macroGroups": [{"name": "", "macros": []}]})", "/macroGroups/0/name", "needs a name"},
    {R"({"ribbon": {"panelSources": [{"uid": "P", "items": [{"id": "B"}]}]}})",
     "/ribbon/panelSources/0/items/0/type", "required"},
    {R"({"ribbon": {"panelSources": [{"uid": "P", "items": [{"type": "RibbonBogus"}]}]}})",
     "/ribbon/panelSources/0/items/0/type", "not one of"},
    // The validating setters: control widths 50..1000, row panel priorities 0..1000.
    {R"({"ribbon": {"panelSources": [{"uid": "P", "items": [{"type": "RibbonRow", "items": [{"type": "RibbonControl", "minWidth": 20}]}]}]}})",
     "/ribbon/panelSources/0/items/0/items/0/minWidth", "refused"},
    {R"({"ribbon": {"panelSources": [{"uid": "P", "items": [{"type": 9, "items": [{"type": 6, "minWidth": 300, "maxWidth": 200}]}]}]}})",
     "/ribbon/panelSources/0/items/0/items/0/maxWidth", "refused"},
    // What the file cannot hold: a button straight in a panel, a button in a row panel.
    {R"({"ribbon": {"panelSources": [{"uid": "P", "items": [{"type": "RibbonCommandButton"}]}]}})",
     "/ribbon/panelSources/0/items/0/type", "holds only rows and panel breaks"},
    {R"({"ribbon": {"panelSources": [{"uid": "P", "items": [{"type": "RibbonRow", "items": [{"type": "RibbonRowPanel", "items": [{"type": "RibbonButton"}]}]}]}]}})",
     "/ribbon/panelSources/0/items/0/items/0/items/0/type", "holds only rows"},
    {R"({"ribbon": {"panelSources": [{"uid": "P", "items": [{"type": "RibbonRow", "items": [{"type": "RibbonRowPanel", "resizePriority": 2000}]}]}]}})",
     "/ribbon/panelSources/0/items/0/items/0/resizePriority", "refused"},
    {R"({"ribbon": {"tabSelectors": [{"rule": "", "tabs": []}]}})", "/ribbon/tabSelectors/0/rule",
     "needs a rule"},
    {R"({"quickProperties": [{"typeFlag": 3}]})", "/quickProperties/0/typeFlag",
     "kept by the model"},
    {R"({"workspaces": {"currentIndex": 2, "list": [{}]}})", "/workspaces/currentIndex",
     "names no workspace"},
    {R"({"workspaces": {"list": [{"wsRibbon": {"lockMode": "sometimes"}}]}})",
     "/workspaces/list/0/wsRibbon/lockMode", "not one of"},
    {R"({"workspaces": {"list": [{"wsEsws": [{"display": "maybe"}]}]}})",
     "/workspaces/list/0/wsEsws/0/display", "not one of"},
};

}  // namespace

class BuildTest : public HostTest {};

// Each malformed description names the place of its fault, and the section it was built for
// stays as it was.
TEST_F(BuildTest, ErrorsNameTheirPlaceAndLeaveTheSectionUntouched) {
  for (const ErrorCase& c : kErrorCases) {
    SCOPED_TRACE(c.description);
    SectionPtr section;
    section->getMenuGroup()->setName(u"KEEP");
    const std::string before = dumpOf(section.get());
    BuildResult r = buildInto(section.get(), c.description);
    EXPECT_FALSE(r.ok);
    bool found = false;
    for (const CuikitFinding& e : r.errors)
      found |= e.place == c.place && e.message.find(c.message) != std::string::npos;
    EXPECT_TRUE(found) << listed(r.errors);
    EXPECT_EQ(dumpOf(section.get()), before);
  }
}

TEST_F(BuildTest, EveryErrorOfADescriptionIsReported) {
  SectionPtr section;
  BuildResult r = buildInto(section.get(), R"({"toolbars": [{"uid": "T", "rows": "two",
      "items": [{"uid": "B", "nmae": {}}]}], "extra": 1})");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.errors.size(), 3u) << listed(r.errors);
}

// A word of the file format and its number build the same model; words ignore case.
TEST_F(BuildTest, WordsAndNumbersBuildTheSameModel) {
  const std::pair<const char*, const char*> kForms[] = {
      {R"({"toolbars": [{"uid": "T", "toolbarOrient": "Top", "visible": "hide"}]})",
       R"({"toolbars": [{"uid": "T", "toolbarOrient": 2, "visible": 0}]})"},
      {R"({"popMenus": [{"uid": "P", "workspaceBehavior": "MergeMenuOnly"}]})",
       R"({"popMenus": [{"uid": "P", "workspaceBehavior": 1}]})"},
      {R"({"macroGroups": [{"name": "G", "macros": [{"uid": "M", "current": {"type": "modify"}}]}]})",
       R"({"macroGroups": [{"name": "G", "macros": [{"uid": "M", "current": {"type": 9}}]}]})"},
      {R"({"ribbon": {"panelSources": [{"uid": "P", "items": [{"type": "RibbonRow", "items": [{"type": "RibbonSplitButton",
           "behavior": "SplitNoFollow", "listStyle": "Descriptive", "buttonStyle": "largewithouttext",
           "command": {"commandType": "RibbonCommand", "commandID": "X"}}]}]}],
         "tabSources": [{"uid": "T", "displayType": "Merged", "workspaceBehavior": "MergeOrAddTab"}]}})",
       R"({"ribbon": {"panelSources": [{"uid": "P", "items": [{"type": 9, "items": [{"type": 5, "behavior": 4,
           "listStyle": 3, "buttonStyle": 4, "command": {"commandType": 2, "commandID": "X"}}]}]}],
         "tabSources": [{"uid": "T", "displayType": 1, "workspaceBehavior": 2}]}})"},
      {R"({"workspaces": {"list": [{"startOn": "Layout", "statusBar": "AllOn",
           "wsQat": {"orientation": "Below"}, "wsEsws": [{"dockFloat": "floating"}]}]}})",
       R"({"workspaces": {"list": [{"startOn": 1, "statusBar": 2, "wsQat": {"orientation": 1},
           "wsEsws": [{"dockFloat": 1}]}]}})"},
  };
  for (const auto& [words, numbers] : kForms) {
    SCOPED_TRACE(words);
    SectionPtr a, b, fresh;
    BuildResult ra = buildInto(a.get(), words), rb = buildInto(b.get(), numbers);
    ASSERT_TRUE(ra.ok) << listed(ra.errors);
    ASSERT_TRUE(rb.ok) << listed(rb.errors);
    EXPECT_EQ(dumpOf(a.get()), dumpOf(b.get()));
    EXPECT_NE(dumpOf(a.get()), dumpOf(fresh.get()));
  }
}

// The example of the README: a short description builds a package that loads with its menus,
// toolbar, ribbon panel, tab and workspace, and check finds nothing in it.
TEST_F(BuildTest, TheShortExampleBuildsASoundPackage) {
  fs::path example =
      fs::path(CUIKIT_DATA_DIR).parent_path().parent_path() / "examples" / "company.json";
  SectionPtr built;
  BuildResult r = buildInto(built.get(), readFile(example));
  ASSERT_TRUE(r.ok) << listed(r.errors);
  ASSERT_TRUE(built->saveAs(pd(file("company.cuix")).constPtr()));

  SectionPtr s;
  ASSERT_TRUE(s->load(pd(file("company.cuix")).constPtr()));
  EXPECT_TRUE(cuikitCheckSection(s.get()).empty()) << dumpOf(s.get());
  CKvMenuGroup* group = s->getMenuGroup();
  EXPECT_EQ(u8(group->getName()), "COMPANY");
  CKvMenuMacro* line = group->getMacroGroupRoot()->findMacroByUID(u"MM_LINE", nullptr, nullptr);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->getType(), 7);  // "Draw"
  EXPECT_EQ(u8(line->getCommand()), "^C^C_line");
  // Left out, the base record is the current one: the macro is unchanged since its base.
  EXPECT_TRUE(line->isUnchanged());

  CKvPopMenu* menu = group->getPopMenuRoot()->findPopMenuByAlias(u"POP501");
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->getItemCount(), 3);
  EXPECT_EQ(u8(static_cast<CKvPopMenuItem*>(menu->getItemAt(0))->getMenuMacroID()), "MM_LINE");
  EXPECT_TRUE(static_cast<CKvPopMenuItem*>(menu->getItemAt(1))->isSeparator());
  // Fields left out keep the new values of the model.
  SectionPtr fresh;
  CKvPopMenu* blank = fresh->getMenuGroup()->getPopMenuRoot()->createPopMenuAt(-1, u"X");
  EXPECT_EQ(menu->getDescriptionXlate(), blank->getDescriptionXlate());
  EXPECT_EQ(menu->getWorkspaceBehavior(), blank->getWorkspaceBehavior());

  CKvToolbar* toolbar = group->getToolbarRoot()->getToolbarAt(0);
  ASSERT_NE(toolbar, nullptr);
  EXPECT_EQ(u8(toolbar->getUID()), "TB_COMPANY");
  EXPECT_EQ(toolbar->getToolbarOrient(), 2);  // "top"
  EXPECT_EQ(toolbar->getItemCount(), 1);

  CKvRibbonRoot* ribbon = group->getRibbonRoot();
  CKvRibbonPanelSource* panel = ribbon->getPanelSourceCollection()->getPanelSourceAt(0);
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->getItemCount(), 1);
  auto* row = static_cast<CKvRibbonRow*>(panel->getItemAt(0));
  ASSERT_EQ(row->getType(), RibbonItemType::Row);
  ASSERT_EQ(row->getItemCount(), 2);
  auto* button = static_cast<CKvRibbonCommandButton*>(row->getItemAt(0));
  EXPECT_EQ(button->getType(), RibbonItemType::CommandButton);
  EXPECT_EQ(u8(button->getMenuMacroID()), "MM_LINE");
  CKvRibbonTabSource* tab = ribbon->getTabSourceCollection()->getTabSourceAt(0);
  ASSERT_NE(tab, nullptr);
  ASSERT_EQ(tab->getPanelReferenceCount(), 1);
  EXPECT_EQ(u8(tab->getPanelReferenceAt(0)->getPanelId()), "RP_DRAW");

  CKvWorkspace* ws = s->getWorkspaceRoot()->findWorkspaceByName(u"Company");
  ASSERT_NE(ws, nullptr);
  ASSERT_EQ(ws->getWSPopRoot()->getWSPopCount(), 1);
  EXPECT_EQ(u8(ws->getWSPopRoot()->getWSPopAt(0)->getPopMenuUID()), "PM_COMPANY");
  EXPECT_EQ(ws->getWSToolbarRoot()->getWSToolbarCount(), 1);
  EXPECT_EQ(ws->getWSRibbonRoot()->getTabReferenceCount(), 1);
}

// dump -> build gives the model back, field for field; saved and loaded again it dumps as the
// loaded model does after a plain save and load. That comparison, not one with the first dump,
// is the one that holds after saving: writing raises the stamps of macros whose current record
// differs from their base, in both paths alike. The images come along: loading puts them in the
// host's icon folder, where saving the built model finds them.
TEST_F(BuildTest, DumpThenBuildGivesTheModelBack) {
  CUIKIT_NEEDS_CORPUS();
  std::vector<fs::path> inputs;
  for (const auto& entry : fs::directory_iterator(fs::path(CUIKIT_CORPUS_DIR) / "cuix"))
    inputs.push_back(corpus("cuix/" + entry.path().filename().string()));
  for (const char* fixture : {"cui/Company.cui", "menus/menus.cui", "ribbon/every-kind.cui",
                              "workspaces/header-workspaces.cui"})
    inputs.push_back(data(fixture));
  ASSERT_GE(inputs.size(), 8u);
  for (const fs::path& input : inputs) {
    SCOPED_TRACE(input.filename().string());
    SectionPtr loaded;
    ASSERT_TRUE(loaded->load(pd(input).constPtr()));
    const std::string dump = dumpOf(loaded.get());

    SectionPtr built;
    BuildResult r = buildInto(built.get(), dump);
    ASSERT_TRUE(r.ok) << listed(r.errors);
    EXPECT_EQ(dumpOf(built.get()), dump);

    fs::path plain = file("plain-" + input.stem().string() + ".cuix");
    fs::path again = file("built-" + input.stem().string() + ".cuix");
    ASSERT_TRUE(loaded->saveAs(pd(plain).constPtr()));
    ASSERT_TRUE(built->saveAs(pd(again).constPtr()));
    SectionPtr plainLoaded, builtLoaded;
    ASSERT_TRUE(plainLoaded->load(pd(plain).constPtr()));
    ASSERT_TRUE(builtLoaded->load(pd(again).constPtr()));
    EXPECT_EQ(dumpOf(builtLoaded.get()), dumpOf(plainLoaded.get()));
    EXPECT_EQ(comparableDump(builtLoaded.get())["imageFiles"],
              comparableDump(loaded.get())["imageFiles"]);
  }
}
