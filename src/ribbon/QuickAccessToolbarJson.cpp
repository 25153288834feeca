/*
 * Describes the quick access toolbars once, as templates over an IO type, so that one field list
 * serves each JSON direction. The toolbars come from the root in the section's menu group, and
 * kQuickAccessToolbarJson ties the list to a key and a section.
 */
#include "QuickAccessToolbarJson.h"

#include "../json/JsonFields.h"
#include "../section/MenuGroup.h"
#include "QuickAccessToolbar.h"
#include "RibbonItemJson.h"

namespace cuikit {

namespace {

template <class IO>
void describeToolbar(IO& io, CKvQuickAccessToolbar* qat) {
  // The UID goes through createdBy because a toolbar receives it at creation, not from a later
  // setter.
  io.createdBy("uid", [&] { return qat->getUID(); });
  io.modifiedRev(qat);
  io.triple("description", TRIPLE(qat, Description));
  io.triple("name", TRIPLE(qat, Name));
  io.aliases(qat);
  describeRibbonItems(io, "items", qat);
}

template <class IO>
void describeQuickAccessToolbars(IO& io, const char* key, CKvCustSection* section) {
  CKvQuickAccessToolbarRoot* root = section->getMenuGroup()->getQuickAccessToolbarRoot();
  io.list(
      key, [&] { return root->getQuickAccessToolbarCount(); },
      [&](int32_t i) { return root->getQuickAccessToolbarAt(i); },
      createFromUid("the quick access toolbar",
                    [&](const PdChar* uid) { return root->createQuickAccessToolbarAt(-1, uid); }),
      describeToolbar<IO>);
}

}  // namespace

// The second function names the root as the place for kept content.
const JsonForm kQuickAccessToolbarJson = jsonFormOf(
    [](auto& io, const char* key, CKvCustSection* s) { describeQuickAccessToolbars(io, key, s); },
    [](CKvCustSection* s) { return keptStoreOf(s->getMenuGroup()->getQuickAccessToolbarRoot()); });

}  // namespace cuikit
