// Button menus bind the buttons of a pointing device to macros: digitizer puck buttons and
// mouse buttons. The two families have the same shape and differ only in their root.
//
//   CKvMouseButtonRoot* root = section->getMenuGroup()->getMouseButtonRoot();
//   CKvMouseButtonGroup* group = root->createGroupAt(-1, u"BG1");
//   group->addAlias(u"AUX1");
//   group->createItemAt(-1)->setMenuMacroID(u"MM_LINE");
#pragma once

#include "MacroCell.h"

template <class Self, class Item>
class CKvButtonGroupOf {
 public:
  virtual ~CKvButtonGroupOf() = default;
  // UID, revision, aliases and copies of the items.
  virtual void copyFrom(Self* other) = 0;
  virtual PdString getUID() const = 0;
  virtual int32_t getMajorVersion() const = 0;
  virtual int32_t getMinorVersion() const = 0;
  virtual int32_t getUserVersion() const = 0;
  virtual void setUID(const PdChar* uid) = 0;
  virtual void setMajorVersion(int32_t value) = 0;
  virtual void setMinorVersion(int32_t value) = 0;
  virtual void setUserVersion(int32_t value) = 0;
  virtual void addAlias(const PdChar* alias) = 0;
  virtual void insertAliasAt(const PdChar* alias, int32_t index) = 0;
  virtual void removeAliasAt(int32_t index) = 0;
  virtual void removeAlias(const PdChar* alias) = 0;
  virtual int32_t getAliasCount() const = 0;
  // The empty text out of range.
  virtual PdString getAliasAt(int32_t index) const = 0;
  virtual void clearAliases() = 0;
  virtual int32_t getItemCount() const = 0;
  // Null out of range.
  virtual Item* getItemAt(int32_t index) const = 0;
  // The group takes the item.
  virtual void addItem(Item* item) = 0;
  virtual Item* createItemAt(int32_t index) = 0;
  virtual void insertItemAt(Item* item, int32_t index) = 0;
  virtual void removeItem(Item* item) = 0;
  virtual void removeItemAt(int32_t index) = 0;
  virtual void moveItem(int32_t from, int32_t to) = 0;
  virtual CKvCustSection* getOwner() const = 0;
};

template <class Self, class Group>
class CKvButtonRootOf {
 public:
  virtual ~CKvButtonRootOf() = default;
  virtual void copyFrom(Self* other) = 0;
  virtual int32_t getGroupCount() const = 0;
  // Callers stay in range; out of range answers null rather than reading past the list.
  virtual Group* getGroupAt(int32_t index) const = 0;
  virtual Group* findGroupByUID(const PdChar* uid) const = 0;
  virtual Group* findGroupByAlias(const PdChar* alias) const = 0;
  // The root takes the group.
  virtual void addGroup(Group* group) = 0;
  virtual void insertGroupAt(Group* group, int32_t index) = 0;
  virtual void removeGroup(Group* group) = 0;
  virtual void removeGroupAt(int32_t index) = 0;
  virtual Group* createGroupAt(int32_t index, const PdChar* uid) = 0;
  virtual void moveGroup(int32_t from, int32_t to) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  virtual bool isModified() const = 0;
  virtual void setModified(bool modified) = 0;
};

class CUIKIT_API CKvDigitizerButtonItem : public CKvMacroCellOf<CKvDigitizerButtonItem> {};
class CUIKIT_API CKvDigitizerButtonGroup
    : public CKvButtonGroupOf<CKvDigitizerButtonGroup, CKvDigitizerButtonItem> {};
class CUIKIT_API CKvDigitizerButtonRoot
    : public CKvButtonRootOf<CKvDigitizerButtonRoot, CKvDigitizerButtonGroup> {};

class CUIKIT_API CKvMouseButtonItem : public CKvMacroCellOf<CKvMouseButtonItem> {};
class CUIKIT_API CKvMouseButtonGroup
    : public CKvButtonGroupOf<CKvMouseButtonGroup, CKvMouseButtonItem> {};
class CUIKIT_API CKvMouseButtonRoot
    : public CKvButtonRootOf<CKvMouseButtonRoot, CKvMouseButtonGroup> {};
