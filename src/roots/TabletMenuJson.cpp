/*
 * Describes tablet menus to a generic walker, so that one description serves both writing JSON
 * from the model and building the model from JSON. The list of menus leads to describeMenu for
 * each menu, and that to describeMacroCell for each cell; on a build, menus and cells are appended
 * in the order of the description.
 */
#include "TabletMenuJson.h"

#include "../json/JsonFields.h"
#include "../section/MenuGroup.h"
#include "MacroCellJson.h"
#include "TabletMenu.h"

namespace cuikit {

namespace {

template <class IO>
void describeMenu(IO& io, CKvTabletMenu* menu) {
  // Only a getter is given: on a build the UID has already gone into createTabletMenuAt.
  io.createdBy("uid", [&] { return menu->getUID(); });
  io.integer("rows", FIELD(menu, Rows));
  io.integer("columns", FIELD(menu, Columns));
  io.modifiedRev(menu);
  io.aliases(menu);
  io.list(
      "items", [&] { return menu->getItemCount(); }, [&](int32_t i) { return menu->getItemAt(i); },
      [&](BuildObject&) { return menu->createItemAt(-1); },
      describeMacroCell<IO, CKvTabletMenuItem>);
}

template <class IO>
void describeTabletMenus(IO& io, const char* key, CKvCustSection* section) {
  CKvTabletMenuRoot* root = section->getMenuGroup()->getTabletMenuRoot();
  io.list(
      key, [&] { return root->getTabletMenuCount(); },
      [&](int32_t i) { return root->getTabletMenuAt(i); },
      createFromUid("the tablet menu",
                    [&](const PdChar* uid) { return root->createTabletMenuAt(-1, uid); }),
      describeMenu<IO>);
}

}  // namespace

const JsonForm kTabletMenuJson = jsonFormOf(
    [](auto& io, const char* key, CKvCustSection* s) { describeTabletMenus(io, key, s); },
    [](CKvCustSection* s) { return keptStoreOf(s->getMenuGroup()->getTabletMenuRoot()); });

}  // namespace cuikit
