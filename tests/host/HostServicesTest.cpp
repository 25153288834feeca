/*
 * Checks the host layer against real files in a test folder and against values held in memory:
 * configuration and system variables, path and folder helpers, reference-counted file streams, and
 * the MNR image container. Tests built on the HostTest fixture use its system object and folder,
 * while the variable and path-text tests need neither. The container test joins several parts: it
 * writes through a file stream, must let that stream go before reading the file back, and then
 * shifts file times to see when a rebuild is asked for. Null arguments are expected to give a
 * plain failure result.
 */
#include "host/HostServices.h"

#include "host/Paths.h"
#include "support/TestHost.h"

using namespace cuikit::test;

namespace {

using HostServicesTest = HostTest;

TEST_F(HostServicesTest, DefaultSystemKeepsValuesAndRootFolder) {
  ASSERT_EQ(CKvSystem::instance(), &m_system);
  CKvConfigurationStore* config = m_system.getConfiguration();
  PdString value;
  EXPECT_FALSE(config->getStringValue(u"General Configuration", u"IconFilePath", value, false));
  EXPECT_TRUE(
      config->setStringValue(u"General Configuration", u"IconFilePath", u"/icons", false, true));
  // Section and key are found whatever their letter case, so the value stored under the mixed-case
  // names above answers here.
  ASSERT_TRUE(config->getStringValue(u"general configuration", u"ICONFILEPATH", value, false));
  EXPECT_EQ(value.view(), u"/icons");
  EXPECT_FALSE(config->getStringValue(nullptr, nullptr, value, false));
  PdString folder;
  ASSERT_TRUE(config->getRootFolder(folder, 0));
  EXPECT_EQ(u8(folder), root().string());
  m_system.getProfile()->setCurrentWorkspaceName(PdString(u"Drafting"));
  EXPECT_EQ(m_system.getProfile()->getCurrentWorkspaceName().view(), u"Drafting");

  // A system made without a root folder reports failure and also empties the output, which still
  // held the fixture's root from the call above.
  CKvDefaultSystem rootless(nullptr);
  EXPECT_FALSE(rootless.getRootFolder(folder, 0));
  EXPECT_TRUE(folder.isEmpty());
}

TEST(SystemVariables, SetGetAndClear) {
  resbuf rb;
  pdedSetVar(u"WSCURRENT", u"Drafting");
  ASSERT_EQ(pdedGetVar(u"wscurrent", &rb), RTNORM);
  EXPECT_EQ(rb.restype, RTSTR);
  EXPECT_EQ(rb.rstring.view(), u"Drafting");
  // A null value removes the variable: the next lookup gives RTERROR, not an empty string.
  pdedSetVar(u"WSCURRENT", nullptr);
  EXPECT_EQ(pdedGetVar(u"WSCURRENT", &rb), RTERROR);
  EXPECT_EQ(pdedGetVar(nullptr, &rb), RTERROR);
  EXPECT_EQ(pdedGetVar(u"WSCURRENT", nullptr), RTERROR);
  pdedSetVar(nullptr, u"x");  // ignored
}

TEST(Paths, RenameExtensionAndCombine) {
  // Only a dot after the last separator starts an extension, with either kind of slash, so the dot
  // in "a.b" is left alone. Of several extensions only the last is replaced: x.tar.cuix becomes
  // x.tar.mnr. A path without one, even an empty path, has it appended.
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"/d/Menu.cui", u"/d/Menu.mnr"},
      {u"/d/Menu", u"/d/Menu.mnr"},
      {u"C:\\a.b\\Menu", u"C:\\a.b\\Menu.mnr"},
      {u"/a.b/Menu", u"/a.b/Menu.mnr"},
      {u"x.tar.cuix", u"x.tar.mnr"},
      {u"", u".mnr"},
  };
  for (const auto& [in, out] : cases) {
    PdString path(in);
    EXPECT_TRUE(pdutPathRenameExtension(path, u".mnr"));
    EXPECT_EQ(path.view(), std::u16string_view(out)) << PdString(in).toUtf8();
  }
  PdString out;
  EXPECT_TRUE(pdutCombinePath(out, u"/a", u"b.png"));
  EXPECT_EQ(out.view(), u"/a/b.png");
  // A folder that already ends in a separator gets no second one, and its backslash is kept.
  EXPECT_TRUE(pdutCombinePath(out, u"C:\\a\\", u"b.png"));
  EXPECT_EQ(out.view(), u"C:\\a\\b.png");
  EXPECT_TRUE(pdutCombinePath(out, nullptr, u"b.png"));
  EXPECT_EQ(out.view(), u"b.png");
}

TEST_F(HostServicesTest, FileSystemUtilities) {
  PdString deep = pd(file("x/y/z"));
  EXPECT_FALSE(pdutPathExists(deep.constPtr()));
  EXPECT_TRUE(pdutEnsurePathExist(deep.constPtr()));
  // Asking again for a folder that is already there still succeeds.
  EXPECT_TRUE(pdutEnsurePathExist(deep.constPtr()));
  EXPECT_TRUE(pdutPathExists(deep.constPtr()));
  // A file where a folder is wanted cannot become one.
  EXPECT_FALSE(pdutEnsurePathExist(pd(write("plain", "x")).constPtr()));

  fs::path source = write("x/src.txt", "bytes");
  PdString backslashed = pd(m_dir.path().string() + "\\x\\src.txt");
  EXPECT_TRUE(pdutPathExists(backslashed.constPtr()));  // both separators
  PdString target = pd(file("x/y/copy.txt"));
  // The target comes first and the source second. The target's folder x/y was made by the calls
  // above.
  EXPECT_TRUE(pdutCopyFile(target.constPtr(), pd(source).constPtr()));
  EXPECT_EQ(readFile(file("x/y/copy.txt")), "bytes");
  EXPECT_FALSE(pdutCopyFile(target.constPtr(), pd(file("missing")).constPtr()));
  EXPECT_FALSE(pdutCopyFile(nullptr, pd(source).constPtr()));

  // The ".." step is resolved and letter case is ignored, so x/y/../SRC.TXT is the same file as
  // x/src.txt.
  EXPECT_TRUE(pdutPathIsSame(pd(source).constPtr(), pd(file("x/y/../SRC.TXT")).constPtr()));
  EXPECT_FALSE(pdutPathIsSame(pd(source).constPtr(), target.constPtr()));
  EXPECT_FALSE(pdutPathIsSame(nullptr, target.constPtr()));
  // A trailing separator after a part that exists only in another letter case.
  fs::create_directories(file("r/icons"));
  EXPECT_TRUE(pdutPathIsSame(pd(file("r/ICONS/")).constPtr(), pd(file("r/icons")).constPtr()));
  EXPECT_TRUE(pdutPathIsSame(pd(file("r/icons/")).constPtr(), pd(file("r/ICONS")).constPtr()));
  // Paths whose links cannot be resolved are still told apart by what they say (where links
  // can be made).
  if (canMakeLinks()) {
    // The link points to itself, so following it never reaches a real folder.
    fs::create_directory_symlink(file("x/loop"), file("x/loop"));
    EXPECT_FALSE(
        pdutPathIsSame(pd(file("x/loop/a.png")).constPtr(), pd(file("x/loop/b.png")).constPtr()));
    EXPECT_TRUE(
        pdutPathIsSame(pd(file("x/loop/a.png")).constPtr(), pd(file("x/loop/./A.png")).constPtr()));
  }

  // The folder goes with everything in it, including the files and subfolders made above.
  EXPECT_TRUE(pdutDeleteFolder(pd(file("x")).constPtr()));
  EXPECT_FALSE(pdutPathExists(pd(file("x")).constPtr()));
  EXPECT_FALSE(pdutPathExists(nullptr));
  EXPECT_FALSE(pdutDeleteFolder(nullptr));
}

TEST_F(HostServicesTest, LetterCaseLookupsInAFolder) {
  write("Images/Line.PNG", "png");
  // The result carries the spelling found on disk, not the one asked for.
  auto found = cuikit::findIgnoringCase(file("Images"), PdString(u"line.png"));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->filename(), "Line.PNG");
  EXPECT_FALSE(cuikit::findIgnoringCase(file("Images"), PdString(u"arc.png")));
  EXPECT_EQ(cuikit::existingCaseOf(file("Images/LINE.png")).filename(), "Line.PNG");
  // With no match in the folder the name comes back as given.
  EXPECT_EQ(cuikit::existingCaseOf(file("Images/new.png")).filename(), "new.png");
}

TEST_F(HostServicesTest, FileStreamWritesAndCounts) {
  PdSmartPtr<PdStreamBuf> stream;
  PdString path = pd(file("s.bin"));
  ASSERT_TRUE(pdSystemServices()->createFileStream(stream, path.constPtr(), 0x40000000, 0x10, 2));
  {
    PdSmartPtr<PdStreamBuf> copy = stream;  // a second reference keeps it open
    EXPECT_TRUE(copy->write("ab", 2));
  }
  // The copy has gone out of scope, but this reference still holds the stream, so "cd" lands after
  // "ab" in the same file.
  EXPECT_TRUE(stream->write("cd", 2));
  stream = PdSmartPtr<PdStreamBuf>();  // last reference: closed and deleted
  EXPECT_EQ(readFile(file("s.bin")), "abcd");
  PdSmartPtr<PdStreamBuf> none;
  // Opening a stream does not make missing folders, and on failure the pointer stays empty.
  EXPECT_FALSE(pdSystemServices()->createFileStream(none, pd(file("no/dir/s.bin")).constPtr(),
                                                    0x40000000, 0x10, 2));
  EXPECT_FALSE(none);
}

TEST_F(HostServicesTest, MnrContainerRoundTripAndRebuildRule) {
  // The length is given because the bytes contain a zero, at which a plain literal would end after
  // four of the six.
  write("img/a.png", std::string("\x89PNG\0\1", 6));
  write("img/b.bmp", "BM");
  PdString mnr = pd(file("Menu.mnr"));
  PdString package = pd(write("Menu.cuix", "zip"));
  EXPECT_TRUE(CKvMNRData(mnr.constPtr()).isCreat(package.constPtr()));  // missing
  {
    // The stream lives only in this block, so the file is closed before it is read below.
    PdSmartPtr<PdStreamBuf> stream;
    ASSERT_TRUE(pdSystemServices()->createFileStream(stream, mnr.constPtr(), 0x40000000, 0x10, 2));
    CKvMNRData data;
    PdStringArray names = {PdString(u"a.png"), PdString(u"missing.png"), PdString(u"b.bmp")};
    ASSERT_TRUE(
        data.creatMnr(stream, names, nullptr, pd(file("img")).constPtr(), package.constPtr()));
  }
  std::vector<CKvMNRData::Image> images;
  ASSERT_TRUE(CKvMNRData::read(mnr.constPtr(), images));
  ASSERT_EQ(images.size(), 2u);  // a missing image is left out
  EXPECT_EQ(images[0].name.view(), u"a.png");
  EXPECT_EQ(images[0].bytes, std::string("\x89PNG\0\1", 6));
  EXPECT_EQ(images[1].name.view(), u"b.bmp");
  EXPECT_EQ(images[1].bytes, "BM");

  // The times are set outright because the two files are written too close together to rely on. A
  // package older than the container needs no rebuild; moved to 100 after it, it does.
  ASSERT_TRUE(cuikit::setFileTimeOf(file("Menu.cuix"), cuikit::fileTimeOf(file("Menu.mnr")) - 100));
  EXPECT_FALSE(CKvMNRData(mnr.constPtr()).isCreat(package.constPtr()));
  ASSERT_TRUE(cuikit::setFileTimeOf(file("Menu.cuix"), cuikit::fileTimeOf(file("Menu.mnr")) + 100));
  EXPECT_TRUE(CKvMNRData(mnr.constPtr()).isCreat(package.constPtr()));  // older than the package

  std::string bytes = readFile(file("Menu.mnr"));
  // Content that must be refused: a wrong start, the good container less its last byte, and a
  // right start followed by four 0xff bytes with no images behind them.
  const std::pair<const char*, std::string> bad[] = {
      {"not one", "hello world, not an MNR"},
      {"cut short", bytes.substr(0, bytes.size() - 1)},
      {"huge count", std::string("CUIKMNR1\xff\xff\xff\xff", 12)},
  };
  for (const auto& [what, content] : bad) {
    EXPECT_FALSE(CKvMNRData::read(pd(write("bad.mnr", content)).constPtr(), images)) << what;
  }
  EXPECT_FALSE(CKvMNRData::read(pd(file("none.mnr")).constPtr(), images));
}

}  // namespace
