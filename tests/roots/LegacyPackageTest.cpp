// Packages holding every part of the legacy and other roots: load, save, load back.
#include <ctime>

#include "cuix/Zip.h"
#include "menus/ImageMenu.h"
#include "roots/ButtonMenu.h"
#include "roots/DoubleClick.h"
#include "roots/QuickProperties.h"
#include "roots/RootsTestSupport.h"
#include "roots/TabletMenu.h"
#include "section/MenuGroup.h"

using namespace cuikit;
using namespace cuikit::test;
using Json = nlohmann::ordered_json;

namespace {

// Each name serves twice: as the fixture file to read and as the entry name in the package.
const char* const kParts[] = {
    "Header.cui",          "MenuGroup.cui",       "QuickPropertiesRoot.cui",
    "DoubleClickRoot.cui", "TabletMenuRoot.cui",  "DigitizerButtonRoot.cui",
    "ImageMenuRoot.cui",   "MouseButtonRoot.cui",
};

// Gives an empty list when the package cannot be opened.
std::vector<std::string> entryNames(const fs::path& package) {
  std::vector<std::string> names;
  auto zip = ZipReader::open(pd(package));
  if (zip)
    for (const ZipEntry& e : zip->entries()) names.push_back(u8(e.name()));
  return names;
}

// Gives an empty text when the package does not open or has no such entry. A check that some text
// is absent passes on that too, so it needs a check beside it that finds something in the same
// part.
std::string entryText(const fs::path& package, const std::string& name) {
  auto zip = ZipReader::open(pd(package));
  std::string bytes;
  for (size_t i = 0; zip && i < zip->entries().size(); ++i)
    if (u8(zip->entries()[i].name()) == name) zip->read(i, bytes);
  return bytes;
}

class LegacyPackageTest : public HostTest {
 protected:
  // The fixture parts zipped into a package in the test folder.
  fs::path fixturePackage() {
    // The package is zipped from the separate fixture parts, so the tests read exactly those files
    // and not the output of an earlier save.
    fs::path path = file("legacy.cuix");
    auto zip = ZipWriter::create();
    // EXPECT is used because the ASSERT macros of GoogleTest return without a value and cannot
    // stand in a function that returns a path.
    for (const char* part : kParts)
      EXPECT_TRUE(zip->add(part, readFile(fs::path(CUIKIT_DATA_DIR) / "roots/package" / part),
                           dosDateOf(std::time(nullptr))));
    // A zip ends with its central directory, so the bytes are taken only after close.
    EXPECT_TRUE(zip->close());
    write("legacy.cuix", zip->bytes());
    return path;
  }
};

TEST_F(LegacyPackageTest, EveryPartLoadsSavesAndLoadsBackEqual) {
  SectionPtr first;
  ASSERT_TRUE(first->load(pd(fixturePackage()).constPtr()));
  CKvMenuGroup* group = first->getMenuGroup();
  // Kept for the host only: never stored.
  group->getQuickPropertiesRoot()->getObjectTypeAt(0)->setHostValue(42);
  group->getQuickPropertiesRoot()->getObjectTypeAt(0)->setHostText(u"host only");
  // Dumped after the host fields are set, so it holds 42 and "host only". The reloaded section
  // must show 0 and an empty text instead.
  Json loaded = dumpOf(first.get());

  fs::path saved = file("saved.cuix");
  ASSERT_TRUE(first->saveAs(pd(saved).constPtr()));
  std::vector<std::string> names = entryNames(saved);
  for (const char* part : kParts)
    EXPECT_NE(std::find(names.begin(), names.end(), part), names.end()) << part;

  SectionPtr second;
  ASSERT_TRUE(second->load(pd(saved).constPtr()));
  Json reloaded = dumpOf(second.get());

  // What the parts do not write: the host fields, the category lists after the first and
  // the property lists after the first.
  Json expected = loaded;
  // A reference into expected, not a copy: the edits below shape the text compared later, while
  // loaded keeps what was first read.
  Json& type = expected["quickProperties"][0];
  type["hostValue"] = 0;
  type["hostText"] = "";
  // Makes sure that the fixture has a second list to lose. Without one, the test would say nothing
  // about what the writer leaves out.
  ASSERT_EQ(type["categoryLists"].size(), 2u);
  type["categoryLists"].erase(1);
  Json& general = type["categoryLists"][0]["categories"][0];
  ASSERT_EQ(general["propertyLists"].size(), 2u);
  general["propertyLists"].erase(1);
  // Compared one family at a time, so a failure names the family and prints only its part of the
  // dump.
  for (const char* key : {"quickProperties", "doubleClickActions", "tabletMenus",
                          "digitizerButtonGroups", "imageMenus", "mouseButtonGroups"})
    EXPECT_EQ(reloaded[key], expected[key]) << key;
  EXPECT_EQ(reloaded["menuGroup"], expected["menuGroup"]);

  // A second cycle changes nothing at all.
  fs::path again = file("again.cuix");
  ASSERT_TRUE(second->saveAs(pd(again).constPtr()));
  SectionPtr third;
  ASSERT_TRUE(third->load(pd(again).constPtr()));
  // Measured against reloaded, not loaded: the first save has already dropped what the parts do
  // not hold, so from here on the whole dump must stay equal.
  EXPECT_EQ(dumpOf(third.get()), reloaded);
}

TEST_F(LegacyPackageTest, FixtureReadsAsThePartsSay) {
  SectionPtr section;
  ASSERT_TRUE(section->load(pd(fixturePackage()).constPtr()));
  // Reading all eight parts, dropped menus and groups included, leaves the section unmarked.
  EXPECT_FALSE(section->isModified());
  Json summary = summaryOf(section.get());
  EXPECT_EQ(summary["imageMenus"], 2);
  EXPECT_EQ(summary["tabletMenus"], 2);  // the menu without a UID is dropped
  EXPECT_EQ(summary["digitizerButtonGroups"], 1);
  EXPECT_EQ(summary["mouseButtonGroups"], 1);  // the group without a UID is dropped
  EXPECT_EQ(summary["doubleClickActions"], 2);
  EXPECT_EQ(summary["quickPropertyObjectTypes"], 2);

  CKvMenuGroup* group = section->getMenuGroup();
  CKvTabletMenu* tablet = group->getTabletMenuRoot()->getTabletMenuAt(0);
  EXPECT_EQ(tablet->getTabletArea(), 12);             // "TabletArea" 99 is not read
  EXPECT_EQ(tablet->getRowAt(0), nullptr);            // the reader builds no rows
  EXPECT_FALSE(tablet->getItemAt(0)->isBlankLine());  // a macro overrides BlankLine
  EXPECT_TRUE(tablet->getItemAt(1)->isBlankLine());
  EXPECT_FALSE(tablet->getItemAt(2)->isBlankLine());

  CQuickPropertiesRoot* quick = group->getQuickPropertiesRoot();
  // The object types keep the order of the part, so index 1 is the second one, and each carries
  // its own revision: 18.2.0 here against major version 21 for the first.
  CKvQuickObjectType* any = quick->getObjectTypeAt(1);  // "AnyName": the name is not looked at
  EXPECT_EQ(any->getMajorVersion(), 18);
  EXPECT_EQ(any->getMinorVersion(), 2);
  EXPECT_EQ(any->getUserVersion(), 0);
  EXPECT_EQ(quick->getObjectTypeAt(0)->getMajorVersion(), 21);
}

TEST_F(LegacyPackageTest, PartsAreWrittenAsTheFormSays) {
  SectionPtr section;
  ASSERT_TRUE(section->load(pd(fixturePackage()).constPtr()));
  fs::path saved = file("saved.cuix");
  ASSERT_TRUE(section->saveAs(pd(saved).constPtr()));

  std::string tablet = entryText(saved, "TabletMenuRoot.cui");
  // The whole start tag is searched for, which fixes the order of the attributes as well as their
  // values.
  EXPECT_NE(tablet.find("<TabletMenu TabletArea=\"12\" Rows=\"3\" Columns=\"4\" UID=\"TM_1\">"),
            std::string::npos);
  // TMI_2 is blank: no "MenuItem".
  EXPECT_NE(tablet.find("<TabletMenuItem BlankLine=\"true\" UID=\"TMI_2\">\n      "
                        "<ModifiedRev MajorVersion=\"0\" MinorVersion=\"0\" UserVersion=\"0\" />\n"
                        "    </TabletMenuItem>"),
            std::string::npos)
      << tablet;

  std::string quick = entryText(saved, "QuickPropertiesRoot.cui");
  // The class name is written as the text of an element. The next line makes sure that it is not
  // written as an attribute too.
  EXPECT_NE(quick.find("<QuickClassName>LineEntity</QuickClassName>"), std::string::npos);
  EXPECT_EQ(quick.find("QuickClassName=\""), std::string::npos);
  // CompareByGuid is written for both values; false is not left out as a default.
  EXPECT_NE(quick.find("Dispid=\"62\" CompareByGuid=\"true\""), std::string::npos);
  EXPECT_NE(quick.find("Dispid=\"8\" CompareByGuid=\"false\""), std::string::npos);
  EXPECT_EQ(quick.find("Dispid=\"99\""), std::string::npos);     // second property list
  EXPECT_EQ(quick.find("CategoryId=\"7\""), std::string::npos);  // second category list

  std::string clicks = entryText(saved, "DoubleClickRoot.cui");
  // An action without a DXF name still gets the attribute, with an empty value.
  EXPECT_NE(clicks.find("<DoubleClickAction DxfName=\"\" UID=\"DC_NONE\">"), std::string::npos);
  // An action with no macro keeps its MacroRef with an empty id, whereas a blank tablet item is
  // written without any "MenuItem".
  EXPECT_NE(clicks.find("<MacroRef MenuMacroID=\"\" />"), std::string::npos);

  std::string digitizer = entryText(saved, "DigitizerButtonRoot.cui");
  std::string mouse = entryText(saved, "MouseButtonRoot.cui");
  // The space after the name shows that at least one attribute follows, and it rules out a longer
  // element name with the same beginning.
  EXPECT_NE(digitizer.find("<DigitizerButtonRoot "), std::string::npos);
  EXPECT_NE(mouse.find("<MouseButtonRoot "), std::string::npos);
}

TEST_F(LegacyPackageTest, EmptyRootsWriteNoPart) {
  SectionPtr section;
  section->getMenuGroup()->setName(u"EMPTY");
  fs::path saved = file("empty.cuix");
  ASSERT_TRUE(section->saveAs(pd(saved).constPtr()));
  std::vector<std::string> names = entryNames(saved);
  // The header and the menu group are left out of the check, as the rule that an empty root writes
  // no part is about the other six. string_view is needed because == on two char pointers would
  // compare addresses, not texts.
  for (const char* part : kParts)
    if (std::string_view(part) != "Header.cui" && std::string_view(part) != "MenuGroup.cui") {
      EXPECT_EQ(std::find(names.begin(), names.end(), part), names.end()) << part;
    }
}

TEST_F(LegacyPackageTest, CorpusFilesLoadTheseFamilies) {
  CUIKIT_NEEDS_CORPUS();
  struct Case {
    const char* file;
    int tablets, digitizer, mouse;
  };
  // The first two rows are a plain document and a package with the same base name and the same
  // counts, so both ways of loading are covered. The last row is a package with none of these
  // families.
  const Case cases[] = {
      {"cui/eleceng_symbols.cui", 4, 4, 4},       {"cuix/eleceng_symbols.cuix", 4, 4, 4},
      {"cuix/TCLLC-Tools_7828479.cuix", 4, 4, 4}, {"cuix/TCLLC-Tools_b9bed36.cuix", 4, 4, 4},
      {"cuix/blockmenus.cuix", 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Adds the file name to a failure message, which would otherwise not tell which turn of the
    // loop it came from.
    SCOPED_TRACE(c.file);
    SectionPtr section;
    ASSERT_TRUE(section->load(pd(corpus(c.file)).constPtr()));
    Json summary = summaryOf(section.get());
    EXPECT_EQ(summary["tabletMenus"], c.tablets);
    EXPECT_EQ(summary["digitizerButtonGroups"], c.digitizer);
    EXPECT_EQ(summary["mouseButtonGroups"], c.mouse);
    // These three families are expected to be empty in every listed file, so they need no column
    // in the table.
    EXPECT_EQ(summary["imageMenus"], 0);
    EXPECT_EQ(summary["doubleClickActions"], 0);
    EXPECT_EQ(summary["quickPropertyObjectTypes"], 0);
  }
}

TEST_F(LegacyPackageTest, CorpusDocumentAndItsPackageAgree) {
  CUIKIT_NEEDS_CORPUS();
  SectionPtr document, package;
  ASSERT_TRUE(document->load(pd(corpus("cui/eleceng_symbols.cui")).constPtr()));
  ASSERT_TRUE(package->load(pd(corpus("cuix/eleceng_symbols.cuix")).constPtr()));
  Json a = dumpOf(document.get()), b = dumpOf(package.get());
  // Only the three families that the corpus files fill are compared, not the whole dumps.
  for (const char* key : {"tabletMenus", "digitizerButtonGroups", "mouseButtonGroups"})
    EXPECT_EQ(a[key], b[key]) << key;
  CKvTabletMenu* menu = document->getMenuGroup()->getTabletMenuRoot()->getTabletMenuAt(0);
  EXPECT_EQ(menu->getRows(), 3);
  EXPECT_EQ(menu->getItemCount(), 9);
  // The alias mixes Latin and Hangul letters, so it also shows that text beyond ASCII comes
  // through loading and the conversion to UTF-8 unchanged.
  EXPECT_EQ(u8(menu->getAliasAt(0)), "Alternate 타블렛 메뉴 1");
}

}  // namespace
