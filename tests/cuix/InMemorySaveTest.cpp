// A package save builds its parts in memory: the filer's bytes are those of its file, and a save
// needs no temporary folder at all, serial or with workers. The image list it collects on the
// way is told apart ignoring case over thousands of names.
#include <ctime>
#include <set>

#include "cuix/PackageSupport.h"
#include "cuix/ParallelDeflate.h"
#include "cuix/Zip.h"
#include "host/Findings.h"
#include "host/XmlFilerInternal.h"
#include "support/RunCommand.h"

using namespace cuikit;
using namespace cuikit::test;

namespace {

TEST_F(HostTest, FilerBytesInMemoryAreThoseOfItsFile) {
  CKvUtXmlFiler* filer = CKvUtXmlFiler::createInstance();
  ASSERT_NE(filer, nullptr);
  filer->setDeclaration(u"xml", u"version='1.0'");
  filer->addComment(u" a comment\nover two lines ");
  CKvUtXmlNode* root = filer->createRootNode(u"Root", nullptr);
  ASSERT_NE(root, nullptr);
  root->setAttribute(u"Name", PdVariant(PdString(u"quote \" amp & lt < cr \r tab \t")));
  CKvUtXmlNode* child = root->addChild(u"Text", nullptr);
  // A carriage return in text is written as a reference, in memory as in the file.
  child->setText(PdVariant(PdString(u"line one\r\nline two \u00e9\u4e2d & <b>")));
  root->addChild(u"Empty", nullptr);

  const fs::path path = file("filer.xml");
  ASSERT_TRUE(filer->save(pd(path).constPtr()));
  std::string bytes = "left from before";
  ASSERT_TRUE(saveFilerBytes(filer, bytes));
  CKvUtXmlFiler::destroyInstance(filer);
  EXPECT_EQ(bytes, readFile(path));
  EXPECT_NE(bytes.find("&#13;"), std::string::npos);
}

class SaveWithoutTempFolder : public HostTest, public ::testing::WithParamInterface<int> {
 protected:
  SaveWithoutTempFolder() { setDeflatePieceForTesting(1024); }
  ~SaveWithoutTempFolder() override {
    setDeflatePieceForTesting(0);
    cuikitSetSaveThreads(0);
  }
};

// The process's temporary folder is a file, so no folder can be made in it: the save does not
// need one. Each entry carries the time of the save.
TEST_P(SaveWithoutTempFolder, WritesThePackage) {
  SectionPtr section;
  CKvMacroGroup* group = section->getMenuGroup()->getMacroGroupRoot()->createMacroGroup(u"G");
  for (int i = 0; i < 300; ++i)
    group->createMacro(pd("MM_" + std::to_string(i)).constPtr())
        ->setName(pd("Macro " + std::to_string(i)).constPtr());
  const fs::path target = file("Memory.cuix");
  cuikitSetSaveThreads(GetParam());
  const std::time_t start = std::time(nullptr);
  {
    ScopedTemporaryFolder unusable(write("not-a-folder", "a file"));
    ASSERT_TRUE(section->saveAs(pd(target).constPtr()));
  }
  const std::time_t end = std::time(nullptr);

  std::unique_ptr<ZipReader> zip = ZipReader::open(pd(target));
  ASSERT_TRUE(zip);
  EXPECT_EQ(zip->entries().size(), 5u);  // header, macros, info, content types, relationships
  for (const ZipEntry& entry : zip->entries()) {
    // DOS times count in steps of two seconds.
    const std::time_t when = timeOfDosDate(entry.dosDate);
    EXPECT_GE(when, start - 2) << entry.storedName;
    EXPECT_LE(when, end + 2) << entry.storedName;
  }
  SectionPtr reloaded;
  ASSERT_TRUE(reloaded->load(pd(target).constPtr()));
  EXPECT_EQ(reloaded->getMenuGroup()->getMacroGroupRoot()->getMacroGroupAt(0)->getMacroCount(),
            300);
}

INSTANTIATE_TEST_SUITE_P(Threads, SaveWithoutTempFolder, ::testing::Values(1, 4));

// Every image is missing, so each name the list keeps is reported once: a second spelling of a
// name (in any letter case, ASCII or not) is no second image, and names that only look alike
// (one letter more, the same letters in another order) are not merged.
TEST_F(HostTest, ImageNamesAreKeptOnceIgnoringCaseAmongThousands) {
  SectionPtr section;
  CKvMacroGroup* group = section->getMenuGroup()->getMacroGroupRoot()->createMacroGroup(u"G");
  constexpr int kNames = 3000;
  std::set<std::string> expected;
  for (int i = 0; i < kNames; ++i) {
    const std::string n = std::to_string(i);
    CKvMenuMacro* macro = group->createMacro(pd("MM_" + n).constPtr());
    macro->setSmallImage(pd("\u00c4icon" + n + ".png").constPtr());
    macro->setLargeImage(pd("\u00e4ICON" + n + ".PNG").constPtr());
    expected.insert("\u00c4icon" + n + ".png");
  }
  CKvMenuMacro* macro = group->createMacro(u"MM_ALIKE");
  macro->setSmallImage(u"\u00c4icon12x.png");
  macro->setLargeImage(u"\u00c4icon21.png");  // already there as the 21st name
  expected.insert("\u00c4icon12x.png");
  ASSERT_TRUE(section->saveAs(pd(file("Images.cuix")).constPtr()));

  std::multiset<std::string> reported;
  for (const CuikitFinding& f : cuikitSectionFindings(section.get()))
    if (f.kind == "image-missing") {
      const size_t open = f.message.find('"'), close = f.message.find('"', open + 1);
      reported.insert(f.message.substr(open + 1, close - open - 1));
    }
  EXPECT_EQ(reported.size(), expected.size());
  EXPECT_EQ(std::set<std::string>(reported.begin(), reported.end()), expected);
}

}  // namespace
