/*
 * Loads small legacy menus through the section's own load and reads back the pop-up menus,
 * toolbars, accelerators, image menus and macros they became. A test writes its text to a file,
 * loads it and follows the IDs: an item holds only the UID of its macro or submenu, which is then
 * looked up in the matching root. Loading also writes a .CUIX file beside the menu; the corpus
 * test loads that file again and compares the two sections. Expected generated UIDs depend on the
 * order of the lines, so adding a line to a menu text can shift the numbers checked below it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "inspect/Inspect.h"
#include "macros/Accelerator.h"
#include "macros/MenuMacro.h"
#include "menus/ImageMenu.h"
#include "menus/PopMenu.h"
#include "menus/Toolbar.h"
#include "section/MenuGroup.h"
#include "support/TestHost.h"

using namespace cuikit::test;

namespace {

// GoogleTest builds the fixture anew for each test, so every test starts with a section of its own
// and generated numbers begin at 0000 again.
class MnuLoad : public HostTest {
 protected:
  // Writes the menu as a file of that name and loads it.
  bool load(const std::string& text, const std::string& name = "Menu.mnu") {
    return section->load(pd(write(name, text)).constPtr());
  }
  CKvMenuGroup* group() { return section->getMenuGroup(); }
  CKvPopMenuRoot* pops() { return group()->getPopMenuRoot(); }
  CKvPopMenu* pop(int32_t i) { return pops()->getPopMenuAt(i); }
  CKvMacroGroupRoot* macros() { return group()->getMacroGroupRoot(); }
  CKvMenuMacro* macro(const char16_t* uid) {
    return macros()->findMacroByUID(uid, nullptr, nullptr);
  }
  // The cast gives null when the entry is of another kind, such as a submenu reference. Most
  // callers use the result unchecked, so the index has to be that of a plain item.
  static CKvPopMenuItem* item(CKvPopMenu* menu, int32_t i) {
    return dynamic_cast<CKvPopMenuItem*>(menu->getItemAt(i));
  }
  static CKvPopMenuRef* ref(CKvPopMenu* menu, int32_t i) {
    return dynamic_cast<CKvPopMenuRef*>(menu->getItemAt(i));
  }
  SectionPtr section;
};

TEST_F(MnuLoad, CommentOnlyFileNamesTheGroupAfterTheFile) {
  ASSERT_TRUE(load("// nothing here\r\n", "Company.mnu"));
  // Without a MENUGROUP line the group takes the file's name in capitals, while the macro group
  // keeps the case as written and adds "Macros".
  EXPECT_EQ(group()->getName(), PdString(u"COMPANY"));
  ASSERT_EQ(macros()->getMacroGroupCount(), 1);
  EXPECT_EQ(macros()->getMacroGroupAt(0)->getName(), PdString(u"CompanyMacros"));
  EXPECT_EQ(macros()->getMacroGroupAt(0)->getCitizen(), PdString(u"I"));
  // Filling the section during a load does not count as an edit.
  EXPECT_FALSE(section->isModified());
  EXPECT_TRUE(fs::exists(file("Company.CUIX")));
}

TEST_F(MnuLoad, MenuGroupLineAndSectionHeads) {
  // The MENUGROUP line wins over the file name, which would have given MENU. The POP head is
  // accepted in lower case, and its alias keeps the case it was written in.
  ASSERT_TRUE(load("***MENUGROUP=Custom\n***pop1\n[File]\nID_N [New]^C^Cnew\n***aux1\n[x]\nfoo\n"));
  EXPECT_EQ(group()->getName(), PdString(u"CUSTOM"));
  EXPECT_EQ(macros()->getMacroGroupAt(0)->getName(), PdString(u"CustomMacros"));
  ASSERT_EQ(pops()->getPopMenuCount(), 1);  // "***aux1" in lower case is not an AUX section
  EXPECT_EQ(pop(0)->getAliasAt(0), PdString(u"pop1"));
  EXPECT_EQ(pop(0)->getName(), PdString(u"File"));
  EXPECT_EQ(pop(0)->getUID(), PdString(u"PM_UID0000"));
}

TEST_F(MnuLoad, MissingFileFails) {
  EXPECT_FALSE(section->load(pd(file("absent.mnu")).constPtr()));
  EXPECT_EQ(pops()->getPopMenuCount(), 0);
  // Even a file of comments gets one macro group, so a count of 0 shows that the failed load
  // stopped before setting anything up.
  EXPECT_EQ(macros()->getMacroGroupCount(), 0);
}

TEST_F(MnuLoad, SubmenusOpenAndClose) {
  // "->" opens a submenu that takes the lines after it, and each "<-" closes one level after its
  // own item is added. Item 2 is thus the last entry of Tools and Item 3 is back in the main menu.
  // "<-<-Last" still belongs to Deeper, then closes both Deeper and Deep, so the separator lands
  // in the main menu.
  ASSERT_TRUE(
      load("***POP1\n"
           "**MAIN\n"
           "[&Main]\n"
           "ID_A [->&Tools]\n"
           "ID_B [Item 1]^C^Cone\n"
           "ID_C [<-Item 2]^C^Ctwo\n"
           "ID_D [Item 3]^C^Cthree\n"
           "ID_E [->Deep]\n"
           "ID_F [->Deeper]\n"
           "ID_G [<-<-Last]^C^Clast\n"
           "ID_H [  --  ]\n"
           "ID_I [Cost $(getvar,x)]^C^Ccost\n"));
  // The main menu, Tools, Deep and Deeper all stand side by side in the root; nesting exists only
  // through the references.
  ASSERT_EQ(pops()->getPopMenuCount(), 4);
  CKvPopMenu* main = pop(0);
  EXPECT_EQ(main->getAliasAt(0), PdString(u"POP1"));
  EXPECT_EQ(main->getAliasAt(1), PdString(u"MAIN"));
  // The five are the reference to Tools, Item 3, the reference to Deep, the separator and the Cost
  // item.
  ASSERT_EQ(main->getItemCount(), 5);
  ASSERT_NE(ref(main, 0), nullptr);
  EXPECT_EQ(ref(main, 0)->getUID(), PdString(u"ID_A"));
  CKvPopMenu* tools = pops()->findPopMenuByUID(ref(main, 0)->getPopMenuUID().constPtr());
  ASSERT_NE(tools, nullptr);
  EXPECT_EQ(tools->getName(), PdString(u"&Tools"));
  ASSERT_EQ(tools->getItemCount(), 2);
  EXPECT_EQ(item(tools, 1)->getName(), PdString(u"Item 2"));
  EXPECT_EQ(item(main, 1)->getName(), PdString(u"Item 3"));
  CKvPopMenu* deep = pops()->findPopMenuByUID(ref(main, 2)->getPopMenuUID().constPtr());
  ASSERT_NE(deep, nullptr);
  CKvPopMenu* deeper = pops()->findPopMenuByUID(ref(deep, 0)->getPopMenuUID().constPtr());
  ASSERT_NE(deeper, nullptr);
  EXPECT_EQ(item(deeper, 0)->getName(), PdString(u"Last"));
  EXPECT_EQ(main->getItemAt(3)->getItemType(), 1);  // "--" with blanks is a separator
  // The "$(" expression in the label sets this flag; the plain label of Item 3 leaves it at 0.
  EXPECT_EQ(item(main, 4)->hasDiesel(), 1);
  EXPECT_EQ(item(main, 1)->hasDiesel(), 0);
  EXPECT_EQ(macro(u"ID_B")->getCommand(), PdString(u"^C^Cone"));
}

TEST_F(MnuLoad, SameIdWithAnotherMacroGetsAGeneratedUid) {
  ASSERT_TRUE(load("***POP1\n[M]\nID_X [One]^C^Cone\nID_X [Two]^C^Ctwo\n"));
  CKvPopMenu* menu = pop(0);
  ASSERT_EQ(menu->getItemCount(), 2);
  EXPECT_EQ(item(menu, 0)->getMenuMacroID(), PdString(u"ID_X"));
  // The item finds its command through this UID, so sharing ID_X would make "Two" run the command
  // of "One".
  EXPECT_EQ(item(menu, 1)->getMenuMacroID(), PdString(u"MMAU_0000"));
}

// A generated UID that a macro of the file already holds must not hand that macro over: the
// new macro takes the next free number and the old one keeps its name and command.
TEST_F(MnuLoad, GeneratedMacroUidsSkipTakenOnes) {
  // Each row reaches a generated UID by another way: a repeated item ID, an AUX line and an image
  // menu line, the last with its own prefix. The command is the one the new macro must hold, which
  // for an AUX line has "^C^Conprompt" put in front.
  struct Case {
    const char* text;
    const char16_t* taken;
    const char16_t* made;
    const char16_t* command;
  } const cases[] = {
      {"***POP1\n[M]\nMMAU_0000 [Keep]^C^Ckeep\nID_X [One]^C^Cone\nID_X [Two]^C^Ctwo\n",
       u"MMAU_0000", u"MMAU_0001", u"^C^Ctwo"},
      {"***POP1\n[M]\nMMAU_0000 [Keep]^C^Ckeep\n***AUX1\n^C^Cline\n", u"MMAU_0000", u"MMAU_0001",
       u"^C^Conprompt^C^Cline"},
      {"***POP1\n[M]\nMMUI_0000 [Keep]^C^Ckeep\n***IMAGE\n**I\n[lib(sl,Shown)]^C^Cimg\n",
       u"MMUI_0000", u"MMUI_0001", u"^C^Cimg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A section for each row keeps the macros and numbers of one menu out of the next.
    SectionPtr menu;
    ASSERT_TRUE(menu->load(pd(write("Taken.mnu", c.text)).constPtr()));
    CKvMacroGroupRoot* root = menu->getMenuGroup()->getMacroGroupRoot();
    CKvMenuMacro* kept = root->findMacroByUID(c.taken, nullptr, nullptr);
    // A failure is recorded and the loop goes on, where an ASSERT would leave the test and hide
    // the rows that follow.
    if (!kept) {
      ADD_FAILURE() << "the macro of the file is gone";
      continue;
    }
    EXPECT_EQ(kept->getName(), PdString(u"Keep"));
    EXPECT_EQ(kept->getCommand(), PdString(u"^C^Ckeep"));
    // Macros made for image menus get type 13, so 0 shows that the third row did not turn the
    // file's macro into one of those.
    EXPECT_EQ(kept->getType(), 0);
    CKvMenuMacro* made = root->findMacroByUID(c.made, nullptr, nullptr);
    EXPECT_NE(made, nullptr);
    if (made) {
      EXPECT_EQ(made->getCommand(), PdString(c.command));
    }
  }
}

TEST_F(MnuLoad, AuxLinesEachGetAMenu) {
  // The "**" line only adds an alias to the first menu. Each line after it makes a menu, even the
  // lone ";", which takes AUXPID_0 and so leaves number 1 to the "^C^C" line.
  ASSERT_TRUE(load("***AUX1\n**AUXALIAS\n;\n^C^C\n"));
  ASSERT_EQ(pops()->getPopMenuCount(), 2);
  EXPECT_EQ(pop(0)->getUID(), PdString(u"AUXPID_0"));
  EXPECT_EQ(pop(0)->getAliasAt(0), PdString(u"AUX1"));
  EXPECT_EQ(pop(0)->getAliasAt(1), PdString(u"AUXALIAS"));
  EXPECT_EQ(pop(1)->getUID(), PdString(u"AUXPID_1"));
  CKvMenuMacro* m = macro(item(pop(1), 0)->getMenuMacroID().constPtr());
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->getCommand(), PdString(u"^C^Conprompt^C^C"));
  EXPECT_EQ(m->getName(), PdString(u"Button Macro 1"));
}

TEST_F(MnuLoad, BarePathLeavesTheGroupUnnamed) {
  fs::path menu = write("Bare.mnu", "// x\n");
  fs::path before = fs::current_path();
  // The path is given without a directory, so the file is found only from its own folder.
  fs::current_path(menu.parent_path());
  SectionPtr other;
  bool loaded = other->load(u"Bare.mnu");
  // The current directory belongs to the whole process. It is put back before the ASSERT, which
  // would otherwise return early and leave later tests in this folder.
  fs::current_path(before);
  ASSERT_TRUE(loaded);
  // The group name is taken from the file only when the path has a directory part; with one, this
  // menu would be called BARE.
  EXPECT_TRUE(other->getMenuGroup()->getName().isEmpty());
}

TEST_F(MnuLoad, Toolbars) {
  ASSERT_TRUE(
      load("***TOOLBARS\n"
           "**TB_DRAW\n"
           "ID_TbDraw [_Toolbar(\"Draw\", _Left, _Show, 10, 200, 1)]\n"
           "ID_Line [_Button(\"Line\", \"line16.bmp\", \"line32.bmp\")]^C^C_line\n"
           "[--]\n"
           "ID_Fly [_Flyout(\"Shapes\", \"s16.bmp\", \"s32.bmp\", _OwnIcon, FIRMA.TB_SHAPES)]\n"
           "[_Control(_Color)]\n"
           "[_Control(_Zoom)]\n"
           "**TB_TOP\n"
           "ID_TbTop [_Toolbar(\"Top\", _Top, _Hide, 10, 200, 2)]\n"
           "**TB_SHORT\n"
           "ID_TbShort [_Toolbar(\"Short\", _Top, _Show, 10, 200)]\n"));
  CKvToolbarRoot* root = group()->getToolbarRoot();
  ASSERT_EQ(root->getToolbarCount(), 3);
  CKvToolbar* draw = root->getToolbarAt(0);
  EXPECT_EQ(draw->getUID(), PdString(u"ID_TbDraw"));
  EXPECT_EQ(draw->getName(), PdString(u"Draw"));
  // The "**" name comes first, then the name given in the _Toolbar arguments.
  ASSERT_EQ(draw->getAliasCount(), 2);
  EXPECT_EQ(draw->getAliasAt(0), PdString(u"TB_DRAW"));
  EXPECT_EQ(draw->getAliasAt(1), PdString(u"Draw"));
  EXPECT_EQ(draw->getToolbarOrient(), 4);
  EXPECT_EQ(draw->isVisible(), 1);
  // For a toolbar docked at the left the first number is Y and the second X. For the one at the
  // top, further down, it is the other way round: the same 10 and 200 give X 10 and Y 200.
  EXPECT_EQ(draw->getYVal(), 10);
  EXPECT_EQ(draw->getXVal(), 200);
  EXPECT_EQ(draw->getRows(), 1);
  ASSERT_EQ(draw->getItemCount(), 4);  // the _Zoom control adds nothing
  auto* button = dynamic_cast<CKvToolbarButton*>(draw->getItemAt(0));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->getMenuMacroID(), PdString(u"ID_Line"));
  // The image names of a button line are kept on its macro, not on the button.
  EXPECT_EQ(macro(u"ID_Line")->getSmallImage(), PdString(u"line16.bmp"));
  EXPECT_EQ(draw->getItemAt(1)->getItemType(), 1);
  auto* flyout = dynamic_cast<CKvToolbarFlyout*>(draw->getItemAt(2));
  ASSERT_NE(flyout, nullptr);
  EXPECT_EQ(flyout->getFlyoutName(), PdString(u"Shapes"));
  EXPECT_EQ(flyout->getUseOwnIcon(), 1);
  // The target is kept as written, with the group name before the dot.
  EXPECT_EQ(flyout->getTargetAlias(), PdString(u"FIRMA.TB_SHAPES"));
  auto* control = dynamic_cast<CKvToolbarControl*>(draw->getItemAt(3));
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->getControl(), PdString(u"OPTColorControl"));

  CKvToolbar* top = root->getToolbarAt(1);
  EXPECT_EQ(top->getUID(), PdString(u"ID_TbTop"));
  EXPECT_EQ(top->getXVal(), 10);
  EXPECT_EQ(top->getYVal(), 200);
  EXPECT_EQ(top->isVisible(), 0);
  CKvToolbar* shortOne = root->getToolbarAt(2);
  // The sixth argument, the number of rows, is missing here, so the others are not taken over
  // either.
  EXPECT_EQ(shortOne->getUID(), PdString(u"ID_TbShort"));  // five arguments: only the UID
  EXPECT_TRUE(shortOne->getName().isEmpty());
}

TEST_F(MnuLoad, AcceleratorsAndHelpStrings) {
  ASSERT_TRUE(
      load("***POP1\n[M]\nID_Save [Save]^C^C_qsave\n"
           "***ACCELERATORS\n"
           "ID_Save [control+shift+\"s\"]\n"
           "ID_Help [\"F1\"]^C^C_help\n"
           "ID_Bad [CONTROL+S]\n"
           "ID_Save [CONTROL+SHIFT+\"S\"]\n"
           "***HELPSTRINGS\n"
           "ID_Save [Saves the drawing]\n"
           "ID_Nobody [Nothing]\n"));
  CKvMenuAcceleratorRoot* keys = group()->getAcceleratorRoot();
  // Two of the four lines are left out. ID_Bad has no quotes around its key, and the second
  // ID_Save line repeats the first combination in another case.
  ASSERT_EQ(keys->getAcceleratorCount(), 2);
  CKvMenuAccelerator* save = keys->getAcceleratorAt(0);
  // Modifiers are stored in one spelling and the key in capitals, whatever the case in the file.
  EXPECT_EQ(save->getModifiers(), PdString(u"Control+Shift"));
  EXPECT_EQ(save->getKey(), PdString(u"S"));
  EXPECT_FALSE(save->isVirtual());
  EXPECT_EQ(save->getMenuMacroID(), PdString(u"ID_Save"));
  CKvMenuAccelerator* help = keys->getAcceleratorAt(1);
  EXPECT_EQ(help->getModifiers(), PdString(u"NONE"));
  // A named key such as F1 is virtual, while a single letter such as S is not.
  EXPECT_TRUE(help->isVirtual());
  // No earlier line defines ID_Help, so the accelerator line makes the macro itself and names it
  // after the key.
  EXPECT_EQ(macro(u"ID_Help")->getName(), PdString(u"F1"));
  EXPECT_EQ(macro(u"ID_Save")->getHelpString(), PdString(u"Saves the drawing"));
  // A help string only fills a macro that exists; it never makes one.
  EXPECT_EQ(macro(u"ID_Nobody"), nullptr);
}

TEST_F(MnuLoad, ImageMenus) {
  ASSERT_TRUE(
      load("***IMAGE\n"
           "**image_3dobjects\n"
           "[3D Objects]\n"
           "[shapes(Box3d,3D Box)]^C^Cai_box\n"
           "[blank]\n"
           "[slide, Spaced name]^C^Cspaced\n"
           "[blank]^C^C\n"));
  CKvImageMenuRoot* root = group()->getImageMenuRoot();
  ASSERT_EQ(root->getImageMenuCount(), 1);
  CKvImageMenu* menu = root->getImageMenuAt(0);
  EXPECT_EQ(menu->getDialogTitle(), PdString(u"blank"));  // the last line without a macro
  // Only lines with a macro become items; the lines without one compete for the title.
  ASSERT_EQ(menu->getItemCount(), 3);
  CKvImageMenuItem* box = menu->getItemAt(0);
  EXPECT_EQ(box->getSlideLibrary(), PdString(u"shapes"));
  EXPECT_EQ(box->getSlideName(), PdString(u"Box3d"));
  EXPECT_EQ(box->getDisplayName(), PdString(u"3D Box"));
  CKvImageMenuItem* spaced = menu->getItemAt(1);
  // The display name keeps the blank after the comma, but the name of its macro is trimmed.
  EXPECT_EQ(spaced->getDisplayName(), PdString(u" Spaced name"));
  EXPECT_EQ(macro(spaced->getMenuMacroID().constPtr())->getName(), PdString(u"Spaced name"));
  CKvImageMenuItem* blank = menu->getItemAt(2);
  // "blank" with nothing but cancels after it is an empty row, which gets no macro.
  EXPECT_EQ(blank->isBlankLine(), 1);
  EXPECT_TRUE(blank->getMenuMacroID().isEmpty());
  EXPECT_EQ(macro(u"MMUI_0000")->getType(), 13);
}

TEST_F(MnuLoad, HostileLinesLoad) {
  std::string text = "***POP1\n[M]\n";
  // These submenus are never closed, so the nesting goes 600 levels deep before the next line
  // closes eight of them.
  for (int i = 0; i < 600; ++i) text += "ID [->Sub]\n";
  text += "ID [<-<-<-<-<-<-<-<-x]^C\n[unbalanced\n\"\"\"[\n" + std::string(5000, 'x') + "[y]\n";
  text += "***TOOLBARS\n**T\n[_Toolbar(\"a]\n[_Button(,,)]\n***IMAGE\n**I\n[(]x\n[a,]x\n";
  text += std::string("\x01\x02\xff\xfe", 4) + "\n\x1A ignored after Ctrl-Z\n***POP2\n[After]\n";
  ASSERT_TRUE(load(text));
  // The 0x1A byte ends the text, so the POP2 section behind it must not have made a menu.
  for (int32_t i = 0; i < pops()->getPopMenuCount(); ++i)
    EXPECT_NE(pop(i)->getName(), PdString(u"After"));
}

TEST_F(MnuLoad, CorpusMenusConvert) {
  CUIKIT_NEEDS_CORPUS();
  for (const char* name : {"mnu/BlockMenus.mns", "mnu/BlockMenus-2.mns"}) {
    SCOPED_TRACE(name);
    SectionPtr menu;
    fs::path path = corpus(name);
    ASSERT_TRUE(menu->load(pd(path).constPtr()));
    CKvPopMenuRoot* root = menu->getMenuGroup()->getPopMenuRoot();
    // One menu and a submenu for each "->" line.
    std::string text = readFile(path);
    int32_t submenus = 0;
    for (size_t at = text.find("[->"); at != std::string::npos; at = text.find("[->", at + 1))
      ++submenus;
    ASSERT_EQ(root->getPopMenuCount(), 1 + submenus);
    CKvPopMenu* top = root->getPopMenuAt(0);
    EXPECT_EQ(top->getAliasAt(0), PdString(u"POP21"));
    EXPECT_EQ(top->getName(), PdString(u"&Hansen Blocks"));
    EXPECT_EQ(top->getMenuKind(), 0);
    // replace_extension changes the path itself, so the menu text has to be read before this line.
    std::string packaged = path.replace_extension(".CUIX").string();
    EXPECT_TRUE(fs::exists(packaged));
    SectionPtr reloaded;
    ASSERT_TRUE(reloaded->load(pd(packaged).constPtr()));
    // Writing raises the stamps of macros whose current record differs from the base one
    // (every macro a legacy menu makes); everything else comes back as it was.
    auto blankStamps = [](CKvCustSection* s) {
      nlohmann::ordered_json dump = nlohmann::ordered_json::parse(cuikitDumpSection(s, true));
      // Only the two stamps are taken out of the current record, so the rest of it is still
      // compared; the base record is dropped whole.
      for (auto& group : dump["macroGroups"])
        for (auto& macro : group["macros"]) {
          macro["current"].erase("revision");
          macro["current"].erase("modifiedRev");
          macro.erase("base");
        }
      return dump;
    };
    // A failure reports only false; to see the difference, print both dumps.
    EXPECT_TRUE(blankStamps(reloaded.get()) == blankStamps(menu.get()));
  }
}

}  // namespace
