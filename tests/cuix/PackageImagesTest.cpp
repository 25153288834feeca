// Images of packages: collected from the model when saving, looked up in the icon folder and
// beside the target, and unpacked into the icon folder with an icon resource when loading.
#include "cuix/PackageSupport.h"

using namespace cuikit::test;

namespace {

const std::string kPng16 = std::string("\x89PNG\r\n\x1a\n sixteen", 17);
const std::string kPng32 = std::string("\x89PNG\r\n\x1a\n thirty-two", 20);

CKvMenuMacro* addMacro(CKvCustSection* s, const char* uid, const char* small, const char* large) {
  CKvMacroGroupRoot* root = s->getMenuGroup()->getMacroGroupRoot();
  CKvMacroGroup* group =
      root->getMacroGroupCount() ? root->getMacroGroupAt(0) : root->createMacroGroup(u"G");
  CKvMenuMacro* macro = group->createMacro(pd(std::string(uid)).constPtr());
  macro->setCommand(u"^C^Cx");
  macro->setSmallImage(pd(std::string(small)).constPtr());
  macro->setLargeImage(pd(std::string(large)).constPtr());
  return macro;
}

size_t countOf(const std::vector<std::string>& names, const std::string& name) {
  return size_t(std::count(names.begin(), names.end(), name));
}

}  // namespace

TEST_F(HostTest, SavedImagesAreAddedOnceAndMissingOnesLeftOut) {
  fs::path icons = root() / "Support" / "Icons";
  fs::create_directories(icons);
  std::ofstream(icons / "Shared.png", std::ios::binary) << kPng16;
  write("out/beside.bmp", "BM beside");
  // A folder in the icon folder is no image: the file beside the target is taken.
  fs::create_directories(icons / "folder.png");
  write("out/folder.png", kPng32);
  SectionPtr section;
  addMacro(section.get(), "MM_A", "shared.png", "missing.png");
  addMacro(section.get(), "MM_B", "SHARED.PNG", "beside.bmp");
  addMacro(section.get(), "MM_C", "folder.png", "");
  fs::path target = file("out/Images.cuix");
  ASSERT_TRUE(section->saveAs(pd(target).constPtr()));

  auto names = entryNames(target);
  EXPECT_EQ(
      countOf(names, "shared.png") + countOf(names, "SHARED.PNG") + countOf(names, "Shared.png"),
      1u);
  EXPECT_EQ(countOf(names, "beside.bmp"), 1u);
  EXPECT_EQ(countOf(names, "missing.png"), 0u);
  EXPECT_EQ(names.back(), "_rels/.rels");
  auto entries = entryMap(target);
  EXPECT_EQ(entries.count("shared.png") ? entries["shared.png"] : entries["SHARED.PNG"], kPng16);
  EXPECT_EQ(entries["folder.png"], kPng32);
  const std::string& types = entries["[Content_Types].xml"];
  EXPECT_NE(types.find("Extension=\"png\" ContentType=\"image/png\""), std::string::npos);
  EXPECT_NE(types.find("Extension=\"bmp\" ContentType=\"image/bmp\""), std::string::npos);
  EXPECT_EQ(entries["_rels/.rels"].find("png"), std::string::npos)
      << "images have no relationships";
  EXPECT_NE(entries["Menu_Package_Info.xml"].find("PartData_Name=\"/beside.bmp\""),
            std::string::npos);
  EXPECT_EQ(entries["Menu_Package_Info.xml"].find("missing.png"), std::string::npos);
}

TEST_F(HostTest, ImagesAtThePackageRootGoToTheIconFolderWithAnIconResource) {
  fs::path package = file("Icons.cuix");
  writeZip(package, {{"Header.cui", partXml("CustSection")},
                     {"B16.PNG", kPng16},
                     {"a32.png", kPng32},
                     {"notes.txt", "not an image"},
                     {"sub/c.png", kPng16}});
  SectionPtr section;
  ASSERT_TRUE(section->load(pd(package).constPtr()));
  ASSERT_EQ(section->getImageFileCount(), 2);
  // In name order ignoring case ("B" before "a" by code unit).
  EXPECT_EQ(u8(section->getImageFileAt(0)), "a32.png");
  EXPECT_EQ(u8(section->getImageFileAt(1)), "B16.PNG");
  EXPECT_FALSE(section->isModified());

  fs::path icons = root() / "Support" / "Icons";
  EXPECT_EQ(readFile(icons / "a32.png"), kPng32);
  EXPECT_EQ(readFile(icons / "B16.PNG"), kPng16);
  EXPECT_FALSE(fs::exists(icons / "c.png")) << "images in a subfolder are not collected";
  std::vector<CKvMNRData::Image> images;
  ASSERT_TRUE(CKvMNRData::read(pd(file("Icons.mnr")).constPtr(), images));
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(u8(images[0].name), "a32.png");
  EXPECT_EQ(images[1].bytes, kPng16);

  // The resource is current: a second load lists the images but copies nothing.
  fs::remove_all(icons);
  SectionPtr again;
  ASSERT_TRUE(again->load(pd(package).constPtr()));
  EXPECT_EQ(again->getImageFileCount(), 2);
  EXPECT_FALSE(fs::exists(icons / "a32.png"));

  // Saved back, the images come from the package's own bytes where the icon folder lacks them.
  again->setFileUserVersion(1);
  ASSERT_TRUE(again->save());
  auto saved = entryMap(package);
  EXPECT_EQ(saved["a32.png"], kPng32);
  EXPECT_EQ(saved["sub/c.png"], kPng16);
  EXPECT_EQ(saved["notes.txt"], "not an image");
}

TEST_F(HostTest, WithoutAnIconFolderImagesAreListedButNotCopied) {
  CKvSystem::setInstance(nullptr);
  fs::path package = file("NoHost.cuix");
  writeZip(package, {{"Header.cui", partXml("CustSection")}, {"a.png", kPng16}});
  SectionPtr section;
  ASSERT_TRUE(section->load(pd(package).constPtr()));
  EXPECT_EQ(section->getImageFileCount(), 1);
  EXPECT_FALSE(fs::exists(file("NoHost.mnr")));
  EXPECT_FALSE(fs::exists(root()));

  // An icon folder that cannot be created ends the image step.
  CKvSystem::setInstance(&m_system);
  write("root", "a file where the root folder should be");
  SectionPtr blocked;
  ASSERT_TRUE(blocked->load(pd(package).constPtr()));
  EXPECT_EQ(blocked->getImageFileCount(), 0);
}

TEST_F(HostTest, AnImageNamedLikeAPartDoesNotReplaceThePart) {
  // Files beside the target that the image list names, but whose names the package's own
  // parts hold: they stay out, and the parts read back as the model wrote them.
  write("out/MenuGroup.cui", "not the macros");
  write("out/[Content_Types].xml", "not the types");
  SectionPtr section;
  addMacro(section.get(), "MM_A", "a.png", "b.png");
  section->addImageFile(u"MenuGroup.cui");
  section->addImageFile(u"[content_types].XML");
  fs::path target = file("out/Clash.cuix");
  ASSERT_TRUE(section->saveAs(pd(target).constPtr()));

  auto names = entryNames(target);
  EXPECT_EQ(countOf(names, "MenuGroup.cui"), 1u);
  EXPECT_EQ(countOf(names, "[Content_Types].xml") + countOf(names, "[content_types].XML"), 1u);
  SectionPtr reloaded;
  ASSERT_TRUE(reloaded->load(pd(target).constPtr()));
  ASSERT_EQ(reloaded->getMenuGroup()->getMacroGroupRoot()->getMacroGroupCount(), 1);
  EXPECT_EQ(reloaded->getMenuGroup()->getMacroGroupRoot()->getMacroGroupAt(0)->getMacroCount(), 1);
}

// Two packages with an image of the same name share the icon folder: the file there is the
// later load's, and saving the earlier package must not take it for its own. An icon edited in
// the folder since is the user's, and is taken.
TEST_F(HostTest, APackageKeepsItsOwnImageOverAnotherPackagesOfTheSameName) {
  fs::path first = file("First.cuix"), second = file("Second.cuix");
  writeZip(first, {{"Header.cui", partXml("CustSection")}, {"logo.png", kPng16}});
  writeZip(second, {{"Header.cui", partXml("CustSection")}, {"logo.png", kPng32}});
  SectionPtr a, b;
  ASSERT_TRUE(a->load(pd(first).constPtr()));
  ASSERT_TRUE(b->load(pd(second).constPtr()));
  fs::path icon = root() / "Support" / "Icons" / "logo.png";
  ASSERT_EQ(readFile(icon), kPng32);

  a->setFileUserVersion(1);
  ASSERT_TRUE(a->save());
  EXPECT_EQ(entryMap(first)["logo.png"], kPng16);
  b->setFileUserVersion(1);
  ASSERT_TRUE(b->save());
  EXPECT_EQ(entryMap(second)["logo.png"], kPng32);

  std::ofstream(icon, std::ios::binary | std::ios::trunc) << "\x89PNG edited by hand";
  a->setFileUserVersion(2);
  ASSERT_TRUE(a->save());
  EXPECT_EQ(entryMap(first)["logo.png"], "\x89PNG edited by hand");
}
