// Toolbars: rows of command buttons, separators, host controls and flyouts.
//
//   CKvToolbarRoot* toolbars = section->getMenuGroup()->getToolbarRoot();
//   CKvToolbar* draw = toolbars->createToolbarAt(-1, u"ID_TbDraw");
//   draw->setName(u"Draw");
//   draw->setToolbarOrient(4);  // docked left
//   auto* line = static_cast<CKvToolbarButton*>(draw->createItemAt(-1, ToolbarItemType::Button));
//   line->setMenuMacroID(u"ID_Line");
//   auto* more = static_cast<CKvToolbarFlyout*>(draw->createItemAt(-1, ToolbarItemType::Flyout));
//   more->setTargetAlias(u"Modify");  // opens the toolbar with that alias
#pragma once

#include "../host/PdTypes.h"

class CKvCustSection;

// What getItemType answers and createItemAt takes, one per item class.
namespace ToolbarItemType {
enum : int32_t { Button = 0, Separator = 1, Control = 2, Flyout = 3 };
}

// Shared by the four item classes.
class CUIKIT_API CKvToolbarItemBase {
 public:
  virtual ~CKvToolbarItemBase() = default;
  // From an item of the same class; an item of another class copies nothing.
  virtual void copyFrom(CKvToolbarItemBase* other) = 0;
  virtual int32_t getItemType() const = 0;
  virtual PdString getUID() const = 0;
  virtual void setUID(const PdChar* uid) = 0;
  virtual int32_t getMajorVersion() const = 0;
  virtual int32_t getMinorVersion() const = 0;
  virtual int32_t getUserVersion() const = 0;
  virtual void setMajorVersion(int32_t value) = 0;
  virtual void setMinorVersion(int32_t value) = 0;
  virtual void setUserVersion(int32_t value) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  virtual PdString getMenuGroupName() const = 0;
};

class CUIKIT_API CKvToolbarSeperator : public CKvToolbarItemBase {};

// ExtraText1 and ExtraText2 are kept for the host; no reader, writer or copy touches them.
class CUIKIT_API CKvToolbarButton : public CKvToolbarItemBase {
 public:
  virtual PdString getName() const = 0;
  virtual int32_t getNameXlate() const = 0;
  virtual PdString getNameUID() const = 0;
  virtual PdString getMenuMacroID() const = 0;
  virtual PdString getExtraText1() const = 0;
  virtual PdString getExtraText2() const = 0;
  virtual void setName(const PdChar* text) = 0;
  virtual void setNameXlate(int32_t value) = 0;
  virtual void setNameUID(const PdChar* uid) = 0;
  virtual void setMenuMacroID(const PdChar* uid) = 0;
  virtual void setExtraText1(const PdChar* text) = 0;
  virtual void setExtraText2(const PdChar* text) = 0;
};

// A control the host supplies, named by its control name (such as "LayerControl").
class CUIKIT_API CKvToolbarControl : public CKvToolbarItemBase {
 public:
  virtual PdString getControl() const = 0;
  virtual void setControl(const PdChar* name) = 0;
};

// A button that opens the toolbar whose alias is TargetAlias (a name only, not resolved).
class CUIKIT_API CKvToolbarFlyout : public CKvToolbarItemBase {
 public:
  virtual int32_t getUseOwnIcon() const = 0;
  virtual PdString getTargetAlias() const = 0;
  virtual PdString getFlyoutName() const = 0;
  virtual int32_t getFlyoutNameXlate() const = 0;
  virtual PdString getFlyoutNameUID() const = 0;
  virtual PdString getDescription() const = 0;
  virtual int32_t getDescriptionXlate() const = 0;
  virtual PdString getDescriptionUID() const = 0;
  virtual PdString getSmallImage() const = 0;
  virtual PdString getLargeImage() const = 0;
  virtual void setUseOwnIcon(int32_t value) = 0;
  // Marks nothing.
  virtual void setTargetAlias(const PdChar* alias) = 0;
  virtual void setFlyoutName(const PdChar* text) = 0;
  virtual void setFlyoutNameXlate(int32_t value) = 0;
  virtual void setFlyoutNameUID(const PdChar* uid) = 0;
  // An empty text also empties the Description UID.
  virtual void setDescription(const PdChar* text) = 0;
  virtual void setDescriptionXlate(int32_t value) = 0;
  virtual void setDescriptionUID(const PdChar* uid) = 0;
  virtual void setSmallImage(const PdChar* name) = 0;
  virtual void setLargeImage(const PdChar* name) = 0;
};

class CUIKIT_API CKvToolbar {
 public:
  virtual ~CKvToolbar() = default;
  virtual void copyFrom(CKvToolbar* other) = 0;
  // Holds its place in the interface; always 0.
  virtual int32_t getReserved() const = 0;
  virtual PdString getUID() const = 0;
  // A ToolbarDockSide: 1 floating, 2 top, 3 bottom, 4 left, 5 right.
  virtual int32_t getToolbarOrient() const = 0;
  virtual int32_t isVisible() const = 0;
  virtual int32_t getXVal() const = 0;
  virtual int32_t getYVal() const = 0;
  virtual int32_t getRows() const = 0;
  virtual int32_t getMajorVersion() const = 0;
  virtual int32_t getMinorVersion() const = 0;
  virtual int32_t getUserVersion() const = 0;
  virtual PdString getDescription() const = 0;
  virtual int32_t getDescriptionXlate() const = 0;
  virtual PdString getDescriptionUID() const = 0;
  virtual PdString getName() const = 0;
  virtual int32_t getNameXlate() const = 0;
  virtual PdString getNameUID() const = 0;
  virtual void setUID(const PdChar* uid) = 0;
  virtual void setToolbarOrient(int32_t value) = 0;
  virtual void setVisible(int32_t value) = 0;
  virtual void setXVal(int32_t value) = 0;
  virtual void setYVal(int32_t value) = 0;
  virtual void setRows(int32_t value) = 0;
  virtual void setMajorVersion(int32_t value) = 0;
  virtual void setMinorVersion(int32_t value) = 0;
  virtual void setUserVersion(int32_t value) = 0;
  // An empty text also empties the Description UID.
  virtual void setDescription(const PdChar* text) = 0;
  virtual void setDescriptionXlate(int32_t value) = 0;
  virtual void setDescriptionUID(const PdChar* uid) = 0;
  // Keeps the Name UID.
  virtual void setName(const PdChar* text) = 0;
  virtual void setNameXlate(int32_t value) = 0;
  virtual void setNameUID(const PdChar* uid) = 0;

  // As on pop menus: trimmed, no empty ones, no duplicates ignoring case.
  virtual void addAlias(const PdChar* alias) = 0;
  virtual void insertAliasAt(const PdChar* alias, int32_t index) = 0;
  virtual void removeAliasAt(int32_t index) = 0;
  virtual void removeAlias(const PdChar* alias) = 0;
  virtual int32_t getAliasCount() const = 0;
  // Empty out of range.
  virtual PdString getAliasAt(int32_t index) const = 0;
  virtual void clearAliases() = 0;

  virtual int32_t getItemCount() const = 0;
  // Null out of range.
  virtual CKvToolbarItemBase* getItemAt(int32_t index) const = 0;
  virtual void addItem(CKvToolbarItemBase* item) = 0;
  // Type 0 a button, 2 a control, 3 a flyout, any other a separator.
  virtual CKvToolbarItemBase* createItemAt(int32_t index, int32_t type) = 0;
  virtual void insertItemAt(CKvToolbarItemBase* item, int32_t index) = 0;
  virtual void removeItem(CKvToolbarItemBase* item) = 0;
  virtual void removeItemAt(int32_t index) = 0;
  virtual void moveItem(int32_t from, int32_t to) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  virtual PdString getMenuGroupName() const = 0;
};

class CUIKIT_API CKvToolbarRoot {
 public:
  virtual ~CKvToolbarRoot() = default;
  virtual int32_t getToolbarCount() const = 0;
  // Callers stay in range; out of range answers null rather than reading past the list.
  virtual CKvToolbar* getToolbarAt(int32_t index) const = 0;
  // Ignoring case; null or empty finds nothing.
  virtual CKvToolbar* findToolbarByUID(const PdChar* uid) const = 0;
  virtual CKvToolbar* findToolbarByAlias(const PdChar* alias) const = 0;
  virtual void addToolbar(CKvToolbar* toolbar) = 0;
  virtual void insertToolbarAt(CKvToolbar* toolbar, int32_t index) = 0;
  virtual void removeToolbar(CKvToolbar* toolbar) = 0;
  virtual void removeToolbarAt(int32_t index) = 0;
  virtual CKvToolbar* createToolbarAt(int32_t index, const PdChar* uid) = 0;
  virtual void moveToolbar(int32_t from, int32_t to) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  virtual void copyFrom(CKvToolbarRoot* other) = 0;
  virtual bool isModified() const = 0;
  virtual void setModified(bool modified) = 0;
};
