/*
 * Tests a customization section as a whole: loading documents and packages, saving and backing up,
 * its file lists, copying, and the menu group with its roots. Loading a .cui document writes a
 * .CUIX package beside it and makes that the section's file name, which a later save uses. A
 * change in the group or one of its roots shows in the section's modified flag, and clearing the
 * section clears them, so a test resets the flag before the step it measures. Whole models are
 * compared through their JSON dumps.
 */
#include "section/CustSectionImpl.h"

#include <algorithm>

#include "inspect/Inspect.h"
#include "inspect/InspectInternal.h"
#include "macros/Accelerator.h"
#include "macros/MenuMacro.h"
#include "section/MenuGroup.h"
#include "support/TestHost.h"

using namespace cuikit;
using namespace cuikit::test;

namespace {

using SectionTest = HostTest;

// The extension keeps its point, and stem plus extension gives the path back in each row. A point
// before the last separator belongs to a folder name, so "/a.b/c" has no extension, while "Menu."
// has one that is just the point.
TEST(PathExtension, FromTheLastPointAfterTheLastSeparator) {
  const struct {
    const char16_t* path;
    const char16_t* extension;
    const char16_t* stem;
  } cases[] = {
      {u"/d/Menu.cui", u".cui", u"/d/Menu"},
      {u"C:\\d\\Menu.CUIX", u".CUIX", u"C:\\d\\Menu"},
      {u"C:\\a.b\\c", u"", u"C:\\a.b\\c"},
      {u"/a.b/c", u"", u"/a.b/c"},
      {u"x\\a.b/c", u"", u"x\\a.b/c"},  // both separators count
      {u"x/a.b\\c", u"", u"x/a.b\\c"},
      {u"Menu.bak.cuix", u".cuix", u"Menu.bak"},
      {u"Menu", u"", u"Menu"},
      {u"Menu.", u".", u"Menu"},
      {u"", u"", u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(extensionOf(PdString(c.path)).view(), std::u16string_view(c.extension))
        << u8(PdString(c.path));
    EXPECT_EQ(stemOf(PdString(c.path)).view(), std::u16string_view(c.stem)) << u8(PdString(c.path));
  }
}

TEST_F(SectionTest, LoadingACuiDocumentMakesAPackageBesideIt) {
  SectionPtr s;
  fs::path cui = data("cui/Company.cui");
  // Read before the load, so that the later comparison can show that loading did not write to the
  // document.
  std::string original = readFile(cui);
  ASSERT_TRUE(s->load(pd(cui).constPtr()));
  // The section now names the package and not the document it was read from, so a later save goes
  // to the package.
  EXPECT_EQ(u8(s->getFileName()), file("Company.CUIX").string());
  EXPECT_TRUE(fs::exists(file("Company.CUIX")));
  EXPECT_EQ(readFile(cui), original);  // the document itself is left as it was
  // Loading fills the whole model and writes a package, yet the section must end up unmarked, or
  // every freshly opened file would ask to be saved.
  EXPECT_FALSE(s->isModified());
  EXPECT_FALSE(s->getMenuGroup()->getMacroGroupRoot()->isModified());
  EXPECT_EQ(s->getMenuGroupName().view(), u"Werkzeuge");
  EXPECT_EQ(s->getMenuGroupDisplayName().view(), u"Company tools");
  // The backup name is the stem of the file name followed by ".bak.CUIX".
  EXPECT_EQ(u8(s->getBackupFileName()), file("Company.bak.CUIX").string());

  // The package reads back as the same model, its LSP list included, but for the stamps
  // of the changed macro, which writing raises.
  SectionPtr back;
  ASSERT_TRUE(back->load(pd(file("Company.CUIX")).constPtr()));
  EXPECT_FALSE(back->isModified());
  Json before = Json::parse(cuikitDumpSection(s.get(), true));
  Json after = Json::parse(cuikitDumpSection(back.get(), true));
  // This is a reference into the second dump, so the assignments below change what is compared at
  // the end. The macro was read with revision 1, 0, 2 and modifiedRev 3, 4, 5, and the package
  // holds 1, 0, 3 and 4, 5, 6. The raised stamps are checked first and then set back, so that the
  // comparison covers everything else.
  Json& line = after["macroGroups"][0]["macros"][0];
  EXPECT_EQ(line["current"]["revision"], Json::array({1, 0, 3}));
  EXPECT_EQ(line["current"]["modifiedRev"], Json::array({4, 5, 6}));
  EXPECT_EQ(line["base"]["revision"], Json::array({1, 0, 2}));
  line["current"]["revision"] = Json::array({1, 0, 2});
  line["current"]["modifiedRev"] = Json::array({3, 4, 5});
  line["base"] = before["macroGroups"][0]["macros"][0]["base"];
  // Two dumps that both lacked the LSP list would also be equal, so its presence is checked
  // separately.
  ASSERT_EQ(before["lspFiles"].size(), 1u);
  EXPECT_EQ(before, after);
}

// "\" separates folders as "/" does, for every kind of file.
TEST_F(SectionTest, PathsWithBackslashesLoadEveryKind) {
  // Turns each "/" of the path into "\", folders included, so that the loader has no ordinary
  // separator left to go by.
  auto backslashed = [](const fs::path& path) {
    std::string text = path.string();
    std::replace(text.begin(), text.end(), '/', '\\');
    return pd(text);
  };
  SectionPtr cui, package;
  ASSERT_TRUE(cui->load(backslashed(data("cui/Company.cui")).constPtr()));
  EXPECT_EQ(cui->getMenuGroupName().view(), u"Werkzeuge");
  // This package exists only because the load above wrote it, so the two loads cannot change
  // places.
  ASSERT_TRUE(package->load(backslashed(file("Company.CUIX")).constPtr()));
  EXPECT_EQ(package->getMenuGroupName().view(), u"Werkzeuge");
  EXPECT_TRUE(package->saveAs(backslashed(file("Again.cuix")).constPtr()));
  // Looked up by the ordinary path, which shows that the file landed in the folder and not under
  // one long name with backslashes in it.
  EXPECT_TRUE(fs::exists(file("Again.cuix")));
}

TEST_F(SectionTest, TdtLoadsAsAnEmptyModel) {
  SectionPtr s;
  // The content is no readable menu, yet the load succeeds: for this extension the result is an
  // empty model and a new package, whatever the text says.
  ASSERT_TRUE(s->load(pd(write("Old.tdt", "anything")).constPtr()));
  EXPECT_TRUE(fs::exists(file("Old.CUIX")));
  EXPECT_EQ(u8(s->getFileName()), file("Old.CUIX").string());
  EXPECT_EQ(s->getMenuGroup()->getMacroGroupRoot()->getMacroGroupCount(), 0);
  EXPECT_FALSE(s->isModified());
}

TEST_F(SectionTest, BadInputFailsAndChangesNothing) {
  // A folder whose name ends in .cui has an accepted extension, so the failure has to come from
  // trying to read it.
  fs::create_directories(file("folder.cui"));
  // This folder will hold a file named just Menu. The point in the folder's name must not be taken
  // for the file's extension.
  fs::create_directories(file("a.cui"));
  const struct {
    const char* what;
    fs::path path;
  } cases[] = {
      {"missing", file("Missing.cui")},
      {"not XML", write("Text.cui", "this is not XML at all")},
      {"no root", write("Empty.cui", "<?xml version=\"1.0\"?>\n<!-- nothing -->\n")},
      {"binary", write("Zip.cui", std::string("PK\x03\x04\0\0", 6))},
      {"a folder", file("folder.cui")},
      {"unknown extension", write("Menu.txt", "<CustSection/>")},
      {"point in a folder name", write("a.cui/Menu", "<CustSection/>")},
  };
  for (const auto& c : cases) {
    SectionPtr s;
    // A name set beforehand shows that a failed load keeps it. setFileName raises no mark, so the
    // isModified check below concerns the load alone.
    s->setFileName(u"/previous/Name.cuix");
    EXPECT_FALSE(s->load(pd(c.path).constPtr())) << c.what;
    EXPECT_EQ(s->getFileName().view(), u"/previous/Name.cuix") << c.what;
    EXPECT_FALSE(s->isModified()) << c.what;
  }
  // A failed load must not leave a package behind. The walk includes subfolders and looks for
  // .CUIX in capitals, the form that load gives to the packages it makes.
  for (const auto& entry : fs::recursive_directory_iterator(m_dir.path()))
    EXPECT_NE(entry.path().extension(), ".CUIX") << entry.path();
  SectionPtr s;
  EXPECT_FALSE(s->load(nullptr));
  EXPECT_FALSE(s->load(u""));
}

TEST_F(SectionTest, SavingRules) {
  SectionPtr s;
  EXPECT_TRUE(s->save());  // not modified: true, nothing written
  EXPECT_TRUE(s->savePart(u"MenuGroup.cui"));
  s->setFileName(pd(file("New.cuix")).constPtr());
  // Marks the section, so that the calls below have a change to save; without one, save answers
  // true and does nothing.
  s->getMenuGroup()->setName(u"G");
  // A .cui name is refused as a target for saveAs, and no file appears under it.
  EXPECT_FALSE(s->saveAs(pd(file("Other.cui")).constPtr()));
  EXPECT_FALSE(fs::exists(file("Other.cui")));
  // Null and empty part names are tried while there is a change to save, and the refusal must
  // leave that change marked.
  EXPECT_FALSE(s->savePart(nullptr));
  EXPECT_FALSE(s->savePart(u""));
  EXPECT_TRUE(s->isModified());
  EXPECT_TRUE(s->saveBackup());
  EXPECT_TRUE(fs::exists(file("New.bak.CUIX")));
  EXPECT_TRUE(s->isModified());  // a backup leaves the state
  EXPECT_EQ(u8(s->getFileName()), file("New.cuix").string());
  // Writes to the stored name with its case kept, New.cuix, and clears the mark, which the backup
  // did not.
  EXPECT_TRUE(s->save());
  EXPECT_FALSE(s->isModified());
  EXPECT_TRUE(fs::exists(file("New.cuix")));
  s->setFileName(u"");
  // The change is needed here: an unmodified section answers true to save even without a file
  // name, as the first check of this test shows.
  s->setMajorVersion(1);
  EXPECT_FALSE(s->save());  // no package name
  EXPECT_TRUE(s->isModified());
}

// A section that has no file has nothing to back up: no ".bak.CUIX" lands in the working folder.
TEST_F(SectionTest, BackupWithoutAFileNameFailsAndWritesNothing) {
  fs::path before = fs::current_path();
  // The suffix alone would be a relative path, so the test makes its own folder the working folder
  // to catch a file written there.
  fs::current_path(m_dir.path());
  SectionPtr s;
  s->getMenuGroup()->setName(u"G");
  bool saved = s->saveBackup();
  bool written = fs::exists(m_dir.path() / ".bak.CUIX");
  // The working folder belongs to the whole process, so it is put back before the checks, which
  // use results already held in locals.
  fs::current_path(before);
  EXPECT_FALSE(saved);
  EXPECT_FALSE(written);
  EXPECT_TRUE(s->isModified());
  EXPECT_TRUE(s->getFileName().isEmpty());
}

TEST(SectionLists, PartialAndLspFilesAreTrimmedAndUniqueIgnoringCase) {
  SectionPtr s;
  // Blanks and tabs around the name are dropped, and the comparison ignores case beyond ASCII, so
  // "ändern.CUIX" counts as the same file. The spelling that came first stays in the list.
  s->addPartialFileName(u"  Ändern.cuix \t");
  s->addPartialFileName(u"ändern.CUIX");
  s->addPartialFileName(u"   ");
  s->addPartialFileName(nullptr);
  s->addPartialFileName(u"Express.cuix");
  ASSERT_EQ(s->getPartialFileCount(), 2);
  EXPECT_EQ(s->getPartialFileNameAt(0).view(), u"Ändern.cuix");
  EXPECT_TRUE(s->getPartialFileNameAt(-1).isEmpty());
  EXPECT_TRUE(s->getPartialFileNameAt(2).isEmpty());
  EXPECT_TRUE(s->isModified());

  s->setModified(false);
  // None of these five calls changes the list: the old name is unknown or null, or the new name is
  // empty once trimmed. The flag therefore stays clear.
  s->renamePartialFileName(u"nothing", u"x");
  s->renamePartialFileName(u"EXPRESS.CUIX", u"  ");
  s->renamePartialFileName(nullptr, u"x");
  s->removePartialFileName(u"none");
  s->removePartialFileName(nullptr);
  EXPECT_FALSE(s->isModified());
  // Both names are trimmed and the old one is matched without case. The entry keeps its place at
  // index 1.
  s->renamePartialFileName(u" EXPRESS.CUIX ", u" Tools.cuix ");
  EXPECT_EQ(s->getPartialFileNameAt(1).view(), u"Tools.cuix");
  EXPECT_TRUE(s->isModified());
  s->removePartialFileName(u"ÄNDERN.cuix");
  ASSERT_EQ(s->getPartialFileCount(), 1);

  SectionPtr partial;
  partial->setFileName(u"/p/Partial.cuix");
  // Without a name the partial section is listed under its own file name; the next call lists the
  // same section again under the name it is given. With neither a section nor a name nothing is
  // added.
  s->addPartialFile(partial.get(), false);
  s->addPartialFile(partial.get(), u"Named.cuix", false);
  s->addPartialFile(nullptr, nullptr, true);
  s->addPartialFileAt(partial.get(), 0);  // listed already
  s->addPartialFileAt(nullptr, 0);
  ASSERT_EQ(s->getPartialFileCount(), 3);
  EXPECT_EQ(s->getPartialFileNameAt(1).view(), u"/p/Partial.cuix");
  EXPECT_EQ(s->getPartialFileNameAt(2).view(), u"Named.cuix");
  // The section's file name picks the entry when no name is given, and the name picks it when no
  // section is given. With both null nothing is removed, so of the three entries only Tools.cuix
  // remains.
  s->removePartialFile(partial.get(), nullptr);
  s->removePartialFile(nullptr, u"named.cuix");
  s->removePartialFile(nullptr, nullptr);
  ASSERT_EQ(s->getPartialFileCount(), 1);

  s->setModified(false);
  // LSP files follow the same rules as partial files: trimmed, unique without regard to case, and
  // the first spelling kept.
  s->addLSPFile(u" tools.lsp ");
  s->addLSPFile(u"TOOLS.LSP");
  s->addLSPFile(nullptr);
  EXPECT_EQ(s->getLSPFileCount(), 1);
  EXPECT_EQ(s->getLSPFileAt(0).view(), u"tools.lsp");
  EXPECT_TRUE(s->getLSPFileAt(1).isEmpty());
  EXPECT_TRUE(s->isModified());
  s->removeLSPFile(u"Tools.Lsp");
  s->removeLSPFile(nullptr);
  EXPECT_EQ(s->getLSPFileCount(), 0);
}

TEST(SectionLists, ContentSourcesImagesVersionsAndPlainValues) {
  SectionPtr s;
  // Unlike the partial and LSP lists, content sources are stored just as given, with their blanks
  // and with duplicates.
  s->addContentSource(u" a ");
  s->addContentSource(u" a ");
  // Both indexes lie outside a list of two, so nothing is removed.
  s->removeContentSourceAt(5);
  s->removeContentSourceAt(-1);
  EXPECT_FALSE(s->isModified());  // content sources never mark
  ASSERT_EQ(s->getContentSourceCount(), 2);
  EXPECT_EQ(s->getContentSourceAt(0).view(), u" a ");
  EXPECT_TRUE(s->getContentSourceAt(2).isEmpty());
  s->removeContentSourceAt(0);
  EXPECT_EQ(s->getContentSourceCount(), 1);
  EXPECT_FALSE(s->isModified());

  s->addImageFile(nullptr);
  EXPECT_EQ(s->getImageFileCount(), 0);
  EXPECT_FALSE(s->isModified());
  s->addImageFile(u"a.png");
  s->addImageFile(u"a.png");
  EXPECT_EQ(s->getImageFileCount(), 2);  // duplicates kept
  EXPECT_EQ(std::u16string_view(s->getImageFileAt(1)), u"a.png");
  // Image file names come back as plain pointers, so an index out of range gives null here, where
  // the other lists give an empty text.
  EXPECT_EQ(s->getImageFileAt(-1), nullptr);
  EXPECT_EQ(s->getImageFileAt(2), nullptr);
  EXPECT_TRUE(s->isModified());

  using Set = void (CKvCustSection::*)(int32_t);
  using Get = int32_t (CKvCustSection::*)() const;
  // Pairs each setter with its getter, so that one loop can check all seven version fields.
  const std::pair<Set, Get> versions[] = {
      {&CKvCustSection::setMajorVersion, &CKvCustSection::getMajorVersion},
      {&CKvCustSection::setMinorVersion, &CKvCustSection::getMinorVersion},
      {&CKvCustSection::setUserVersion, &CKvCustSection::getUserVersion},
      {&CKvCustSection::setFileMajorVersion, &CKvCustSection::getFileMajorVersion},
      {&CKvCustSection::setFileMinorVersion, &CKvCustSection::getFileMinorVersion},
      {&CKvCustSection::setFileIncrementalVersion, &CKvCustSection::getFileIncrementalVersion},
      {&CKvCustSection::setFileUserVersion, &CKvCustSection::getFileUserVersion},
  };
  int32_t value = 10;
  for (const auto& [set, get] : versions) {
    // Cleared on each pass, so that the mark checked below comes from this setter alone. The value
    // also rises each time, from 10 to 16.
    s->setModified(false);
    (s.get()->*set)(value);
    EXPECT_EQ((s.get()->*get)(), value);
    EXPECT_TRUE(s->isModified());
    ++value;
  }
  s->setModified(false);
  // Ten hexadecimal digits need 40 bits, which shows that client data is not cut to 32. Neither
  // client data nor the file name marks the section.
  s->setClientData(0xFFFFFFFFFFull);
  s->setFileName(u"x.cuix");
  s->setFileName(nullptr);
  EXPECT_EQ(s->getClientData(), 0xFFFFFFFFFFull);
  EXPECT_TRUE(s->getFileName().isEmpty());
  EXPECT_FALSE(s->isModified());
  EXPECT_NE(s->getMNRData(), nullptr);
  // With no file name the stem is empty and only the suffix is left, which is why saveBackup has
  // to refuse such a section.
  EXPECT_EQ(s->getBackupFileName().view(), u".bak.CUIX");
  EXPECT_EQ(pdrxGetApiVersion(), pdrxHostApiVersion());
}

TEST_F(SectionTest, CopyFromTakesTheModelAndListsButNotVersionsOrSources) {
  SectionPtr source;
  ASSERT_TRUE(source->load(pd(data("cui/Company.cui")).constPtr()));
  source->addImageFile(u"a.png");
  source->setClientData(7);
  SectionPtr s;
  // This version and the list entry below show two different outcomes: the version survives the
  // copy, while the list is replaced.
  s->setFileMajorVersion(1);
  s->addPartialFileName(u"old.cuix");
  s->copyFrom(source.get());
  EXPECT_TRUE(s->isModified());
  EXPECT_EQ(s->getFileName(), source->getFileName());
  EXPECT_EQ(s->getClientData(), 7u);
  EXPECT_EQ(s->getMenuGroupName().view(), u"Werkzeuge");
  // Express.cuix is first and old.cuix is gone, so the copy replaced the list and did not append
  // to it.
  EXPECT_EQ(s->getPartialFileCount(), 2);
  EXPECT_EQ(s->getPartialFileNameAt(0).view(), u"Express.cuix");
  EXPECT_EQ(s->getLSPFileCount(), 1);
  EXPECT_EQ(s->getImageFileCount(), 1);
  EXPECT_EQ(s->getContentSourceCount(), 0);
  EXPECT_EQ(s->getFileMajorVersion(), 1);
  EXPECT_EQ(s->getFileMinorVersion(), 0);
  EXPECT_EQ(s->getMajorVersion(), 0);
  // The copied macro must be a new object owned by the target section; a shared pointer would tie
  // the copy to the life of the source.
  CKvMenuMacro* macro =
      s->getMenuGroup()->getMacroGroupRoot()->findMacroByUID(u"ID_Line", nullptr, nullptr);
  ASSERT_NE(macro, nullptr);
  EXPECT_EQ(macro->getOwner(), s.get());
  EXPECT_NE(macro, source->getMenuGroup()->getMacroGroupRoot()->findMacroByUID(u"ID_Line", nullptr,
                                                                               nullptr));
  EXPECT_EQ(s->getMenuGroup()->getAcceleratorRoot()->getAcceleratorCount(), 2);
  // Null and the section itself are ignored. A copy onto itself that cleared its lists first would
  // lose the very data it is about to read.
  s->copyFrom(nullptr);
  s->copyFrom(s.get());
  EXPECT_EQ(s->getPartialFileCount(), 2);
}

TEST(MenuGroupTest, RootsAndModifiedState) {
  SectionPtr s;
  CKvMenuGroup* group = s->getMenuGroup();
  EXPECT_EQ(group->getOwner(), s.get());
  EXPECT_FALSE(group->isModified());
  ASSERT_NE(group->getMacroGroupRoot(), nullptr);
  ASSERT_NE(group->getAcceleratorRoot(), nullptr);
  EXPECT_EQ(group->getMacroGroupRoot()->getMacroGroupCount(), 0);
  EXPECT_EQ(group->getAcceleratorRoot()->getAcceleratorCount(), 0);
  EXPECT_EQ(group->getMacroGroupRoot()->getOwner(), s.get());
  EXPECT_FALSE(group->getMacroGroupRoot()->isModified());

  // A change to the group's own name marks the roots below it as well as the section above, and
  // setModified(false) on the group clears them all again.
  group->setName(u"Ändern");
  EXPECT_TRUE(group->isModified());
  EXPECT_TRUE(group->getMacroGroupRoot()->isModified());
  EXPECT_TRUE(group->getAcceleratorRoot()->isModified());
  EXPECT_TRUE(s->isModified());
  group->setModified(false);
  EXPECT_FALSE(group->getMacroGroupRoot()->isModified());
  EXPECT_FALSE(group->getAcceleratorRoot()->isModified());
  EXPECT_FALSE(s->isModified());
  group->setDisplayName(nullptr);
  EXPECT_TRUE(group->getDisplayName().isEmpty());
  EXPECT_TRUE(group->getAcceleratorRoot()->isModified());

  s->setModified(false);
  group->getAcceleratorRoot()->createAcceleratorAt(-1);  // one root reports for the group
  EXPECT_TRUE(group->isModified());
  // The mark goes up but not sideways: the new accelerator leaves the macro root clear.
  EXPECT_FALSE(group->getMacroGroupRoot()->isModified());
  s->setModified(false);
  EXPECT_FALSE(group->getAcceleratorRoot()->isModified());

  SectionPtr other;
  other->getMenuGroup()->copyFrom(group);
  EXPECT_EQ(other->getMenuGroupName().view(), u"Ändern");
  EXPECT_EQ(other->getMenuGroup()->getAcceleratorRoot()->getAcceleratorCount(), 1);
  // The owner has to be the target section, although the accelerator was made in the source.
  EXPECT_EQ(other->getMenuGroup()->getAcceleratorRoot()->getAcceleratorAt(0)->getOwner(),
            other.get());
  // The macro root was empty and unmarked in the source, so this mark comes from the copying
  // itself and is not carried over.
  EXPECT_TRUE(other->getMenuGroup()->getMacroGroupRoot()->isModified());
  group->copyFrom(nullptr);
  group->copyFrom(group);
  EXPECT_EQ(group->getAcceleratorRoot()->getAcceleratorCount(), 1);
}

// Every operation with a text parameter, given null: no crash, and look-ups find nothing.
TEST(NullTexts, NeverCrash) {
  SectionPtr s;
  CKvMacroGroupRoot* macros = s->getMenuGroup()->getMacroGroupRoot();
  CKvMacroGroup* group = macros->createMacroGroup(u"G");
  // A null UID still makes a macro, with an empty UID, and the look-ups below rely on it being
  // there.
  CKvMenuMacro* m = group->createMacro(nullptr);
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->getUID().isEmpty());
  // These members share one signature, so a list of member pointers can run them all with null. A
  // new text setter of the class should be added here to be covered.
  for (auto set : {&CKvMenuMacro::setUID,
                   &CKvMenuMacro::setName,
                   &CKvMenuMacro::setNameUID,
                   &CKvMenuMacro::setCommand,
                   &CKvMenuMacro::setHelpString,
                   &CKvMenuMacro::setHelpStringUID,
                   &CKvMenuMacro::setCLICommand,
                   &CKvMenuMacro::setCLICommandUID,
                   &CKvMenuMacro::setSmallImage,
                   &CKvMenuMacro::setLargeImage,
                   &CKvMenuMacro::setToolTip,
                   &CKvMenuMacro::addTag,
                   &CKvMenuMacro::removeTag,
                   &CKvMenuMacro::setBaseName,
                   &CKvMenuMacro::setBaseNameUID,
                   &CKvMenuMacro::setBaseCommand,
                   &CKvMenuMacro::setBaseHelpString,
                   &CKvMenuMacro::setBaseHelpStringUID,
                   &CKvMenuMacro::setBaseCLICommand,
                   &CKvMenuMacro::setBaseCLICommandUID,
                   &CKvMenuMacro::setBaseSmallImage,
                   &CKvMenuMacro::setBaseLargeImage,
                   &CKvMenuMacro::setBaseToolTip,
                   &CKvMenuMacro::addBaseTag,
                   &CKvMenuMacro::removeBaseTag})
    (m->*set)(nullptr);
  // Null went into the current and the base values alike, so the two sides still agree.
  EXPECT_TRUE(m->isUnchanged());
  group->setName(nullptr);
  group->setCitizen(nullptr);
  EXPECT_EQ(group->findMacroByUID(nullptr, nullptr), nullptr);
  EXPECT_EQ(group->findMacroByCommand(nullptr, nullptr, 0), nullptr);
  EXPECT_EQ(group->findMacroByUIDAndCommand(nullptr, nullptr, nullptr), nullptr);
  // The macro's own UID is empty, so this also shows that null is not treated as a match for an
  // empty UID: the macro stays.
  group->removeMacroByUID(nullptr);
  EXPECT_EQ(group->getMacroCount(), 1);
  group->copyFrom(nullptr);
  EXPECT_EQ(macros->findMacroGroupByName(nullptr), nullptr);
  macros->removeMacroGroup(nullptr);
  macros->copyFrom(nullptr);
  EXPECT_EQ(macros->findMacroByUID(nullptr, nullptr, nullptr), nullptr);

  CKvMenuAcceleratorRoot* keys = s->getMenuGroup()->getAcceleratorRoot();
  CKvMenuAccelerator* a = keys->createAcceleratorAt(-1);
  a->setUID(nullptr);
  a->setMenuMacroID(nullptr);
  a->setKeyCombo(nullptr, nullptr, nullptr);
  a->copyFrom(nullptr);
  EXPECT_EQ(keys->findAccelerator(nullptr, nullptr, false), nullptr);
  keys->copyFrom(nullptr);

  s->getMenuGroup()->setName(nullptr);
  s->getMenuGroup()->copyFrom(nullptr);
  s->renamePartialFileName(nullptr, nullptr);
  s->removePartialFile(nullptr, nullptr);
  s->removeLSPFile(nullptr);
  s->addContentSource(nullptr);
  s->copyFrom(nullptr);
  EXPECT_FALSE(s->saveAs(nullptr));
  // Fails only when savePart claims success while there is a change to save; a true answer from an
  // unmodified section is accepted.
  EXPECT_FALSE(s->savePart(nullptr) && s->isModified());
}

}  // namespace

// A copy of a whole section holds everything the dump shows but the versions and content
// sources, which copyFrom leaves, and the current workspace, which a copy takes from the marks
// (every family's copy, read from real files and fixtures).
TEST_F(HostTest, CopyOfASectionDumpsTheSameModel) {
  // The flag tells whether the name belongs to the corpus, which may be absent, or to the
  // fixtures.
  const std::pair<bool, const char*> files[] = {
      {true, "cuix/blockmenus.cuix"},
      {true, "cuix/eleceng_symbols.cuix"},
      {true, "cuix/TCLLC-Tools_7828479.cuix"},
      {true, "cuix/TCLLC-Tools_b9bed36.cuix"},
      {true, "cui/eleceng_symbols.cui"},
      {false, "cui/Company.cui"},
      {false, "menus/menus.cui"},
      {false, "ribbon/every-kind.cui"},
      {false, "workspaces/header-workspaces.cui"},
  };
  // Dumps a section without the parts that a copy is not expected to match. Only currentIndex is
  // taken out of the workspaces, so the rest of them is still compared.
  auto model = [](CKvCustSection* s) {
    Json dump = dumpJson(s);
    for (const char* left : {"fileVersion", "headerRevision", "contentSources"}) dump.erase(left);
    dump["workspaces"].erase("currentIndex");
    return dump;
  };
  for (const auto& [fromCorpus, name] : files) {
    SCOPED_TRACE(name);
    // Skips just this row, so the fixtures further down are compared even when the corpus is
    // absent.
    if (fromCorpus && !haveCorpus()) continue;
    SectionPtr source, copy;
    ASSERT_TRUE(source->load(pd(fromCorpus ? corpus(name) : data(name)).constPtr()));
    copy->copyFrom(source.get());
    // Compared as indented text and not as JSON values, so that a failure can show the lines that
    // differ.
    EXPECT_EQ(model(copy.get()).dump(1), model(source.get()).dump(1));
  }
  CUIKIT_NEEDS_CORPUS();  // the fixtures were compared; the real files' rows were not
}
