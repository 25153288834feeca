// Packages made to exhaust memory, read by the tool in a child whose address space is limited:
// the parts past the limits are reported and kept unparsed, the tool ends by itself and its
// temporary folder goes with it. The archives are a few hundred KB; what they inflate to is
// only ever in the child.
#ifndef _WIN32
#include <nlohmann/json.hpp>

#include "cuix/PackageSupport.h"
#include "support/RunCommand.h"
#include "support/Sanitizer.h"

using namespace cuikit::test;

namespace {

// The child's address space: room for the tool and the inflated parts (600 MiB in the larger
// case), far below what the 4 GiB budget of the XML library's allocations would let a parse take.
constexpr uint64_t kChildAddressSpaceKiB = uint64_t(2) << 20;

struct HugePart {
  std::string name, root;
  uint64_t bytes;  // of XML, nearly all of it one comment
};

// A package of a header and the parts, each written a mebibyte at a time so that the test
// never holds one whole; they deflate to about a thousandth of their size.
void writeHugePackage(const fs::path& path, const std::vector<HugePart>& parts) {
  zlib_filefunc64_def files = cuikit::zipFileFunctions();
  zipFile zip = zipOpen2_64(path.c_str(), APPEND_STATUS_CREATE, nullptr, &files);
  ASSERT_NE(zip, nullptr) << path;
  auto entry = [&](const std::string& name) {
    zip_fileinfo info{};
    ASSERT_EQ(zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                    Z_DEFLATED, 9, 0),
              ZIP_OK);
  };
  auto put = [&](const std::string& bytes) {
    ASSERT_EQ(zipWriteInFileInZip(zip, bytes.data(), unsigned(bytes.size())), ZIP_OK);
  };
  entry("Header.cui");
  put(partXml("CustSection", "<FileVersion MajorVersion=\"3\"/>"));
  ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
  const std::string chunk(size_t(1) << 20, ' ');
  for (const HugePart& part : parts) {
    const std::string head = "<?xml version=\"1.0\"?>\n<" + part.root + "><!--";
    const std::string tail = "--></" + part.root + ">\n";
    entry(part.name);
    put(head);
    uint64_t left = part.bytes - head.size() - tail.size();
    for (; left >= chunk.size(); left -= chunk.size()) put(chunk);
    put(std::string(size_t(left), ' '));
    put(tail);
    ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
  }
  ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

}  // namespace

TEST_F(HostTest, HugePartsAreKeptUnparsedUnderAnAddressSpaceLimit) {
  if (kUnderSanitizer) GTEST_SKIP() << "the sanitizer reserves address space of its own";
  if (!fs::exists("/bin/sh")) GTEST_SKIP() << "no shell to limit the child with";
  constexpr uint64_t kMiB = uint64_t(1) << 20;
  struct Case {
    const char* what;
    std::vector<HugePart> parts;
    std::vector<std::string> tooLarge;  // the entries reported
  };
  const Case cases[] = {
      {"one part over 128 MiB", {{"MenuGroup.cui", "MenuGroup", 200 * kMiB}}, {"MenuGroup.cui"}},
      {"parts adding to over 512 MiB",
       {{"MenuGroup.cui", "MenuGroup", 120 * kMiB},
        {"AcceleratorRoot.cui", "AcceleratorRoot", 120 * kMiB},
        {"PopMenuRoot.cui", "PopMenuRoot", 120 * kMiB},
        {"ToolbarRoot.cui", "ToolbarRoot", 120 * kMiB},
        {"RibbonRoot.cui", "RibbonRoot", 120 * kMiB}},
       {"RibbonRoot.cui"}},
  };
  const fs::path temporary = file("tmp");
  fs::create_directories(temporary);
  ScopedTemporaryFolder scoped(temporary);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path package = file("Huge.cuix");
    writeHugePackage(package, c.parts);
    EXPECT_LT(fs::file_size(package), 2 * kMiB);
    const std::string limited = "-c 'ulimit -v " + std::to_string(kChildAddressSpaceKiB) +
                                " && exec \"$0\" \"$@\"' '" + std::string(CUIKIT_TOOL) +
                                "' --root '" + root().string() + "' info --json '" +
                                package.string() + "'";
    const CommandRun run = runCommand("/bin/sh", limited, m_dir.path());
    fs::remove(package);
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json json = nlohmann::json::parse(run.out, nullptr, false);
    ASSERT_TRUE(json.is_object()) << run.out;
    std::vector<std::string> tooLarge;
    for (const nlohmann::json& finding : json["diagnostics"]) {
      EXPECT_EQ(finding["kind"], "part-too-large") << finding.dump();
      tooLarge.push_back(finding["entry"]);
    }
    EXPECT_EQ(tooLarge, c.tooLarge);
    EXPECT_TRUE(fs::is_empty(temporary)) << "the tool's temporary folder stays behind";
  }
}
#endif
