// Image menus: legacy dialog menus whose items show slides and run macros.
//
//   CKvImageMenuRoot* root = section->getMenuGroup()->getImageMenuRoot();
//   CKvImageMenu* menu = root->createImageMenuAt(-1);
//   menu->setDialogTitle(u"Blocks");
//   CKvImageMenuItem* item = menu->createItemAt(-1);
//   item->setSlideLibrary(u"blocks");
//   item->setSlideName(u"door");
//   item->setMenuMacroID(u"MM_DOOR");
#pragma once

#include "../host/PdTypes.h"

class CKvCustSection;

// Holds its slide and its macro as plain texts, not as pointers to other objects, so an item can
// be copied between menus without any look-up. One item corresponds to one ImageMenuItem element
// in the written form.
class CUIKIT_API CKvImageMenuItem {
 public:
  virtual ~CKvImageMenuItem() = default;
  // Takes over the other item's values and extra content but keeps its own owner. Null, or the
  // item itself, changes nothing.
  virtual void copyFrom(CKvImageMenuItem* other) = 0;
  virtual PdString getUID() const = 0;
  // Answers a bool although the setter takes an integer. copyFrom stores 1 or 0 from this answer,
  // so a copy keeps whether the flag was set, not the number it was set with.
  virtual bool isBlankLine() const = 0;
  virtual PdString getSlideLibrary() const = 0;
  virtual PdString getSlideName() const = 0;
  virtual int32_t getMajorVersion() const = 0;
  virtual int32_t getMinorVersion() const = 0;
  virtual int32_t getUserVersion() const = 0;
  virtual PdString getDisplayName() const = 0;
  virtual int32_t getDisplayNameXlate() const = 0;
  virtual PdString getDisplayNameUID() const = 0;
  // The UID of a macro, as text. Copying an item copies the text without checking it, so in
  // another section it may name a macro that does not exist there.
  virtual PdString getMenuMacroID() const = 0;
  virtual void setUID(const PdChar* uid) = 0;
  virtual void setBlankLine(int32_t blank) = 0;
  virtual void setSlideLibrary(const PdChar* library) = 0;
  virtual void setSlideName(const PdChar* name) = 0;
  virtual void setMajorVersion(int32_t value) = 0;
  virtual void setMinorVersion(int32_t value) = 0;
  virtual void setUserVersion(int32_t value) = 0;
  virtual void setDisplayName(const PdChar* text) = 0;
  virtual void setDisplayNameXlate(int32_t xlate) = 0;
  virtual void setDisplayNameUID(const PdChar* uid) = 0;
  virtual void setMenuMacroID(const PdChar* uid) = 0;
  virtual CKvCustSection* getOwner() const = 0;
};

class CUIKIT_API CKvImageMenu {
 public:
  virtual ~CKvImageMenu() = default;
  // Replaces the aliases and items instead of adding to them: a menu of 3 items that copies a menu
  // of 2 ends with 2. The items are made anew, so fetch pointers from getItemAt again after the
  // call.
  virtual void copyFrom(CKvImageMenu* other) = 0;
  virtual PdString getUID() const = 0;
  virtual int32_t getMajorVersion() const = 0;
  virtual int32_t getMinorVersion() const = 0;
  virtual int32_t getUserVersion() const = 0;
  virtual PdString getDialogTitle() const = 0;
  virtual int32_t getDialogTitleXlate() const = 0;
  virtual PdString getDialogTitleUID() const = 0;
  virtual PdString getDescription() const = 0;
  virtual int32_t getDescriptionXlate() const = 0;
  virtual PdString getDescriptionUID() const = 0;
  virtual void setUID(const PdChar* uid) = 0;
  virtual void setMajorVersion(int32_t value) = 0;
  virtual void setMinorVersion(int32_t value) = 0;
  virtual void setUserVersion(int32_t value) = 0;
  // Neither text setter touches its UID.
  virtual void setDialogTitle(const PdChar* text) = 0;
  virtual void setDialogTitleXlate(int32_t xlate) = 0;
  // Because the title and its UID are set apart, a caller that empties the title and wants no UID
  // left has to clear it here as well.
  virtual void setDialogTitleUID(const PdChar* uid) = 0;
  virtual void setDescription(const PdChar* text) = 0;
  virtual void setDescriptionXlate(int32_t xlate) = 0;
  virtual void setDescriptionUID(const PdChar* uid) = 0;
  virtual void addAlias(const PdChar* alias) = 0;
  virtual void insertAliasAt(const PdChar* alias, int32_t index) = 0;
  virtual void removeAliasAt(int32_t index) = 0;
  virtual void removeAlias(const PdChar* alias) = 0;
  virtual int32_t getAliasCount() const = 0;
  // The empty text out of range.
  virtual PdString getAliasAt(int32_t index) const = 0;
  virtual void clearAliases() = 0;
  virtual int32_t getItemCount() const = 0;
  // Callers stay in range; out of range answers null rather than reading past the list.
  virtual CKvImageMenuItem* getItemAt(int32_t index) const = 0;
  // An index of -1 appends. The menu keeps the new item, so the caller fills it in through the
  // pointer but does not delete it.
  virtual CKvImageMenuItem* createItemAt(int32_t index) = 0;
  virtual void removeItemAt(int32_t index) = 0;
  virtual void moveItem(int32_t from, int32_t to) = 0;
  virtual CKvCustSection* getOwner() const = 0;
};

class CUIKIT_API CKvImageMenuRoot {
 public:
  virtual ~CKvImageMenuRoot() = default;
  virtual int32_t getImageMenuCount() const = 0;
  // Callers stay in range; out of range answers null rather than reading past the list.
  virtual CKvImageMenu* getImageMenuAt(int32_t index) const = 0;
  // An index of -1 appends, and the root keeps the menu. The root counts as modified from this
  // call on, even if the menu is left blank.
  virtual CKvImageMenu* createImageMenuAt(int32_t index) = 0;
  virtual void removeImageMenu(CKvImageMenu* menu) = 0;
  virtual void removeImageMenuAt(int32_t index) = 0;
  virtual void moveImageMenu(int32_t from, int32_t to) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  // Replaces the root's menus with copies that belong to this root's own owner; null or the root
  // itself changes nothing.
  virtual void copyFrom(CKvImageMenuRoot* other) = 0;
  virtual bool isModified() const = 0;
  virtual void setModified(bool modified) = 0;
};
