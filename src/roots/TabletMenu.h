// Tablet menus: a grid of Rows x Columns cells of a tablet overlay, each bound to a macro or
// blank. The items are the cells row by row; rebuildRows groups them into row views.
//
//   CKvTabletMenu* menu = section->getMenuGroup()->getTabletMenuRoot()->createTabletMenuAt(-1,
//   u"TM1"); menu->setRows(2); menu->setColumns(3);
//   menu->createItemAt(-1)->setMenuMacroID(u"MM_LINE");
//   menu->rebuildRows();
//   CKvTabletMenuRow* first = menu->getRowAt(0);
#pragma once

#include "MacroCell.h"

class CKvTabletMenu;

class CUIKIT_API CKvTabletMenuItem : public CKvMacroCellOf<CKvTabletMenuItem> {};

// A view of one row: items the menu owns.
class CUIKIT_API CKvTabletMenuRow {
 public:
  virtual ~CKvTabletMenuRow() = default;
  virtual int32_t getItemCount() const = 0;
  // Callers stay in range; out of range answers null rather than reading past the list.
  virtual CKvTabletMenuItem* getItemAt(int32_t index) const = 0;
  virtual void addItem(CKvTabletMenuItem* item) = 0;
  virtual CKvTabletMenu* getTabletMenu() const = 0;
  virtual CKvCustSection* getOwner() const = 0;
};

class CUIKIT_API CKvTabletMenu {
 public:
  virtual ~CKvTabletMenu() = default;
  // UID, Rows, Columns, revision, aliases and copies of the items; then rebuildRows.
  virtual void copyFrom(CKvTabletMenu* other) = 0;
  // Rows x Columns.
  virtual int32_t getTabletArea() const = 0;
  virtual int32_t getRows() const = 0;
  virtual int32_t getColumns() const = 0;
  virtual void setRows(int32_t rows) = 0;
  virtual void setColumns(int32_t columns) = 0;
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
  virtual CKvTabletMenuItem* getItemAt(int32_t index) const = 0;
  // The menu takes the item.
  virtual void addItem(CKvTabletMenuItem* item) = 0;
  virtual CKvTabletMenuItem* createItemAt(int32_t index) = 0;
  virtual void removeItem(CKvTabletMenuItem* item) = 0;
  virtual void removeItemAt(int32_t index) = 0;
  // Null unless 0 <= index < the number of rows rebuildRows made.
  virtual CKvTabletMenuRow* getRowAt(int32_t index) const = 0;
  virtual void rebuildRows() = 0;
  virtual CKvCustSection* getOwner() const = 0;
};

class CUIKIT_API CKvTabletMenuRoot {
 public:
  virtual ~CKvTabletMenuRoot() = default;
  virtual void copyFrom(CKvTabletMenuRoot* other) = 0;
  virtual int32_t getTabletMenuCount() const = 0;
  // Callers stay in range; out of range answers null rather than reading past the list.
  virtual CKvTabletMenu* getTabletMenuAt(int32_t index) const = 0;
  virtual CKvTabletMenu* findTabletMenuByUID(const PdChar* uid) const = 0;
  virtual CKvTabletMenu* findTabletMenuByAlias(const PdChar* alias) const = 0;
  // The root takes the menu.
  virtual void addTabletMenu(CKvTabletMenu* menu) = 0;
  virtual void insertTabletMenuAt(CKvTabletMenu* menu, int32_t index) = 0;
  virtual void removeTabletMenu(CKvTabletMenu* menu) = 0;
  virtual void removeTabletMenuAt(int32_t index) = 0;
  virtual CKvTabletMenu* createTabletMenuAt(int32_t index, const PdChar* uid) = 0;
  virtual void moveTabletMenu(int32_t from, int32_t to) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  virtual bool isModified() const = 0;
  virtual void setModified(bool modified) = 0;
};
