// Ribbon items: the controls that fill ribbon panels and quick access toolbars, the rows and
// row panels that arrange them, and the two command holders (a split button's command and a
// panel's dialog box launcher).
//
//   CKvRibbonRow* row = static_cast<CKvRibbonRow*>(panel->createItemAt(-1, RibbonItemType::Row));
//   auto* button = static_cast<CKvRibbonCommandButton*>(
//       row->createItemAt(-1, RibbonItemType::CommandButton));
//   button->setMenuMacroID(u"MM_LINE");
//   button->setButtonStyle(RibbonButtonStyle::SmallWithText);
#pragma once

#include "../host/PdTypes.h"

class CKvCustSection;

// The kind of an item (getType). Error is what a name that names no kind looks up to.
namespace RibbonItemType {
enum : int32_t {
  Button = 0,
  CommandButton = 1,
  DataBoundDropDown = 2,
  Separator = 3,
  ToggleButton = 4,
  SplitButton = 5,
  Control = 6,
  GalleryControl = 7,
  PanelBreak = 8,
  Row = 9,
  RowPanel = 10,
  QuickAccessToolbarStandardItem = 11,
  Error = 12,
};
}

namespace RibbonButtonStyle {
enum : int32_t {
  LargeWithText = 0,
  LargeWithHorizontalText = 1,
  SmallWithText = 2,
  SmallWithoutText = 3,
  LargeWithoutText = 4
};
}
namespace RibbonListStyle {
enum : int32_t { Icon = 1, IconText = 2, Descriptive = 3 };
}
namespace RibbonSplitBehavior {
enum : int32_t {
  DropDownFollow = 1,
  DropDownNoFollow = 2,
  SplitFollow = 3,
  SplitNoFollow = 4,
  SplitFollowStaticText = 5
};
}
namespace RibbonGalleryDisplayMode {
enum : int32_t { Window = 0, ComboBox = 1, LargeButton = 2, StandardButton = 3 };
}
namespace RibbonSeparatorStyle {
enum : int32_t { Line = 1, Spacer = 2 };
}
namespace RibbonRowPanelResizeStyle {
enum : int32_t { DoNotResize = 0, NeverHideText = 1, NeverShrink = 2, NeverWrap = 3, None = 4 };
}
namespace RibbonCommandType {
enum : int32_t { Macro = 1, RibbonCommand = 2 };
}

class CUIKIT_API CKvRibbonItem {
 public:
  virtual ~CKvRibbonItem() = default;
  virtual int32_t getType() const = 0;
  virtual PdString getUID() const = 0;
  virtual PdString getId() const = 0;
  // Separators, panel breaks and standard items have no caption: always empty.
  virtual PdString getText() const = 0;
  virtual int32_t getMajorVersion() const = 0;
  virtual int32_t getMinorVersion() const = 0;
  virtual int32_t getUserVersion() const = 0;
  virtual void setUID(const PdChar* uid) = 0;
  virtual void setId(const PdChar* id) = 0;
  // Ignored (and nothing marked) by the kinds without a caption.
  virtual void setText(const PdChar* text) = 0;
  virtual void setMajorVersion(int32_t value) = 0;
  virtual void setMinorVersion(int32_t value) = 0;
  virtual void setUserVersion(int32_t value) = 0;
  // Copies every field (and, for containers, deep copies of the children) from an item of
  // the same kind; an item of another kind is ignored.
  virtual void copyFrom(CKvRibbonItem* other) = 0;
  virtual PdString getMenuGroupName() const = 0;
  virtual CKvCustSection* getOwner() const = 0;
};

// A command named by its identifier: a macro (RibbonCommandType::Macro) or a host command.
class CUIKIT_API CKvRibbonCommandHolder {
 public:
  virtual ~CKvRibbonCommandHolder() = default;
  virtual int32_t getCommandType() const = 0;
  virtual PdString getCommandID() const = 0;
  virtual void setCommandType(int32_t type) = 0;
  virtual void setCommandID(const PdChar* id) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  virtual void copyFrom(CKvRibbonCommandHolder* other) = 0;
  virtual PdString getMenuGroupName() const = 0;
};

class CUIKIT_API CKvRibbonSplitButtonCommand : public CKvRibbonCommandHolder {};

class CUIKIT_API CKvRibbonDialogBoxLauncher : public CKvRibbonCommandHolder {
 public:
  virtual PdString getUID() const = 0;
  virtual PdString getKeyTip() const = 0;
  virtual int32_t getMajorVersion() const = 0;
  virtual int32_t getMinorVersion() const = 0;
  virtual int32_t getUserVersion() const = 0;
  virtual void setUID(const PdChar* uid) = 0;
  virtual void setKeyTip(const PdChar* keyTip) = 0;
  virtual void setMajorVersion(int32_t value) = 0;
  virtual void setMinorVersion(int32_t value) = 0;
  virtual void setUserVersion(int32_t value) = 0;
};

class CUIKIT_API CKvRibbonButton : public CKvRibbonItem {
 public:
  virtual int32_t getButtonStyle() const = 0;
  virtual PdString getKeyTip() const = 0;
  virtual PdString getGroupName() const = 0;
  virtual int32_t getGroupNameXlate() const = 0;
  virtual PdString getGroupNameUID() const = 0;
  virtual void setButtonStyle(int32_t style) = 0;
  virtual void setKeyTip(const PdChar* keyTip) = 0;
  // Keeps the GroupName UID.
  virtual void setGroupName(const PdChar* text) = 0;
  virtual void setGroupNameXlate(int32_t xlate) = 0;
  virtual void setGroupNameUID(const PdChar* uid) = 0;
};

class CUIKIT_API CKvRibbonCommandButton : public CKvRibbonItem {
 public:
  virtual int32_t getButtonStyle() const = 0;
  virtual PdString getMenuMacroID() const = 0;
  virtual PdString getKeyTip() const = 0;
  virtual PdString getTooltipTitle() const = 0;
  virtual int32_t getTooltipTitleXlate() const = 0;
  virtual PdString getTooltipTitleUID() const = 0;
  virtual PdString getGroupName() const = 0;
  virtual int32_t getGroupNameXlate() const = 0;
  virtual PdString getGroupNameUID() const = 0;
  virtual void setButtonStyle(int32_t style) = 0;
  virtual void setMenuMacroID(const PdChar* uid) = 0;
  virtual void setKeyTip(const PdChar* keyTip) = 0;
  // An empty text also clears the TooltipTitle UID.
  virtual void setTooltipTitle(const PdChar* text) = 0;
  virtual void setTooltipTitleXlate(int32_t xlate) = 0;
  virtual void setTooltipTitleUID(const PdChar* uid) = 0;
  virtual void setGroupName(const PdChar* text) = 0;
  virtual void setGroupNameXlate(int32_t xlate) = 0;
  virtual void setGroupNameUID(const PdChar* uid) = 0;
};

class CUIKIT_API CKvRibbonDataBoundDropDown : public CKvRibbonItem {
 public:
  virtual PdString getSmallImage() const = 0;
  virtual PdString getLargeImage() const = 0;
  virtual int32_t getListStyle() const = 0;
  virtual int32_t getButtonStyle() const = 0;
  virtual PdString getKeyTip() const = 0;
  virtual void setSmallImage(const PdChar* image) = 0;
  virtual void setLargeImage(const PdChar* image) = 0;
  virtual void setListStyle(int32_t style) = 0;
  virtual void setButtonStyle(int32_t style) = 0;
  virtual void setKeyTip(const PdChar* keyTip) = 0;
};

class CUIKIT_API CKvRibbonSeparator : public CKvRibbonItem {
 public:
  virtual int32_t getSeparatorStyle() const = 0;
  virtual void setSeparatorStyle(int32_t style) = 0;
};

class CUIKIT_API CKvRibbonToggleButton : public CKvRibbonItem {
 public:
  virtual PdString getKeyTip() const = 0;
  virtual int32_t getButtonStyle() const = 0;
  virtual void setKeyTip(const PdChar* keyTip) = 0;
  virtual void setButtonStyle(int32_t style) = 0;
};

class CUIKIT_API CKvRibbonSplitButton : public CKvRibbonItem {
 public:
  virtual CKvRibbonSplitButtonCommand* getCommand() = 0;
  virtual PdString getKeyTip() const = 0;
  virtual PdString getSmallImage() const = 0;
  virtual PdString getLargeImage() const = 0;
  virtual int32_t getBehavior() const = 0;
  virtual int32_t getListStyle() const = 0;
  virtual int32_t getButtonStyle() const = 0;
  virtual int32_t getGrouping() const = 0;
  virtual PdString getDescription() const = 0;
  virtual int32_t getDescriptionXlate() const = 0;
  virtual PdString getDescriptionUID() const = 0;
  virtual PdString getTooltipTitle() const = 0;
  virtual int32_t getTooltipTitleXlate() const = 0;
  virtual PdString getTooltipTitleUID() const = 0;
  virtual void setKeyTip(const PdChar* keyTip) = 0;
  virtual void setSmallImage(const PdChar* image) = 0;
  virtual void setLargeImage(const PdChar* image) = 0;
  virtual void setBehavior(int32_t behavior) = 0;
  virtual void setListStyle(int32_t style) = 0;
  virtual void setButtonStyle(int32_t style) = 0;
  virtual void setGrouping(int32_t grouping) = 0;
  // An empty text also clears the Description UID.
  virtual void setDescription(const PdChar* text) = 0;
  virtual void setDescriptionXlate(int32_t xlate) = 0;
  virtual void setDescriptionUID(const PdChar* uid) = 0;
  // An empty text also clears the TooltipTitle UID.
  virtual void setTooltipTitle(const PdChar* text) = 0;
  virtual void setTooltipTitleXlate(int32_t xlate) = 0;
  virtual void setTooltipTitleUID(const PdChar* uid) = 0;
  // The items of the drop-down list, owned.
  virtual int32_t getItemCount() const = 0;
  virtual CKvRibbonItem* getItemAt(int32_t index) const = 0;
  virtual void addItem(CKvRibbonItem* item) = 0;
  virtual CKvRibbonItem* createItemAt(int32_t index, int32_t kind) = 0;
  virtual void insertItemAt(CKvRibbonItem* item, int32_t index) = 0;
  virtual void removeItem(CKvRibbonItem* item) = 0;
  virtual void removeItemAt(int32_t index) = 0;
  virtual void moveItem(int32_t from, int32_t to) = 0;
};

class CUIKIT_API CKvRibbonControl : public CKvRibbonItem {
 public:
  // -1 while not set.
  virtual int32_t getMinWidth() const = 0;
  virtual int32_t getMaxWidth() const = 0;
  virtual PdString getSmallImage() const = 0;
  virtual PdString getLargeImage() const = 0;
  virtual PdString getKeyTip() const = 0;
  // Refused (false, nothing changed) outside 50..1000 or above a set MaxWidth.
  virtual bool setMinWidth(int32_t width) = 0;
  // Refused (false, nothing changed) outside 50..1000 or below a set MinWidth.
  virtual bool setMaxWidth(int32_t width) = 0;
  virtual void setSmallImage(const PdChar* image) = 0;
  virtual void setLargeImage(const PdChar* image) = 0;
  virtual void setKeyTip(const PdChar* keyTip) = 0;
};

class CUIKIT_API CKvRibbonGalleryControl : public CKvRibbonControl {
 public:
  virtual int32_t getDisplayMode() const = 0;
  virtual void setDisplayMode(int32_t mode) = 0;
};

class CUIKIT_API CKvRibbonPanelBreak : public CKvRibbonItem {};

class CUIKIT_API CKvQuickAccessToolbarStandardItem : public CKvRibbonItem {};

class CUIKIT_API CKvRibbonRow : public CKvRibbonItem {
 public:
  // A value of the row's own, kept and copied; not part of the file.
  virtual int32_t getRowValue() const = 0;
  virtual void setRowValue(int32_t value) = 0;
  virtual int32_t getItemCount() const = 0;
  virtual CKvRibbonItem* getItemAt(int32_t index) const = 0;
  virtual void addItem(CKvRibbonItem* item) = 0;
  virtual CKvRibbonItem* createItemAt(int32_t index, int32_t kind) = 0;
  virtual void insertItemAt(CKvRibbonItem* item, int32_t index) = 0;
  virtual void removeItem(CKvRibbonItem* item) = 0;
  virtual void removeItemAt(int32_t index) = 0;
  virtual void moveItem(int32_t from, int32_t to) = 0;
};

class CUIKIT_API CKvRibbonRowPanel : public CKvRibbonItem {
 public:
  virtual int32_t getResizeStyle() const = 0;
  virtual int32_t getResizePriority() const = 0;
  virtual int32_t getTopJustify() const = 0;
  virtual void setResizeStyle(int32_t style) = 0;
  // Refused (false, nothing changed) outside 0..1000.
  virtual bool setResizePriority(int32_t priority) = 0;
  virtual void setTopJustify(int32_t flag) = 0;
  virtual int32_t getItemCount() const = 0;
  virtual CKvRibbonItem* getItemAt(int32_t index) const = 0;
  virtual void addItem(CKvRibbonItem* item) = 0;
  virtual CKvRibbonItem* createItemAt(int32_t index, int32_t kind) = 0;
  virtual void insertItemAt(CKvRibbonItem* item, int32_t index) = 0;
  virtual void removeItem(CKvRibbonItem* item) = 0;
  virtual void removeItemAt(int32_t index) = 0;
  virtual void moveItem(int32_t from, int32_t to) = 0;
};

// A new item of the kind (RibbonItemType 0..11) with every field at its new value, owned by
// the caller until it is put into a container; null for any other kind.
CUIKIT_API CKvRibbonItem* createRibbonItem(int32_t kind, CKvCustSection* owner);
