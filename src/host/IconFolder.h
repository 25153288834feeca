// The host's icon folder, where a package's images are copied on load and looked up on save.
#pragma once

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

}  // namespace cuikit
