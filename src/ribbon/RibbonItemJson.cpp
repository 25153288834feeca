/*
 * Names the JSON keys of each ribbon item kind once, in templates that run with either JsonDumper
 * or JsonBuilder, so that the dump and the build cannot drift apart. describeRibbonItem looks at
 * the item's type, casts to the matching class and hands over to that kind's function. Split
 * buttons, rows and row panels pass their children to describeRibbonItems, which comes back to
 * describeRibbonItem for each child, so one call covers a whole tree. The builder has already
 * created an item from its "type" by the time these functions fill it.
 */
#include "RibbonItemJson.h"

namespace cuikit {

namespace {

// "type" (read by the container, which creates the item), "uid", "id" and, for most kinds,
// "text".
template <class IO>
void describeIds(IO& io, CKvRibbonItem* item, bool withText) {
  io.createdBy("type", [&] { return item->getType(); });
  io.text("uid", FIELD(item, UID));
  io.text("id", FIELD(item, Id));
  // Separators, panel breaks and the quick access toolbar's standard items pass false here and so
  // have no "text" key.
  if (withText) io.text("text", FIELD(item, Text));
}

template <class IO>
void describeButton(IO& io, CKvRibbonButton* item) {
  describeIds(io, item, true);
  io.word("buttonStyle", kRibbonButtonStyleWords, FIELD(item, ButtonStyle));
  io.text("keyTip", FIELD(item, KeyTip));
  io.modifiedRev(item);
  io.triple("groupName", TRIPLE(item, GroupName));
}

// The macro is named by a plain text id, while a split button describes its command as a nested
// object.
template <class IO>
void describeCommandButton(IO& io, CKvRibbonCommandButton* item) {
  describeIds(io, item, true);
  io.word("buttonStyle", kRibbonButtonStyleWords, FIELD(item, ButtonStyle));
  io.text("menuMacroID", FIELD(item, MenuMacroID));
  io.text("keyTip", FIELD(item, KeyTip));
  io.triple("tooltipTitle", TRIPLE(item, TooltipTitle));
  io.modifiedRev(item);
  io.triple("groupName", TRIPLE(item, GroupName));
}

template <class IO>
void describeDataBoundDropDown(IO& io, CKvRibbonDataBoundDropDown* item) {
  describeIds(io, item, true);
  io.text("smallImage", FIELD(item, SmallImage));
  io.text("largeImage", FIELD(item, LargeImage));
  io.word("listStyle", kRibbonListStyleWords, FIELD(item, ListStyle));
  io.word("buttonStyle", kRibbonButtonStyleWords, FIELD(item, ButtonStyle));
  io.text("keyTip", FIELD(item, KeyTip));
  io.modifiedRev(item);
}

template <class IO>
void describeSeparator(IO& io, CKvRibbonSeparator* item) {
  describeIds(io, item, false);
  io.word("separatorStyle", kRibbonSeparatorStyleWords, FIELD(item, SeparatorStyle));
  io.modifiedRev(item);
}

template <class IO>
void describeToggleButton(IO& io, CKvRibbonToggleButton* item) {
  describeIds(io, item, true);
  io.word("buttonStyle", kRibbonButtonStyleWords, FIELD(item, ButtonStyle));
  io.text("keyTip", FIELD(item, KeyTip));
  io.modifiedRev(item);
}

// A split button is both an item and a container: its own fields come first, then its children,
// then its command.
template <class IO>
void describeSplitButton(IO& io, CKvRibbonSplitButton* item) {
  describeIds(io, item, true);
  io.text("keyTip", FIELD(item, KeyTip));
  io.text("smallImage", FIELD(item, SmallImage));
  io.text("largeImage", FIELD(item, LargeImage));
  io.word("behavior", kRibbonSplitBehaviorWords, FIELD(item, Behavior));
  io.word("listStyle", kRibbonListStyleWords, FIELD(item, ListStyle));
  io.word("buttonStyle", kRibbonButtonStyleWords, FIELD(item, ButtonStyle));
  io.integer("grouping", FIELD(item, Grouping));
  io.modifiedRev(item);
  io.triple("description", TRIPLE(item, Description));
  io.triple("tooltipTitle", TRIPLE(item, TooltipTitle));
  // No RibbonKinds is passed, so the kind is left to createItemAt, which refuses one by returning
  // null.
  describeRibbonItems(io, "items", item);
  // The cast to the base class lets describeRibbonCommand serve here, since it needs only the
  // command's type and id.
  io.object("command", static_cast<CKvRibbonCommandHolder*>(item->getCommand()),
            describeRibbonCommand<IO>);
}

// -1 is a width not set: the new value, which the validating setters do not take.
constexpr Refusal kWidthRefusal{"the width",
                                "it must be 50..1000, with minWidth no more than maxWidth", -1};

// The fields that plain and gallery controls share. Item stays a template parameter so that the
// accessors are those of the concrete class. The revision is left to the callers, which lets the
// gallery put "displayMode" before it.
template <class IO, class Item>
void describeControlFields(IO& io, Item* item) {
  describeIds(io, item, true);
  io.integer("minWidth", FIELD(item, MinWidth), kWidthRefusal);
  io.integer("maxWidth", FIELD(item, MaxWidth), kWidthRefusal);
  io.text("smallImage", FIELD(item, SmallImage));
  io.text("largeImage", FIELD(item, LargeImage));
  io.text("keyTip", FIELD(item, KeyTip));
}

template <class IO>
void describeControl(IO& io, CKvRibbonControl* item) {
  describeControlFields(io, item);
  io.modifiedRev(item);
}

template <class IO>
void describeGalleryControl(IO& io, CKvRibbonGalleryControl* item) {
  describeControlFields(io, item);
  io.word("displayMode", kRibbonGalleryDisplayModeWords, FIELD(item, DisplayMode));
  io.modifiedRev(item);
}

// Panel breaks and the quick access toolbar's standard items.
template <class IO>
void describePanelBreak(IO& io, CKvRibbonItem* item) {
  describeIds(io, item, false);
  io.modifiedRev(item);
}

// A row takes children of different kinds, row panels among them, and a row panel holds rows
// again, so the description can nest to any depth.
template <class IO>
void describeRow(IO& io, CKvRibbonRow* item) {
  describeIds(io, item, true);
  io.modifiedRev(item);
  io.integer("rowValue", FIELD(item, RowValue));
  describeRibbonItems(io, "items", item);
}

template <class IO>
void describeRowPanel(IO& io, CKvRibbonRowPanel* item) {
  describeIds(io, item, true);
  io.word("resizeStyle", kRibbonRowPanelResizeStyleWords, FIELD(item, ResizeStyle));
  // The two texts make up the message for a priority that the setter does not take.
  io.integer("resizePriority", FIELD(item, ResizePriority),
             Refusal{"the priority", "it must be 0..1000"});
  io.integer("topJustify", FIELD(item, TopJustify));
  io.modifiedRev(item);
  // The mask has only the bit of Row set. While building, a child whose "type" is Button finds its
  // bit clear, gets the error "this container holds only rows" and is not created. The object is
  // static because it is the same for every row panel.
  static const RibbonKinds kRows{"rows", 1u << RibbonItemType::Row};
  describeRibbonItems(io, "items", item, &kRows);
}

}  // namespace

// The entry point for one item. A new kind needs a case here and a function above; until then it
// falls to the default and shows its type alone.
template <class IO>
void describeRibbonItem(IO& io, CKvRibbonItem* item) {
  // This test must stay ahead of the switch, which calls getType on the item. A null item is
  // described by the type -1 and nothing else.
  if (!item) return io.createdBy("type", [] { return -1; });
  // The casts below are unchecked: they rely on getType naming the class the object really has.
  switch (item->getType()) {
    case RibbonItemType::Button:
      return describeButton(io, static_cast<CKvRibbonButton*>(item));
    case RibbonItemType::CommandButton:
      return describeCommandButton(io, static_cast<CKvRibbonCommandButton*>(item));
    case RibbonItemType::DataBoundDropDown:
      return describeDataBoundDropDown(io, static_cast<CKvRibbonDataBoundDropDown*>(item));
    case RibbonItemType::Separator:
      return describeSeparator(io, static_cast<CKvRibbonSeparator*>(item));
    case RibbonItemType::ToggleButton:
      return describeToggleButton(io, static_cast<CKvRibbonToggleButton*>(item));
    case RibbonItemType::SplitButton:
      return describeSplitButton(io, static_cast<CKvRibbonSplitButton*>(item));
    case RibbonItemType::Control:
      return describeControl(io, static_cast<CKvRibbonControl*>(item));
    case RibbonItemType::GalleryControl:
      return describeGalleryControl(io, static_cast<CKvRibbonGalleryControl*>(item));
    case RibbonItemType::PanelBreak:
    case RibbonItemType::QuickAccessToolbarStandardItem:
      // No cast is needed, as these two kinds use only what the base item offers.
      return describePanelBreak(io, item);
    case RibbonItemType::Row:
      return describeRow(io, static_cast<CKvRibbonRow*>(item));
    case RibbonItemType::RowPanel:
      return describeRowPanel(io, static_cast<CKvRibbonRowPanel*>(item));
    default:
      // A kind outside the table shows only what it is.
      return io.createdBy("type", [&] { return item->getType(); });
  }
}

template <class IO>
void describeRibbonCommand(IO& io, CKvRibbonCommandHolder* command) {
  io.word("commandType", kRibbonCommandTypeWords, FIELD(command, CommandType));
  io.text("commandID", FIELD(command, CommandID));
}

// The template bodies are in this source file, so other files can link only to the instantiations
// listed here. A further IO class would need its own pair of lines.
template void describeRibbonItem(JsonDumper&, CKvRibbonItem*);
template void describeRibbonItem(JsonBuilder&, CKvRibbonItem*);
template void describeRibbonCommand(JsonDumper&, CKvRibbonCommandHolder*);
template void describeRibbonCommand(JsonBuilder&, CKvRibbonCommandHolder*);

}  // namespace cuikit
