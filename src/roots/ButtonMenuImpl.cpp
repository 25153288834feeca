/*
 * Marks a section's digitizer or mouse button root, each reached through the section's menu group.
 */
#include "ButtonMenuImpl.h"

namespace cuikit {

void markDigitizerButtonRoot(CKvCustSection* owner) {
  markRoot(owner, [](CKvMenuGroup* g) { return g->getDigitizerButtonRoot(); });
}

void markMouseButtonRoot(CKvCustSection* owner) {
  markRoot(owner, [](CKvMenuGroup* g) { return g->getMouseButtonRoot(); });
}

}  // namespace cuikit
