/*
 * Gives each test a folder that lives as long as the test object, and a host rooted in it that is
 * the process-wide instance meanwhile. Inputs are written or copied into that folder, so tests
 * change copies and not the sources. The link and corpus checks back the skip macros, and the
 * small conversions at the end join standard strings and paths to the library's strings.
 */
#include "TestHost.h"

#include <cstdlib>

#include "host/FileSystem.h"
#include "host/Paths.h"

namespace cuikit::test {

TempDir::TempDir() {
  std::optional<fs::path> folder = makePrivateFolder(fs::temp_directory_path(), "cuikit-test-");
  if (!folder) throw std::runtime_error("no temporary folder could be made");
  m_path = *folder;
}

TempDir::~TempDir() {
  // The error code keeps a failed removal from throwing out of a destructor.
  std::error_code ec;
  fs::remove_all(m_path, ec);
}

// m_dir is declared before m_system, so the folder exists when the host's root is formed.
HostTest::HostTest() : m_system(fromPath(m_dir.path() / "root").constPtr()) {
  CKvSystem::setInstance(&m_system);
}

// Runs before m_system is destroyed, so the instance does not point at a dead host.
HostTest::~HostTest() { CKvSystem::setInstance(nullptr); }

fs::path HostTest::write(const std::string& name, const std::string& bytes) const {
  fs::path path = m_dir / name;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

const char* const kNoCorpus =
    "skipped: the real customization files are not here; configure with "
    "-DCUIKIT_CORPUS_DIR=<folder of the corpus> to run this test";

bool canMakeLinks() {
  static const bool can = [] {
    TempDir dir;
    std::error_code ec;
    // A link may dangle, so its target need not exist.
    fs::create_symlink("nowhere", dir / "link", ec);
    return !ec;
  }();
  return can;
}

bool haveCorpus() {
  static const bool found = [] {
    std::error_code ec;
    return *CUIKIT_CORPUS_DIR && fs::is_directory(CUIKIT_CORPUS_DIR, ec);
  }();
  return found;
}

fs::path HostTest::corpus(const std::string& relative) const {
  if (!haveCorpus()) throw std::runtime_error(kNoCorpus);
  fs::path source = fs::path(CUIKIT_CORPUS_DIR) / relative;
  fs::path target = m_dir / source.filename();
  fs::copy_file(source, target, fs::copy_options::overwrite_existing);
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
  return target;
}

fs::path HostTest::data(const std::string& relative) const {
  fs::path source = fs::path(CUIKIT_DATA_DIR) / relative;
  fs::path target = m_dir / source.filename();
  fs::copy_file(source, target, fs::copy_options::overwrite_existing);
  return target;
}

PdString pd(const fs::path& path) { return fromPath(path); }
PdString pd(const std::string& utf8) { return PdString::fromUtf8(utf8); }
std::string u8(const PdString& text) { return text.toUtf8(); }

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace cuikit::test
