#include "IconFolder.h"

#include "HostServices.h"
#include "Paths.h"

namespace cuikit {

std::optional<std::filesystem::path> iconFolder(IconFolderUse use) {
  CKvSystem* system = CKvSystem::instance();
  CKvConfigurationStore* config = system ? system->getConfiguration() : nullptr;
  if (!config) return std::nullopt;
  PdString folder;
  if (!config->getStringValue(u"General Configuration", u"IconFilePath", folder, false) ||
      folder.isEmpty()) {
    if (use == IconFolderUse::Setting) return std::nullopt;
    PdString root;
    if (!config->getRootFolder(root, 0) || root.isEmpty()) return std::nullopt;
    pdutCombinePath(folder, root.constPtr(), u"Support/Icons");
    config->setStringValue(u"General Configuration", u"IconFilePath", folder.constPtr(), false,
                           true);
  }
  if (use == IconFolderUse::OrDefaultMade && !pdutEnsurePathExist(folder.constPtr()))
    return std::nullopt;
  return toPath(folder);
}

}  // namespace cuikit
