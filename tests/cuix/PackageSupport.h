// Helpers of the package tests: zip archives built and read with minizip directly, so the
// tests do not depend on the code under test to see what a package holds.
#pragma once

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/ZipFiles.h"
#include "inspect/Inspect.h"
#include "macros/MenuMacro.h"
#include "section/MenuGroup.h"
#include "support/TestHost.h"

namespace cuikit::test {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Writes the entries in order, deflated, with names stored exactly as given.
inline void writeZip(const fs::path& path, const Entries& entries) {
  zlib_filefunc64_def files = zipFileFunctions();
  zipFile zip = zipOpen2_64(path.c_str(), APPEND_STATUS_CREATE, nullptr, &files);
  ASSERT_NE(zip, nullptr) << path;
  for (const auto& [name, bytes] : entries) {
    zip_fileinfo info{};
    info.dosDate = (45u << 25) | (1u << 21) | (1u << 16);  // 2025-01-01
    ASSERT_EQ(zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                    Z_DEFLATED, 6, 0),
              ZIP_OK);
    ASSERT_EQ(zipWriteInFileInZip(zip, bytes.data(), unsigned(bytes.size())), ZIP_OK);
    ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
  }
  ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

// Every entry of an archive in archive order, name (as stored) and bytes.
inline Entries readZip(const fs::path& path) {
  Entries out;
  zlib_filefunc64_def files = zipFileFunctions();
  unzFile zip = unzOpen2_64(path.c_str(), &files);
  if (!zip) return out;
  for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
    unz_file_info64 info{};
    char name[1024] = {};
    unzGetCurrentFileInfo64(zip, &info, name, sizeof name - 1, nullptr, 0, nullptr, 0);
    std::string bytes(size_t(info.uncompressed_size), '\0');
    unzOpenCurrentFile(zip);
    int n = unzReadCurrentFile(zip, bytes.data(), unsigned(bytes.size()));
    EXPECT_EQ(unzCloseCurrentFile(zip), UNZ_OK) << name;
    bytes.resize(n > 0 ? size_t(n) : 0);
    out.emplace_back(name, std::move(bytes));
  }
  unzClose(zip);
  return out;
}

inline std::vector<std::string> entryNames(const fs::path& path) {
  std::vector<std::string> names;
  for (const auto& entry : readZip(path)) names.push_back(entry.first);
  return names;
}

inline std::map<std::string, std::string> entryMap(const fs::path& path) {
  std::map<std::string, std::string> map;
  for (auto& [name, bytes] : readZip(path)) map[name] = std::move(bytes);
  return map;
}

// The dump of a section, with the stamps blanked that writing raises on changed macros
// (current and base revisions of every macro whose records differ).
inline nlohmann::ordered_json comparableDump(CKvCustSection* section) {
  auto json = nlohmann::ordered_json::parse(cuikitDumpSection(section, true));
  CKvMacroGroupRoot* root = section->getMenuGroup()->getMacroGroupRoot();
  for (int32_t g = 0; g < root->getMacroGroupCount(); ++g)
    for (int32_t m = 0; m < root->getMacroGroupAt(g)->getMacroCount(); ++m) {
      if (root->getMacroGroupAt(g)->getMacroAt(m)->isUnchanged()) continue;
      auto& macro = json["macroGroups"][size_t(g)]["macros"][size_t(m)];
      for (const char* record : {"current", "base"})
        for (const char* stamp : {"revision", "modifiedRev"}) macro[record][stamp] = nullptr;
    }
  return json;
}

// A minimal valid part document.
inline std::string partXml(const std::string& root, const std::string& body = "") {
  return "<?xml version=\"1.0\"?>\r\n<" + root + ">" + body + "</" + root + ">\r\n";
}

}  // namespace cuikit::test
