/*
 * Describes the digitizer and mouse button groups of a section through a generic IO, so one field
 * list serves both the dump and the build. The two families share the group and cell descriptions
 * and differ only in the root taken from the menu group. Each JsonForm pairs a description with
 * the function that finds that root's kept store.
 */
#include "ButtonMenuJson.h"

#include "../json/JsonFields.h"
#include "../section/MenuGroup.h"
#include "ButtonMenu.h"
#include "MacroCellJson.h"

namespace cuikit {

namespace {

template <class IO, class Group>
void describeGroup(IO& io, Group* group) {
  // Only a getter is given: when building, the UID has already gone to createGroupAt by way of
  // createFromUid in describeGroups.
  io.createdBy("uid", [&] { return group->getUID(); });
  io.modifiedRev(group);
  io.aliases(group);
  io.list(
      "items", [&] { return group->getItemCount(); },
      [&](int32_t i) { return group->getItemAt(i); },
      [&](BuildObject&) { return group->createItemAt(-1); },
      [](IO& cell, auto* item) { describeMacroCell(cell, item); });
}

template <class IO, class Root>
void describeGroups(IO& io, const char* key, Root* root) {
  io.list(
      key, [&] { return root->getGroupCount(); }, [&](int32_t i) { return root->getGroupAt(i); },
      createFromUid(nullptr, [&](const PdChar* uid) { return root->createGroupAt(-1, uid); }),
      [](IO& each, auto* group) { describeGroup(each, group); });
}

// The section must have a menu group, since its pointer is used without a check.
template <class IO>
void describeDigitizerButtons(IO& io, const char* key, CKvCustSection* section) {
  describeGroups(io, key, section->getMenuGroup()->getDigitizerButtonRoot());
}

template <class IO>
void describeMouseButtons(IO& io, const char* key, CKvCustSection* section) {
  describeGroups(io, key, section->getMenuGroup()->getMouseButtonRoot());
}

}  // namespace

const JsonForm kDigitizerButtonJson = jsonFormOf(
    [](auto& io, const char* key, CKvCustSection* s) { describeDigitizerButtons(io, key, s); },
    [](CKvCustSection* s) { return keptStoreOf(s->getMenuGroup()->getDigitizerButtonRoot()); });
const JsonForm kMouseButtonJson = jsonFormOf(
    [](auto& io, const char* key, CKvCustSection* s) { describeMouseButtons(io, key, s); },
    [](CKvCustSection* s) { return keptStoreOf(s->getMenuGroup()->getMouseButtonRoot()); });

}  // namespace cuikit
