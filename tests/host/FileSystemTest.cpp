// The file layer: the safe writer replaces a file whole or not at all, and files are opened
// without following links.
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <set>

#include "FileSizeLimit.h"
#include "host/FileSystem.h"
#include "host/Paths.h"
#include "section/MenuGroup.h"
#include "support/TestHost.h"

using namespace cuikit;
using namespace cuikit::test;

namespace {

std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

}  // namespace

TEST_F(HostTest, SafeWriterReplacesTheTargetWholeAndLeavesNothingBeside) {
  fs::create_directory(file("out"));
  fs::path target = file("out/page.html");
  ASSERT_FALSE(writeFileSafely(target, "first"));
  ASSERT_FALSE(writeFileSafely(target, std::string(100000, 'x')));
  EXPECT_EQ(readFile(target), std::string(100000, 'x'));
  EXPECT_EQ(namesIn(file("out")), std::set<std::string>{"page.html"});
#ifndef _WIN32
  // Made like any new file: 0666 less the process's mask.
  mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0666 & ~mask));
#endif

  // A target that is a link has the file it names replaced; the link stays.
  CUIKIT_NEEDS_LINKS();
  write("out/real.html", "old");
  fs::create_symlink("real.html", file("out/link.html"));
  ASSERT_FALSE(writeFileSafely(file("out/link.html"), "new"));
  EXPECT_TRUE(fs::is_symlink(file("out/link.html")));
  EXPECT_EQ(readFile(file("out/real.html")), "new");
}

TEST_F(HostTest, SafeWriterThatFailsLeavesTheTargetByteForByte) {
  const std::string before = "the page as it was";
  fs::path target = write("page.html", before);
#ifndef _WIN32
  // Half-way: the file size limit stops the new file.
  EXPECT_FALSE(underFileSizeLimit(
      4096, [&] { return !writeFileSafely(target, std::string(64 * 1024, 'y')); }));
  EXPECT_EQ(readFile(target), before);
  EXPECT_EQ(namesIn(m_dir.path()), std::set<std::string>{"page.html"});
#endif

  // A folder in the target's place stays a folder with what it holds; a missing folder is
  // not made.
  write("folder.html/keep", "keep");
  EXPECT_EQ(writeFileSafely(file("folder.html"), "page"), std::errc::is_a_directory);
  EXPECT_EQ(readFile(file("folder.html/keep")), "keep");
  EXPECT_EQ(writeFileSafely(file("missing/page.html"), "page"),
            std::errc::no_such_file_or_directory);
  EXPECT_FALSE(fs::exists(file("missing")));
  EXPECT_EQ(namesIn(m_dir.path()), (std::set<std::string>{"folder.html", "page.html"}));

  std::string reason;
  EXPECT_FALSE(
      cuikitWriteFile(PdString::fromUtf8(file("folder.html").string()).constPtr(), "x", &reason));
  EXPECT_EQ(reason, std::make_error_code(std::errc::is_a_directory).message());
  EXPECT_FALSE(cuikitWriteFile(nullptr, "x"));
}

// The writer's new file is opened exclusively and the unpacked entries truncate: neither
// writes through a link planted at the name, live or leading nowhere.
TEST_F(HostTest, FilesAreNeverOpenedThroughALink) {
  CUIKIT_NEEDS_LINKS();
  write("linked", "linked");
  for (FileCreation creation : {FileCreation::Exclusive, FileCreation::Replace}) {
    for (const char* points : {"linked", "nowhere"}) {
      SCOPED_TRACE(points);
      fs::remove(file("planted"));
      fs::create_symlink(file(points), file("planted"));
      OutputFile out;
      EXPECT_TRUE(out.open(file("planted"), creation, 0600));
      EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file("planted"))));
    }
  }
  EXPECT_EQ(readFile(file("linked")), "linked");
  EXPECT_FALSE(fs::exists(file("nowhere")));

  // Exclusive creation refuses a plain file too; Replace truncates it.
  write("plain", "plain");
  OutputFile out;
  EXPECT_EQ(out.open(file("plain"), FileCreation::Exclusive, 0600), std::errc::file_exists);
  ASSERT_FALSE(out.open(file("plain"), FileCreation::Replace, 0600));
  ASSERT_FALSE(out.write("new"));
  ASSERT_FALSE(out.close());
  EXPECT_EQ(readFile(file("plain")), "new");
}

TEST_F(HostTest, PrivateFoldersAreNewAndOnlyTheirOwners) {
  std::optional<fs::path> a = makePrivateFolder(m_dir.path(), "scratch-");
  std::optional<fs::path> b = makePrivateFolder(m_dir.path(), "scratch-");
  ASSERT_TRUE(a && b);
  EXPECT_NE(*a, *b);
  EXPECT_EQ(a->filename().string().rfind("scratch-", 0), 0u);
#ifndef _WIN32
  EXPECT_EQ(fs::status(*a).permissions() & fs::perms::all, fs::perms::owner_all);
#endif
  EXPECT_EQ(makeFolder(*a, 0700), std::errc::file_exists);
  EXPECT_FALSE(makePrivateFolder(file("missing"), "scratch-"));
}

// Names outside ASCII and outside any ANSI code page reach the file system as they are: the
// package, its images folder and the safe writer's target, and the look-ups find them again.
TEST_F(HostTest, NamesOutsideTheAnsiCodePageAreKept) {
  const PdString folder = fromPath(m_dir.path()) + u"/绘图 Ménü";
  ASSERT_TRUE(pdutEnsurePathExist(folder.constPtr()));
  const PdString package = folder + u"/Ωmega 保存.cuix";
  SectionPtr saved;
  saved->getMenuGroup()->setName(u"UNICODE");
  ASSERT_TRUE(saved->saveAs(package.constPtr()));
  SectionPtr loaded;
  ASSERT_TRUE(loaded->load(package.constPtr()));
  EXPECT_EQ(u8(loaded->getMenuGroup()->getName()), "UNICODE");

  const PdString page = folder + u"/Страница.html";
  ASSERT_TRUE(cuikitWriteFile(page.constPtr(), "page"));
  EXPECT_EQ(readWholeFile(toPath(page)), "page");
  PdString found;
  ASSERT_TRUE(cuikitFindIgnoringCase(found, folder.constPtr(), u"СТРАНИЦА.HTML"));
  EXPECT_EQ(fileNameOf(found).str(), u"Страница.html");
  std::set<std::u16string> names;
  for (const auto& entry : fs::directory_iterator(toPath(folder)))
    names.insert(fromPath(entry.path().filename()).str());
  EXPECT_EQ(names, (std::set<std::u16string>{u"Ωmega 保存.cuix", u"Страница.html"}));
}
