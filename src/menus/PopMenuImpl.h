/*
 * Implements the pop menu interfaces as field holders that report their edits. A root owns menus,
 * and a menu owns its aliases and its entries, which are command items, separators or references
 * to other menus by UID. Each object keeps a pointer to its owner section; items and menus use it
 * in store and markIf to mark the pop menu root after a change, while the root has its own flag.
 * Readers can fill objects through the take and append members, which handle whole values, and
 * other callers use the setters.
 */
#pragma once

#include <optional>

#include "../macros/Element.h"
#include "PopMenu.h"

namespace cuikit {
// Marks the pop menu root of the owner section's menu group as modified. The item, reference and
// menu classes below call it after an edit.
void markPopMenuRoot(CKvCustSection* owner);
// The number of a "POP<digits>" alias (letter case ignored), or none when the alias is not
// of that form or the number does not fit 32 bits.
std::optional<int32_t> popAliasNumber(Text alias);
// True for POP1 to POP499, so "POP0" and "POP500" fail.
bool isPullDownAlias(Text alias);
// True for POP0 and for POP500 to POP999. No alias passes both this test and the one above, and
// text such as "File" passes neither.
bool isContextAlias(Text alias);

// The texts of a command item, of a submenu reference and of a pop menu: the readers hand
// them over whole and the writers read them in place (another implementation's elements give
// them through the class's textsOf, a copy from the getters).
struct PopMenuItemTexts {
  PdString uid;
  NameTriple name;
  PdString macroID;
};
struct PopMenuRefTexts {
  PdString uid;
  PdString popMenuUID;
};
struct PopMenuTexts {
  PdString uid;
  NameTriple name;
  NameTriple description;
};
}  // namespace cuikit

// A command item or a separator in one class: m_separator alone decides which, so setSeparator can
// turn one into the other in place, and a separator can still hold a name and a macro ID.
class CPopMenuItemImpl final : public CKvPopMenuItem, public cuikit::WithExtraContent {
 public:
  // Any nonzero separator value makes a separator. A new item marks nothing until it is edited or
  // put into a menu.
  CPopMenuItemImpl(CKvCustSection* owner, int32_t separator)
      : m_separator(separator), m_owner(owner) {}
  void copyFrom(CKvPopMenuItemBase* other) override;
  int32_t getEntryKind() const override { return 0; }
  PdString getUID() const override { return m_texts.uid; }
  void setUID(const PdChar* uid) override { store(m_texts.uid, PdString(uid)); }
  int32_t getMajorVersion() const override { return m_revision.major; }
  int32_t getMinorVersion() const override { return m_revision.minor; }
  int32_t getUserVersion() const override { return m_revision.user; }
  void setMajorVersion(int32_t v) override { store(m_revision.major, v); }
  void setMinorVersion(int32_t v) override { store(m_revision.minor, v); }
  void setUserVersion(int32_t v) override { store(m_revision.user, v); }
  CKvCustSection* getOwner() const override { return m_owner; }
  // Derived from the flag on each call, so it can't drift from isSeparator: a stored 5 reads back
  // as 5 there and as Separator here.
  int32_t getItemType() const override {
    return m_separator ? PopMenuItemType::Separator : PopMenuItemType::Command;
  }
  PdString getMenuGroupName() const override;

  int32_t isSeparator() const override { return m_separator; }
  int32_t hasDiesel() const override { return m_hasDiesel; }
  PdString getName() const override { return m_texts.name.text; }
  int32_t getNameXlate() const override { return m_texts.name.xlate; }
  PdString getNameUID() const override { return m_texts.name.uid; }
  PdString getMenuMacroID() const override { return m_texts.macroID; }
  int32_t getMergeIndex() const override { return m_mergeIndex; }
  void setSeparator(int32_t v) override { store(m_separator, v); }
  void setHasDiesel(int32_t v) override { store(m_hasDiesel, v); }
  void setName(const PdChar* t) override { store(m_texts.name.text, PdString(t)); }
  void setNameXlate(int32_t v) override { store(m_texts.name.xlate, v); }
  void setNameUID(const PdChar* t) override { store(m_texts.name.uid, PdString(t)); }
  void setMenuMacroID(const PdChar* t) override { store(m_texts.macroID, PdString(t)); }
  void setMergeIndex(int32_t v) override { store(m_mergeIndex, v); }

  // Builds the texts from the public getters, which also works for items of another
  // implementation. Our own items offer texts() instead, which copies nothing.
  static cuikit::PopMenuItemTexts textsOf(const CKvPopMenuItem& item);
  // The reference points into the item, so it ends with the item and shows later edits.
  const cuikit::PopMenuItemTexts& texts() const { return m_texts; }
  // Replaces all the texts with one mark instead of one per setter. A field left empty in the
  // argument clears the item's field, so callers fill in everything they want to keep.
  void takeTexts(cuikit::PopMenuItemTexts texts) { store(m_texts, std::move(texts)); }

 private:
  template <class T>
  void store(T& field, T value) {
    // Both parameters deduce T, so callers convert to the field's exact type first. Values are not
    // compared: storing an equal one marks the root too.
    field = std::move(value);
    cuikit::markPopMenuRoot(m_owner);
  }

  int32_t m_separator;
  int32_t m_hasDiesel = 0;
  cuikit::Revision m_revision;
  cuikit::PopMenuItemTexts m_texts;
  int32_t m_mergeIndex = -1;
  // Set at construction only. copyFrom leaves it alone, so a copy stays with its own section.
  CKvCustSection* m_owner;
};

// A menu entry that stands for another pop menu. It holds that menu's UID rather than a pointer,
// so the target can be created later or removed without touching this entry, and nothing here
// checks that it exists.
class CPopMenuRefImpl final : public CKvPopMenuRef, public cuikit::WithExtraContent {
 public:
  explicit CPopMenuRefImpl(CKvCustSection* owner) : m_owner(owner) {}
  void copyFrom(CKvPopMenuItemBase* other) override;
  int32_t getEntryKind() const override { return 1; }
  PdString getUID() const override { return m_texts.uid; }
  void setUID(const PdChar* uid) override { store(m_texts.uid, PdString(uid)); }
  int32_t getMajorVersion() const override { return m_revision.major; }
  int32_t getMinorVersion() const override { return m_revision.minor; }
  int32_t getUserVersion() const override { return m_revision.user; }
  void setMajorVersion(int32_t v) override { store(m_revision.major, v); }
  void setMinorVersion(int32_t v) override { store(m_revision.minor, v); }
  void setUserVersion(int32_t v) override { store(m_revision.user, v); }
  CKvCustSection* getOwner() const override { return m_owner; }
  int32_t getItemType() const override { return PopMenuItemType::Submenu; }
  PdString getMenuGroupName() const override;

  PdString getPopMenuUID() const override { return m_texts.popMenuUID; }
  void setPopMenuUID(const PdChar* uid) override { store(m_texts.popMenuUID, PdString(uid)); }

  static cuikit::PopMenuRefTexts textsOf(const CKvPopMenuRef& ref);
  const cuikit::PopMenuRefTexts& texts() const { return m_texts; }
  // Both UIDs are replaced together, so a caller that changes one must fill in the other as well.
  void takeTexts(cuikit::PopMenuRefTexts texts) { store(m_texts, std::move(texts)); }

 private:
  template <class T>
  void store(T& field, T value) {
    field = std::move(value);
    cuikit::markPopMenuRoot(m_owner);
  }

  cuikit::PopMenuRefTexts m_texts;
  cuikit::Revision m_revision;
  CKvCustSection* m_owner;
};

// A pop menu with its aliases and entries. Order counts in both lists: getPullDownAlias and
// getContextAlias answer the first alias that fits, and items are reached by index.
class CPopMenuImpl final : public CKvPopMenu, public cuikit::WithExtraContent {
 public:
  explicit CPopMenuImpl(CKvCustSection* owner) : m_owner(owner) {}
  void copyFrom(CKvPopMenu* other) override;
  int32_t hasDiesel() const override { return m_hasDiesel; }
  PdString getUID() const override { return m_texts.uid; }
  int32_t getMajorVersion() const override { return m_revision.major; }
  int32_t getMinorVersion() const override { return m_revision.minor; }
  int32_t getUserVersion() const override { return m_revision.user; }
  PdString getName() const override { return m_texts.name.text; }
  int32_t getNameXlate() const override { return m_texts.name.xlate; }
  PdString getNameUID() const override { return m_texts.name.uid; }
  PdString getDescription() const override { return m_texts.description.text; }
  int32_t getDescriptionXlate() const override { return m_texts.description.xlate; }
  PdString getDescriptionUID() const override { return m_texts.description.uid; }
  int32_t getWorkspaceBehavior() const override { return m_workspaceBehavior; }
  void setHasDiesel(int32_t v) override { store(m_hasDiesel, v); }
  void setUID(const PdChar* t) override { store(m_texts.uid, PdString(t)); }
  void setMajorVersion(int32_t v) override { store(m_revision.major, v); }
  void setMinorVersion(int32_t v) override { store(m_revision.minor, v); }
  void setUserVersion(int32_t v) override { store(m_revision.user, v); }
  void setName(const PdChar* t) override { store(m_texts.name.text, PdString(t)); }
  void setNameXlate(int32_t v) override { store(m_texts.name.xlate, v); }
  void setNameUID(const PdChar* t) override { store(m_texts.name.uid, PdString(t)); }
  void setDescription(const PdChar* text) override;
  void setDescriptionXlate(int32_t v) override { store(m_texts.description.xlate, v); }
  void setDescriptionUID(const PdChar* t) override { store(m_texts.description.uid, PdString(t)); }
  // The one setter that marks nothing.
  void setWorkspaceBehavior(int32_t v) override { m_workspaceBehavior = v; }

  void addAlias(const PdChar* alias) override { insertAliasAt(alias, -1); }
  // addAlias passes -1 to append. The root is marked only when the list reports a change, so an
  // alias it turns away leaves the mark as it was.
  void insertAliasAt(const PdChar* alias, int32_t index) override {
    markIf(m_aliases.insertAt(alias, index));
  }
  void removeAliasAt(int32_t index) override { markIf(m_aliases.removeAt(index)); }
  void removeAlias(const PdChar* alias) override { markIf(m_aliases.remove(alias)); }
  int32_t getAliasCount() const override { return m_aliases.count(); }
  PdString getAliasAt(int32_t index) const override { return m_aliases.at(index); }
  void clearAliases() override { markIf(m_aliases.clear()); }
  PdString getPullDownAlias() const override;
  PdString getContextAlias() const override;

  int32_t getItemCount() const override { return m_items.count(); }
  CKvPopMenuItemBase* getItemAt(int32_t index) const override { return m_items.checkedAt(index); }
  void addItem(CKvPopMenuItemBase* item) override { insertItemAt(item, -1); }
  CKvPopMenuItemBase* createItemAt(int32_t index, int32_t type) override;
  // Hands the item to m_items, with -1 for the end as addItem uses it. If the list refuses the
  // item, nothing is marked.
  void insertItemAt(CKvPopMenuItemBase* item, int32_t index) override;
  void removeItem(CKvPopMenuItemBase* item) override { markIf(m_items.remove(item)); }
  void removeItemAt(int32_t index) override { markIf(m_items.removeAt(index)); }
  void moveItem(int32_t from, int32_t to) override { markIf(m_items.move(from, to)); }
  CKvCustSection* getOwner() const override { return m_owner; }
  PopMenuKind getMenuKind() const override;
  PdString getMenuGroupName() const override;

  static cuikit::PopMenuTexts textsOf(const CKvPopMenu& menu);
  const cuikit::PopMenuTexts& texts() const { return m_texts; }
  // A new command item or separator, or a new submenu reference, at the end: a reader's
  // createItemAt.
  CPopMenuItemImpl* appendItem(bool separator) {
    // append returns the concrete class, so a reader can go on to call takeTexts without a cast.
    return append(new CPopMenuItemImpl(m_owner, separator));
  }
  CPopMenuRefImpl* appendRef() { return append(new CPopMenuRefImpl(m_owner)); }
  // Marks the root reached through the owner even when the menu is not in a list yet, as happens
  // in createPopMenuAt.
  void takeUID(PdString uid) { store(m_texts.uid, std::move(uid)); }
  // The name and the description as a reader found them.
  void takeNames(cuikit::NameTriple name, cuikit::NameTriple description) {
    // Assigned directly because the store on the next line marks the root for both triples.
    m_texts.name = std::move(name);
    store(m_texts.description, std::move(description));
  }

 private:
  template <class T>
  void store(T& field, T value) {
    field = std::move(value);
    cuikit::markPopMenuRoot(m_owner);
  }
  void markIf(bool changed) {
    if (changed) cuikit::markPopMenuRoot(m_owner);
  }
  template <class Entry>
  Entry* append(Entry* entry) {
    m_items.append(entry);
    cuikit::markPopMenuRoot(m_owner);
    return entry;
  }

  int32_t m_hasDiesel = 0;
  cuikit::PopMenuTexts m_texts;
  cuikit::Revision m_revision;
  cuikit::AliasList m_aliases;
  cuikit::OwningList<CKvPopMenuItemBase> m_items;
  int32_t m_workspaceBehavior = kAddMenuOnly;
  CKvCustSection* m_owner;
};

// The list of pop menus and the modified flag for the whole family. Its own edits set m_modified
// directly instead of asking the section for its root.
class CPopMenuRootImpl final : public CKvPopMenuRoot, public cuikit::WithExtraContent {
 public:
  explicit CPopMenuRootImpl(CKvCustSection* owner) : m_owner(owner) {}
  int32_t getPopMenuCount() const override { return m_menus.count(); }
  CKvPopMenu* getPopMenuAt(int32_t index) const override { return m_menus.checkedAt(index); }
  CKvPopMenu* findPopMenuByUID(const PdChar* uid) const override;
  CKvPopMenu* findPopMenuByAlias(const PdChar* alias) const override;
  void addPopMenu(CKvPopMenu* menu) override { insertPopMenuAt(menu, -1); }
  void insertPopMenuAt(CKvPopMenu* menu, int32_t index) override;
  void removePopMenu(CKvPopMenu* menu) override { markIf(m_menus.remove(menu)); }
  void removePopMenuAt(int32_t index) override { markIf(m_menus.removeAt(index)); }
  CKvPopMenu* createPopMenuAt(int32_t index, const PdChar* uid) override;
  // The same with the UID a reader made.
  CPopMenuImpl* createPopMenuAt(int32_t index, PdString uid);
  void movePopMenu(int32_t from, int32_t to) override { markIf(m_menus.move(from, to)); }
  CKvCustSection* getOwner() const override { return m_owner; }
  void copyFrom(CKvPopMenuRoot* other) override;
  bool isModified() const override { return m_modified; }
  // The one member that can clear the flag, since edits only raise it.
  void setModified(bool modified) override { m_modified = modified; }

 private:
  // The list's remove and move calls answer whether they changed something, so removing a menu
  // that isn't there does not mark the root.
  void markIf(bool changed) {
    if (changed) m_modified = true;
  }

  cuikit::OwningList<CKvPopMenu> m_menus;
  CKvCustSection* m_owner;
  bool m_modified = false;
};
