/*
 * Lists the fields of a double-click action once for a generic IO and joins that description with
 * the root's kept store in one JsonForm.
 */
#include "DoubleClickJson.h"

#include "../json/JsonFields.h"
#include "../section/MenuGroup.h"
#include "DoubleClick.h"

namespace cuikit {

namespace {

template <class IO>
void describeAction(IO& io, CKvDoubleClickAction* a) {
  // The UID is an ordinary settable field, since createActionAt takes only an index.
  io.text("uid", FIELD(a, UID));
  io.text("dxfName", FIELD(a, DxfName));
  io.text("menuMacroID", FIELD(a, MenuMacroID));
  io.modifiedRev(a);
  io.triple("name", TRIPLE(a, Name));
  io.triple("description", TRIPLE(a, Description));
}

template <class IO>
void describeDoubleClickActions(IO& io, const char* key, CKvCustSection* section) {
  CKvDoubleClickRoot* root = section->getMenuGroup()->getDoubleClickRoot();
  // A built action is created first and filled by describeAction afterwards, so the creator can
  // ignore its BuildObject.
  io.list(
      key, [&] { return root->getActionCount(); }, [&](int32_t i) { return root->getActionAt(i); },
      [&](BuildObject&) { return root->createActionAt(-1); }, describeAction<IO>);
}

}  // namespace

const JsonForm kDoubleClickJson = jsonFormOf(
    [](auto& io, const char* key, CKvCustSection* s) { describeDoubleClickActions(io, key, s); },
    [](CKvCustSection* s) { return keptStoreOf(s->getMenuGroup()->getDoubleClickRoot()); });

}  // namespace cuikit
