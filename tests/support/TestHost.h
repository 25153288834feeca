// Every test works in its own temporary folder with its own host rooted there.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/HostServices.h"
#include "section/CustSection.h"

namespace cuikit::test {

namespace fs = std::filesystem;

// The real customization files some tests read sit in the folder the build's CUIKIT_CORPUS_DIR
// names; without it those tests skip, saying so.
bool haveCorpus();
extern const char* const kNoCorpus;
#define CUIKIT_NEEDS_CORPUS()                                                     \
  do {                                                                            \
    if (!::cuikit::test::haveCorpus()) GTEST_SKIP() << ::cuikit::test::kNoCorpus; \
  } while (0)

// Links are made with the standard library, which cannot make them on Windows; the parts of
// tests that need one skip there, saying so.
bool canMakeLinks();
#define CUIKIT_NEEDS_LINKS()                                                          \
  do {                                                                                \
    if (!::cuikit::test::canMakeLinks()) GTEST_SKIP() << "links cannot be made here"; \
  } while (0)

class TempDir {
 public:
  TempDir();
  ~TempDir();
  const fs::path& path() const { return m_path; }
  fs::path operator/(const fs::path& name) const { return m_path / name; }

 private:
  fs::path m_path;
};

// A temporary folder, a host rooted in it, and helpers to make files there.
class HostTest : public ::testing::Test {
 protected:
  HostTest();
  ~HostTest() override;
  fs::path file(const std::string& name) const { return m_dir / name; }
  fs::path write(const std::string& name, const std::string& bytes) const;
  // A corpus file copied into the test folder (the test starts with CUIKIT_NEEDS_CORPUS()).
  fs::path corpus(const std::string& relative) const;
  fs::path data(const std::string& relative) const;
  fs::path root() const { return m_dir.path() / "root"; }

  TempDir m_dir;
  CKvDefaultSystem m_system;
};

// A section that releases itself.
struct SectionPtr {
  SectionPtr() : p(createCustSection()) {}
  ~SectionPtr() { p->release(); }
  SectionPtr(const SectionPtr&) = delete;
  SectionPtr& operator=(const SectionPtr&) = delete;
  CKvCustSection* operator->() const { return p; }
  CKvCustSection* get() const { return p; }
  CKvCustSection* p;
};

PdString pd(const fs::path& path);
PdString pd(const std::string& utf8);
std::string u8(const PdString& text);
std::string readFile(const fs::path& path);

}  // namespace cuikit::test
