// Forms that generator scripts write are read, and a save writes them in the standard form.
#include <pugixml.hpp>

#include "cuix/PackageSupport.h"
#include "menus/PopMenu.h"
#include "menus/Toolbar.h"

using namespace cuikit;
using namespace cuikit::test;

namespace {

// Goes through every entry of the package and parses the one whose name matches exactly, letter
// case included. Without a match the document stays empty; pugixml then hands out null nodes that
// read as empty strings, so a missing part fails the string comparisons below instead of crashing.
pugi::xml_document partOf(const fs::path& package, const std::string& part) {
  pugi::xml_document doc;
  for (const auto& [name, bytes] : readZip(package))
    if (name == part) doc.load_string(bytes.c_str());
  return doc;
}

TEST_F(HostTest, GeneratorFormsAreReadAndWrittenInTheStandardForm) {
  fs::path path = write("generated.cui", R"(<?xml version="1.0"?>
<CustSection><MenuGroup Name="G">
  <MacroGroup Name="Tools"><MenuMacro UID="MM_L"><Macro type="Any">
    <Command>^C^C_line</Command>
    <SmallImage>  img\SelectLines.png </SmallImage><LargeImage Name="big.png">ignored</LargeImage>
  </Macro></MenuMacro></MacroGroup>
  <MenuRoot>
    <PopMenuRoot><PopMenu UID="P"><PopMenuItem UID="I" MenuMacroID="MM_L" /></PopMenu></PopMenuRoot>
    <ToolbarRoot><Toolbar UID="T">
      <ToolbarButton UID="B" MenuMacroID="MM_L" />
      <ToolbarButton UID="C" MenuMacroID="MM_OLD"><MenuItem><MacroRef MenuMacroID="MM_L" /></MenuItem></ToolbarButton>
      <ToolbarFlyout UID="F"><SmallImage>fly.png</SmallImage></ToolbarFlyout>
    </Toolbar></ToolbarRoot>
  </MenuRoot>
</MenuGroup></CustSection>)");
  SectionPtr section;
  ASSERT_TRUE(section->load(pd(path).constPtr()));
  CKvMenuGroup* group = section->getMenuGroup();
  CKvMenuMacro* macro = group->getMacroGroupRoot()->getMacroGroupAt(0)->getMacroAt(0);
  // The small image is named by the element's text, read without the blanks around it. The large
  // image has both forms, and its Name attribute wins over the text "ignored".
  EXPECT_EQ(u8(macro->getSmallImage()), "img\\SelectLines.png");
  EXPECT_EQ(u8(macro->getLargeImage()), "big.png");
  auto* item =
      dynamic_cast<CKvPopMenuItem*>(group->getPopMenuRoot()->getPopMenuAt(0)->getItemAt(0));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(u8(item->getMenuMacroID()), "MM_L");
  CKvToolbar* toolbar = group->getToolbarRoot()->getToolbarAt(0);
  // The child, where both are given, is the standard form and wins.
  for (int32_t i : {0, 1}) {
    // Button 0 has only the attribute MM_L; button 1 has MM_OLD as attribute and MM_L in its
    // MacroRef, so both must give MM_L.
    auto* button = dynamic_cast<CKvToolbarButton*>(toolbar->getItemAt(i));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(u8(button->getMenuMacroID()), "MM_L") << i;
  }
  // Buttons and flyouts share one list in document order, which puts the flyout at index 2.
  auto* flyout = dynamic_cast<CKvToolbarFlyout*>(toolbar->getItemAt(2));
  ASSERT_NE(flyout, nullptr);
  EXPECT_EQ(u8(flyout->getSmallImage()), "fly.png");

  fs::path package = file("saved.cuix");
  ASSERT_TRUE(section->saveAs(pd(package).constPtr()));
  pugi::xml_document macros = partOf(package, "MenuGroup.cui");
  pugi::xml_node record = macros.select_node("//Macro").node();
  EXPECT_STREQ(record.child("SmallImage").attribute("Name").value(), "img\\SelectLines.png");
  // An absent element would also read as empty text; the check of Name before this one shows that
  // it was written.
  EXPECT_STREQ(record.child("SmallImage").text().get(), "");
  pugi::xml_document menus = partOf(package, "PopMenuRoot.cui");
  pugi::xml_node popItem = menus.select_node("//PopMenuItem").node();
  // This would hold for a null node too, so the MacroRef check that follows is what proves the
  // item was saved.
  EXPECT_FALSE(popItem.attribute("MenuMacroID"));
  EXPECT_STREQ(popItem.child("MenuItem").child("MacroRef").attribute("MenuMacroID").value(),
               "MM_L");
  pugi::xml_document toolbars = partOf(package, "ToolbarRoot.cui");
  // The first match is button B, which had no MenuItem in the source: the save has to build that
  // child from the attribute.
  pugi::xml_node button = toolbars.select_node("//ToolbarButton").node();
  EXPECT_FALSE(button.attribute("MenuMacroID"));
  EXPECT_STREQ(button.child("MenuItem").child("MacroRef").attribute("MenuMacroID").value(), "MM_L");
  EXPECT_STREQ(toolbars.select_node("//ToolbarFlyout/SmallImage").node().attribute("Name").value(),
               "fly.png");
}

}  // namespace
