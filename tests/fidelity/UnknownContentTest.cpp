// Attributes and child elements the readers do not know, inside elements they do know, stay
// with their element: through a save and a load, copyFrom, and a dump built back.
#include <pugixml.hpp>

#include "cuix/PackageSupport.h"

using namespace cuikit;
using namespace cuikit::test;
using Json = nlohmann::ordered_json;

namespace {

// Unknown content on a macro, a macro group (beside a macro without a UID, which is skipped,
// and one written in lower case whose middle record is left out), a toolbar button, a ribbon panel,
// the ribbon root, a workspace, the menu group and the document's root.
const char kDocument[] = R"(<?xml version="1.0"?>
<CustSection lang="de-DE">
  <FileVersion MajorVersion="0" MinorVersion="1" IncrementalVersion="0" UserVersion="0"/>
  <Header>
    <WorkspaceRoot>
      <WorkspaceConfigRoot>
        <WorkspaceConfig UID="WSC1"><Name>Main</Name></WorkspaceConfig>
      </WorkspaceConfigRoot>
      <Workspace UID="WS1" Theme="dark"><Name>Main</Name><Layout Mode="x"/></Workspace>
    </WorkspaceRoot>
  </Header>
  <MenuGroup Name="G" Origin="script">
    <MacroGroup Name="ACAD">
      <MenuMacro UID="M1" Origin="gen"><Macro type="Any"><Name>Line</Name><Command>^C^C_line</Command></Macro><Filter Kind="a">one &amp; two</Filter></MenuMacro>
    </MacroGroup>
    <MacroGroup Name="More" Origin="grp">
      <Note Kind="c"/>
      <MenuMacro Origin="lost"><Macro type="Any"><Name>NoUid</Name></Macro></MenuMacro>
      <menumacro uid="M2"><macro type="Any"><Name>Two</Name></macro><Macro type="Any"><Name>Mid</Name></Macro><Macro type="Any"><Name>Base</Name></Macro><Extra/></menumacro>
    </MacroGroup>
    <MenuRoot>
      <ToolbarRoot>
        <Toolbar UID="T1" ToolbarOrient="top" ToolbarVisible="show" xval="0" yval="0" rows="1"><Name>TB</Name>
          <ToolbarButton IsSeparator="false" UID="B1" Accent="red"><Name>Btn</Name><MenuItem><MacroRef MenuMacroID="M1"/></MenuItem><QuadButton Size="2"/></ToolbarButton>
        </Toolbar>
      </ToolbarRoot>
      <RibbonRoot>
        <RibbonPanelSourceCollection>
          <RibbonPanelSource UID="P1" Text="Panel" Style="flat"><Name>P</Name><RibbonRow UID="R1"/><Filter Kind="b"/></RibbonPanelSource>
        </RibbonPanelSourceCollection>
        <PanelSetRoot UID="PS0"><PanelSet UID="PS1"/></PanelSetRoot>
      </RibbonRoot>
    </MenuRoot>
  </MenuGroup>
</CustSection>
)";

// Where each element's "extra" stands in the dump, and what it holds.
struct Expected {
  // JSON pointer into the dump. Its numbers count what the reader kept, not what the document
  // holds: "/macroGroups/1/macros/0" is M2, although a macro without a UID stands before it in
  // that group.
  const char* pointer;
  // The whole expected value as JSON text. It is parsed before the comparison, so spacing does not
  // matter, but ordered_json compares objects in key order, so "attributes" must come before
  // "elements".
  const char* extra;
};
// Attributes are listed as name and value pairs, and a kept child is one string of XML with its
// whole subtree, so PanelSetRoot and the PanelSet inside it make a single entry. Because the
// string is XML, the ampersand in the macro's Filter stays escaped as &amp;. A new unknown
// attribute or child in kDocument needs its row changed here too.
const Expected kExpected[] = {
    {"/extra", R"({"attributes":[["lang","de-DE"]],"elements":[]})"},
    {"/menuGroup/extra", R"({"attributes":[["Origin","script"]],"elements":[]})"},
    {"/macroGroups/1/extra",
     R"({"attributes":[["Origin","grp"]],"elements":["<Note Kind=\"c\"/>"]})"},
    {"/macroGroups/0/macros/0/extra",
     R"({"attributes":[["Origin","gen"]],"elements":["<Filter Kind=\"a\">one &amp; two</Filter>"]})"},
    {"/macroGroups/1/macros/0/extra", R"({"attributes":[],"elements":["<Extra/>"]})"},
    {"/toolbars/0/items/0/extra",
     R"({"attributes":[["Accent","red"]],"elements":["<QuadButton Size=\"2\"/>"]})"},
    {"/ribbon/panelSources/0/extra",
     R"({"attributes":[["Style","flat"]],"elements":["<Filter Kind=\"b\"/>"]})"},
    {"/ribbon/extra",
     R"({"attributes":[],"elements":["<PanelSetRoot UID=\"PS0\"><PanelSet UID=\"PS1\"/></PanelSetRoot>"]})"},
    {"/workspaces/list/0/extra",
     R"({"attributes":[["Theme","dark"]],"elements":["<Layout Mode=\"x\"/>"]})"},
};

// Checks a section made from kDocument, however it was reached: loaded, reloaded, copied or built.
// It sees the section through its dump, so a failure may lie in the reader, the writer or the
// dump. A failed ASSERT leaves just this helper, and the calling test goes on.
void expectExtras(CKvCustSection* section) {
  Json dump = Json::parse(cuikitDumpSection(section, true));
  for (const Expected& e : kExpected) {
    Json::json_pointer at(e.pointer);
    // Looked up before it is indexed, because operator[] with a pointer to a missing place would
    // add a null there and change the dump under test.
    ASSERT_TRUE(dump.contains(at)) << e.pointer;
    // Equality is exact, so a known attribute or child that leaks into "extra" fails here just as
    // a lost one does.
    EXPECT_EQ(dump[at], Json::parse(e.extra)) << e.pointer;
  }
  // The second group's one macro with a UID: its first record current, its last the base.
  const Json& macros = dump["macroGroups"][1]["macros"];
  // Asserted before macros[0] is read, since indexing a const Json array does not check the range.
  // The one macro left is M2, which also shows that menumacro and macro are read like MenuMacro
  // and Macro.
  ASSERT_EQ(macros.size(), 1u);
  EXPECT_EQ(macros[0]["current"]["name"]["text"], "Two");
  EXPECT_EQ(macros[0]["base"]["name"]["text"], "Base");
}

// Adds to HostTest the two steps these tests share: saving a section into the test's folder, and
// parsing one entry of the saved package to see the XML itself rather than the dump of it.
class UnknownContent : public HostTest {
 protected:
  // Returns the path so that a save can stand inside a load call. It uses EXPECT because ASSERT
  // needs a function returning void, so the path comes back even when the save has failed.
  fs::path saved(CKvCustSection* section, const std::string& name) {
    fs::path path = file(name);
    EXPECT_TRUE(section->saveAs(pd(path).constPtr()));
    return path;
  }
  // Returns the document and not a node of it: a pugi node is a handle into its document and is
  // useless once that is destroyed, so callers keep the result in a variable of its own.
  pugi::xml_document part(const fs::path& package, const std::string& entry) {
    pugi::xml_document doc;
    std::string bytes = entryMap(package)[entry];
    // load_buffer works on its own copy of the data, so the document may outlive the local string.
    // An empty entry counts as a parse failure, as it has no document element.
    EXPECT_TRUE(doc.load_buffer(bytes.data(), bytes.size())) << entry;
    return doc;
  }
};

// Takes the single-file form through a package and back, then saves a second time. The dump shows
// that the content is kept; the package's XML shows where it was written.
TEST_F(UnknownContent, SurvivesSaveAndLoadAfterTheKnownContent) {
  SectionPtr section;
  ASSERT_TRUE(section->load(pd(write("doc.cui", kDocument)).constPtr()));
  expectExtras(section.get());
  fs::path package = saved(section.get(), "out.cuix");

  // Written after what the writer writes, in the file's order.
  // Each document is held while its nodes are looked at.
  pugi::xml_document toolbars = part(package, "ToolbarRoot.cui");
  // A missing child gives a null node whose name is an empty string, so a wrong path along this
  // chain fails the comparisons below instead of crashing.
  pugi::xml_node button = toolbars.child("ToolbarRoot").child("Toolbar").child("ToolbarButton");
  // Accent must follow the button's known attributes, and QuadButton its Name and MenuItem.
  EXPECT_STREQ(button.last_attribute().name(), "Accent");
  EXPECT_STREQ(button.last_child().name(), "QuadButton");
  pugi::xml_document ribbonPart = part(package, "RibbonRoot.cui");
  pugi::xml_node ribbon = ribbonPart.child("RibbonRoot");
  EXPECT_STREQ(ribbon.last_child().name(), "PanelSetRoot");
  // The kept element is looked into as well, since its own children have to come through with it.
  EXPECT_STREQ(ribbon.last_child().child("PanelSet").attribute("UID").value(), "PS1");
  pugi::xml_document header = part(package, "Header.cui");
  // The package splits the document into parts, and the attribute of the document's root goes to
  // the CustSection element of Header.cui.
  EXPECT_STREQ(header.child("CustSection").attribute("lang").value(), "de-DE");

  // A fresh section, so that what is found can have come from the package alone and not from the
  // first load.
  SectionPtr again;
  ASSERT_TRUE(again->load(pd(package).constPtr()));
  expectExtras(again.get());
  // A second round writes each kept element once.
  fs::path second = saved(again.get(), "second.cuix");
  // Comparing bytes catches what the dump comparison might describe less plainly: a second
  // QuadButton, a changed order or a moved attribute would all make the two parts differ.
  EXPECT_EQ(entryMap(second)["ToolbarRoot.cui"], entryMap(package)["ToolbarRoot.cui"]);
  EXPECT_EQ(entryMap(second)["RibbonRoot.cui"], entryMap(package)["RibbonRoot.cui"]);
}

// Covers the two routes that do not pass through a saved file: copying one section into another,
// and building a section from the JSON text of a dump. Both start from the same loaded section, so
// neither can hide a loss in the other.
TEST_F(UnknownContent, CopyFromCarriesItAndDumpBuildKeepsIt) {
  SectionPtr section;
  ASSERT_TRUE(section->load(pd(write("doc.cui", kDocument)).constPtr()));
  SectionPtr copy;
  copy->copyFrom(section.get());
  expectExtras(copy.get());

  SectionPtr built;
  std::vector<CuikitFinding> errors;
  // The builder has to accept the dump just as it was printed. Any finding, even beside a
  // successful build, fails the next check.
  ASSERT_TRUE(cuikitBuildSection(built.get(), cuikitDumpSection(section.get(), true), errors));
  EXPECT_TRUE(errors.empty());
  expectExtras(built.get());
  // Saving the built section proves that the strings of XML taken from the JSON are real content
  // to the writer and come back the same from the reader.
  SectionPtr reloaded;
  ASSERT_TRUE(reloaded->load(pd(saved(built.get(), "built.cuix")).constPtr()));
  expectExtras(reloaded.get());
}

// The counterpart of the tests above: without unknown content the key is absent, not present with
// two empty lists.
TEST_F(UnknownContent, ElementsWithoutItDumpNoExtra) {
  SectionPtr section;
  ASSERT_TRUE(section->load(pd(write("doc.cui", kDocument)).constPtr()));
  Json dump = Json::parse(cuikitDumpSection(section.get(), true));
  // The first toolbar has known attributes and children alone. Its button does have an "extra", so
  // this also checks that a child's unknown content is not credited to its parent.
  EXPECT_FALSE(dump["toolbars"][0].contains("extra"));
  // The same for the group ACAD, whose macro M1 carries unknown content while the group itself has
  // none.
  EXPECT_FALSE(dump["macroGroups"][0].contains("extra"));
}

TEST_F(UnknownContent, BuildRefusesWhatWouldNotBeXml) {
  struct Case {
    // The value of "extra" as JSON text. Giving one of the two keys is enough: the missing one
    // adds no finding of its own, or the count of one below would not hold.
    const char* extra;
    // Where the finding must point: at the offending entry, such as ".../elements/0", or at the
    // list itself when that has the wrong type, as in the last case.
    const char* place;
  };
  // A string in "elements" must be exactly one complete element, so an unclosed tag, two elements
  // side by side and bare text are refused. An attribute must be a pair with a usable XML name: "a
  // b" holds a space, and ["name"] lacks its value.
  const Case cases[] = {
      {R"({"elements": ["<Open>"]})", "/toolbars/0/extra/elements/0"},
      {R"({"elements": ["<A/><B/>"]})", "/toolbars/0/extra/elements/0"},
      {R"({"elements": ["plain text"]})", "/toolbars/0/extra/elements/0"},
      {R"({"attributes": [["a b", "v"]]})", "/toolbars/0/extra/attributes/0"},
      {R"({"attributes": [["name"]]})", "/toolbars/0/extra/attributes/0"},
      {R"({"attributes": "x"})", "/toolbars/0/extra/attributes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extra);
    // Json::array is spelled out because nested braces holding a string and a value can be taken
    // for an object. The result is {"toolbars":[{"uid":"T1"}]}, to which the bad "extra" is then
    // added as the one thing to complain about.
    Json description = {{"toolbars", Json::array({{{"uid", "T1"}}})}};
    description["toolbars"][0]["extra"] = Json::parse(c.extra);
    SectionPtr built;
    std::vector<CuikitFinding> errors;
    EXPECT_FALSE(cuikitBuildSection(built.get(), description.dump(), errors));
    // One mistake gives one finding, with no follow-up errors. Asserted because errors[0] is read
    // next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].place, c.place);
  }
}

// One package part per family, each element kind of it carrying an attribute and a child its
// reader does not know: K="tag" and <Kept Of="tag"/>. Each element's kept content must stand
// at its pointer in the dump, with that tag, after a load, a save and a load, copyFrom, and a
// dump built back and saved.

struct FamilyCase {
  // Names the failing case in the test's trace.
  const char* family;
  // Entry name inside the package. The test also builds its file names from it, so it has to
  // differ between cases.
  const char* part;
  // The root's start tag without its brackets, attributes included, as in PopMenuRoot K="root".
  // The test cuts it at the first space to get the name for the end tag.
  const char* root;
  const char* body;
  // The tag must equal both the K value and the Of value written on that element in the body, as
  // the expected content is made from it.
  std::vector<std::pair<const char*, const char*>> extras;  // pointer, tag
};

// Known children in mixed spellings, such as modifiedrev beside ModifiedRev, stand next to the
// unknown ones: if a reader took one for unknown, it would show up in "extra" and break the exact
// comparison. Digitizer and mouse buttons use the same element names and must still land in
// separate lists. A root's own content stands under "/rootExtra", and a WorkspaceConfig's under
// "configExtra" of its workspace.
const FamilyCase kFamilies[] = {
    {"pop menus",
     "PopMenuRoot.cui",
     "PopMenuRoot"
     " K=\"root\"",
     "<PopMenu UID=\"PM1\""
     " K=\"menu\""
     "><Name>File</Name><alias>POP1</alias><Description>d</Description>"
     "<ModifiedRev MajorVersion=\"1\"/>"
     "<PopMenuItem UID=\"I1\""
     " K=\"item\""
     "><NameRef>Open</NameRef><menuitem><MacroRef MenuMacroID=\"M1\"/></menuitem>"
     "<ModifiedRev MajorVersion=\"1\"/>"
     "<Kept Of=\"item\"/>"
     "</PopMenuItem>"
     "<PopMenuItem IsSeparator=\"true\" UID=\"I2\""
     " K=\"separator\""
     ">"
     "<Kept Of=\"separator\"/>"
     "</PopMenuItem>"
     "<PopMenuRef pUID=\"PM2\" UID=\"I3\""
     " K=\"ref\""
     "><modifiedrev MajorVersion=\"2\"/>"
     "<Kept Of=\"ref\"/>"
     "</PopMenuRef>"
     "<Kept Of=\"menu\"/>"
     "</"
     "PopMenu"
     ">"
     "<Kept Of=\"root\"/>",
     {{"/rootExtra/popMenus", "root"},
      {"/popMenus/0/extra", "menu"},
      {"/popMenus/0/items/0/extra", "item"},
      {"/popMenus/0/items/1/extra", "separator"},
      {"/popMenus/0/items/2/extra", "ref"}}},
    {"toolbars",
     "ToolbarRoot.cui",
     "ToolbarRoot"
     " K=\"root\"",
     "<Toolbar UID=\"T1\" ToolbarOrient=\"top\" rows=\"1\""
     " K=\"toolbar\""
     "><Name>TB</Name><alias>TB1</alias><Description>d</Description>"
     "<ModifiedRev MajorVersion=\"1\"/>"
     "<ToolbarButton IsSeparator=\"false\" UID=\"B1\" MenuMacroID=\"M1\""
     " K=\"button\""
     "><Name>Btn</Name><menuitem><MacroRef MenuMacroID=\"M2\"/></menuitem>"
     "<ModifiedRev MajorVersion=\"1\"/>"
     "<Kept Of=\"button\"/>"
     "</ToolbarButton>"
     "<ToolbarButton IsSeparator=\"true\" UID=\"B2\""
     " K=\"separator\""
     "><modifiedrev MajorVersion=\"1\"/>"
     "<Kept Of=\"separator\"/>"
     "</ToolbarButton>"
     "<ToolbarFlyout UID=\"F1\" UseOwnIcon=\"true\" pTargetAlias=\"TB2\""
     " K=\"flyout\""
     "><FlyoutName>Fly</FlyoutName><SmallImage Name=\"s.bmp\"/><largeimage>l.bmp</largeimage>"
     "<Kept Of=\"flyout\"/>"
     "</ToolbarFlyout>"
     "<ToolbarControl UID=\"C1\" Control=\"Layer\""
     " K=\"control\""
     "><ModifiedRev MajorVersion=\"1\"/>"
     "<Kept Of=\"control\"/>"
     "</ToolbarControl>"
     "<Kept Of=\"toolbar\"/>"
     "</Toolbar>"
     "<Kept Of=\"root\"/>",
     {{"/rootExtra/toolbars", "root"},
      {"/toolbars/0/extra", "toolbar"},
      {"/toolbars/0/items/0/extra", "button"},
      {"/toolbars/0/items/1/extra", "separator"},
      {"/toolbars/0/items/2/extra", "flyout"},
      {"/toolbars/0/items/3/extra", "control"}}},
    {"accelerators",
     "AcceleratorRoot.cui",
     "AcceleratorRoot"
     " K=\"root\"",
     "<MenuAccelerator UID=\"A1\""
     " K=\"accelerator\""
     "><modifiedrev MajorVersion=\"2\"/><accelerator>"
     "<KeyCombo accKeys=\"CONTROL\" AccelChar=\"S\"/><MenuItem><MacroRef "
     "MenuMacroID=\"M1\"/></MenuItem></accelerator>"
     "<Kept Of=\"accelerator\"/>"
     "</MenuAccelerator>"
     "<Kept Of=\"root\"/>",
     {{"/rootExtra/accelerators", "root"}, {"/accelerators/0/extra", "accelerator"}}},
    {"image menus",
     "ImageMenuRoot.cui",
     "ImageMenuRoot"
     " K=\"root\"",
     "<ImageMenu UID=\"IM1\""
     " K=\"menu\""
     "><ImageMenuItem UID=\"II1\" SlideName=\"s\""
     " K=\"item\""
     ">"
     "<Kept Of=\"item\"/>"
     "</ImageMenuItem>"
     "<Kept Of=\"menu\"/>"
     "</ImageMenu>"
     "<Kept Of=\"root\"/>",
     {{"/rootExtra/imageMenus", "root"},
      {"/imageMenus/0/extra", "menu"},
      {"/imageMenus/0/items/0/extra", "item"}}},
    {"double-click actions",
     "DoubleClickRoot.cui",
     "DoubleClickRoot"
     " K=\"root\"",
     "<DoubleClickAction UID=\"D1\" DxfName=\"LINE\""
     " K=\"action\""
     ">"
     "<Kept Of=\"action\"/>"
     "</DoubleClickAction>"
     "<Kept Of=\"root\"/>",
     {{"/rootExtra/doubleClickActions", "root"}, {"/doubleClickActions/0/extra", "action"}}},
    {"tablet menus",
     "TabletMenuRoot.cui",
     "TabletMenuRoot"
     " K=\"root\"",
     "<TabletMenu UID=\"TM1\" Rows=\"1\" Columns=\"1\""
     " K=\"menu\""
     "><TabletMenuItem UID=\"TI1\""
     " K=\"item\""
     ">"
     "<Kept Of=\"item\"/>"
     "</"
     "TabletMenuItem"
     ">"
     "<Kept Of=\"menu\"/>"
     "</"
     "Tab"
     "let"
     "Men"
     "u"
     ">"
     "<Kept Of=\"root\"/>",
     {{"/rootExtra/tabletMenus", "root"},
      {"/tabletMenus/0/extra", "menu"},
      {"/tabletMenus/0/items/0/extra", "item"}}},
    {"digitizer buttons",
     "DigitizerButtonRoot.cui",
     "DigitizerButtonRoot"
     " K=\"root\"",
     "<ButtonGroup UID=\"BG1\""
     " K=\"group\""
     "><ButtonItem UID=\"BI1\""
     " K=\"item\""
     ">"
     "<Kept Of=\"item\"/>"
     "</ButtonItem>"
     "<Kept Of=\"group\"/>"
     "</ButtonGroup>"
     "<Kept Of=\"root\"/>",
     {{"/rootExtra/digitizerButtonGroups", "root"},
      {"/digitizerButtonGroups/0/extra", "group"},
      {"/digitizerButtonGroups/0/items/0/extra", "item"}}},
    {"mouse buttons",
     "MouseButtonRoot.cui",
     "MouseButtonRoot"
     " K=\"root\"",
     "<ButtonGroup UID=\"MG1\""
     " K=\"group\""
     "><ButtonItem UID=\"MI1\""
     " K=\"item\""
     ">"
     "<Kept Of=\"item\"/>"
     "</ButtonItem>"
     "<Kept Of=\"group\"/>"
     "</ButtonGroup>"
     "<Kept Of=\"root\"/>",
     {{"/rootExtra/mouseButtonGroups", "root"},
      {"/mouseButtonGroups/0/extra", "group"},
      {"/mouseButtonGroups/0/items/0/extra", "item"}}},
    {"quick access toolbars",
     "QuickAccessToolbarRoot.cui",
     "QuickAccessToolbarRoot"
     " K=\"root\"",
     "<QuickAccessToolbar UID=\"Q1\""
     " K=\"toolbar\""
     "><RibbonCommandButton UID=\"QB\""
     " K=\"button\""
     ">"
     "<Kept Of=\"button\"/>"
     "</RibbonCommandButton>"
     "<Kept Of=\"toolbar\"/>"
     "</"
     "QuickAccessToolbar"
     ">"
     "<Kept Of=\"root\"/>",
     {{"/rootExtra/quickAccessToolbars", "root"},
      {"/quickAccessToolbars/0/extra", "toolbar"},
      {"/quickAccessToolbars/0/items/0/extra", "button"}}},
    // Every child of the root and of a property list is read as an entry.
    {"quick properties",
     "QuickPropertiesRoot.cui",
     "QuickPropertiesRoot",
     "<QuickObjectType"
     " K=\"type\""
     "><QuickClassName>AcDbLine</QuickClassName><QuickProperties>"
     "<QuickObjectPropertyCategory CategoryId=\"1\""
     " K=\"category\""
     "><QuickProperties>"
     "<QuickObjectProperty Dispid=\"7\""
     " K=\"property\""
     ">"
     "<Kept Of=\"property\"/>"
     "</QuickObjectProperty></QuickProperties>"
     "<Kept Of=\"category\"/>"
     "</QuickObjectPropertyCategory></"
     "QuickProperties>"
     "<Kept Of=\"type\"/>"
     "</"
     "QuickObjectType>",
     {{"/quickProperties/0/categoryLists/0/categories/0/propertyLists/0/properties/0/extra",
       "property"},
      {"/quickProperties/0/categoryLists/0/categories/0/extra", "category"},
      {"/quickProperties/0/extra", "type"}}},
    {"ribbon tab selectors and launchers",
     "RibbonRoot.cui",
     "RibbonRoot",
     "<RibbonPanelSourceCollection><RibbonPanelSource UID=\"P1\"><DialogBoxLauncher UID=\"L1\" "
     "CommandID=\"M1\""
     " K=\"launcher\""
     ">"
     "<Kept Of=\"launcher\"/>"
     "</DialogBoxLauncher>"
     "</RibbonPanelSource></RibbonPanelSourceCollection>"
     "<RibbonTabSelectors><RibbonTabSelector Rule=\"2D\" UID=\"S1\" "
     "Tabs=\"T1\""
     " K=\"selector\""
     ">"
     "<Kept Of=\"selector\"/>"
     "</RibbonTabSelector></RibbonTabSelectors>",
     {{"/ribbon/panelSources/0/dialogBoxLauncher/extra", "launcher"},
      {"/ribbon/tabSelectors/0/extra", "selector"}}},
    {"workspace references",
     "WorkspaceRoot.cui",
     "WorkspaceRoot",
     "<WorkspaceConfigRoot><WorkspaceConfig UID=\"W1\""
     " K=\"config\""
     "><Name>Main</Name>"
     "<Kept Of=\"config\"/>"
     "</WorkspaceConfig></WorkspaceConfigRoot>"
     "<Workspace><Name>Main</Name>"
     "<WSPopRoot><WSPop pUID=\"PM1\" UID=\"WP\""
     " K=\"pop\""
     ">"
     "<Kept Of=\"pop\"/>"
     "</WSPop></WSPopRoot>"
     "<WSToolbarRoot><WSToolbar pUID=\"T1\" UID=\"WT\""
     " K=\"toolbar\""
     ">"
     "<Kept Of=\"toolbar\"/>"
     "</WSToolbar></WSToolbarRoot>"
     "<WSQuickAccessToolbarRoot><"
     "WSQuickAccessToolbarReference ToolbarId=\"Q1\" "
     "UID=\"WQ\""
     " K=\"qat\""
     ">"
     "<Kept Of=\"qat\"/>"
     "</"
     "WSQuickAccessToolbarRefere"
     "nce></"
     "WSQuickAccessToolbarRoot>"
     "<WSESWRoot><WSESW "
     "UID=\"WE\""
     " K=\"window\""
     "><Name>Props</Name>"
     "<Kept Of=\"window\"/>"
     "</WSESW></"
     "WSESWRoot>"
     "<WSRibbonRoo"
     "t"
     " K=\"ribbon\""
     "><WSRibbonTabSourceReference TabId=\"T1\" UID=\"WRT\""
     " K=\"tab\""
     "><WSRibbonPanelSourceReference PanelId=\"P1\" UID=\"WRP\""
     " K=\"panel\""
     ">"
     "<Kept Of=\"panel\"/>"
     "</WSRibbonPanelSourceReference>"
     "<Kept Of=\"tab\"/>"
     "</WSRibbonTabSourceReference>"
     "<Kept Of=\"ribbon\"/>"
     "</WSRibbonRoot></Workspace>",
     {{"/workspaces/list/0/configExtra", "config"},
      {"/workspaces/list/0/wsPops/0/extra", "pop"},
      {"/workspaces/list/0/wsToolbars/0/extra", "toolbar"},
      {"/workspaces/list/0/wsQat/extra", "qat"},
      {"/workspaces/list/0/wsEsws/0/extra", "window"},
      {"/workspaces/list/0/wsRibbon/extra", "ribbon"},
      {"/workspaces/list/0/wsRibbon/tabReferences/0/extra", "tab"},
      {"/workspaces/list/0/wsRibbon/tabReferences/0/panelReferences/0/extra", "panel"}}},
};

// Checks one case's elements in the section's dump. The stage goes into the trace because the same
// case is checked after five different steps. A failed ASSERT skips the remaining pointers of this
// stage but not the later stages.
void expectFamilyExtras(CKvCustSection* section, const FamilyCase& c, const char* stage) {
  Json dump = Json::parse(cuikitDumpSection(section, true));
  for (const auto& [pointer, tag] : c.extras) {
    SCOPED_TRACE(std::string(stage) + " " + pointer);
    Json::json_pointer at(pointer);
    ASSERT_TRUE(dump.contains(at));
    std::string kept = std::string("<Kept Of=\"") + tag + "\"/>";
    // For the tag "item" this expects {"attributes":[["K","item"]],"elements":["<Kept
    // Of=\"item\"/>"]}. Without Json::array the inner pair would become an object {"K":"item"}.
    // The parentheses keep the commas between the braces from splitting the macro's arguments.
    EXPECT_EQ(dump[at], (Json{{"attributes", Json::array({Json::array({"K", tag})})},
                              {"elements", Json::array({kept})}}));
  }
}

// Runs each case through load, save and reload, copyFrom, build, and build with save and reload.
// An ASSERT failing directly in this loop ends the whole test, so later families are then not
// tried.
TEST_F(UnknownContent, EveryFamilyKeepsItThroughSaveCopyAndBuild) {
  for (const FamilyCase& c : kFamilies) {
    SCOPED_TRACE(c.family);
    // PopMenuRoot K="root" gives PopMenuRoot. A root without attributes has no space; find then
    // returns npos, and substr keeps the whole string.
    std::string rootName = std::string(c.root).substr(0, std::string(c.root).find(' '));
    // The cases share one test folder, so the part's name in the file name keeps their packages
    // apart; the prefixes in-, out- and built- do the same for the stages of one case.
    fs::path package = file(std::string("in-") + c.part + ".cuix");
    // Writes the package by hand, with a header and the one part under test, so the first load
    // does not depend on the writer.
    writeZip(package, {{"Header.cui", partXml("CustSection")},
                       {c.part, "<?xml version=\"1.0\"?>\r\n<" + std::string(c.root) + ">" +
                                    c.body + "</" + rootName + ">\r\n"}});
    SectionPtr section;
    ASSERT_TRUE(section->load(pd(package).constPtr()));
    expectFamilyExtras(section.get(), c, "loaded");

    SectionPtr again;
    ASSERT_TRUE(
        again->load(pd(saved(section.get(), std::string("out-") + c.part + ".cuix")).constPtr()));
    expectFamilyExtras(again.get(), c, "saved and loaded");

    // Copied from the first section, not from the reloaded one, so a fault in saving does not show
    // up here as a fault in copying.
    SectionPtr copy;
    copy->copyFrom(section.get());
    expectFamilyExtras(copy.get(), c, "copied");

    SectionPtr built;
    std::vector<CuikitFinding> errors;
    // Also starts from the first section's dump, which the "loaded" stage has checked already.
    ASSERT_TRUE(cuikitBuildSection(built.get(), cuikitDumpSection(section.get(), true), errors));
    EXPECT_TRUE(errors.empty());
    expectFamilyExtras(built.get(), c, "built");
    // The longest route: content goes from XML to JSON text, into a built section, out to XML and
    // back through the reader.
    SectionPtr reloaded;
    ASSERT_TRUE(reloaded->load(
        pd(saved(built.get(), std::string("built-") + c.part + ".cuix")).constPtr()));
    expectFamilyExtras(reloaded.get(), c, "built, saved and loaded");
  }
}

}  // namespace
