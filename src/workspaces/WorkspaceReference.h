// What a workspace shows and where: references to pop menus, toolbars, ribbon tabs and panels
// and the quick access toolbar (by menu group name and element UID, never resolved here), and
// the dockable window entries. Each workspace holds one collection of each kind.
//
//   CKvWSToolbarRoot* toolbars = workspace->getWSToolbarRoot();
//   CKvWSToolbar* ref = toolbars->createWSToolbarAt(-1);
//   ref->setMenuGroup(u"ACME");
//   ref->setToolbarUID(u"TB_0001");
//   ref->setToolbarOrient(kWsToolbarDockTop);
//   ref->setDisplay(1);
//
// Reference elements have no modified flag of their own: their changes mark the collection
// that holds them (a panel reference marks the ribbon collection of its tab reference).
#pragma once

#include "../host/PdTypes.h"

// Named here for the getOwner pointers; the declarations need no more than the forward
// declaration.
class CKvCustSection;

// The numbers the model stores for the workspace vocabularies; the model keeps any value it
// is given (the readers store 12 for some words they do not know).
enum : int32_t {
  // WorkspaceStartOn
  kWsStartOnModel = 0,
  kWsStartOnLayout = 1,
  kWsStartOnIgnore = 2,
  // OnOffIgnore
  kWsOn = 0,
  // On is 0 and off is 1, so these numbers are not truth values: a plain test for nonzero succeeds
  // for off and for ignore.
  kWsOff = 1,
  kWsOnOffIgnore = 2,
  // StatusBarMode
  kWsStatusBarApplicationOnly = 0,
  kWsStatusBarAllOff = 1,
  kWsStatusBarAllOn = 2,
  kWsStatusBarDrawingOnly = 3,
  // NoYesIgnore
  kWsNo = 0,
  // Yes is 1 here, the reverse of the on/off numbering above, but ignore is nonzero too; compare
  // with the constant instead of testing for nonzero.
  kWsYes = 1,
  kWsNoYesIgnore = 2,
  // DockFloatState
  kWsDocked = 0,
  kWsFloating = 1,
  kWsDockFloatIgnore = 2,
  // WindowDockSide (no 0)
  kWsWindowFloating = 1,
  // Floating is one of the sides in this vocabulary, apart from the DockFloat state, which has its
  // own numbers: floating is 1 in both, but 2 is top here and ignore there.
  kWsWindowTop = 2,
  kWsWindowBottom = 3,
  kWsWindowLeft = 4,
  kWsWindowRight = 5,
  kWsWindowIgnore = 6,
  // ToolbarDockSide (no 0; the words of toolbars)
  kWsToolbarDockFloating = 1,
  // The numbers 1 to 5 agree with the window sides above, but toolbars have no ignore, so 6 has no
  // meaning in this group.
  kWsToolbarDockTop = 2,
  kWsToolbarDockBottom = 3,
  kWsToolbarDockLeft = 4,
  kWsToolbarDockRight = 5,
  // QATPosition
  kWsQatAbove = 0,
  kWsQatBelow = 1,
  // RibbonAutoHideMode
  kWsRibbonAutoHideNone = 0,
  kWsRibbonAutoHidePanelBar = 1,
  kWsRibbonAutoHidePanel = 2,
  kWsRibbonAutoHideTruncatePanelBar = 3,
  // RibbonLockMode, a bit set
  kWsRibbonLockNone = 0,
  // The bits combine by OR: 1 | 2 | 4 gives 7, which is kWsRibbonLockAll. A pair such as 1 | 2 = 3
  // is a valid set of bits but has no constant of its own.
  kWsRibbonLockDockedPanels = 1,
  kWsRibbonLockFloatingPanels = 2,
  kWsRibbonLockTabs = 4,
  kWsRibbonLockAll = 7,
  // PanelDockState
  kWsPanelDocked = 0,
  // Same numbers as the docked and floating states of windows, without an ignore value.
  kWsPanelFloating = 1,
  // PanelFloatingOrientation
  kWsPanelHorizontal = 0,
  kWsPanelVertical = 1,
  // What some readers store for a word outside the vocabulary
  kWsUnknownWord = 12,
};

// A reference to one pop menu. MenuGroup and PopMenuUID together name the target, while UID is a
// separate value of the reference itself; the two must not be mixed up when a reference is looked
// up or rewritten.
class CUIKIT_API CKvWSPop {
 public:
  virtual ~CKvWSPop() = default;
  virtual PdString getUID() const = 0;
  virtual PdString getMenuGroup() const = 0;
  // Stored in the file as the attribute "pUID", next to the reference's own "UID".
  virtual PdString getPopMenuUID() const = 0;
  // A plain 1 or 0. The file form writes "1" for a nonzero value, so a stored 5 comes back as 1.
  virtual int32_t getDisplay() const = 0;
  // The three version numbers form one revision, which the file holds in a "ModifiedRev" child and
  // not among the attributes.
  virtual int32_t getMajorVersion() const = 0;
  virtual int32_t getMinorVersion() const = 0;
  virtual int32_t getUserVersion() const = 0;
  virtual void setUID(const PdChar* uid) = 0;
  virtual void setMenuGroup(const PdChar* name) = 0;
  virtual void setPopMenuUID(const PdChar* uid) = 0;
  virtual void setDisplay(int32_t flag) = 0;
  virtual void setMajorVersion(int32_t value) = 0;
  virtual void setMinorVersion(int32_t value) = 0;
  virtual void setUserVersion(int32_t value) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  virtual void copyFrom(CKvWSPop* other) = 0;
};

// A reference to one toolbar together with its placement. The target is named by MenuGroup and
// ToolbarUID, as with pop menus; the remaining numbers say where the toolbar stands.
class CUIKIT_API CKvWSToolbar {
 public:
  virtual ~CKvWSToolbar() = default;
  virtual PdString getUID() const = 0;
  virtual PdString getMenuGroup() const = 0;
  virtual PdString getToolbarUID() const = 0;
  virtual int32_t getDisplay() const = 0;
  // Takes the ToolbarDockSide numbers, which start at 1. An unknown word in the file is read as 1,
  // floating.
  virtual int32_t getToolbarOrient() const = 0;
  // The reader accepts positions down to -10000 and turns lower ones into 0; the limit belongs to
  // the reader, not to this interface. YVal follows the same rule.
  virtual int32_t getXVal() const = 0;
  virtual int32_t getYVal() const = 0;
  virtual int32_t getRows() const = 0;
  // A negative dock row or dock column in the file is read as 0, whereas Rows is taken as it is
  // written.
  virtual int32_t getDockRow() const = 0;
  virtual int32_t getDockColumn() const = 0;
  virtual int32_t getMajorVersion() const = 0;
  virtual int32_t getMinorVersion() const = 0;
  virtual int32_t getUserVersion() const = 0;
  virtual void setUID(const PdChar* uid) = 0;
  virtual void setMenuGroup(const PdChar* name) = 0;
  virtual void setToolbarUID(const PdChar* uid) = 0;
  virtual void setDisplay(int32_t flag) = 0;
  virtual void setToolbarOrient(int32_t side) = 0;
  virtual void setXVal(int32_t value) = 0;
  virtual void setYVal(int32_t value) = 0;
  virtual void setRows(int32_t value) = 0;
  virtual void setDockRow(int32_t value) = 0;
  virtual void setDockColumn(int32_t value) = 0;
  virtual void setMajorVersion(int32_t value) = 0;
  virtual void setMinorVersion(int32_t value) = 0;
  virtual void setUserVersion(int32_t value) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  virtual void copyFrom(CKvWSToolbar* other) = 0;
};

// A reference to one ribbon panel, held by a tab reference. It names its panel by PanelId alone
// and has no menu group, unlike the tab reference above it in the tree.
class CUIKIT_API CKvWSRibbonPanelSourceReference {
 public:
  virtual ~CKvWSRibbonPanelSourceReference() = default;
  virtual PdString getUID() const = 0;
  virtual PdString getPanelId() const = 0;
  // Despite the name this is the PanelDockState, 0 docked or 1 floating. The direction of a
  // floating panel, horizontal or vertical, is FloatingOrientation.
  virtual int32_t getOrientation() const = 0;
  virtual int32_t getShow() const = 0;
  virtual int32_t getXVal() const = 0;
  virtual int32_t getYVal() const = 0;
  // Text, not a number. An empty group or order is written to the file as "0" and reads back as
  // the text "0", so code that tests for no group has to expect both forms.
  virtual PdString getFloatingGroup() const = 0;
  virtual PdString getFloatingOrder() const = 0;
  virtual int32_t getFloatingOrientation() const = 0;
  virtual int32_t getPanelResizeOrder() const = 0;
  virtual int32_t getMajorVersion() const = 0;
  virtual int32_t getMinorVersion() const = 0;
  virtual int32_t getUserVersion() const = 0;
  virtual void setUID(const PdChar* uid) = 0;
  virtual void setPanelId(const PdChar* uid) = 0;
  virtual void setOrientation(int32_t state) = 0;
  virtual void setShow(int32_t flag) = 0;
  virtual void setXVal(int32_t value) = 0;
  virtual void setYVal(int32_t value) = 0;
  virtual void setFloatingGroup(const PdChar* text) = 0;
  virtual void setFloatingOrder(const PdChar* text) = 0;
  virtual void setFloatingOrientation(int32_t orientation) = 0;
  virtual void setPanelResizeOrder(int32_t value) = 0;
  virtual void setMajorVersion(int32_t value) = 0;
  virtual void setMinorVersion(int32_t value) = 0;
  virtual void setUserVersion(int32_t value) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  virtual void copyFrom(CKvWSRibbonPanelSourceReference* other) = 0;
};

// A reference to one ribbon tab, named by MenuGroup and TabId, which also holds the references to
// panels. The order of the panel references is the order in which they are written.
class CUIKIT_API CKvWSRibbonTabSourceReference {
 public:
  virtual ~CKvWSRibbonTabSourceReference() = default;
  virtual PdString getUID() const = 0;
  virtual PdString getMenuGroup() const = 0;
  virtual PdString getTabId() const = 0;
  // Show and IsActive are separate flags, both written as "true" or "false"; setting one through
  // the file does not touch the other.
  virtual int32_t getShow() const = 0;
  virtual int32_t getIsActive() const = 0;
  virtual int32_t getMajorVersion() const = 0;
  virtual int32_t getMinorVersion() const = 0;
  virtual int32_t getUserVersion() const = 0;
  virtual void setUID(const PdChar* uid) = 0;
  virtual void setMenuGroup(const PdChar* name) = 0;
  virtual void setTabId(const PdChar* uid) = 0;
  virtual void setShow(int32_t flag) = 0;
  virtual void setIsActive(int32_t flag) = 0;
  virtual void setMajorVersion(int32_t value) = 0;
  virtual void setMinorVersion(int32_t value) = 0;
  virtual void setUserVersion(int32_t value) = 0;
  virtual int32_t getPanelReferenceCount() const = 0;
  // Null out of range.
  virtual CKvWSRibbonPanelSourceReference* getPanelReferenceAt(int32_t index) const = 0;
  // The file reader passes -1 for each panel element and fills the returned reference at once, so
  // the result must be a usable object and an index of -1 must append for the file's order to
  // survive.
  virtual CKvWSRibbonPanelSourceReference* createPanelReferenceAt(int32_t index) = 0;
  virtual void removePanelReferenceAt(int32_t index) = 0;
  virtual void movePanelReference(int32_t from, int32_t to) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  virtual void copyFrom(CKvWSRibbonTabSourceReference* other) = 0;
};

// The entry of one dockable window. It has no menu group or target UID; it is found by its
// CommandName. It carries two sets of position and size, one plain and one with the Dock prefix,
// which are stored and written independently.
class CUIKIT_API CKvWSESW {
 public:
  virtual ~CKvWSESW() = default;
  virtual PdString getUID() const = 0;
  // Unlike the Display of pop menus and toolbars this is a NoYesIgnore number: 0 no, 1 yes, 2
  // ignore. An unknown word is stored as 12, so a nonzero value does not mean yes.
  virtual int32_t getDisplay() const = 0;
  virtual int32_t getDockFloat() const = 0;
  // Takes the WindowDockSide numbers, 1 to 6. It is kept apart from DockFloat, and the interface
  // does not tie the two together: a caller that changes one has to decide on the other.
  virtual int32_t getOrientation() const = 0;
  virtual int32_t getAllowDock() const = 0;
  // An OnOffIgnore number, so 0 means on, while AllowDock and UseTransparency beside it use 1 for
  // yes. An unknown word is read as 0 here and as 12 for those two.
  virtual int32_t getAutoHide() const = 0;
  virtual int32_t getUseTransparency() const = 0;
  virtual int32_t getXVal() const = 0;
  virtual int32_t getYVal() const = 0;
  virtual int32_t getWidth() const = 0;
  virtual int32_t getHeight() const = 0;
  virtual int32_t getDockXVal() const = 0;
  virtual int32_t getDockYVal() const = 0;
  virtual int32_t getDockWidth() const = 0;
  virtual int32_t getDockHeight() const = 0;
  virtual PdString getDefaultGroup() const = 0;
  virtual PdString getClassName() const = 0;
  // The key of findWSESWByCommandName, which ignores case. With duplicates the earliest entry in
  // the list wins, so moving entries can change which one is found.
  virtual PdString getCommandName() const = 0;
  virtual PdString getCommandPosition() const = 0;
  virtual int32_t getMajorVersion() const = 0;
  virtual int32_t getMinorVersion() const = 0;
  virtual int32_t getUserVersion() const = 0;
  // Text, translation flag and UID make up one localized name. The file holds them in a "Name"
  // child, and the reader sets them together.
  virtual PdString getName() const = 0;
  virtual int32_t getNameXlate() const = 0;
  virtual PdString getNameUID() const = 0;
  virtual void setUID(const PdChar* uid) = 0;
  virtual void setDisplay(int32_t value) = 0;
  virtual void setDockFloat(int32_t value) = 0;
  virtual void setOrientation(int32_t value) = 0;
  virtual void setAllowDock(int32_t value) = 0;
  virtual void setAutoHide(int32_t value) = 0;
  virtual void setUseTransparency(int32_t value) = 0;
  virtual void setXVal(int32_t value) = 0;
  virtual void setYVal(int32_t value) = 0;
  virtual void setWidth(int32_t value) = 0;
  virtual void setHeight(int32_t value) = 0;
  virtual void setDockXVal(int32_t value) = 0;
  virtual void setDockYVal(int32_t value) = 0;
  virtual void setDockWidth(int32_t value) = 0;
  virtual void setDockHeight(int32_t value) = 0;
  virtual void setDefaultGroup(const PdChar* text) = 0;
  virtual void setClassName(const PdChar* text) = 0;
  virtual void setCommandName(const PdChar* text) = 0;
  virtual void setCommandPosition(const PdChar* text) = 0;
  virtual void setMajorVersion(int32_t value) = 0;
  virtual void setMinorVersion(int32_t value) = 0;
  virtual void setUserVersion(int32_t value) = 0;
  virtual void setName(const PdChar* text) = 0;
  virtual void setNameXlate(int32_t xlate) = 0;
  virtual void setNameUID(const PdChar* uid) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  virtual void copyFrom(CKvWSESW* other) = 0;
};

// Indexed getters answer null out of range; create inserts before the index when it is in
// range and appends otherwise; remove and move ignore indexes out of range.
class CUIKIT_API CKvWSPopRoot {
 public:
  virtual ~CKvWSPopRoot() = default;
  virtual int32_t getWSPopCount() const = 0;
  virtual CKvWSPop* getWSPopAt(int32_t index) const = 0;
  // Passing -1 appends, which is how the reader keeps the order of the file.
  virtual CKvWSPop* createWSPopAt(int32_t index) = 0;
  virtual void removeWSPopAt(int32_t index) = 0;
  virtual void moveWSPop(int32_t from, int32_t to) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  virtual void copyFrom(CKvWSPopRoot* other) = 0;
  virtual bool isModified() const = 0;
  virtual void setModified(bool modified) = 0;
};

// The same contract as the pop menu collection, for toolbar references. Removing the last entry
// means that the whole "WSToolbarRoot" element is left out at the next write.
class CUIKIT_API CKvWSToolbarRoot {
 public:
  virtual ~CKvWSToolbarRoot() = default;
  virtual int32_t getWSToolbarCount() const = 0;
  virtual CKvWSToolbar* getWSToolbarAt(int32_t index) const = 0;
  virtual CKvWSToolbar* createWSToolbarAt(int32_t index) = 0;
  virtual void removeWSToolbarAt(int32_t index) = 0;
  virtual void moveWSToolbar(int32_t from, int32_t to) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  virtual void copyFrom(CKvWSToolbarRoot* other) = 0;
  virtual bool isModified() const = 0;
  virtual void setModified(bool modified) = 0;
};

class CUIKIT_API CKvWSESWRoot {
 public:
  virtual ~CKvWSESWRoot() = default;
  // Upper bound for loops over getWSESWAt; read it again after a removal, since later entries then
  // move down by one.
  virtual int32_t getWSESWCount() const = 0;
  // The first entry whose CommandName equals the name ignoring case; null or empty: null.
  virtual CKvWSESW* findWSESWByCommandName(const PdChar* name) const = 0;
  virtual CKvWSESW* getWSESWAt(int32_t index) const = 0;
  virtual CKvWSESW* createWSESWAt(int32_t index) = 0;
  virtual void removeWSESWAt(int32_t index) = 0;
  virtual void moveWSESW(int32_t from, int32_t to) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  virtual void copyFrom(CKvWSESWRoot* other) = 0;
  virtual bool isModified() const = 0;
  virtual void setModified(bool modified) = 0;
};

// Settings of the whole ribbon together with the ordered tab references. Unlike the three lists
// above it has values and a revision of its own. These depend on the list when written: without a
// tab reference or kept content the settings are left out too.
class CUIKIT_API CKvWSRibbonRoot {
 public:
  virtual ~CKvWSRibbonRoot() = default;
  virtual int32_t getAutoHideMode() const = 0;
  // A bit set of the RibbonLockMode values. The reader takes an unknown word as 7, everything
  // locked, and not as 0.
  virtual int32_t getLockMode() const = 0;
  virtual int32_t getShowPanelTitleInHorizontalOrientation() const = 0;
  virtual int32_t getShowPanelTitleInVerticalOrientation() const = 0;
  virtual int32_t getMajorVersion() const = 0;
  virtual int32_t getMinorVersion() const = 0;
  virtual int32_t getUserVersion() const = 0;
  virtual void setAutoHideMode(int32_t mode) = 0;
  virtual void setLockMode(int32_t mode) = 0;
  virtual void setShowPanelTitleInHorizontalOrientation(int32_t flag) = 0;
  virtual void setShowPanelTitleInVerticalOrientation(int32_t flag) = 0;
  virtual void setMajorVersion(int32_t value) = 0;
  virtual void setMinorVersion(int32_t value) = 0;
  virtual void setUserVersion(int32_t value) = 0;
  // Counts the tabs alone; panels are counted by their own tab reference.
  virtual int32_t getTabReferenceCount() const = 0;
  virtual CKvWSRibbonTabSourceReference* getTabReferenceAt(int32_t index) const = 0;
  virtual CKvWSRibbonTabSourceReference* createTabReferenceAt(int32_t index) = 0;
  virtual void removeTabReferenceAt(int32_t index) = 0;
  virtual void moveTabReference(int32_t from, int32_t to) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  virtual void copyFrom(CKvWSRibbonRoot* other) = 0;
  virtual bool isModified() const = 0;
  virtual void setModified(bool modified) = 0;
};

// The one quick access toolbar a workspace uses.
class CUIKIT_API CKvWSQATRoot {
 public:
  virtual ~CKvWSQATRoot() = default;
  // Collection and reference are the same object here, so it has the UID and revision of a
  // reference as well as the modified flag of a collection, and there is no create or remove.
  virtual PdString getUID() const = 0;
  virtual PdString getMenuGroup() const = 0;
  virtual PdString getToolbarId() const = 0;
  // Takes the QATPosition numbers: 0 above, 1 below. There is no ignore, and an unknown word in
  // the file is read as above.
  virtual int32_t getOrientation() const = 0;
  virtual int32_t getMajorVersion() const = 0;
  virtual int32_t getMinorVersion() const = 0;
  virtual int32_t getUserVersion() const = 0;
  virtual void setUID(const PdChar* uid) = 0;
  virtual void setMenuGroup(const PdChar* name) = 0;
  virtual void setToolbarId(const PdChar* uid) = 0;
  virtual void setOrientation(int32_t position) = 0;
  virtual void setMajorVersion(int32_t value) = 0;
  virtual void setMinorVersion(int32_t value) = 0;
  virtual void setUserVersion(int32_t value) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  // True when the ToolbarId is not empty.
  virtual bool hasToolbar() const = 0;
  virtual void copyFrom(CKvWSQATRoot* other) = 0;
  virtual bool isModified() const = 0;
  virtual void setModified(bool modified) = 0;
};
