/*
 * Moves ribbon items between XML elements and item objects. On reading, an element's name gives a
 * kind, a container creates the item, and readRibbonItem picks the reader from kKinds by the
 * item's type. Readers fill the item through its setters, and keepUnread follows for content they
 * did not take. On writing, writeRibbonItem adds the element, runs the kind's writer and ends with
 * writeKept. Containers recurse; rows and row panels do so through a pair of readers that carry a
 * nesting depth.
 */
#include "RibbonItemFormat.h"

namespace cuikit {

// The kind table, in the order name lookups scan it.
const Word kRibbonItemKindWords[13] = {
    {u"RibbonSeparator", RibbonItemType::Separator},
    {u"RibbonButton", RibbonItemType::Button},
    {u"RibbonCommandButton", RibbonItemType::CommandButton},
    {u"RibbonDataBoundDropDown", RibbonItemType::DataBoundDropDown},
    {u"RibbonToggleButton", RibbonItemType::ToggleButton},
    {u"RibbonSplitButton", RibbonItemType::SplitButton},
    {u"RibbonControl", RibbonItemType::Control},
    {u"RibbonGalleryControl", RibbonItemType::GalleryControl},
    {u"RibbonPanelBreak", RibbonItemType::PanelBreak},
    {u"RibbonRow", RibbonItemType::Row},
    {u"RibbonRowPanel", RibbonItemType::RowPanel},
    {u"QuickAccessToolbarStandardItem", RibbonItemType::QuickAccessToolbarStandardItem},
    {u"Error", RibbonItemType::Error},
};
const Word kRibbonButtonStyleWords[5] = {{u"LargeWithText", 0},
                                         {u"LargeWithHorizontalText", 1},
                                         {u"SmallWithText", 2},
                                         {u"SmallWithoutText", 3},
                                         {u"LargeWithoutText", 4}};
// These values start at 1, not 0, so they cannot be used as indexes into the table.
const Word kRibbonListStyleWords[3] = {{u"Icon", 1}, {u"IconText", 2}, {u"Descriptive", 3}};
const Word kRibbonSplitBehaviorWords[5] = {{u"DropDownFollow", 1},
                                           {u"DropDownNoFollow", 2},
                                           {u"SplitFollow", 3},
                                           {u"SplitNoFollow", 4},
                                           {u"SplitFollowStaticText", 5}};
// Not in value order, and the order counts: readWordOrFirst falls back to the first entry, so an
// unknown DisplayMode becomes ComboBox (1), not Window (0).
const Word kRibbonGalleryDisplayModeWords[4] = {
    {u"ComboBox", 1}, {u"LargeButton", 2}, {u"StandardButton", 3}, {u"Window", 0}};
const Word kRibbonSeparatorStyleWords[2] = {{u"Line", 1}, {u"Spacer", 2}};
const Word kRibbonRowPanelResizeStyleWords[5] = {{u"DoNotResize", 0},
                                                 {u"NeverHideText", 1},
                                                 {u"NeverShrink", 2},
                                                 {u"NeverWrap", 3},
                                                 {u"None", 4}};
const Word kRibbonCommandTypeWords[2] = {{u"Macro", 1}, {u"RibbonCommand", 2}};

// An unknown name and the name "Error" itself both give RibbonItemType::Error (12), so callers
// have one value to test.
int32_t ribbonItemKindOf(Text elementName) {
  return readWord(kRibbonItemKindWords, elementName, RibbonItemType::Error);
}

namespace {

// --- reading -------------------------------------------------------------------------------

// Each reader is used only when the attribute is present as text.
template <class Set>
void readText(CKvUtXmlNode* node, const PdChar* name, Set set) {
  PdString text;
  // When the attribute is absent the setter is not called, and the item keeps the value it was
  // created with.
  if (readStringAttribute(node, name, text)) set(text.constPtr());
}
// Turns the word into its number through the table. A word the table lacks still calls the setter,
// with the first entry's value, unlike a missing attribute, which changes nothing.
template <class Set>
void readWordAttribute(CKvUtXmlNode* node, const PdChar* name, WordTable table, Set set) {
  PdString text;
  if (readStringAttribute(node, name, text)) set(readWordOrFirst(table, text.view()));
}
template <class Set>
void readFlag(CKvUtXmlNode* node, const PdChar* name, Set set) {
  PdString text;
  if (readStringAttribute(node, name, text)) set(flagOf(text));
}
// Passes the number on without a range check; setters such as setMinWidth and setResizePriority
// refuse values outside their range themselves.
template <class Set>
void readInt(CKvUtXmlNode* node, const PdChar* name, Set set) {
  PdString text;
  if (readStringAttribute(node, name, text)) set(leadingInteger(text.view()));
}

// withText is false for the kinds without a caption, such as separators and panel breaks, whose
// setText would be ignored anyway.
void readIds(CKvUtXmlNode* node, CKvRibbonItem* item, bool withText) {
  readText(node, u"UID", [&](const PdChar* t) { item->setUID(t); });
  readText(node, u"Id", [&](const PdChar* t) { item->setId(t); });
  if (withText) readText(node, u"Text", [&](const PdChar* t) { item->setText(t); });
}

// The children every kind takes ("ModifiedRev") plus the ones named by `more`.
template <class More>
void readChildren(CKvUtXmlNode* node, CKvRibbonItem* item, More more) {
  forEachChild(node, [&](CKvUtXmlNode* child) {
    if (nameIs(child, "ModifiedRev"))
      applyRevision(item, child);
    else
      more(child);
  });
}
// For kinds without child elements of their own: the empty function takes nothing, so other
// children are left for keepUnread.
void readRevisionOnly(CKvUtXmlNode* node, CKvRibbonItem* item) {
  readChildren(node, item, [](CKvUtXmlNode*) {});
}

// A template because the button-like items share no base class that has these two setters; they
// are siblings under CKvRibbonItem.
template <class Item>
void readButtonStyleAndKeyTip(CKvUtXmlNode* node, Item* item) {
  readText(node, u"KeyTip", [&](const PdChar* t) { item->setKeyTip(t); });
  readWordAttribute(node, u"ButtonStyle", kRibbonButtonStyleWords,
                    [&](int32_t v) { item->setButtonStyle(v); });
}

// The cast relies on kKinds: this reader runs just for items whose getType is Button. The other
// readers and writers in that table depend on the same pairing, so a row in the wrong place would
// cast to the wrong class.
void readButton(CKvUtXmlNode* node, CKvRibbonItem* base) {
  auto* item = static_cast<CKvRibbonButton*>(base);
  readIds(node, item, true);
  readButtonStyleAndKeyTip(node, item);
  readChildren(node, item, [&](CKvUtXmlNode* child) {
    if (nameIs(child, "GroupName")) readNameTriple(child, TRIPLE_SETTER(item, GroupName));
  });
}

void readCommandButton(CKvUtXmlNode* node, CKvRibbonItem* base) {
  auto* item = static_cast<CKvRibbonCommandButton*>(base);
  readIds(node, item, true);
  readButtonStyleAndKeyTip(node, item);
  readText(node, u"MenuMacroID", [&](const PdChar* t) { item->setMenuMacroID(t); });
  readChildren(node, item, [&](CKvUtXmlNode* child) {
    if (nameIs(child, "TooltipTitle"))
      readNameTriple(child, TRIPLE_SETTER(item, TooltipTitle));
    else if (nameIs(child, "GroupName"))
      readNameTriple(child, TRIPLE_SETTER(item, GroupName));
  });
}

// Serves drop-downs, split buttons and controls, which each declare the image setters separately.
template <class Item>
void readImages(CKvUtXmlNode* node, Item* item) {
  readText(node, u"SmallImage", [&](const PdChar* t) { item->setSmallImage(t); });
  readText(node, u"LargeImage", [&](const PdChar* t) { item->setLargeImage(t); });
}

void readDataBoundDropDown(CKvUtXmlNode* node, CKvRibbonItem* base) {
  auto* item = static_cast<CKvRibbonDataBoundDropDown*>(base);
  readIds(node, item, true);
  readButtonStyleAndKeyTip(node, item);
  readWordAttribute(node, u"ListStyle", kRibbonListStyleWords,
                    [&](int32_t v) { item->setListStyle(v); });
  readImages(node, item);
  readRevisionOnly(node, item);
}

void readSeparator(CKvUtXmlNode* node, CKvRibbonItem* base) {
  auto* item = static_cast<CKvRibbonSeparator*>(base);
  readIds(node, item, false);
  readWordAttribute(node, u"SeparatorStyle", kRibbonSeparatorStyleWords,
                    [&](int32_t v) { item->setSeparatorStyle(v); });
  readRevisionOnly(node, item);
}

void readToggleButton(CKvUtXmlNode* node, CKvRibbonItem* base) {
  auto* item = static_cast<CKvRibbonToggleButton*>(base);
  readIds(node, item, true);
  readButtonStyleAndKeyTip(node, item);
  readRevisionOnly(node, item);
}

// Children of a container, each of a kind the container takes, created at the end.
template <class Container>
void readChild(CKvUtXmlNode* child, Container* container, int32_t kind) {
  if (CKvRibbonItem* item = container->createItemAt(-1, kind)) readRibbonItem(child, item);
}

// Reads the button, its command and its drop-down list from one element. CommandType and CommandID
// are attributes of the button's element but are stored in the object getCommand returns. Of the
// item elements, command buttons and separators are taken as list entries; other kinds create
// nothing.
void readSplitButton(CKvUtXmlNode* node, CKvRibbonItem* base) {
  auto* item = static_cast<CKvRibbonSplitButton*>(base);
  readIds(node, item, true);
  readButtonStyleAndKeyTip(node, item);
  readImages(node, item);
  readFlag(node, u"Grouping", [&](int32_t v) { item->setGrouping(v); });
  readWordAttribute(node, u"CommandType", kRibbonCommandTypeWords,
                    [&](int32_t v) { item->getCommand()->setCommandType(v); });
  readText(node, u"CommandID", [&](const PdChar* t) { item->getCommand()->setCommandID(t); });
  readWordAttribute(node, u"Behavior", kRibbonSplitBehaviorWords,
                    [&](int32_t v) { item->setBehavior(v); });
  readWordAttribute(node, u"ListStyle", kRibbonListStyleWords,
                    [&](int32_t v) { item->setListStyle(v); });
  readChildren(node, item, [&](CKvUtXmlNode* child) {
    if (nameIs(child, "Description"))
      readNameTriple(child, TRIPLE_SETTER(item, Description));
    else if (nameIs(child, "TooltipTitle"))
      readNameTriple(child, TRIPLE_SETTER(item, TooltipTitle));
    else if (nameIs(child, "RibbonCommandButton"))
      readChild(child, item, RibbonItemType::CommandButton);
    else if (nameIs(child, "RibbonSeparator"))
      readChild(child, item, RibbonItemType::Separator);
  });
}

// MinWidth goes first, so a MaxWidth below it is refused.
template <class Item>
void readControlAttributes(CKvUtXmlNode* node, Item* item) {
  readIds(node, item, true);
  readInt(node, u"MinWidth", [&](int32_t v) { item->setMinWidth(v); });
  // On a new item, MinWidth 200 with MaxWidth 100 sets 200, then refuses 100 because it is below
  // the minimum. MaxWidth stays -1, and writeIfPositive later leaves the attribute out.
  readInt(node, u"MaxWidth", [&](int32_t v) { item->setMaxWidth(v); });
  readText(node, u"KeyTip", [&](const PdChar* t) { item->setKeyTip(t); });
  readImages(node, item);
}

void readControl(CKvUtXmlNode* node, CKvRibbonItem* base) {
  auto* item = static_cast<CKvRibbonControl*>(base);
  readControlAttributes(node, item);
  readRevisionOnly(node, item);
}

// The shared attribute reader is a template, so it works on the gallery type directly; DisplayMode
// is the one attribute added here.
void readGalleryControl(CKvUtXmlNode* node, CKvRibbonItem* base) {
  auto* item = static_cast<CKvRibbonGalleryControl*>(base);
  readControlAttributes(node, item);
  readWordAttribute(node, u"DisplayMode", kRibbonGalleryDisplayModeWords,
                    [&](int32_t v) { item->setDisplayMode(v); });
  readRevisionOnly(node, item);
}

// Rows hold row panels that hold rows again; real files nest a few levels. A row panel
// nested deeper than this is ignored, so a hostile file cannot exhaust the stack.
constexpr int32_t kMaxRowPanelDepth = 64;

// Declared ahead because rows and row panels read each other: readRowPanelAt calls this, and its
// body, further down, calls readRowPanelAt.
void readRowAt(CKvUtXmlNode* node, CKvRibbonRow* row, int32_t rowPanelDepth);

// rowPanelDepth counts the row panels around this one's rows, this one included.
void readRowPanelAt(CKvUtXmlNode* node, CKvRibbonItem* base, int32_t rowPanelDepth) {
  auto* item = static_cast<CKvRibbonRowPanel*>(base);
  readText(node, u"UID", [&](const PdChar* t) { item->setUID(t); });
  readInt(node, u"ResizePriority", [&](int32_t v) { item->setResizePriority(v); });
  readFlag(node, u"TopJustify", [&](int32_t v) { item->setTopJustify(v); });
  readWordAttribute(node, u"ResizeStyle", kRibbonRowPanelResizeStyleWords,
                    [&](int32_t v) { item->setResizeStyle(v); });
  readChildren(node, item, [&](CKvUtXmlNode* child) {
    // A row panel takes rows and nothing else as items; any other child apart from ModifiedRev is
    // passed over here.
    if (!nameIs(child, "RibbonRow")) return;
    // The row gets the same depth as this panel, since only panels are counted.
    if (CKvRibbonItem* row = item->createItemAt(-1, RibbonItemType::Row))
      readRowAt(child, static_cast<CKvRibbonRow*>(row), rowPanelDepth);
  });
  // Nested panels come straight from readRowAt without passing through readRibbonItem, so their
  // unread content has to be kept here.
  keepUnread(node, item);
}

// The entry used by kKinds. It starts at 1 because the count includes the panel being read.
void readRowPanel(CKvUtXmlNode* node, CKvRibbonItem* item) { readRowPanelAt(node, item, 1); }

// --- writing -------------------------------------------------------------------------------

bool writeWord(CKvUtXmlNode* node, const PdChar* name, WordTable table, int32_t value) {
  return writeStringAttribute(node, name, wordOf(table, value));
}
// An empty text counts as success with nothing written, so the && chains of the writers carry on.
bool writeIfNotEmpty(CKvUtXmlNode* node, const PdChar* name, const PdString& text) {
  return text.isEmpty() || writeStringAttribute(node, name, text);
}
// Leaves out an unset width: -1 writes nothing and returns true, while 120 is written.
bool writeIfPositive(CKvUtXmlNode* node, const PdChar* name, int32_t value) {
  return value <= 0 || writeIntAttribute(node, name, value);
}
bool writeIds(CKvUtXmlNode* node, CKvRibbonItem* item, bool withText) {
  return writeStringAttribute(node, u"UID", item->getUID()) &&
         writeStringAttribute(node, u"Id", item->getId()) &&
         (!withText || writeStringAttribute(node, u"Text", item->getText()));
}
// Recursion runs through writeRibbonItem, which picks the writer of each child. Stops at the first
// child that fails.
template <class Container>
bool writeChildren(CKvUtXmlNode* node, Container* container) {
  for (int32_t i = 0; i < container->getItemCount(); ++i)
    if (!writeRibbonItem(node, container->getItemAt(i))) return false;
  return true;
}

// Expands to three arguments: TRIPLE_OF(item, GroupName) becomes item->getGroupName(),
// item->getGroupNameXlate(), item->getGroupNameUID(). The object expression is evaluated three
// times, so pass a plain variable.
#define TRIPLE_OF(obj, Name) obj->get##Name(), obj->get##Name##Xlate(), obj->get##Name##UID()

// Like the other writers, one && chain: it fixes the order of the output and skips the remaining
// steps after the first failure.
bool writeButton(CKvUtXmlNode* node, CKvRibbonItem* base) {
  auto* item = static_cast<CKvRibbonButton*>(base);
  return writeIds(node, item, true) &&
         writeWord(node, u"ButtonStyle", kRibbonButtonStyleWords, item->getButtonStyle()) &&
         writeStringAttribute(node, u"KeyTip", item->getKeyTip()) &&
         writeLocalizedText(node, u"GroupName", TRIPLE_OF(item, GroupName)) &&
         writeModifiedRevOf(node, item);
}

bool writeCommandButton(CKvUtXmlNode* node, CKvRibbonItem* base) {
  auto* item = static_cast<CKvRibbonCommandButton*>(base);
  return writeIds(node, item, true) &&
         writeWord(node, u"ButtonStyle", kRibbonButtonStyleWords, item->getButtonStyle()) &&
         writeStringAttribute(node, u"MenuMacroID", item->getMenuMacroID()) &&
         writeStringAttribute(node, u"KeyTip", item->getKeyTip()) &&
         writeLocalizedText(node, u"TooltipTitle", TRIPLE_OF(item, TooltipTitle)) &&
         writeLocalizedText(node, u"GroupName", TRIPLE_OF(item, GroupName)) &&
         writeModifiedRevOf(node, item);
}

// Empty image names are left out here and for controls, while a split button writes its image
// attributes even when empty.
bool writeDataBoundDropDown(CKvUtXmlNode* node, CKvRibbonItem* base) {
  auto* item = static_cast<CKvRibbonDataBoundDropDown*>(base);
  return writeIds(node, item, true) &&
         writeIfNotEmpty(node, u"SmallImage", item->getSmallImage()) &&
         writeIfNotEmpty(node, u"LargeImage", item->getLargeImage()) &&
         writeWord(node, u"ListStyle", kRibbonListStyleWords, item->getListStyle()) &&
         writeWord(node, u"ButtonStyle", kRibbonButtonStyleWords, item->getButtonStyle()) &&
         writeStringAttribute(node, u"KeyTip", item->getKeyTip()) && writeModifiedRevOf(node, item);
}

bool writeSeparator(CKvUtXmlNode* node, CKvRibbonItem* base) {
  auto* item = static_cast<CKvRibbonSeparator*>(base);
  return writeIds(node, item, false) &&
         writeWord(node, u"SeparatorStyle", kRibbonSeparatorStyleWords,
                   item->getSeparatorStyle()) &&
         writeModifiedRevOf(node, item);
}

bool writeToggleButton(CKvUtXmlNode* node, CKvRibbonItem* base) {
  auto* item = static_cast<CKvRibbonToggleButton*>(base);
  return writeIds(node, item, true) &&
         writeWord(node, u"ButtonStyle", kRibbonButtonStyleWords, item->getButtonStyle()) &&
         writeStringAttribute(node, u"KeyTip", item->getKeyTip()) && writeModifiedRevOf(node, item);
}

bool writeSplitButton(CKvUtXmlNode* node, CKvRibbonItem* base) {
  auto* item = static_cast<CKvRibbonSplitButton*>(base);
  CKvRibbonSplitButtonCommand* command = item->getCommand();
  // Without a CommandID neither command attribute is written, so a CommandType set alone does not
  // reach the file.
  const bool hasCommand = !command->getCommandID().isEmpty();
  return writeStringAttribute(node, u"UID", item->getUID()) &&
         writeStringAttribute(node, u"Id", item->getId()) &&
         (!hasCommand ||
          (writeStringAttribute(node, u"CommandID", command->getCommandID()) &&
           writeWord(node, u"CommandType", kRibbonCommandTypeWords, command->getCommandType()))) &&
         writeStringAttribute(node, u"Text", item->getText()) &&
         writeStringAttribute(node, u"KeyTip", item->getKeyTip()) &&
         writeStringAttribute(node, u"SmallImage", item->getSmallImage()) &&
         writeStringAttribute(node, u"LargeImage", item->getLargeImage()) &&
         writeWord(node, u"Behavior", kRibbonSplitBehaviorWords, item->getBehavior()) &&
         writeWord(node, u"ListStyle", kRibbonListStyleWords, item->getListStyle()) &&
         writeWord(node, u"ButtonStyle", kRibbonButtonStyleWords, item->getButtonStyle()) &&
         writeFlagAttribute(node, u"Grouping", item->getGrouping()) &&
         writeModifiedRevOf(node, item) &&
         writeLocalizedText(node, u"Description", TRIPLE_OF(item, Description)) &&
         writeLocalizedText(node, u"TooltipTitle", TRIPLE_OF(item, TooltipTitle)) &&
         writeChildren(node, item);
}

// Takes the base control type, which CKvRibbonGalleryControl derives from, so both control writers
// share it.
bool writeControlAttributes(CKvUtXmlNode* node, CKvRibbonControl* item) {
  return writeIds(node, item, true) && writeIfPositive(node, u"MinWidth", item->getMinWidth()) &&
         writeIfPositive(node, u"MaxWidth", item->getMaxWidth()) &&
         writeIfNotEmpty(node, u"SmallImage", item->getSmallImage()) &&
         writeIfNotEmpty(node, u"LargeImage", item->getLargeImage()) &&
         writeStringAttribute(node, u"KeyTip", item->getKeyTip());
}

bool writeControl(CKvUtXmlNode* node, CKvRibbonItem* base) {
  auto* item = static_cast<CKvRibbonControl*>(base);
  return writeControlAttributes(node, item) && writeModifiedRevOf(node, item);
}

bool writeGalleryControl(CKvUtXmlNode* node, CKvRibbonItem* base) {
  auto* item = static_cast<CKvRibbonGalleryControl*>(base);
  return writeControlAttributes(node, item) &&
         writeWord(node, u"DisplayMode", kRibbonGalleryDisplayModeWords, item->getDisplayMode()) &&
         writeModifiedRevOf(node, item);
}

// Also the writer for quick access toolbar standard items, which likewise consist of UID, Id and
// revision.
bool writePanelBreak(CKvUtXmlNode* node, CKvRibbonItem* item) {
  return writeIds(node, item, false) && writeModifiedRevOf(node, item);
}

// Writes no Id or Text for the row, matching readRowAt, which reads just the UID attribute.
bool writeRow(CKvUtXmlNode* node, CKvRibbonItem* base) {
  auto* item = static_cast<CKvRibbonRow*>(base);
  return writeStringAttribute(node, u"UID", item->getUID()) && writeModifiedRevOf(node, item) &&
         writeChildren(node, item);
}

// Like a row, a panel is written without Id and Text. ResizePriority is written even when it is 0,
// unlike the widths of a control, because 0 is a valid priority.
bool writeRowPanel(CKvUtXmlNode* node, CKvRibbonItem* base) {
  auto* item = static_cast<CKvRibbonRowPanel*>(base);
  return writeStringAttribute(node, u"UID", item->getUID()) &&
         writeWord(node, u"ResizeStyle", kRibbonRowPanelResizeStyleWords, item->getResizeStyle()) &&
         writeIntAttribute(node, u"ResizePriority", item->getResizePriority()) &&
         writeStringAttribute(node, u"TopJustify", item->getTopJustify() ? u"True" : u"False") &&
         writeModifiedRevOf(node, item) && writeChildren(node, item);
}

// --- dump ----------------------------------------------------------------------------------

// How each kind is read and written, indexed by kind value. Rows and panel breaks
// have no reader of their own (their containers decide, see readRibbonRow).
struct KindRow {
  // May be null, so readRibbonItem tests it before the call.
  void (*read)(CKvUtXmlNode*, CKvRibbonItem*);
  // Set in each row of kKinds; writeRibbonItem calls it without a test.
  bool (*write)(CKvUtXmlNode*, CKvRibbonItem*);
};
// The position is the kind value, so the order must follow RibbonItemType and not
// kRibbonItemKindWords: Separator is 3 and therefore the fourth row. The twelve rows cover 0 to
// 11. A new kind needs its row here at the matching place.
const KindRow kKinds[] = {
    {readButton, writeButton},
    {readCommandButton, writeCommandButton},
    {readDataBoundDropDown, writeDataBoundDropDown},
    {readSeparator, writeSeparator},
    {readToggleButton, writeToggleButton},
    {readSplitButton, writeSplitButton},
    {readControl, writeControl},
    {readGalleryControl, writeGalleryControl},
    {nullptr, writePanelBreak},
    {nullptr, writeRow},
    {readRowPanel, writeRowPanel},
    {readRibbonPanelBreak, writePanelBreak},
};

// Null for a null item or a kind outside the table: Error is 12, the table has 12 rows, so 12 is
// already out of range.
const KindRow* kindRowOf(CKvRibbonItem* item) {
  if (!item) return nullptr;
  int32_t kind = item->getType();
  return inRange(kind, std::size(kKinds)) ? &kKinds[kind] : nullptr;
}

// Searches by value because the name table is not ordered by kind: 3 finds the first entry,
// RibbonSeparator.
const PdChar* elementOf(int32_t kind) {
  for (const Word& entry : kRibbonItemKindWords)
    if (entry.value == kind) return entry.word.data();  // a literal, so ended by a zero
  return nullptr;
}

}  // namespace

// Fills an item that its container has already created; the element's name is not compared with
// the item's type. A kind without a reader gets no fields here, and the result is true on each
// path.
bool readRibbonItem(CKvUtXmlNode* node, CKvRibbonItem* item) {
  const KindRow* row = kindRowOf(item);
  if (node && row && row->read) row->read(node, item);
  // Must come after the reader, or content the reader was about to take would count as unread.
  if (node) keepUnread(node, item);
  return true;
}

namespace {

void readRowAt(CKvUtXmlNode* node, CKvRibbonRow* row, int32_t rowPanelDepth) {
  readText(node, u"UID", [&](const PdChar* t) { row->setUID(t); });
  readChildren(node, row, [&](CKvUtXmlNode* child) {
    int32_t kind = ribbonItemKindOf(child->getName().view());
    if (kind == RibbonItemType::RowPanel) {
      // Panels are numbered from 1 inwards. The row inside panel 64 has depth 64, so a 65th nested
      // panel is not created. Marking it read keeps keepUnread from storing the skipped branch.
      if (rowPanelDepth >= kMaxRowPanelDepth) return markRead(child);
      // Calls the panel reader directly. Going through readChild and readRibbonItem would restart
      // the count at 1, and the depth limit would never be reached.
      if (CKvRibbonItem* item = row->createItemAt(-1, kind))
        readRowPanelAt(child, item, rowPanelDepth + 1);
    } else if (kind != RibbonItemType::Error) {
      // Other known kinds need no depth and take the general path; the row's createItemAt decides
      // whether it accepts the kind.
      readChild(child, row, kind);
    }
  });
  keepUnread(node, row);
}

}  // namespace

// Starts at 0 because no row panel surrounds this row, so a panel directly inside it gets depth 1.
void readRibbonRow(CKvUtXmlNode* node, CKvRibbonRow* row) { readRowAt(node, row, 0); }

// Serves panel breaks when called directly, and standard items through kKinds. A direct call does
// not pass through readRibbonItem, hence its own keepUnread.
void readRibbonPanelBreak(CKvUtXmlNode* node, CKvRibbonItem* item) {
  readIds(node, item, false);
  readRevisionOnly(node, item);
  keepUnread(node, item);
}

// Returns false for a null parent, a null item or a kind outside kKinds, before anything is added.
bool writeRibbonItem(CKvUtXmlNode* parent, CKvRibbonItem* item) {
  const KindRow* row = kindRowOf(item);
  if (!row || !parent) return false;
  // The element joins the tree before it is filled, so a later failure leaves it there half
  // written. The caller must then give up the document, as writeQuickAccessToolbarPart does by
  // returning Failed without saving.
  CKvUtXmlNode* node = parent->addChild(elementOf(item->getType()), nullptr);
  return node && row->write(node, item) && writeKept(node, item);
}

}  // namespace cuikit
