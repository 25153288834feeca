/*
 * Checks how the XML of a PopMenuRoot part becomes menu objects and how such objects become XML
 * again. The reading tests load a fragment into the fixture's `section` and then look at the root
 * that section owns, so the load comes before any check of the menus. The writing tests build
 * menus through the interface, write the part to a file and parse it with pugixml. One test sends
 * a part through the library's root and a host's root and compares the two results as text.
 */
#include "HostMenus.h"
#include "MenuFormatFixture.h"
#include "menus/PopMenu.h"
#include "menus/PopMenuFormat.h"
#include "section/MenuGroup.h"

using namespace cuikit;
using namespace cuikit::test;

namespace {

class PopMenuFormatTest : public MenuFormatTest {
 protected:
  CKvPopMenuRoot* root() { return section->getMenuGroup()->getPopMenuRoot(); }
  // Answers null for a submenu reference, whose class the cast does not match. The tests use the
  // result unchecked, so they pass only indexes of commands and separators.
  CKvPopMenuItem* itemAt(int32_t menu, int32_t item) {
    return dynamic_cast<CKvPopMenuItem*>(root()->getPopMenuAt(menu)->getItemAt(item));
  }
};

// Of the three PopMenu elements one is read: the first has no UID, the nested one sits in an
// unknown element that is not searched, and the last counts although its tag is in lower case.
TEST_F(PopMenuFormatTest, ReaderSkipsMenusWithoutUidAndReadsEntryKinds) {
  loadMenuRoot(R"(<PopMenuRoot>
    <PopMenu><Alias>POP9</Alias></PopMenu>
    <Unknown UID="X"><PopMenu UID="Nested" /></Unknown>
    <popmenu UID="ID_Edit" hasDiesel="TRUE">
      <Alias>Edit</Alias><Alias>EDIT</Alias><Alias>  </Alias>
      <Name UID="XLS_E">Edit</Name>
      <PopMenuItem IsSeparator="TRUE" UID="S1"><NameRef xlate="true">kept</NameRef></PopMenuItem>
      <PopMenuItem UID="C1"><NameRef UID="XLS_C1">Cut</NameRef>
        <MenuItem><Other /><MacroRef MenuMacroID="MM_CUT" /><MacroRef MenuMacroID="MM_2" /></MenuItem>
        <ModifiedRev MajorVersion="7x" UserVersion="3" />
      </PopMenuItem>
      <PopMenuItem UID="C2" MergeIndex="12abc"><MenuItem /></PopMenuItem>
      <PopMenuRef UID="R1"><ModifiedRev MinorVersion="2" /></PopMenuRef>
      <Ignored UID="I1" />
    </popmenu>
  </PopMenuRoot>)");
  ASSERT_EQ(root()->getPopMenuCount(), 1);
  CKvPopMenu* menu = root()->getPopMenuAt(0);
  EXPECT_EQ(u8(menu->getUID()), "ID_Edit");
  EXPECT_EQ(menu->hasDiesel(), 1);
  // "Edit" and "EDIT" are one alias because case is ignored, and the blank one is dropped: three
  // elements, one alias.
  EXPECT_EQ(menu->getAliasCount(), 1);
  EXPECT_EQ(menu->getNameXlate(), 0);  // absent "xlate" reads as 0
  EXPECT_EQ(u8(menu->getNameUID()), "XLS_E");
  ASSERT_EQ(menu->getItemCount(), 4);

  EXPECT_EQ(menu->getItemAt(0)->getItemType(), 1);
  EXPECT_EQ(u8(itemAt(0, 0)->getName()), "kept");  // stored, though never written
  EXPECT_EQ(menu->getItemAt(1)->getItemType(), 0);
  EXPECT_EQ(u8(itemAt(0, 1)->getName()), "Cut");
  EXPECT_EQ(itemAt(0, 1)->getNameXlate(), 0);
  EXPECT_EQ(u8(itemAt(0, 1)->getMenuMacroID()), "MM_CUT");
  // Numbers are read up to the first character that is no digit: "7x" gives 7, and "12abc" below
  // gives 12.
  EXPECT_EQ(itemAt(0, 1)->getMajorVersion(), 7);
  EXPECT_EQ(itemAt(0, 1)->getUserVersion(), 3);
  EXPECT_EQ(itemAt(0, 1)->getMergeIndex(), -1);
  EXPECT_EQ(itemAt(0, 2)->getMergeIndex(), 12);
  EXPECT_EQ(u8(itemAt(0, 2)->getMenuMacroID()), "");
  auto* ref = dynamic_cast<CKvPopMenuRef*>(menu->getItemAt(3));
  ASSERT_NE(ref, nullptr);
  EXPECT_EQ(u8(ref->getUID()), "R1");
  EXPECT_EQ(u8(ref->getPopMenuUID()), "");
  EXPECT_EQ(ref->getMinorVersion(), 2);
  // Edits through the interface mark the section, but filling it from a file must not, or every
  // opened document would look changed.
  EXPECT_FALSE(section->isModified());
}

TEST_F(PopMenuFormatTest, WorkspaceBehaviorWords) {
  loadMenuRoot(R"(<PopMenuRoot>
    <PopMenu UID="A" WorkspaceBehavior="mergemenuonly" />
    <PopMenu UID="B" WorkspaceBehavior="AddMenuOnly" />
    <PopMenu UID="C" WorkspaceBehavior="Merge" />
    <PopMenu UID="D" WorkspaceBehavior="" />
    <PopMenu UID="E" />
  </PopMenuRoot>)");
  // Words match in any case. A word that is not known reads as 12, and so does an empty attribute,
  // while an absent attribute leaves the default 0; D and E therefore differ.
  const int32_t expected[] = {1, 0, 12, 12, 0};
  ASSERT_EQ(root()->getPopMenuCount(), 5);
  for (int32_t i = 0; i < 5; ++i)
    EXPECT_EQ(root()->getPopMenuAt(i)->getWorkspaceBehavior(), expected[i]) << i;
}

TEST_F(PopMenuFormatTest, ReadingTwiceAppends) {
  loadMenuRoot(R"(<PopMenuRoot><PopMenu UID="A" /></PopMenuRoot>
                  <PopMenuRoot><PopMenu UID="A" /></PopMenuRoot>)");
  // Both PopMenuRoot elements fill the same root, and an equal UID neither replaces nor merges the
  // earlier menu.
  EXPECT_EQ(root()->getPopMenuCount(), 2);
}

TEST_F(PopMenuFormatTest, WriterShapesEntriesAndLeavesOutMacroProjectMenus) {
  CKvPopMenu* menu = root()->createPopMenuAt(-1, u"ID_File");
  menu->setWorkspaceBehavior(1);
  auto* bare = static_cast<CKvPopMenuItem*>(menu->createItemAt(-1, PopMenuItemType::Command));
  bare->setMergeIndex(5);
  auto* separator =
      static_cast<CKvPopMenuItem*>(menu->createItemAt(-1, PopMenuItemType::Separator));
  // A separator can hold a name and a macro, but the writer leaves both out, as the checks on
  // `sep` show.
  separator->setName(u"label");
  separator->setMenuMacroID(u"MM_X");
  auto* labelled = static_cast<CKvPopMenuItem*>(menu->createItemAt(-1, PopMenuItemType::Command));
  labelled->setName(u"Open");
  labelled->setNameUID(u"XLS_O");
  // These two UIDs differ only in case. The writer skips the exact spelling alone, so the
  // lower-case menu reaches the file.
  root()->createPopMenuAt(-1, u"ID_VBA_UID_PM_1");
  root()->createPopMenuAt(-1, u"vba_uid_pm_1");

  fs::path path = file("PopMenuRoot.cui");
  ASSERT_EQ(writePopMenuRoot(pd(path), root()), PartResult::Written);
  pugi::xml_node part = parsePart(path);
  ASSERT_STREQ(part.name(), "PopMenuRoot");
  std::vector<std::string> uids;
  for (pugi::xml_node m : part.children("PopMenu")) uids.push_back(m.attribute("UID").value());
  EXPECT_EQ(uids, (std::vector<std::string>{"ID_File", "vba_uid_pm_1"}));

  pugi::xml_node file = part.child("PopMenu");
  EXPECT_STREQ(file.attribute("WorkspaceBehavior").value(), "MergeMenuOnly");
  pugi::xml_node first = file.child("PopMenuItem");
  EXPECT_STREQ(first.attribute("IsSeparator").value(), "false");
  EXPECT_STREQ(first.attribute("MergeIndex").value(), "5");
  EXPECT_FALSE(first.child("NameRef"));
  pugi::xml_node macro = first.child("MenuItem").child("MacroRef");
  // The MacroRef is written even without a macro. pugixml answers "" for a missing attribute too,
  // so its presence is asserted before its value is compared.
  ASSERT_TRUE(macro.attribute("MenuMacroID"));
  EXPECT_STREQ(macro.attribute("MenuMacroID").value(), "");

  pugi::xml_node sep = first.next_sibling("PopMenuItem");
  EXPECT_STREQ(sep.attribute("IsSeparator").value(), "true");
  EXPECT_TRUE(sep.child("ModifiedRev"));
  EXPECT_FALSE(sep.child("NameRef"));
  EXPECT_FALSE(sep.child("MenuItem"));

  pugi::xml_node name = sep.next_sibling("PopMenuItem").child("NameRef");
  EXPECT_STREQ(name.first_attribute().name(), "UID");
  EXPECT_STREQ(name.attribute("xlate").value(), "true");
  EXPECT_STREQ(name.text().get(), "Open");
}

// A host's own menus and items are read and written through the interface, and end as ours.
TEST_F(PopMenuFormatTest, HostMenusAreReadAndWrittenAsOurs) {
  const std::string xml = R"(<PopMenuRoot>
    <PopMenu UID="ID_Edit" hasDiesel="true" WorkspaceBehavior="MergeMenuOnly">
      <Alias>POP2</Alias><ModifiedRev MajorVersion="1" />
      <Name UID="XLS_E">Edit</Name><Description xlate="true" UID="XLS_D">Edits</Description>
      <PopMenuItem UID="C1" MenuMacroID="MM_A" MergeIndex="4">
        <NameRef UID="XLS_C1" xlate="true">Cut</NameRef>
        <MenuItem><MacroRef MenuMacroID="MM_CUT" /></MenuItem><ModifiedRev UserVersion="3" />
      </PopMenuItem>
      <PopMenuItem IsSeparator="true" UID="S1" />
      <PopMenuItem UID="C2" MenuMacroID="MM_B"><NameRef>Copy</NameRef></PopMenuItem>
      <PopMenuRef UID="R1" pUID="ID_Sub" />
    </PopMenu>
  </PopMenuRoot>)";
  HostPopMenuRoot host;
  const std::vector<std::string> parts = readAndWriteEach<CKvPopMenuRoot>(
      xml, {root(), &host}, readPopMenuRoot,
      [](const PdString& path, CKvPopMenuRoot* r) { return writePopMenuRoot(path, r); });
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[1], parts[0]);
  ASSERT_EQ(host.getPopMenuCount(), 1);
  CKvPopMenu* menu = host.getPopMenuAt(0);
  // Shows that the host made a menu of its own class, so reader and writer cannot have relied on
  // CPopMenuImpl.
  ASSERT_EQ(dynamic_cast<CPopMenuImpl*>(menu), nullptr);
  EXPECT_EQ(u8(menu->getNameUID()), "XLS_E");
  EXPECT_EQ(u8(menu->getDescriptionUID()), "XLS_D");
  ASSERT_EQ(menu->getItemCount(), 4);
  auto* cut = dynamic_cast<CKvPopMenuItem*>(menu->getItemAt(0));
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(u8(cut->getUID()), "C1");
  EXPECT_EQ(u8(cut->getNameUID()), "XLS_C1");
  // The nested MacroRef wins over the item's own MenuMacroID attribute, which says MM_A.
  EXPECT_EQ(u8(cut->getMenuMacroID()), "MM_CUT");
  auto* ref = dynamic_cast<CKvPopMenuRef*>(menu->getItemAt(3));
  ASSERT_NE(ref, nullptr);
  EXPECT_EQ(u8(ref->getPopMenuUID()), "ID_Sub");
}

TEST_F(PopMenuFormatTest, EmptyRootWritesNothingAndFailuresAreReported) {
  fs::path path = file("PopMenuRoot.cui");
  EXPECT_EQ(writePopMenuRoot(pd(path), root()), PartResult::Nothing);
  EXPECT_FALSE(fs::exists(path));
  root()->createPopMenuAt(-1, u"A");
  // The folder does not exist, so the file cannot be created. The root needs a menu first, since
  // an empty one answers Nothing.
  EXPECT_EQ(writePopMenuRoot(pd(file("missing/folder/PopMenuRoot.cui")), root()),
            PartResult::Failed);
}

}  // namespace
