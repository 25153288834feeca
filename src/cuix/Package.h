// Reading and writing packages (zip archives of parts and images).
#pragma once

#include <memory>

#include "../cui/CuiRead.h"

class CCustSectionImpl;

namespace cuikit {

std::unique_ptr<CKvDataLoader> createPackageLoader();
// Writes the whole model as a package at the target; the old target stays whole on failure.
bool savePackage(const PdString& target, CCustSectionImpl& section);
// Rewrites one part inside an existing package.
bool savePackagePart(const PdString& package, CCustSectionImpl& section, const PdString& part);

}  // namespace cuikit
