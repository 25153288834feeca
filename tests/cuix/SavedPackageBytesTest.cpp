// A package save whose archive is built in memory (as the fuzz targets save): the same package
// as a save to the file, and nothing written at the target.
#include "cuix/Package.h"
#include "cuix/PackageSupport.h"
#include "host/Paths.h"

using namespace cuikit;
using namespace cuikit::test;

TEST_F(HostTest, SaveIntoMemoryIsTheSavedPackageWithoutTheFile) {
  const std::string broken = "<?xml version=\"1.0\"?>\r\n<MenuGroup><Name>cut sh";
  fs::path source = file("Source.cuix");
  writeZip(source, {{"Header.cui", partXml("CustSection")},
                    {"MenuGroup.cui", broken},
                    {"Notes/readme.txt", "kept as it was"}});
  SectionPtr section;
  ASSERT_TRUE(section->load(pd(source).constPtr()));
  const fs::path onDisk = file("OnDisk.cuix"), inMemory = file("InMemory.cuix");
  std::string bytes;
  {
    SavedPackageBytes saved(pd(inMemory));
    ASSERT_TRUE(section->saveAs(pd(inMemory).constPtr()));
    bytes = std::move(saved.bytes());
  }
  EXPECT_FALSE(fs::exists(inMemory));
  // Only the save to that path goes to memory; the next one writes its file.
  ASSERT_TRUE(section->saveAs(pd(onDisk).constPtr()));
  write("FromMemory.cuix", bytes);
  EXPECT_EQ(entryNames(file("FromMemory.cuix")), entryNames(onDisk));
  std::map<std::string, std::string> entries = entryMap(file("FromMemory.cuix"));
  EXPECT_EQ(entries["MenuGroup.cui"], broken);
  EXPECT_EQ(entries["Notes/readme.txt"], "kept as it was");
}
