// Paths on this machine from the host's texts: "\" and "/" both separate folders.
#pragma once

#include <ctime>
#include <filesystem>
#include <map>
#include <optional>

#include "PdTypes.h"

namespace cuikit {

std::filesystem::path toPath(const PdString& text);
inline std::filesystem::path toPath(const PdChar* text) { return toPath(PdString(text)); }
PdString fromPath(const std::filesystem::path& path);

// The file or folder in `folder` whose name equals `name` ignoring case (an exact match
// first); none when there is none.
std::optional<std::filesystem::path> findIgnoringCase(const std::filesystem::path& folder,
                                                      const PdString& name);
// The names in a folder, listed once, for many look-ups in the same folder (a model names
// thousands of images): an exact name first, then one equal ignoring case.
class FolderListing {
 public:
  explicit FolderListing(const std::filesystem::path& folder);
  std::optional<std::filesystem::path> find(const PdString& name) const;

 private:
  std::map<std::u16string, std::filesystem::path> m_exact, m_folded;
};
// The last step of a path, after the last "\" or "/".
PdString fileNameOf(const PdString& path);
// The path to write: an existing file whose name differs only in letter case, else the path.
std::filesystem::path existingCaseOf(const std::filesystem::path& path);
// What two paths of one file have in common: absolute, links resolved as far as they go, case
// folded. Two paths name the same file when their keys are equal (see pdutPathIsSame); a key
// made once per name lets a long list be compared through a set.
std::u16string samePathKey(const PdString& path);

// A file's last-write time, 0 when it has none; setting it answers false on failure.
std::time_t fileTimeOf(const std::filesystem::path& path);
bool setFileTimeOf(const std::filesystem::path& path, std::time_t when);

// Whole file; none when it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

}  // namespace cuikit
