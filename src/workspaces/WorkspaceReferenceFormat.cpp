/*
 * Reads and writes the references of a workspace as XML, driven by tables. A table lists the
 * attributes of one element type with their accessors and form, and the same rows serve
 * readAttributes and writeAttributes, so both directions stay in step. Above these, readElement
 * and writeElement add the revision and a window's name, and the ribbon functions walk tabs and
 * panels. The two public functions choose the collection. Reading appends new entries to the
 * workspace, and writing puts an element's kept content after its known children.
 */
#include "WorkspaceReferenceFormat.h"

#include <span>

#include "../menus/ToolbarDockSideFormat.h"

namespace cuikit {

namespace {
// The numbers in these word lists repeat the enum of WorkspaceReference.h and must agree with it;
// a change on one side alone would give stored values another meaning.
constexpr Word kStartOn[] = {{u"Model", 0}, {u"Layout", 1}, {u"ignore", 2}};
constexpr Word kOnOffIgnore[] = {{u"on", 0}, {u"off", 1}, {u"ignore", 2}};
constexpr Word kStatusBar[] = {
    {u"ApplicationOnly", 0}, {u"AllOff", 1}, {u"AllOn", 2}, {u"DrawingOnly", 3}};
constexpr Word kNoYesIgnore[] = {{u"no", 0}, {u"yes", 1}, {u"ignore", 2}};
constexpr Word kDockFloat[] = {{u"docked", 0}, {u"floating", 1}, {u"ignore", 2}};
// Starts at 1, so a window side of 0 has no word in this list.
constexpr Word kWindowDockSide[] = {{u"floating", 1}, {u"top", 2},   {u"bottom", 3},
                                    {u"left", 4},     {u"right", 5}, {u"ignore", 6}};
constexpr Word kQatPosition[] = {{u"Above", 0}, {u"Below", 1}};
constexpr Word kAutoHide[] = {
    {u"None", 0}, {u"PanelBar", 1}, {u"Panel", 2}, {u"TruncatePanelBar", 3}};
// Words stand for whole numbers and not for single bits: 4 is "Tabs" and 7 is "All", but a
// combination such as 1 | 2 = 3 has no entry.
constexpr Word kLockMode[] = {
    {u"DockedPanels", 1}, {u"FloatingPanels", 2}, {u"Tabs", 4}, {u"All", 7}, {u"None", 0}};
constexpr Word kPanelDockState[] = {{u"Docked", 0}, {u"Floating", 1}};
constexpr Word kFloatingOrientation[] = {{u"Horizontal", 0}, {u"Vertical", 1}};
}  // namespace

// The attribute rows below hold pointers to these tables, so the tables have to live as long as
// the rows; as namespace constants they do. The workspace's JSON form uses some of them too.
const WordTable kWorkspaceStartOnWords{kStartOn};
const WordTable kOnOffIgnoreWords{kOnOffIgnore};
const WordTable kStatusBarModeWords{kStatusBar};
const WordTable kNoYesIgnoreWords{kNoYesIgnore};
const WordTable kDockFloatStateWords{kDockFloat};
const WordTable kWindowDockSideWords{kWindowDockSide};
const WordTable kQatPositionWords{kQatPosition};
const WordTable kRibbonAutoHideModeWords{kAutoHide};
const WordTable kRibbonLockModeWords{kLockMode};
const WordTable kPanelDockStateWords{kPanelDockState};
const WordTable kPanelFloatingOrientationWords{kFloatingOrientation};

namespace {

// How one attribute of a reference element is written and read.
enum class Form {
  Text,
  TextOrZero,  // an empty text is written as "0"
  Int,
  Flag,   // "true" / "false"
  Digit,  // "1" / "0"; only "1" reads as 1
  Word,
};

// One attribute, in the order the element's attributes are written.
template <class E>
struct Attr {
  const char16_t* name;
  Form form;
  // A row fills one pair of accessors: the text pair for Text and TextOrZero, the integer pair for
  // the other forms. The unused pair stays null, so a row whose form does not match its pair would
  // call through a null member pointer.
  PdString (E::*getText)() const = nullptr;
  void (E::*setText)(const PdChar*) = nullptr;
  int32_t (E::*getInt)() const = nullptr;
  void (E::*setInt)(int32_t) = nullptr;
  // Set for Form::Word and null otherwise.
  const WordTable* words = nullptr;
  int32_t fallback = 0;       // a word outside the vocabulary reads as this
  int32_t floor = INT32_MIN;  // a number read below this becomes 0
};

template <class E>
constexpr Attr<E> text(const char16_t* name, PdString (E::*get)() const,
                       void (E::*set)(const PdChar*), Form form = Form::Text) {
  // Leaves the integer accessors, words and limits at their defaults.
  return {name, form, get, set};
}
template <class E>
constexpr Attr<E> number(const char16_t* name, int32_t (E::*get)() const, void (E::*set)(int32_t),
                         Form form = Form::Int, int32_t floor = INT32_MIN) {
  // The values are matched to the members of Attr by position, so the nulls hold the places of the
  // text accessors and words. Reordering Attr means changing these three helpers.
  return {name, form, nullptr, nullptr, get, set, nullptr, 0, floor};
}
template <class E>
constexpr Attr<E> word(const char16_t* name, int32_t (E::*get)() const, void (E::*set)(int32_t),
                       const WordTable* words, int32_t fallback) {
  // The floor stays at its default, as a word is not checked against it.
  return {name, Form::Word, nullptr, nullptr, get, set, words, fallback};
}

template <class E>
void readAttributes(CKvUtXmlNode* node, E* element, std::span<const Attr<E>> rows) {
  // Rows are looked up by name, so the order of the attributes in the file does not matter.
  for (const Attr<E>& row : rows) {
    PdString value;
    // A missing attribute skips the setter, and the element keeps the value it already had. That
    // differs from an attribute that is present but empty, which does reach the setter.
    if (!readStringAttribute(node, row.name, value)) continue;
    switch (row.form) {
      case Form::Text:
      case Form::TextOrZero:
        (element->*row.setText)(value.constPtr());
        break;
      case Form::Int: {
        // A number below the floor becomes 0, not the floor: with -10000, the value -10000 stays
        // and -10001 turns into 0. The default floor, INT32_MIN, lets every number through.
        int32_t n = leadingInteger(value.view());
        (element->*row.setInt)(n < row.floor ? 0 : n);
        break;
      }
      case Form::Flag:
        (element->*row.setInt)(flagOf(value));
        break;
      // Strict on reading: "true" or "2" gives 0. Writing is looser and puts "1" for a nonzero
      // value.
      case Form::Digit:
        (element->*row.setInt)(value.view() == u"1" ? 1 : 0);
        break;
      case Form::Word:
        (element->*row.setInt)(readWord(*row.words, value.view(), row.fallback));
    }
  }
}

template <class E>
bool writeAttributes(CKvUtXmlNode* node, E* element, std::span<const Attr<E>> rows) {
  // Stops at the first attribute that fails; the ones before it are already on the node, and the
  // caller gives up on the element.
  for (const Attr<E>& row : rows) {
    bool ok = false;
    switch (row.form) {
      case Form::Text:
        ok = writeStringAttribute(node, row.name, (element->*row.getText)());
        break;
      // The replacement is made on writing alone. The reader does not turn "0" back into an empty
      // text, so an empty group becomes "0" after one round trip and then stays that way.
      case Form::TextOrZero: {
        PdString value = (element->*row.getText)();
        ok = writeStringAttribute(node, row.name, value.isEmpty() ? PdString(u"0") : value);
        break;
      }
      case Form::Int:
        ok = writeIntAttribute(node, row.name, (element->*row.getInt)());
        break;
      case Form::Flag:
        ok = writeFlagAttribute(node, row.name, (element->*row.getInt)());
        break;
      case Form::Digit:
        ok = writeStringAttribute(node, row.name, (element->*row.getInt)() ? u"1" : u"0");
        break;
      case Form::Word:
        ok = writeStringAttribute(node, row.name, wordOf(*row.words, (element->*row.getInt)()));
    }
    if (!ok) return false;
  }
  return true;
}

using P = CKvWSPop;
// The template argument in the tables ties the accessors to one element type, so a getter of
// another type does not compile.
const Attr<P> kPopAttrs[] = {
    text(u"MenuGroup", &P::getMenuGroup, &P::setMenuGroup),
    text(u"pUID", &P::getPopMenuUID, &P::setPopMenuUID),
    number(u"Display", &P::getDisplay, &P::setDisplay, Form::Digit),
    text(u"UID", &P::getUID, &P::setUID),
};

using T = CKvWSToolbar;
// Positions have a floor of -10000 and the dock row and column a floor of 0, so a dockrow of -3 is
// read as 0. The rows attribute has no floor.
const Attr<T> kToolbarAttrs[] = {
    text(u"MenuGroup", &T::getMenuGroup, &T::setMenuGroup),
    text(u"pUID", &T::getToolbarUID, &T::setToolbarUID),
    number(u"Display", &T::getDisplay, &T::setDisplay, Form::Digit),
    word(u"ToolbarOrient", &T::getToolbarOrient, &T::setToolbarOrient, &kToolbarDockSideWords, 1),
    number(u"xval", &T::getXVal, &T::setXVal, Form::Int, -10000),
    number(u"yval", &T::getYVal, &T::setYVal, Form::Int, -10000),
    number(u"rows", &T::getRows, &T::setRows),
    number(u"dockrow", &T::getDockRow, &T::setDockRow, Form::Int, 0),
    number(u"dockcolumn", &T::getDockColumn, &T::setDockColumn, Form::Int, 0),
    text(u"UID", &T::getUID, &T::setUID),
};

using Q = CKvWSQATRoot;
// The rows work on the collection itself, because the quick access toolbar root is its own single
// reference.
const Attr<Q> kQatAttrs[] = {
    text(u"MenuGroup", &Q::getMenuGroup, &Q::setMenuGroup),
    text(u"ToolbarId", &Q::getToolbarId, &Q::setToolbarId),
    word(u"Orientation", &Q::getOrientation, &Q::setOrientation, &kQatPositionWords, 0),
    text(u"UID", &Q::getUID, &Q::setUID),
};

// The docked size is written "dockwidth"/"dockheight"; readers elsewhere look for
// "dockWidth"/"dockHeight", which the filer's attribute lookup matches ignoring case.
using E = CKvWSESW;
// Unknown words are stored as 12, which keeps them apart from the real values; AutoHide is the
// exception and falls back to 0, on. The numbers have no floor, so an xval of -20000 is kept here,
// while a toolbar's would become 0.
const Attr<E> kEswAttrs[] = {
    word(u"Display", &E::getDisplay, &E::setDisplay, &kNoYesIgnoreWords, kWsUnknownWord),
    word(u"DockFloat", &E::getDockFloat, &E::setDockFloat, &kDockFloatStateWords, kWsUnknownWord),
    word(u"Orientation", &E::getOrientation, &E::setOrientation, &kWindowDockSideWords,
         kWsUnknownWord),
    word(u"AllowDock", &E::getAllowDock, &E::setAllowDock, &kNoYesIgnoreWords, kWsUnknownWord),
    word(u"AutoHide", &E::getAutoHide, &E::setAutoHide, &kOnOffIgnoreWords, 0),
    word(u"UseTransparency", &E::getUseTransparency, &E::setUseTransparency, &kNoYesIgnoreWords,
         kWsUnknownWord),
    number(u"xval", &E::getXVal, &E::setXVal),
    number(u"yval", &E::getYVal, &E::setYVal),
    number(u"Height", &E::getHeight, &E::setHeight),
    number(u"Width", &E::getWidth, &E::setWidth),
    number(u"dockxval", &E::getDockXVal, &E::setDockXVal),
    number(u"dockyval", &E::getDockYVal, &E::setDockYVal),
    number(u"dockwidth", &E::getDockWidth, &E::setDockWidth),
    number(u"dockheight", &E::getDockHeight, &E::setDockHeight),
    text(u"DefaultGroup", &E::getDefaultGroup, &E::setDefaultGroup),
    text(u"ClassName", &E::getClassName, &E::setClassName),
    text(u"CommandName", &E::getCommandName, &E::setCommandName),
    text(u"CommandPosition", &E::getCommandPosition, &E::setCommandPosition),
    text(u"UID", &E::getUID, &E::setUID),
};

using R = CKvWSRibbonRoot;
// The fallbacks differ: an unknown AutoHideMode becomes 0, none, but an unknown LockMode becomes
// 7, everything locked.
const Attr<R> kRibbonAttrs[] = {
    word(u"AutoHideMode", &R::getAutoHideMode, &R::setAutoHideMode, &kRibbonAutoHideModeWords, 0),
    word(u"LockMode", &R::getLockMode, &R::setLockMode, &kRibbonLockModeWords, kWsRibbonLockAll),
    number(u"ShowPanelTitleInHorizontalOrientation", &R::getShowPanelTitleInHorizontalOrientation,
           &R::setShowPanelTitleInHorizontalOrientation, Form::Flag),
    number(u"ShowPanelTitleInVerticalOrientation", &R::getShowPanelTitleInVerticalOrientation,
           &R::setShowPanelTitleInVerticalOrientation, Form::Flag),
};

using Tab = CKvWSRibbonTabSourceReference;
// Show and IsActive use the "true" and "false" form, not the "1" and "0" of the toolbar's Display.
const Attr<Tab> kTabAttrs[] = {
    text(u"MenuGroup", &Tab::getMenuGroup, &Tab::setMenuGroup),
    text(u"TabId", &Tab::getTabId, &Tab::setTabId),
    number(u"Show", &Tab::getShow, &Tab::setShow, Form::Flag),
    number(u"IsActive", &Tab::getIsActive, &Tab::setIsActive, Form::Flag),
    text(u"UID", &Tab::getUID, &Tab::setUID),
};

using Pan = CKvWSRibbonPanelSourceReference;
// Orientation uses the docked and floating words, and FloatingOrientation the horizontal and
// vertical ones; swapping the two tables would still compile, since both rows have the same type.
const Attr<Pan> kPanelAttrs[] = {
    text(u"PanelId", &Pan::getPanelId, &Pan::setPanelId),
    word(u"Orientation", &Pan::getOrientation, &Pan::setOrientation, &kPanelDockStateWords, 0),
    number(u"Show", &Pan::getShow, &Pan::setShow, Form::Flag),
    number(u"xval", &Pan::getXVal, &Pan::setXVal),
    number(u"yval", &Pan::getYVal, &Pan::setYVal),
    text(u"FloatingGroup", &Pan::getFloatingGroup, &Pan::setFloatingGroup, Form::TextOrZero),
    text(u"FloatingOrder", &Pan::getFloatingOrder, &Pan::setFloatingOrder, Form::TextOrZero),
    word(u"FloatingOrientation", &Pan::getFloatingOrientation, &Pan::setFloatingOrientation,
         &kPanelFloatingOrientationWords, 0),
    number(u"PanelResizeOrder", &Pan::getPanelResizeOrder, &Pan::setPanelResizeOrder),
    text(u"UID", &Pan::getUID, &Pan::setUID),
};

// An element with attributes and a "ModifiedRev" child (and, for dockable windows, a "Name").
template <class El>
void readElement(CKvUtXmlNode* node, El* element, std::span<const Attr<El>> rows) {
  // Known attributes first, then known children, and what is left goes to keepUnread, from where
  // writeKept can put it back when the element is written.
  readAttributes(node, element, rows);
  forEachChild(node, [&](CKvUtXmlNode* child) {
    if (nameIs(child, "ModifiedRev")) {
      applyRevision(element, child);
    } else if constexpr (std::is_same_v<El, CKvWSESW>) {
      // The name setters exist on the window type alone, so the test has to be made at compile
      // time; an ordinary if would not compile for the other element types.
      if (nameIs(child, "Name")) readNameTriple(child, TRIPLE_SETTER(element, Name));
    }
  });
  keepUnread(node, element);
}

// The element's attributes, "ModifiedRev" and, for dockable windows, "Name"; the caller adds
// the children, then the kept content (writeKept).
template <class El>
CKvUtXmlNode* writeElement(CKvUtXmlNode* parent, const PdChar* name, El* element,
                           std::span<const Attr<El>> rows) {
  // Null stands for a failure at any step. The new node is then still attached to its parent, so
  // callers pass the failure up instead of going on with the document.
  CKvUtXmlNode* node = parent->addChild(name, nullptr);
  if (!node || !writeAttributes(node, element, rows) || !writeModifiedRevOf(node, element))
    return nullptr;
  if constexpr (std::is_same_v<El, CKvWSESW>) {
    if (!writeLocalizedText(node, u"Name", element->getName(), element->getNameXlate(),
                            element->getNameUID()))
      return nullptr;
  }
  return node;
}

// An element without children of its own, its kept content last.
template <class El>
bool writeLeaf(CKvUtXmlNode* parent, const PdChar* name, El* element,
               std::span<const Attr<El>> rows) {
  // The kept content is attempted only when the element itself was written.
  CKvUtXmlNode* node = writeElement(parent, name, element, rows);
  return node && writeKept(node, element);
}

// The ribbon needs its own walk because its tabs hold panels, a nesting that readElement does not
// follow. Panels have no such children and go through readElement again.
void readRibbon(CKvUtXmlNode* node, CKvWSRibbonRoot* ribbon) {
  // The type has to be spelled out: the compiler cannot deduce the span parameter from a plain
  // array, though it can convert the array once the type is known.
  readAttributes<R>(node, ribbon, kRibbonAttrs);
  forEachChild(node, [&](CKvUtXmlNode* child) {
    if (nameIs(child, "ModifiedRev")) {
      applyRevision(ribbon, child);
    } else if (nameIs(child, "WSRibbonTabSourceReference")) {
      // The tab is appended before its content is read, so the tabs keep the order of the file and
      // a repeated element adds another tab.
      CKvWSRibbonTabSourceReference* tab = ribbon->createTabReferenceAt(-1);
      readAttributes<Tab>(child, tab, kTabAttrs);
      forEachChild(child, [&](CKvUtXmlNode* part) {
        if (nameIs(part, "ModifiedRev"))
          applyRevision(tab, part);
        else if (nameIs(part, "WSRibbonPanelSourceReference"))
          readElement<Pan>(part, tab->createPanelReferenceAt(-1), kPanelAttrs);
      });
      // Runs for each tab, apart from the call for the ribbon below, so that left-over content
      // stays with the level it came from.
      keepUnread(child, tab);
    }
  });
  keepUnread(node, ribbon);
}

// The mirror of readRibbon. Two tabs with three panels and none give two tab elements, the first
// with three panel elements inside.
bool writeRibbon(CKvUtXmlNode* parent, CKvWSRibbonRoot* ribbon) {
  CKvUtXmlNode* node = writeElement<R>(parent, u"WSRibbonRoot", ribbon, kRibbonAttrs);
  if (!node) return false;
  for (int32_t i = 0; i < ribbon->getTabReferenceCount(); ++i) {
    CKvWSRibbonTabSourceReference* tab = ribbon->getTabReferenceAt(i);
    CKvUtXmlNode* tabNode = writeElement<Tab>(node, u"WSRibbonTabSourceReference", tab, kTabAttrs);
    if (!tabNode) return false;
    for (int32_t p = 0; p < tab->getPanelReferenceCount(); ++p)
      if (!writeLeaf<Pan>(tabNode, u"WSRibbonPanelSourceReference", tab->getPanelReferenceAt(p),
                          kPanelAttrs))
        return false;
    // Written after the tab's panels and before the next tab is started.
    if (!writeKept(tabNode, tab)) return false;
  }
  return writeKept(node, ribbon);
}

}  // namespace

// Handles one child of the workspace's element. True means that the name was one of the five
// collections, even if it held no entries; false leaves the child to the caller. Nothing is
// cleared first, so reading into a list that already has entries adds to them.
bool readWorkspaceReferences(CKvUtXmlNode* child, CKvWorkspace* workspace) {
  // Calls f for the direct children with the given name and passes over the others, so a stray
  // element does not create an empty reference.
  auto each = [&](const char* element, auto f) {
    forEachChild(child, [&](CKvUtXmlNode* item) {
      if (nameIs(item, element)) f(item);
    });
  };
  if (nameIs(child, "WSPopRoot")) {
    CKvWSPopRoot* pops = workspace->getWSPopRoot();
    each("WSPop", [&](CKvUtXmlNode* n) { readElement<P>(n, pops->createWSPopAt(-1), kPopAttrs); });
  } else if (nameIs(child, "WSToolbarRoot")) {
    CKvWSToolbarRoot* toolbars = workspace->getWSToolbarRoot();
    each("WSToolbar", [&](CKvUtXmlNode* n) {
      readElement<T>(n, toolbars->createWSToolbarAt(-1), kToolbarAttrs);
    });
  } else if (nameIs(child, "WSQuickAccessToolbarRoot")) {
    // One reference; a later element overwrites an earlier one.
    CKvWSQATRoot* qat = workspace->getWSQATRoot();
    each("WSQuickAccessToolbarReference",
         [&](CKvUtXmlNode* n) { readElement<Q>(n, qat, kQatAttrs); });
  } else if (nameIs(child, "WSESWRoot")) {
    // Entries are appended with -1, as in the other lists, so the list follows the order of the
    // file.
    CKvWSESWRoot* windows = workspace->getWSESWRoot();
    each("WSESW",
         [&](CKvUtXmlNode* n) { readElement<E>(n, windows->createWSESWAt(-1), kEswAttrs); });
  } else if (nameIs(child, "WSRibbonRoot")) {
    readRibbon(child, workspace->getWSRibbonRoot());
  } else {
    return false;
  }
  return true;
}

// Writes the five collections in a fixed order: pop menus, toolbars, quick access toolbar,
// windows, ribbon. The first failure ends the work with false, and what was added before it stays
// on the node.
bool writeWorkspaceReferences(CKvUtXmlNode* node, CKvWorkspace* workspace) {
  CKvWSPopRoot* pops = workspace->getWSPopRoot();
  // An empty list gets no element, so the file does not tell an empty collection from an absent
  // one.
  if (pops->getWSPopCount() > 0) {
    CKvUtXmlNode* list = node->addChild(u"WSPopRoot", nullptr);
    if (!list) return false;
    for (int32_t i = 0; i < pops->getWSPopCount(); ++i)
      if (!writeLeaf<P>(list, u"WSPop", pops->getWSPopAt(i), kPopAttrs)) return false;
  }
  CKvWSToolbarRoot* toolbars = workspace->getWSToolbarRoot();
  if (toolbars->getWSToolbarCount() > 0) {
    CKvUtXmlNode* list = node->addChild(u"WSToolbarRoot", nullptr);
    if (!list) return false;
    for (int32_t i = 0; i < toolbars->getWSToolbarCount(); ++i)
      if (!writeLeaf<T>(list, u"WSToolbar", toolbars->getWSToolbarAt(i), kToolbarAttrs))
        return false;
  }
  CKvWSQATRoot* qat = workspace->getWSQATRoot();
  // The ToolbarId decides: with an empty one nothing is written here, even if the menu group or
  // orientation is set.
  if (qat->hasToolbar()) {
    CKvUtXmlNode* list = node->addChild(u"WSQuickAccessToolbarRoot", nullptr);
    if (!list || !writeLeaf<Q>(list, u"WSQuickAccessToolbarReference", qat, kQatAttrs))
      return false;
  }
  CKvWSESWRoot* windows = workspace->getWSESWRoot();
  // Tested before the list element is added, so a workspace without windows gets no empty
  // "WSESWRoot".
  if (windows->getWSESWCount() > 0) {
    CKvUtXmlNode* list = node->addChild(u"WSESWRoot", nullptr);
    if (!list) return false;
    for (int32_t i = 0; i < windows->getWSESWCount(); ++i)
      if (!writeLeaf<E>(list, u"WSESW", windows->getWSESWAt(i), kEswAttrs)) return false;
  }
  // Ribbon settings without a tab reference (or kept content) are not written.
  CKvWSRibbonRoot* ribbon = workspace->getWSRibbonRoot();
  if ((ribbon->getTabReferenceCount() > 0 || extraContentOf(ribbon)) && !writeRibbon(node, ribbon))
    return false;
  // Also reached when there was nothing to write; the node is then unchanged, and that counts as
  // success.
  return true;
}

}  // namespace cuikit
