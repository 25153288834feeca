/*
 * Stores a tablet menu as a flat list of cells and presents it as rows. The menu owns the cells;
 * rebuildRows cuts the list into row views that only point at them, so whatever deletes cells must
 * first clear the rows or make them forget the cell. Adding cells or changing Rows and Columns
 * leaves the views as they were until rebuildRows runs again. Changes to a menu set the modified
 * flag of the root reached through the owning section.
 */
#include "TabletMenuImpl.h"

#include <algorithm>
#include <limits>

namespace cuikit {
void markTabletMenuRoot(CKvCustSection* owner) {
  markRoot(owner, [](CKvMenuGroup* g) { return g->getTabletMenuRoot(); });
}
}  // namespace cuikit

using namespace cuikit;

CTabletMenuImpl::~CTabletMenuImpl() {
  m_rows.clear();
  m_emptyRows.clear();
}

void CTabletMenuImpl::copyFrom(CKvTabletMenu* other) {
  // Copying a menu onto itself would clear the items before they are read.
  if (!other || other == this) return;
  copyExtraContent(this, other);
  m_uid = other->getUID();
  m_rowCount = other->getRows();
  m_columnCount = other->getColumns();
  m_revision = {other->getMajorVersion(), other->getMinorVersion(), other->getUserVersion()};
  m_aliases = AliasList::copyOf(*other);
  m_rows.clear();
  m_emptyRows.clear();
  m_items.clear();
  for (int32_t i = 0; i < other->getItemCount(); ++i)
    m_items.append(new CTabletMenuItemImpl(m_owner))->copyFrom(other->getItemAt(i));
  rebuildRows();
  markTabletMenuRoot(m_owner);
}

// Rows x Columns held to the integer range, as a file may give any two numbers.
int32_t CTabletMenuImpl::getTabletArea() const {
  // The product of two 32-bit numbers fits 64 bits: 100000 x 100000 is 10000000000 here and
  // answers 2147483647.
  int64_t area = int64_t(m_rowCount) * m_columnCount;
  return static_cast<int32_t>(std::clamp<int64_t>(area, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

void CTabletMenuImpl::addItem(CKvTabletMenuItem* item) {
  if (!m_items.adopt(-1, item)) return;
  markTabletMenuRoot(m_owner);
}

CKvTabletMenuItem* CTabletMenuImpl::createItemAt(int32_t index) {
  CKvTabletMenuItem* item = m_items.insertAt(index, new CTabletMenuItemImpl(m_owner));
  markTabletMenuRoot(m_owner);
  return item;
}

// The rows only view the items, so a deleted item leaves every row first; the rows are
// otherwise kept as rebuildRows made them.
void CTabletMenuImpl::removeItemAt(int32_t index) {
  CKvTabletMenuItem* item = m_items.checkedAt(index);
  // An index out of range finds no item: nothing changes and nothing is marked.
  if (!item) return;
  for (const auto& row : m_rows) row->forget(item);
  for (const auto& [at, row] : m_emptyRows) row->forget(item);
  m_items.removeAt(index);
  markTabletMenuRoot(m_owner);
}

CKvTabletMenuRow* CTabletMenuImpl::getRowAt(int32_t index) const {
  // Checked against the rows of the last rebuild, not against Rows: after setRows(5) on a menu
  // built with 2, index 3 still answers null.
  if (index < 0 || index >= m_rowsBuilt) return nullptr;
  if (index < m_rows.count()) return m_rows.at(index);
  // The map makes an empty slot for a new index; the row put there is kept, so a second call
  // answers the same row.
  std::unique_ptr<CTabletMenuRowImpl>& row = m_emptyRows[index];
  if (!row) row = std::make_unique<CTabletMenuRowImpl>(const_cast<CTabletMenuImpl*>(this));
  return row.get();
}

void CTabletMenuImpl::rebuildRows() {
  m_rows.clear();
  m_emptyRows.clear();
  m_rowsBuilt = std::max(m_rowCount, 0);
  // Without columns no row can hold a cell, yet the rows still count: getRowAt answers an empty
  // row for each of them.
  if (m_columnCount <= 0) return;
  // With 3 columns, 5 items and 4 rows, row 0 takes items 0 to 2 and row 1 items 3 and 4; row 2
  // would start at 6, so the loop ends. The sums are 64-bit because a row's start or end can pass
  // the 32-bit range when Columns is huge.
  for (int32_t r = 0; r < m_rowsBuilt && int64_t(r) * m_columnCount < m_items.count(); ++r) {
    auto* row = m_rows.append(new CTabletMenuRowImpl(this));
    int64_t first = int64_t(r) * m_columnCount;
    for (int64_t i = first; i < first + m_columnCount && i < m_items.count(); ++i)
      row->take(m_items.at(static_cast<int32_t>(i)));
  }
}

void CTabletMenuRootImpl::copyFrom(CKvTabletMenuRoot* other) {
  if (!other || other == this) return;
  copyExtraContent(this, other);
  m_menus.clear();
  for (int32_t i = 0; i < other->getTabletMenuCount(); ++i)
    m_menus.append(new CTabletMenuImpl(m_owner))->copyFrom(other->getTabletMenuAt(i));
  m_modified = true;
}

CKvTabletMenu* CTabletMenuRootImpl::findTabletMenuByUID(const PdChar* uid) const {
  Text wanted = textOf(uid);
  // An empty search text finds nothing, even if a menu has an empty UID.
  if (wanted.empty()) return nullptr;
  return m_menus.findFirst(
      [&](CKvTabletMenu& m) { return equalsIgnoringCase(m.getUID().view(), wanted); });
}

CKvTabletMenu* CTabletMenuRootImpl::findTabletMenuByAlias(const PdChar* alias) const {
  Text wanted = textOf(alias);
  if (wanted.empty()) return nullptr;
  return m_menus.findFirst([&](CKvTabletMenu& m) { return hasAliasOf(m, wanted); });
}

void CTabletMenuRootImpl::insertTabletMenuAt(CKvTabletMenu* menu, int32_t index) {
  if (!m_menus.adopt(index, menu)) return;
  m_modified = true;
}

CKvTabletMenu* CTabletMenuRootImpl::createTabletMenuAt(int32_t index, const PdChar* uid) {
  auto* menu = new CTabletMenuImpl(m_owner);
  // The UID is not compared with those of the other menus; of two alike, the look-up by UID
  // answers the first.
  menu->setUID(uid);
  m_menus.insertAt(index, menu);
  m_modified = true;
  return menu;
}
