// What a package holds survives a load and a save: a part that does not parse, and entries
// whose names differ only in letter case.
#include <pugixml.hpp>

#include "cuix/PackageSupport.h"
#include "host/Findings.h"
#include "host/Text.h"
#include "menus/Toolbar.h"

using namespace cuikit;
using namespace cuikit::test;

namespace {

const std::string kMacros =
    "<?xml version=\"1.0\"?>\r\n<MenuGroup Name=\"KEEP\"><MacroGroup Name=\"G\"><MenuMacro "
    "UID=\"MM_A\"><Macro type=\"Custom\"><Command>^C^Ca</Command></Macro></MenuMacro>"
    "</MacroGroup></MenuGroup>\r\n";

TEST_F(HostTest, APartCutInHalfIsKeptByteForByteUntilItsFamilyIsEdited) {
  const std::string cut = kMacros.substr(0, kMacros.size() / 2);
  fs::path package = file("Cut.cuix");
  writeZip(package, {{"Header.cui", partXml("CustSection")},
                     {"MenuGroup.cui", cut},
                     {"ToolbarRoot.cui", partXml("ToolbarRoot", "<Toolbar UID=\"T\"/>")}});
  SectionPtr section;
  ASSERT_TRUE(section->load(pd(package).constPtr()));
  std::vector<CuikitFinding> findings = cuikitSectionFindings(section.get());
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].kind, "part-unreadable");
  EXPECT_EQ(findings[0].severity, CuikitSeverity::Error);
  EXPECT_EQ(findings[0].entry, "MenuGroup.cui");

  // A plain conversion, then an edit of another family: the part goes back as it was.
  package = file("Converted.cuix");
  ASSERT_TRUE(section->saveAs(pd(package).constPtr()));
  EXPECT_EQ(entryMap(package)["MenuGroup.cui"], cut);
  section->getMenuGroup()->getToolbarRoot()->getToolbarAt(0)->setName(u"Renamed");
  ASSERT_TRUE(section->save());
  auto saved = entryMap(package);
  EXPECT_EQ(saved["MenuGroup.cui"], cut);
  EXPECT_NE(saved["ToolbarRoot.cui"].find("Renamed"), std::string::npos);

  // Once the family holds what the user made, that is what is written.
  section->getMenuGroup()->getMacroGroupRoot()->createMacroGroup(u"New");
  ASSERT_TRUE(section->save());
  EXPECT_NE(entryMap(package)["MenuGroup.cui"].find("Name=\"New\""), std::string::npos);
}

// The menu group's part is written whenever there is an LSP list: an edit of another family
// must still leave the damaged part as it was, and an edit of its own family must not.
TEST_F(HostTest, ADamagedPartIsKeptThroughAnEditOfAnotherFamily) {
  const std::string cut = kMacros.substr(0, kMacros.size() / 2);
  fs::path package = file("CutLsp.cuix");
  writeZip(package, {{"Header.cui", partXml("CustSection")},
                     {"MenuGroup.cui", cut},
                     {"LSPFiles.cui", partXml("LSPFile", "tools.lsp")},
                     {"ToolbarRoot.cui", partXml("ToolbarRoot", "<Toolbar UID=\"T\"/>")}});
  SectionPtr section;
  ASSERT_TRUE(section->load(pd(package).constPtr()));
  ASSERT_EQ(section->getLSPFileCount(), 1);
  section->getMenuGroup()->getToolbarRoot()->getToolbarAt(0)->setName(u"Renamed");
  ASSERT_TRUE(section->save());
  EXPECT_EQ(entryMap(package)["MenuGroup.cui"], cut);

  // A changed LSP list is the menu group part's own edit: the part is written from the model.
  section->addLSPFile(u"more.lsp");
  ASSERT_TRUE(section->save());
  EXPECT_NE(entryMap(package)["MenuGroup.cui"].find("more.lsp"), std::string::npos);
}

TEST_F(HostTest, OfEntryNamesThatDifferInCaseTheLaterWins) {
  fs::path package = file("Case.cuix");
  writeZip(package, {{"Header.cui", partXml("CustSection", "<FileVersion MajorVersion=\"1\"/>")},
                     {"HEADER.CUI", partXml("CustSection", "<FileVersion MajorVersion=\"2\"/>")},
                     {"icon.png", "\x89PNG first"},
                     {"ICON.PNG", "\x89PNG second"},
                     {"Notes.txt", "first"},
                     {"NOTES.TXT", "second"}});
  SectionPtr section;
  ASSERT_TRUE(section->load(pd(package).constPtr()));
  EXPECT_EQ(section->getFileMajorVersion(), 2);
  ASSERT_EQ(section->getImageFileCount(), 1);
  EXPECT_TRUE(equalsIgnoringCase(section->getImageFileAt(0), u"icon.png"));
  ASSERT_TRUE(section->saveAs(pd(file("out.cuix")).constPtr()));
  std::map<std::u16string, std::string> entries;
  for (auto& [name, bytes] : readZip(file("out.cuix")))
    EXPECT_TRUE(entries.emplace(foldedCopy(PdString::fromUtf8(name).view()), bytes).second) << name;
  EXPECT_EQ(entries[u"icon.png"], "\x89PNG second");
  EXPECT_EQ(entries[u"notes.txt"], "second");
}

TEST_F(HostTest, RootsOfADocumentNoFamilyReadsBecomePartsOfTheirOwnName) {
  fs::path document = write("Roots.cui", R"(<?xml version="1.0"?>
<CustSection><MenuGroup Name="G"><MenuRoot>
  <ScreenMenuRoot><ScreenMenu UID="S1" Name="Main"><Item>x</Item></ScreenMenu></ScreenMenuRoot>
  <PanelSetRoot UID="PS"><PanelSet UID="P1" /></PanelSetRoot>
  <ToolbarRoot><Toolbar UID="T" /></ToolbarRoot>
</MenuRoot></MenuGroup></CustSection>)");
  SectionPtr section;
  ASSERT_TRUE(section->load(pd(document).constPtr()));
  auto saved = entryMap(file("Roots.CUIX"));
  ASSERT_TRUE(saved.count("ScreenMenuRoot.cui"));
  ASSERT_TRUE(saved.count("PanelSetRoot.cui"));
  pugi::xml_document screens, panels;
  ASSERT_TRUE(screens.load_string(saved["ScreenMenuRoot.cui"].c_str()));
  EXPECT_STREQ(screens.document_element().name(), "ScreenMenuRoot");
  EXPECT_STREQ(screens.select_node("//ScreenMenu/Item").node().text().get(), "x");
  ASSERT_TRUE(panels.load_string(saved["PanelSetRoot.cui"].c_str()));
  EXPECT_STREQ(panels.document_element().attribute("UID").value(), "PS");
  EXPECT_NE(saved["_rels/.rels"].find("/PanelSetRoot.cui"), std::string::npos);

  // And the package keeps them on its own load and save.
  SectionPtr package;
  ASSERT_TRUE(package->load(pd(file("Roots.CUIX")).constPtr()));
  ASSERT_TRUE(package->saveAs(pd(file("Again.cuix")).constPtr()));
  EXPECT_EQ(entryMap(file("Again.cuix"))["ScreenMenuRoot.cui"], saved["ScreenMenuRoot.cui"]);
}

}  // namespace
