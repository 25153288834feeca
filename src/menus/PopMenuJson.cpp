/*
 * Describes pop menus field by field for JSON, with one set of templates serving both directions.
 * A dump walks the root, its menus and their items through the getters. A build creates each
 * object from its key field, appends it and then fills the rest through the setters.
 */
#include "PopMenuJson.h"

#include "../json/JsonFields.h"
#include "../section/MenuGroup.h"
#include "PopMenu.h"
#include "PopMenuFormat.h"

namespace cuikit {

namespace {

template <class IO>
void describeEntry(IO& io, CKvPopMenuItemBase* entry) {
  // Has a getter but no setter: on a build, the creator in describePopMenu has already read
  // itemType and made the entry from it.
  io.createdBy("itemType", [&] { return entry->getItemType(); });
  if (auto* item = dynamic_cast<CKvPopMenuItem*>(entry)) {
    io.integer("separator", FIELD_OF(item, isSeparator, setSeparator));
    io.integer("hasDiesel", FIELD_OF(item, hasDiesel, setHasDiesel));
    io.text("uid", FIELD(item, UID));
    io.modifiedRev(item);
    io.triple("name", TRIPLE(item, Name));
    io.text("menuMacroID", FIELD(item, MenuMacroID));
    io.integer("mergeIndex", FIELD(item, MergeIndex));
  } else if (auto* ref = dynamic_cast<CKvPopMenuRef*>(entry)) {
    io.text("popMenuUID", FIELD(ref, PopMenuUID));
    io.text("uid", FIELD(ref, UID));
    io.modifiedRev(ref);
  }
}

template <class IO>
void describePopMenu(IO& io, CKvPopMenu* menu) {
  io.integer("hasDiesel", FIELD_OF(menu, hasDiesel, setHasDiesel));
  io.createdBy("uid", [&] { return menu->getUID(); });
  io.modifiedRev(menu);
  io.triple("name", TRIPLE(menu, Name));
  io.triple("description", TRIPLE(menu, Description));
  io.aliases(menu);
  io.list(
      "items", [&] { return menu->getItemCount(); }, [&](int32_t i) { return menu->getItemAt(i); },
      [&](BuildObject& e) {
        int32_t type = 0;
        e.integer("itemType", type);
        // createItemAt answers null for an unknown type and adds nothing, so an itemType of 3 ends
        // in this error with the item list unchanged.
        CKvPopMenuItemBase* entry = menu->createItemAt(-1, type);
        if (!entry) e.error("itemType", "expected 0 (an item), 1 (a separator) or 2 (a submenu)");
        return entry;
      },
      describeEntry<IO>);
  io.word("workspaceBehavior", kPopMenuWorkspaceBehaviorWords, FIELD(menu, WorkspaceBehavior));
}

template <class IO>
void describePopMenus(IO& io, const char* key, CKvCustSection* section) {
  // The section must already have a menu group with a pop menu root.
  CKvPopMenuRoot* root = section->getMenuGroup()->getPopMenuRoot();
  io.list(
      key, [&] { return root->getPopMenuCount(); },
      [&](int32_t i) { return root->getPopMenuAt(i); },
      createFromUid("the pop menu",
                    [&](const PdChar* uid) { return root->createPopMenuAt(-1, uid); }),
      describePopMenu<IO>);
}

}  // namespace

// The first lambda is generic so that one description fits both io types.
const JsonForm kPopMenuJson =
    jsonFormOf([](auto& io, const char* key, CKvCustSection* s) { describePopMenus(io, key, s); },
               [](CKvCustSection* s) { return keptStoreOf(s->getMenuGroup()->getPopMenuRoot()); });

}  // namespace cuikit
