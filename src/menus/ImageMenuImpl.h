/*
 * Holds image menus in memory: a root with a list of menus, and menus with texts, aliases and a
 * list of items. Change tracking lives in one place, the root's modified flag, as menus and items
 * keep no flag of their own. An edit below the root stores its value and then reaches that flag
 * through the owner section, because entries hold no pointer to their parent. Plain setters mark
 * on each call, while alias edits, removals and moves mark only when the list reports a change.
 */
#pragma once

#include "../macros/Element.h"
#include "ImageMenu.h"

namespace cuikit {
// Marks the image menu root of the owner's menu group (through its legacy root).
void markImageMenuRoot(CKvCustSection* owner);
}  // namespace cuikit

// One entry of an image menu. An edit marks the root that belongs to the item's owner, whether or
// not the item sits in a menu of that root.
class CImageMenuItemImpl final : public CKvImageMenuItem, public cuikit::WithExtraContent {
 public:
  explicit CImageMenuItemImpl(CKvCustSection* owner) : m_owner(owner) {}
  void copyFrom(CKvImageMenuItem* other) override;
  PdString getUID() const override { return m_uid; }
  // Folds the stored number to a bool: after setBlankLine(5) the field holds 5 and this answers
  // true; only 0 answers false.
  bool isBlankLine() const override { return m_blankLine != 0; }
  PdString getSlideLibrary() const override { return m_slideLibrary; }
  PdString getSlideName() const override { return m_slideName; }
  int32_t getMajorVersion() const override { return m_revision.major; }
  int32_t getMinorVersion() const override { return m_revision.minor; }
  int32_t getUserVersion() const override { return m_revision.user; }
  PdString getDisplayName() const override { return m_displayName.text; }
  int32_t getDisplayNameXlate() const override { return m_displayName.xlate; }
  PdString getDisplayNameUID() const override { return m_displayName.uid; }
  PdString getMenuMacroID() const override { return m_macroID; }
  // The UID is stored as given, with no check here for a duplicate.
  void setUID(const PdChar* uid) override { store(m_uid, PdString(uid)); }
  void setBlankLine(int32_t blank) override { store(m_blankLine, blank); }
  void setSlideLibrary(const PdChar* library) override { store(m_slideLibrary, PdString(library)); }
  void setSlideName(const PdChar* name) override { store(m_slideName, PdString(name)); }
  void setMajorVersion(int32_t v) override { store(m_revision.major, v); }
  void setMinorVersion(int32_t v) override { store(m_revision.minor, v); }
  void setUserVersion(int32_t v) override { store(m_revision.user, v); }
  // Text, xlate and UID are set one by one, so a new text, even an empty one, leaves the other two
  // as they were.
  void setDisplayName(const PdChar* text) override { store(m_displayName.text, PdString(text)); }
  void setDisplayNameXlate(int32_t xlate) override { store(m_displayName.xlate, xlate); }
  void setDisplayNameUID(const PdChar* uid) override { store(m_displayName.uid, PdString(uid)); }
  void setMenuMacroID(const PdChar* uid) override { store(m_macroID, PdString(uid)); }
  CKvCustSection* getOwner() const override { return m_owner; }

 private:
  // Both parameters deduce T, so they must agree exactly. That is why the text setters build a
  // PdString first: passing the raw PdChar pointer would not compile. There is no comparison with
  // the old value, so setting a field to what it already holds still marks the root.
  template <class T>
  void store(T& field, T value) {
    field = std::move(value);
    cuikit::markImageMenuRoot(m_owner);
  }

  int32_t m_blankLine = 0;
  PdString m_slideLibrary;
  PdString m_slideName;
  PdString m_uid;
  cuikit::Revision m_revision;
  cuikit::NameTriple m_displayName;
  PdString m_macroID;
  // Set once by the constructor and not freed here. The setters need it to find the root, so it
  // has to outlive the item's last edit.
  CKvCustSection* m_owner;
};

// One image menu, with its items in m_items. Its own fields go through store and its list edits
// through markIf, so a new mutator should use one of the two or the change will not show in the
// root's flag.
class CImageMenuImpl final : public CKvImageMenu, public cuikit::WithExtraContent {
 public:
  explicit CImageMenuImpl(CKvCustSection* owner) : m_owner(owner) {}
  void copyFrom(CKvImageMenu* other) override;
  PdString getUID() const override { return m_uid; }
  int32_t getMajorVersion() const override { return m_revision.major; }
  int32_t getMinorVersion() const override { return m_revision.minor; }
  int32_t getUserVersion() const override { return m_revision.user; }
  PdString getDialogTitle() const override { return m_dialogTitle.text; }
  int32_t getDialogTitleXlate() const override { return m_dialogTitle.xlate; }
  PdString getDialogTitleUID() const override { return m_dialogTitle.uid; }
  PdString getDescription() const override { return m_description.text; }
  int32_t getDescriptionXlate() const override { return m_description.xlate; }
  PdString getDescriptionUID() const override { return m_description.uid; }
  void setUID(const PdChar* uid) override { store(m_uid, PdString(uid)); }
  void setMajorVersion(int32_t v) override { store(m_revision.major, v); }
  void setMinorVersion(int32_t v) override { store(m_revision.minor, v); }
  void setUserVersion(int32_t v) override { store(m_revision.user, v); }
  void setDialogTitle(const PdChar* text) override { store(m_dialogTitle.text, PdString(text)); }
  void setDialogTitleXlate(int32_t xlate) override { store(m_dialogTitle.xlate, xlate); }
  void setDialogTitleUID(const PdChar* uid) override { store(m_dialogTitle.uid, PdString(uid)); }
  void setDescription(const PdChar* text) override { store(m_description.text, PdString(text)); }
  void setDescriptionXlate(int32_t xlate) override { store(m_description.xlate, xlate); }
  void setDescriptionUID(const PdChar* uid) override { store(m_description.uid, PdString(uid)); }
  void addAlias(const PdChar* alias) override { insertAliasAt(alias, -1); }
  // Also serves addAlias, which passes index -1. The alias list decides whether the alias goes in,
  // and a refused one leaves the root unmarked.
  void insertAliasAt(const PdChar* alias, int32_t index) override {
    markIf(m_aliases.insertAt(alias, index));
  }
  void removeAliasAt(int32_t index) override { markIf(m_aliases.removeAt(index)); }
  void removeAlias(const PdChar* alias) override { markIf(m_aliases.remove(alias)); }
  int32_t getAliasCount() const override { return m_aliases.count(); }
  PdString getAliasAt(int32_t index) const override { return m_aliases.at(index); }
  void clearAliases() override { markIf(m_aliases.clear()); }
  int32_t getItemCount() const override { return m_items.count(); }
  // The pointer refers to an item held by m_items, so callers must not delete it or use it after
  // the item is removed.
  CKvImageMenuItem* getItemAt(int32_t index) const override { return m_items.checkedAt(index); }
  CKvImageMenuItem* createItemAt(int32_t index) override;
  void removeItemAt(int32_t index) override { markIf(m_items.removeAt(index)); }
  void moveItem(int32_t from, int32_t to) override { markIf(m_items.move(from, to)); }
  CKvCustSection* getOwner() const override { return m_owner; }

 private:
  template <class T>
  void store(T& field, T value) {
    field = std::move(value);
    cuikit::markImageMenuRoot(m_owner);
  }
  // Takes the list's own answer on whether anything changed, so that a call without effect does
  // not make the section look edited.
  void markIf(bool changed) {
    if (changed) cuikit::markImageMenuRoot(m_owner);
  }

  PdString m_uid;
  cuikit::Revision m_revision;
  cuikit::NameTriple m_dialogTitle;
  cuikit::NameTriple m_description;
  cuikit::AliasList m_aliases;
  cuikit::OwningList<CKvImageMenuItem> m_items;
  CKvCustSection* m_owner;
};

// Top of the family and holder of its modified flag. Its own list edits set the flag directly,
// with no detour through the owner.
class CImageMenuRootImpl final : public CKvImageMenuRoot, public cuikit::WithExtraContent {
 public:
  explicit CImageMenuRootImpl(CKvCustSection* owner) : m_owner(owner) {}
  int32_t getImageMenuCount() const override { return m_menus.count(); }
  CKvImageMenu* getImageMenuAt(int32_t index) const override { return m_menus.checkedAt(index); }
  CKvImageMenu* createImageMenuAt(int32_t index) override;
  void removeImageMenu(CKvImageMenu* menu) override { markIf(m_menus.remove(menu)); }
  void removeImageMenuAt(int32_t index) override { markIf(m_menus.removeAt(index)); }
  void moveImageMenu(int32_t from, int32_t to) override { markIf(m_menus.move(from, to)); }
  CKvCustSection* getOwner() const override { return m_owner; }
  void copyFrom(CKvImageMenuRoot* other) override;
  bool isModified() const override { return m_modified; }
  // Sets or clears the flag alone and touches no menu. After a clear, the next setter call on a
  // menu or item of this owner sets it again.
  void setModified(bool modified) override { m_modified = modified; }

 private:
  // Only ever raises the flag: a call without effect after a real change must not hide that
  // change, so false leaves an earlier true standing.
  void markIf(bool changed) {
    if (changed) m_modified = true;
  }

  cuikit::OwningList<CKvImageMenu> m_menus;
  CKvCustSection* m_owner;
  bool m_modified = false;
};
