// What a package holds survives a load and a save: a part that does not parse, and entries
// whose names differ only in letter case.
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

}  // namespace
