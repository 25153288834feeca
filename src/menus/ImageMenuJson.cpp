/*
 * Describes the JSON shape of image menus once, as templates over an IO object, so that dump and
 * build share the same keys and cannot drift apart. Control goes from the section's root to its
 * menus and on to their items, with getters supplying values and setters taking them.
 */
#include "ImageMenuJson.h"

#include "../json/JsonFields.h"
#include "../section/MenuGroup.h"
#include "ImageMenu.h"

namespace cuikit {

namespace {

template <class IO>
void describeItem(IO& io, CKvImageMenuItem* item) {
  // Written out by hand because the getter answers a bool and the setter takes a number. Any
  // nonzero value is dumped as 1.
  io.integer(
      "blankLine", [&] { return item->isBlankLine() ? 1 : 0; },
      [&](int32_t v) { item->setBlankLine(v); });
  io.text("slideLibrary", FIELD(item, SlideLibrary));
  io.text("slideName", FIELD(item, SlideName));
  io.text("uid", FIELD(item, UID));
  io.modifiedRev(item);
  io.triple("displayName", TRIPLE(item, DisplayName));
  io.text("menuMacroID", FIELD(item, MenuMacroID));
}

template <class IO>
void describeImageMenu(IO& io, CKvImageMenu* menu) {
  io.text("uid", FIELD(menu, UID));
  io.modifiedRev(menu);
  io.triple("dialogTitle", TRIPLE(menu, DialogTitle));
  io.triple("description", TRIPLE(menu, Description));
  io.aliases(menu);
  // New items are requested at index -1, and describeItem then fills them through their setters.
  io.list(
      "items", [&] { return menu->getItemCount(); }, [&](int32_t i) { return menu->getItemAt(i); },
      [&](BuildObject&) { return menu->createItemAt(-1); }, describeItem<IO>);
}

template <class IO>
void describeImageMenus(IO& io, const char* key, CKvCustSection* section) {
  // The section and its menu group must exist, as neither is tested for null.
  CKvImageMenuRoot* root = section->getMenuGroup()->getImageMenuRoot();
  io.list(
      key, [&] { return root->getImageMenuCount(); },
      [&](int32_t i) { return root->getImageMenuAt(i); },
      [&](BuildObject&) { return root->createImageMenuAt(-1); }, describeImageMenu<IO>);
}

}  // namespace

const JsonForm kImageMenuJson = jsonFormOf(
    [](auto& io, const char* key, CKvCustSection* s) { describeImageMenus(io, key, s); },
    [](CKvCustSection* s) { return keptStoreOf(s->getMenuGroup()->getImageMenuRoot()); });

}  // namespace cuikit
