// Pop menus: pull-down menus of the menu bar and shortcut menus, with their command items,
// separators and submenu references.
//
//   CKvPopMenuRoot* menus = section->getMenuGroup()->getPopMenuRoot();
//   CKvPopMenu* file = menus->createPopMenuAt(-1, u"ID_MnFile");
//   file->addAlias(u"POP1");
//   file->setName(u"&File");
//   auto* save = static_cast<CKvPopMenuItem*>(file->createItemAt(-1, PopMenuItemType::Command));
//   save->setName(u"&Save");
//   save->setMenuMacroID(u"ID_Save");
//   file->createItemAt(-1, PopMenuItemType::Separator);
//   auto* recent =
//       static_cast<CKvPopMenuRef*>(file->createItemAt(-1, PopMenuItemType::Submenu));
//   recent->setPopMenuUID(u"ID_MnRecent");  // shown as a submenu
#pragma once

#include "../host/PdTypes.h"

class CKvCustSection;

// What getMenuKind answers.
enum PopMenuKind : int32_t {
  kPullDownMenu = 0,  // a pull-down alias, or aliases that name neither kind
  kShortcutMenu = 1,
  kMenuWithoutAliases = 2,
};

// Kept for the host; the model stores any value.
enum MenuWorkspaceBehavior : int32_t {
  kAddMenuOnly = 0,
  kMergeMenuOnly = 1,
};

// What getItemType answers and createItemAt takes: a command item, a separator (a command
// item with its separator flag set) or a submenu reference.
namespace PopMenuItemType {
enum : int32_t { Command = 0, Separator = 1, Submenu = 2 };
}

// The two entry classes share this interface. getEntryKind answers 0 for a menu item and 1 for
// a reference.
class CUIKIT_API CKvPopMenuItemBase {
 public:
  virtual ~CKvPopMenuItemBase() = default;
  // From an entry of the same class; an entry of the other class copies nothing.
  virtual void copyFrom(CKvPopMenuItemBase* other) = 0;
  virtual int32_t getEntryKind() const = 0;
  virtual PdString getUID() const = 0;
  virtual void setUID(const PdChar* uid) = 0;
  virtual int32_t getMajorVersion() const = 0;
  virtual int32_t getMinorVersion() const = 0;
  virtual int32_t getUserVersion() const = 0;
  virtual void setMajorVersion(int32_t value) = 0;
  virtual void setMinorVersion(int32_t value) = 0;
  virtual void setUserVersion(int32_t value) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  virtual int32_t getItemType() const = 0;
  virtual PdString getMenuGroupName() const = 0;
};

// A command item, or a separator line when its separator flag is set.
class CUIKIT_API CKvPopMenuItem : public CKvPopMenuItemBase {
 public:
  virtual int32_t isSeparator() const = 0;
  virtual int32_t hasDiesel() const = 0;
  virtual PdString getName() const = 0;
  virtual int32_t getNameXlate() const = 0;
  virtual PdString getNameUID() const = 0;
  virtual PdString getMenuMacroID() const = 0;
  // -1 when not set.
  virtual int32_t getMergeIndex() const = 0;
  virtual void setSeparator(int32_t value) = 0;
  virtual void setHasDiesel(int32_t value) = 0;
  virtual void setName(const PdChar* text) = 0;
  virtual void setNameXlate(int32_t value) = 0;
  virtual void setNameUID(const PdChar* uid) = 0;
  virtual void setMenuMacroID(const PdChar* uid) = 0;
  virtual void setMergeIndex(int32_t value) = 0;
};

// A submenu: the pop menu with the UID PopMenuUID, which nothing resolves or checks.
class CUIKIT_API CKvPopMenuRef : public CKvPopMenuItemBase {
 public:
  virtual PdString getPopMenuUID() const = 0;
  virtual void setPopMenuUID(const PdChar* uid) = 0;
};

class CUIKIT_API CKvPopMenu {
 public:
  virtual ~CKvPopMenu() = default;
  virtual void copyFrom(CKvPopMenu* other) = 0;
  virtual int32_t hasDiesel() const = 0;
  virtual PdString getUID() const = 0;
  virtual int32_t getMajorVersion() const = 0;
  virtual int32_t getMinorVersion() const = 0;
  virtual int32_t getUserVersion() const = 0;
  virtual PdString getName() const = 0;
  virtual int32_t getNameXlate() const = 0;
  virtual PdString getNameUID() const = 0;
  virtual PdString getDescription() const = 0;
  virtual int32_t getDescriptionXlate() const = 0;
  virtual PdString getDescriptionUID() const = 0;
  virtual int32_t getWorkspaceBehavior() const = 0;
  virtual void setHasDiesel(int32_t value) = 0;
  virtual void setUID(const PdChar* uid) = 0;
  virtual void setMajorVersion(int32_t value) = 0;
  virtual void setMinorVersion(int32_t value) = 0;
  virtual void setUserVersion(int32_t value) = 0;
  // Keeps the Name UID.
  virtual void setName(const PdChar* text) = 0;
  virtual void setNameXlate(int32_t value) = 0;
  virtual void setNameUID(const PdChar* uid) = 0;
  // An empty text also empties the Description UID.
  virtual void setDescription(const PdChar* text) = 0;
  virtual void setDescriptionXlate(int32_t value) = 0;
  virtual void setDescriptionUID(const PdChar* uid) = 0;
  // Marks nothing.
  virtual void setWorkspaceBehavior(int32_t value) = 0;

  // Aliases are trimmed; empty ones and duplicates (ignoring case) are not added.
  virtual void addAlias(const PdChar* alias) = 0;
  virtual void insertAliasAt(const PdChar* alias, int32_t index) = 0;
  virtual void removeAliasAt(int32_t index) = 0;
  virtual void removeAlias(const PdChar* alias) = 0;
  virtual int32_t getAliasCount() const = 0;
  // Empty out of range.
  virtual PdString getAliasAt(int32_t index) const = 0;
  virtual void clearAliases() = 0;
  // POP1 to POP499 name a pull-down menu; POP0 and POP500 to POP999 a shortcut menu.
  virtual PdString getPullDownAlias() const = 0;
  virtual PdString getContextAlias() const = 0;

  virtual int32_t getItemCount() const = 0;
  // Callers stay in range; out of range answers null rather than reading past the list.
  virtual CKvPopMenuItemBase* getItemAt(int32_t index) const = 0;
  virtual void addItem(CKvPopMenuItemBase* item) = 0;
  // Type 0 a command item, 1 a separator, 2 a submenu reference; any other type gives null.
  virtual CKvPopMenuItemBase* createItemAt(int32_t index, int32_t type) = 0;
  virtual void insertItemAt(CKvPopMenuItemBase* item, int32_t index) = 0;
  virtual void removeItem(CKvPopMenuItemBase* item) = 0;
  virtual void removeItemAt(int32_t index) = 0;
  virtual void moveItem(int32_t from, int32_t to) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  virtual PopMenuKind getMenuKind() const = 0;
  virtual PdString getMenuGroupName() const = 0;
};

class CUIKIT_API CKvPopMenuRoot {
 public:
  virtual ~CKvPopMenuRoot() = default;
  virtual int32_t getPopMenuCount() const = 0;
  // Callers stay in range; out of range answers null rather than reading past the list.
  virtual CKvPopMenu* getPopMenuAt(int32_t index) const = 0;
  // Ignoring case; null or empty finds nothing.
  virtual CKvPopMenu* findPopMenuByUID(const PdChar* uid) const = 0;
  virtual CKvPopMenu* findPopMenuByAlias(const PdChar* alias) const = 0;
  virtual void addPopMenu(CKvPopMenu* menu) = 0;
  virtual void insertPopMenuAt(CKvPopMenu* menu, int32_t index) = 0;
  virtual void removePopMenu(CKvPopMenu* menu) = 0;
  virtual void removePopMenuAt(int32_t index) = 0;
  virtual CKvPopMenu* createPopMenuAt(int32_t index, const PdChar* uid) = 0;
  virtual void movePopMenu(int32_t from, int32_t to) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  virtual void copyFrom(CKvPopMenuRoot* other) = 0;
  virtual bool isModified() const = 0;
  virtual void setModified(bool modified) = 0;
};
