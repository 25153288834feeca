// Entries inflated in memory: what the archive reader accepts of an entry's claims, and a
// package loaded from and saved into bytes standing in for its file.
#include <zlib.h>

#include <fstream>

#include "cuix/Package.h"
#include "cuix/PackageSupport.h"
#include "cuix/Zip.h"
#include "host/Paths.h"

namespace cuikit::test {
namespace {

// Overwrites four bytes at `offset` of every header of the named entry (local and central).
void patchEntry(std::string& archive, const std::string& name, size_t localAt, size_t centralAt,
                uint32_t value) {
  for (auto [signature, at, nameAt] :
       {std::tuple{"PK\3\4", localAt, size_t(30)}, std::tuple{"PK\1\2", centralAt, size_t(46)}})
    for (size_t header = archive.find(signature); header != std::string::npos;
         header = archive.find(signature, header + 4))
      if (archive.compare(header + nameAt, name.size(), name) == 0)
        for (size_t i = 0; i < 4; ++i) archive[header + at + i] = char((value >> (8 * i)) & 0xFF);
}

std::string archiveOf(const Entries& entries, int level) {
  // Named after the test: the tests run side by side in processes of their own, and a shared
  // name let one test's archive replace another's between writing and reading it.
  const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  fs::path path = fs::path(::testing::TempDir()) / ("memory-test-" + test + ".zip");
  zlib_filefunc64_def files = zipFileFunctions();
  zipFile zip = zipOpen2_64(path.c_str(), APPEND_STATUS_CREATE, nullptr, &files);
  for (const auto& [name, bytes] : entries) {
    zip_fileinfo info{};
    zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                          level ? Z_DEFLATED : 0, level, 0);
    zipWriteInFileInZip(zip, bytes.data(), unsigned(bytes.size()));
    zipCloseFileInZip(zip);
  }
  zipClose(zip, nullptr);
  std::string bytes = readFile(path);
  fs::remove(path);
  return bytes;
}

TEST(ZipReadTest, AnEntryIsWholeOnlyWhenItsSizeAndChecksumHold) {
  const std::string text(5000, 'a');
  const std::string tail = "the last entry, read after the damaged one";
  struct Case {
    const char* what;
    int level;
    size_t localAt, centralAt;  // header field patched, or 0 for none
    int64_t delta;              // added to the field's true value
    bool whole;
  };
  const Case cases[] = {
      {"deflated, as written", 9, 0, 0, 0, true},
      {"stored, as written", 0, 0, 0, 0, true},
      {"deflated, claiming a byte more than it holds", 9, 22, 24, 1, false},
      {"deflated, claiming a byte less than it holds", 9, 22, 24, -1, false},
      {"stored, claiming a byte less than it holds", 0, 22, 24, -1, false},
      {"deflated, with a wrong checksum", 9, 14, 16, 1, false},
      {"stored, with a wrong checksum", 0, 14, 16, 1, false},
      {"deflated, its stored data claimed a byte short", 9, 18, 20, -1, false},
      {"deflated, its stored data claimed past the archive's end", 9, 18, 20, 1 << 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string archive = archiveOf({{"part.xml", text}, {"tail.txt", tail}}, c.level);
    if (c.localAt) {
      uint32_t value = 0;
      size_t at = archive.find("PK\1\2") + c.centralAt;
      for (size_t i = 0; i < 4; ++i) value |= uint32_t(uint8_t(archive[at + i])) << (8 * i);
      patchEntry(archive, "part.xml", c.localAt, c.centralAt, uint32_t(int64_t(value) + c.delta));
    }
    // The archive in memory and as a file answer alike.
    const fs::path path = fs::path(::testing::TempDir()) / "memory-test-claims.zip";
    std::ofstream(path, std::ios::binary).write(archive.data(), std::streamsize(archive.size()));
    for (bool inMemory : {true, false}) {
      SCOPED_TRACE(inMemory ? "in memory" : "from a file");
      std::unique_ptr<ZipReader> zip =
          inMemory ? ZipReader::openBytes(archive) : ZipReader::open(pd(path));
      ASSERT_NE(zip, nullptr);
      std::string bytes;
      EXPECT_EQ(zip->read(0, bytes) == ZipReader::ReadStatus::Ok, c.whole);
      EXPECT_EQ(bytes, c.whole ? text : std::string());
      // The reader goes on to the next entry whatever the one before held.
      ASSERT_EQ(zip->read(1, bytes), ZipReader::ReadStatus::Ok);
      EXPECT_EQ(bytes, tail);
    }
    fs::remove(path);
  }
}

TEST(ZipReadTest, AnEmptyEntryReadsAsEmpty) {
  std::unique_ptr<ZipReader> zip = ZipReader::openBytes(archiveOf({{"empty.txt", ""}}, 9));
  ASSERT_NE(zip, nullptr);
  std::string bytes = "left over";
  EXPECT_EQ(zip->read(0, bytes), ZipReader::ReadStatus::Ok);
  EXPECT_TRUE(bytes.empty());
}

TEST_F(HostTest, PackageBytesStandInForTheFile) {
  const std::string broken = "<?xml version=\"1.0\"?>\r\n<MenuGroup><Name>cut sh";
  fs::path source = file("Source.cuix");
  writeZip(source, {{"Header.cui", partXml("CustSection")},
                    {"MenuGroup.cui", broken},
                    {"AcceleratorRoot.cui", partXml("AcceleratorRoot")}});
  // The path names no file: everything comes from the bytes.
  const fs::path path = file("InMemory.cuix");
  SectionPtr section;
  {
    PackageBytes bytes(pd(path), readFile(source));
    ASSERT_TRUE(section->load(pd(path).constPtr()));
  }
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(u8(section->getFileName()), u8(pd(path)));
  std::vector<std::string> kinds;
  for (const CuikitFinding& f : cuikitSectionFindings(section.get())) kinds.push_back(f.kind);
  EXPECT_EQ(kinds, std::vector<std::string>{"part-unreadable"});
  // The part that did not parse is kept byte for byte, inflated again after its parse.
  fs::path saved = file("Saved.cuix");
  ASSERT_TRUE(section->saveAs(pd(saved).constPtr()));
  EXPECT_EQ(entryMap(saved)["MenuGroup.cui"], broken);

  for (auto [bytes, kind] : {std::pair{std::string(), "file-empty"},
                             std::pair{std::string("not an archive"), "not-an-archive"}}) {
    SectionPtr other;
    PackageBytes stand(pd(path), bytes);
    EXPECT_FALSE(other->load(pd(path).constPtr()));
    auto findings = cuikitSectionFindings(other.get());
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].kind, kind);
  }
}

// A save to a path with bytes standing in for it: the same package as a save to the file, and
// nothing written at the target.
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
    PackageBytes saved(pd(inMemory));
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

}  // namespace
}  // namespace cuikit::test
