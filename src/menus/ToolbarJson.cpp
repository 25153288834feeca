/*
 * Describes the fields of toolbars and their items once, in templates over the io type, so that
 * the dump and the build follow the same description. The walk goes from the root's toolbars to
 * each toolbar's fields and then to its items. When building, an object is created first, from its
 * uid or item type, and its remaining fields are filled afterwards.
 */
#include "ToolbarJson.h"

#include "../json/JsonFields.h"
#include "../section/MenuGroup.h"
#include "Toolbar.h"
#include "ToolbarDockSideFormat.h"
#include "ToolbarFormat.h"
#include "ToolbarImpl.h"

namespace cuikit {

namespace {

template <class IO>
void describeItem(IO& io, CKvToolbarItemBase* item) {
  // Only a getter is given, because the type has already chosen the item's class in the list
  // callback of describeToolbar.
  io.createdBy("itemType", [&] { return item->getItemType(); });
  auto* flyout = dynamic_cast<CKvToolbarFlyout*>(item);
  if (flyout) {
    io.integer("useOwnIcon", FIELD(flyout, UseOwnIcon));
    io.text("targetAlias", FIELD(flyout, TargetAlias));
  }
  io.text("uid", FIELD(item, UID));
  io.modifiedRev(item);
  // A separator matches none of these casts and ends with its type, uid and revision.
  if (flyout) {
    io.triple("flyoutName", TRIPLE(flyout, FlyoutName));
    io.triple("description", TRIPLE(flyout, Description));
    io.text("smallImage", FIELD(flyout, SmallImage));
    io.text("largeImage", FIELD(flyout, LargeImage));
  } else if (auto* button = dynamic_cast<CKvToolbarButton*>(item)) {
    io.triple("name", TRIPLE(button, Name));
    io.text("menuMacroID", FIELD(button, MenuMacroID));
    io.text("extraText1", FIELD(button, ExtraText1));
    io.text("extraText2", FIELD(button, ExtraText2));
  } else if (auto* control = dynamic_cast<CKvToolbarControl*>(item)) {
    io.text("control", FIELD(control, Control));
  }
}

template <class IO>
void describeToolbar(IO& io, CKvToolbar* toolbar) {
  io.createdBy("uid", [&] { return toolbar->getUID(); });
  io.word("toolbarOrient", kToolbarDockSideWords, FIELD(toolbar, ToolbarOrient));
  // The getter is isVisible, not getVisible, so both accessors are named.
  io.word("visible", kToolbarVisibleWords, FIELD_OF(toolbar, isVisible, setVisible));
  io.integer("xVal", FIELD(toolbar, XVal));
  io.integer("yVal", FIELD(toolbar, YVal));
  io.integer("rows", FIELD(toolbar, Rows));
  io.modifiedRev(toolbar);
  io.triple("description", TRIPLE(toolbar, Description));
  io.triple("name", TRIPLE(toolbar, Name));
  io.aliases(toolbar);
  io.list(
      "items", [&] { return toolbar->getItemCount(); },
      [&](int32_t i) { return toolbar->getItemAt(i); },
      [&](BuildObject& e) -> CKvToolbarItemBase* {
        int32_t type = 0;
        // Read before the item exists, since an item cannot change its type later.
        e.integer("itemType", type);
        // The model makes a separator of any other type; a description names one of the four.
        CKvToolbarItemBase* item =
            isKnownItemType(type) ? toolbar->createItemAt(-1, type) : nullptr;
        // A type of 4, for example, leaves item null: the error is reported, nothing joins the
        // toolbar and null is returned.
        if (!item)
          e.error("itemType",
                  "expected 0 (a button), 1 (a separator), 2 (a control) or 3 (a flyout)");
        return item;
      },
      describeItem<IO>);
}

template <class IO>
void describeToolbars(IO& io, const char* key, CKvCustSection* section) {
  // The section must already have a menu group with a toolbar root, as both are used straight
  // away.
  CKvToolbarRoot* root = section->getMenuGroup()->getToolbarRoot();
  io.list(
      key, [&] { return root->getToolbarCount(); },
      [&](int32_t i) { return root->getToolbarAt(i); },
      createFromUid("the toolbar",
                    [&](const PdChar* uid) { return root->createToolbarAt(-1, uid); }),
      describeToolbar<IO>);
}

}  // namespace

// The generic lambda lets one description serve each io type that jsonFormOf uses.
const JsonForm kToolbarJson =
    jsonFormOf([](auto& io, const char* key, CKvCustSection* s) { describeToolbars(io, key, s); },
               [](CKvCustSection* s) { return keptStoreOf(s->getMenuGroup()->getToolbarRoot()); });

}  // namespace cuikit
