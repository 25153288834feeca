// The host's icon folder, where a package's images are copied on load and looked up on save.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace cuikit {

enum class IconFolderUse {
  Setting,        // only the "IconFilePath" setting
  OrDefault,      // the setting, else the host root followed by Support/Icons (stored back)
  OrDefaultMade,  // as OrDefault, and a missing folder is created
};

// None without a host, a setting or (where a default is taken) a root; none when the folder
// should be created and cannot be.
std::optional<std::filesystem::path> iconFolder(IconFolderUse use);

// Which load wrote which file of the icon folder, process-wide: a package's load records each
// image it copies there, with the file's size and time, under a number of its own
// (newIconLoad). A file that another load wrote and that is unchanged since answers that
// load's number; a file no load wrote, or one changed since (an icon the user edited), answers
// none.
uint64_t newIconLoad();
void recordIconWritten(const std::filesystem::path& file, uint64_t load);
std::optional<uint64_t> iconWrittenBy(const std::filesystem::path& file);

}  // namespace cuikit
