/*
 * Holds the tablet menu model in three levels: the root owns its menus, a menu owns its cells and
 * its row views, and a row merely points at cells of its menu. Changes to a menu travel up through
 * the section pointer by markTabletMenuRoot, while the root sets its own flag directly. Rows are a
 * snapshot: they follow the menu's cell list only when rebuildRows is called, apart from deleted
 * cells, which they drop at once.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "../macros/Element.h"
#include "MacroCellImpl.h"
#include "TabletMenu.h"

namespace cuikit {
// owner -> menu group -> legacy root -> tablet menu root.
void markTabletMenuRoot(CKvCustSection* owner);
}  // namespace cuikit

// The mark function is a template argument, so that a changed cell marks the tablet menu root and
// not the root of another family.
class CTabletMenuItemImpl final
    : public CMacroCellImpl<CKvTabletMenuItem, cuikit::markTabletMenuRoot> {
 public:
  using CMacroCellImpl::CMacroCellImpl;
};

// A row owns nothing. The menu owns both the row and the cells, so a row pointer is good only
// until the next rebuildRows or copyFrom, or the end of the menu.
class CTabletMenuRowImpl final : public CKvTabletMenuRow {
 public:
  explicit CTabletMenuRowImpl(CKvTabletMenu* menu) : m_menu(menu) {}
  int32_t getItemCount() const override { return static_cast<int32_t>(m_items.size()); }
  CKvTabletMenuItem* getItemAt(int32_t index) const override {
    return cuikit::inRange(index, m_items.size()) ? m_items[static_cast<size_t>(index)] : nullptr;
  }
  // Only items of its own menu: the menu lets its rows know when it deletes one, so a row
  // never keeps an item that another menu deleted.
  void addItem(CKvTabletMenuItem* item) override {
    // A null or foreign item is ignored without a sign to the caller. An item already in the row
    // is added again, and forget later erases all its entries. The menu's own list is not touched.
    if (item && menuHolds(item)) m_items.push_back(item);
  }
  CKvTabletMenu* getTabletMenu() const override { return m_menu; }
  CKvCustSection* getOwner() const override { return m_menu->getOwner(); }
  // The menu builds its rows from its own items, without the look-up addItem makes.
  void take(CKvTabletMenuItem* item) { m_items.push_back(item); }
  // The menu deleted the item: the view lets go of it.
  void forget(const CKvTabletMenuItem* item) { std::erase(m_items, item); }
  const std::vector<CKvTabletMenuItem*>& items() const { return m_items; }

 private:
  // Walks the menu's items until it finds this one, so addItem costs time in proportion to the
  // menu's size; take spares rebuildRows that.
  bool menuHolds(const CKvTabletMenuItem* item) const {
    for (int32_t i = 0; i < m_menu->getItemCount(); ++i)
      if (m_menu->getItemAt(i) == item) return true;
    return false;
  }

  CKvTabletMenu* m_menu;
  std::vector<CKvTabletMenuItem*> m_items;
};

class CTabletMenuImpl final : public CKvTabletMenu, public cuikit::WithExtraContent {
 public:
  explicit CTabletMenuImpl(CKvCustSection* owner) : m_owner(owner) {}
  ~CTabletMenuImpl() override;
  void copyFrom(CKvTabletMenu* other) override;
  int32_t getTabletArea() const override;
  int32_t getRows() const override { return m_rowCount; }
  int32_t getColumns() const override { return m_columnCount; }
  // Only the number is stored and the rows are not regrouped, so a caller sets both Rows and
  // Columns and then calls rebuildRows once.
  void setRows(int32_t rows) override { store(m_rowCount, rows); }
  void setColumns(int32_t columns) override { store(m_columnCount, columns); }
  PdString getUID() const override { return m_uid; }
  int32_t getMajorVersion() const override { return m_revision.major; }
  int32_t getMinorVersion() const override { return m_revision.minor; }
  int32_t getUserVersion() const override { return m_revision.user; }
  void setUID(const PdChar* uid) override { store(m_uid, PdString(uid)); }
  void setMajorVersion(int32_t v) override { store(m_revision.major, v); }
  void setMinorVersion(int32_t v) override { store(m_revision.minor, v); }
  void setUserVersion(int32_t v) override { store(m_revision.user, v); }
  void addAlias(const PdChar* alias) override { insertAliasAt(alias, -1); }
  // An index of -1 appends, as addAlias uses it; an alias the list refuses leaves the root
  // unmarked.
  void insertAliasAt(const PdChar* alias, int32_t index) override {
    markIf(m_aliases.insertAt(alias, index));
  }
  void removeAliasAt(int32_t index) override { markIf(m_aliases.removeAt(index)); }
  void removeAlias(const PdChar* alias) override { markIf(m_aliases.remove(alias)); }
  int32_t getAliasCount() const override { return m_aliases.count(); }
  PdString getAliasAt(int32_t index) const override { return m_aliases.at(index); }
  void clearAliases() override { markIf(m_aliases.clear()); }
  int32_t getItemCount() const override { return m_items.count(); }
  CKvTabletMenuItem* getItemAt(int32_t index) const override { return m_items.checkedAt(index); }
  void addItem(CKvTabletMenuItem* item) override;
  CKvTabletMenuItem* createItemAt(int32_t index) override;
  // Relies on indexOf answering an index out of range for an item the menu does not hold, which
  // removeItemAt then ignores.
  void removeItem(CKvTabletMenuItem* item) override { removeItemAt(m_items.indexOf(item)); }
  void removeItemAt(int32_t index) override;
  CKvTabletMenuRow* getRowAt(int32_t index) const override;
  void rebuildRows() override;
  CKvCustSection* getOwner() const override { return m_owner; }

 private:
  // Marks the root even when the new value equals the old one; markIf serves the alias list, which
  // tells whether it changed.
  template <class T>
  void store(T& field, T value) {
    field = std::move(value);
    cuikit::markTabletMenuRoot(m_owner);
  }
  void markIf(bool changed) {
    if (changed) cuikit::markTabletMenuRoot(m_owner);
  }

  PdString m_uid;
  int32_t m_rowCount = 0;
  int32_t m_columnCount = 0;
  cuikit::Revision m_revision;
  cuikit::AliasList m_aliases;
  // Declared before the rows: members are destroyed in reverse order, and the rows point at these
  // items.
  cuikit::OwningList<CKvTabletMenuItem> m_items;
  // The rows that held items when they were built, in order; m_rowsBuilt counts them all.
  cuikit::OwningList<CTabletMenuRowImpl> m_rows;
  // Rows as it was at the last rebuildRows, a negative value counting as 0; getRowAt checks its
  // index against this.
  int32_t m_rowsBuilt = 0;
  // The rows past the items, empty when built, are made when first asked for: a file may give
  // any Rows, and one object per row up front could exhaust memory.
  mutable std::map<int32_t, std::unique_ptr<CTabletMenuRowImpl>> m_emptyRows;
  // Not owned. The section must outlive the menu, as a change reaches the root through it.
  CKvCustSection* m_owner;
};

// The modified flag here also stands for changes in the menus below, which have no flag of their
// own, so clearing it clears it for the whole family.
class CTabletMenuRootImpl final : public CKvTabletMenuRoot, public cuikit::WithExtraContent {
 public:
  explicit CTabletMenuRootImpl(CKvCustSection* owner) : m_owner(owner) {}
  void copyFrom(CKvTabletMenuRoot* other) override;
  int32_t getTabletMenuCount() const override { return m_menus.count(); }
  CKvTabletMenu* getTabletMenuAt(int32_t index) const override { return m_menus.checkedAt(index); }
  CKvTabletMenu* findTabletMenuByUID(const PdChar* uid) const override;
  CKvTabletMenu* findTabletMenuByAlias(const PdChar* alias) const override;
  void addTabletMenu(CKvTabletMenu* menu) override { insertTabletMenuAt(menu, -1); }
  void insertTabletMenuAt(CKvTabletMenu* menu, int32_t index) override;
  void removeTabletMenu(CKvTabletMenu* menu) override { markIf(m_menus.remove(menu)); }
  void removeTabletMenuAt(int32_t index) override { markIf(m_menus.removeAt(index)); }
  CKvTabletMenu* createTabletMenuAt(int32_t index, const PdChar* uid) override;
  void moveTabletMenu(int32_t from, int32_t to) override { markIf(m_menus.move(from, to)); }
  CKvCustSection* getOwner() const override { return m_owner; }
  bool isModified() const override { return m_modified; }
  void setModified(bool modified) override { m_modified = modified; }

 private:
  // A removal or move that did nothing leaves the flag as it was, set or not.
  void markIf(bool changed) {
    if (changed) m_modified = true;
  }

  cuikit::OwningList<CKvTabletMenu> m_menus;
  CKvCustSection* m_owner;
  bool m_modified = false;
};
