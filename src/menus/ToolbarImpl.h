/*
 * Holds the toolbar model in memory: a root with a list of toolbars, toolbars with a list of
 * items, and four item classes built on one template for their shared fields. Each object keeps
 * the section that owns it, handed down when a parent creates a child, and no object points to its
 * parent. A change to an item or toolbar therefore reaches the root's modified state through the
 * section. Field setters mark on nearly every call, even for an equal value, while list edits mark
 * only when the list reports a change.
 */
#pragma once

#include "../macros/Element.h"
#include "Toolbar.h"

namespace cuikit {
// Takes the section because that is the only link an item or toolbar has towards its root.
void markToolbarRoot(CKvCustSection* owner);
// The item types there are: 0 a button, 1 a separator, 2 a control, 3 a flyout.
inline bool isKnownItemType(int32_t type) {
  // Relies on the four types being consecutive: -1 and 4 are refused, 0 to 3 pass. A type added
  // after Flyout stays unknown until the upper bound moves, and toolbar copies would drop its
  // items.
  return type >= ToolbarItemType::Button && type <= ToolbarItemType::Flyout;
}

// The texts of a toolbar item, and of a button: the readers hand them over whole and the
// writers read them in place (another implementation's items give them through the class's
// textsOf, a copy from the getters).
struct ToolbarItemTexts {
  // Every Texts type given to ToolbarItemCommon needs a member with this name, since getUID,
  // setUID and copyCommon use it directly.
  PdString uid;
};
struct ToolbarButtonTexts {
  // The order of the members matters, because CToolbarButtonImpl::textsOf fills them by position.
  PdString uid;
  NameTriple name;
  PdString macroID;
};

// The fields every toolbar item has: UID (in its texts), revision and owner, and their
// operations.
template <class Interface, int32_t Type, class Texts = ToolbarItemTexts>
class ToolbarItemCommon : public Interface, public WithExtraContent {
 public:
  // The section is kept as a plain pointer that is not deleted or replaced here, so it has to
  // outlive the item.
  explicit ToolbarItemCommon(CKvCustSection* owner) : m_owner(owner) {}
  // The type is a template argument, so an item cannot change its type; another type means a new
  // item.
  int32_t getItemType() const override { return Type; }
  PdString getUID() const override { return m_texts.uid; }
  // The PdString is built before the call because store deduces T from both arguments, and a raw
  // character pointer would not match the field.
  void setUID(const PdChar* uid) override { store(m_texts.uid, PdString(uid)); }
  int32_t getMajorVersion() const override { return m_revision.major; }
  int32_t getMinorVersion() const override { return m_revision.minor; }
  int32_t getUserVersion() const override { return m_revision.user; }
  void setMajorVersion(int32_t v) override { store(m_revision.major, v); }
  void setMinorVersion(int32_t v) override { store(m_revision.minor, v); }
  void setUserVersion(int32_t v) override { store(m_revision.user, v); }
  CKvCustSection* getOwner() const override { return m_owner; }
  PdString getMenuGroupName() const override { return cuikit::menuGroupNameOf(m_owner); }

  // Refers to the live texts, so a later setter or takeTexts changes what the caller sees through
  // it.
  const Texts& texts() const { return m_texts; }
  // Replaces all the texts and marks once. For a button that is the UID, the name triple and the
  // macro ID in one step, so a field left empty in the argument empties the item's own.
  void takeTexts(Texts texts) { store(m_texts, std::move(texts)); }

 protected:
  template <class T>
  void store(T& field, T value) {
    // The assignment comes before the mark, and there is no test for an equal value, so setting
    // the same value again marks too.
    field = std::move(value);
    markToolbarRoot(m_owner);
  }
  // UID and revision from another item.
  void copyCommon(const CKvToolbarItemBase& src) {
    // Marks nothing itself: each copyFrom calls this among its other assignments and marks once at
    // the end. The owner is left out on purpose of the copy's rule that an item stays in its own
    // section.
    m_texts.uid = src.getUID();
    m_revision = {src.getMajorVersion(), src.getMinorVersion(), src.getUserVersion()};
    copyExtraContent(this, &src);
  }

  // Protected so that the item classes can read and replace their texts directly.
  Texts m_texts;
  Revision m_revision;
  CKvCustSection* m_owner;
};
}  // namespace cuikit

// Has no fields beyond the common ones, so a copy carries the UID, the revision and the extra
// content.
class CToolbarSeperatorImpl final
    : public cuikit::ToolbarItemCommon<CKvToolbarSeperator, ToolbarItemType::Separator> {
 public:
  using ToolbarItemCommon::ToolbarItemCommon;
  void copyFrom(CKvToolbarItemBase* other) override;
  // Accepts the base interface because the UID, which every item has, is the only text needed.
  static cuikit::ToolbarItemTexts textsOf(const CKvToolbarItemBase& item) {
    return {item.getUID()};
  }
};

// Keeps its UID, name and macro ID together in ToolbarButtonTexts, so takeTexts can fill them in
// one call.
class CToolbarButtonImpl final
    : public cuikit::ToolbarItemCommon<CKvToolbarButton, ToolbarItemType::Button,
                                       cuikit::ToolbarButtonTexts> {
 public:
  using ToolbarItemCommon::ToolbarItemCommon;
  void copyFrom(CKvToolbarItemBase* other) override;
  static cuikit::ToolbarButtonTexts textsOf(const CKvToolbarButton& button);
  PdString getName() const override { return m_texts.name.text; }
  int32_t getNameXlate() const override { return m_texts.name.xlate; }
  PdString getNameUID() const override { return m_texts.name.uid; }
  PdString getMenuMacroID() const override { return m_texts.macroID; }
  PdString getExtraText1() const override { return m_extraText1; }
  PdString getExtraText2() const override { return m_extraText2; }
  void setName(const PdChar* t) override { store(m_texts.name.text, PdString(t)); }
  void setNameXlate(int32_t v) override { store(m_texts.name.xlate, v); }
  void setNameUID(const PdChar* t) override { store(m_texts.name.uid, PdString(t)); }
  void setMenuMacroID(const PdChar* t) override { store(m_texts.macroID, PdString(t)); }
  // Marks the root like the other setters, although copyFrom does not carry the two extra texts
  // over.
  void setExtraText1(const PdChar* t) override { store(m_extraText1, PdString(t)); }
  void setExtraText2(const PdChar* t) override { store(m_extraText2, PdString(t)); }

 private:
  // These two lie outside the texts struct, so takeTexts leaves them untouched and only their
  // setters change them.
  PdString m_extraText1;
  PdString m_extraText2;
};

// Uses the default texts, which hold just the UID, so takeTexts does not fill the control; that
// needs setControl.
class CToolbarControlImpl final
    : public cuikit::ToolbarItemCommon<CKvToolbarControl, ToolbarItemType::Control> {
 public:
  using ToolbarItemCommon::ToolbarItemCommon;
  void copyFrom(CKvToolbarItemBase* other) override;
  PdString getControl() const override { return m_control; }
  void setControl(const PdChar* t) override { store(m_control, PdString(t)); }

 private:
  PdString m_control;
};

// Its texts struct holds just the UID as well. Name, description, images and alias are separate
// fields, each filled by its own setter or by copyFrom.
class CToolbarFlyoutImpl final
    : public cuikit::ToolbarItemCommon<CKvToolbarFlyout, ToolbarItemType::Flyout> {
 public:
  using ToolbarItemCommon::ToolbarItemCommon;
  void copyFrom(CKvToolbarItemBase* other) override;
  int32_t getUseOwnIcon() const override { return m_useOwnIcon; }
  PdString getTargetAlias() const override { return m_targetAlias; }
  PdString getFlyoutName() const override { return m_flyoutName.text; }
  int32_t getFlyoutNameXlate() const override { return m_flyoutName.xlate; }
  PdString getFlyoutNameUID() const override { return m_flyoutName.uid; }
  PdString getDescription() const override { return m_description.text; }
  int32_t getDescriptionXlate() const override { return m_description.xlate; }
  PdString getDescriptionUID() const override { return m_description.uid; }
  PdString getSmallImage() const override { return m_smallImage; }
  PdString getLargeImage() const override { return m_largeImage; }
  void setUseOwnIcon(int32_t v) override { store(m_useOwnIcon, v); }
  // The one item setter that marks nothing.
  void setTargetAlias(const PdChar* t) override { m_targetAlias = PdString(t); }
  void setFlyoutName(const PdChar* t) override { store(m_flyoutName.text, PdString(t)); }
  void setFlyoutNameXlate(int32_t v) override { store(m_flyoutName.xlate, v); }
  void setFlyoutNameUID(const PdChar* t) override { store(m_flyoutName.uid, PdString(t)); }
  // Hands the whole triple to setTripleText, where setFlyoutName replaces the text alone and
  // leaves its other two parts.
  void setDescription(const PdChar* text) override;
  void setDescriptionXlate(int32_t v) override { store(m_description.xlate, v); }
  void setDescriptionUID(const PdChar* t) override { store(m_description.uid, PdString(t)); }
  void setSmallImage(const PdChar* t) override { store(m_smallImage, PdString(t)); }
  void setLargeImage(const PdChar* t) override { store(m_largeImage, PdString(t)); }

 private:
  // A new flyout starts with 0 here until the setter or a copy changes it.
  int32_t m_useOwnIcon = 0;
  PdString m_targetAlias;
  cuikit::NameTriple m_flyoutName;
  cuikit::NameTriple m_description;
  PdString m_smallImage;
  PdString m_largeImage;
};

// Passes its own section on to each item it creates. Field setters mark through store at every
// call; alias and item edits go through markIf.
class CToolbarImpl final : public CKvToolbar, public cuikit::WithExtraContent {
 public:
  explicit CToolbarImpl(CKvCustSection* owner) : m_owner(owner) {}
  void copyFrom(CKvToolbar* other) override;
  // Has no field behind it and is the same for every toolbar.
  int32_t getReserved() const override { return 0; }
  PdString getUID() const override { return m_uid; }
  int32_t getToolbarOrient() const override { return m_orient; }
  int32_t isVisible() const override { return m_visible; }
  int32_t getXVal() const override { return m_xVal; }
  int32_t getYVal() const override { return m_yVal; }
  int32_t getRows() const override { return m_rows; }
  int32_t getMajorVersion() const override { return m_revision.major; }
  int32_t getMinorVersion() const override { return m_revision.minor; }
  int32_t getUserVersion() const override { return m_revision.user; }
  PdString getDescription() const override { return m_description.text; }
  int32_t getDescriptionXlate() const override { return m_description.xlate; }
  PdString getDescriptionUID() const override { return m_description.uid; }
  PdString getName() const override { return m_name.text; }
  int32_t getNameXlate() const override { return m_name.xlate; }
  PdString getNameUID() const override { return m_name.uid; }
  void setUID(const PdChar* t) override { store(m_uid, PdString(t)); }
  // The number is stored as given, with no range check, as in the other integer setters.
  void setToolbarOrient(int32_t v) override { store(m_orient, v); }
  void setVisible(int32_t v) override { store(m_visible, v); }
  void setXVal(int32_t v) override { store(m_xVal, v); }
  void setYVal(int32_t v) override { store(m_yVal, v); }
  void setRows(int32_t v) override { store(m_rows, v); }
  void setMajorVersion(int32_t v) override { store(m_revision.major, v); }
  void setMinorVersion(int32_t v) override { store(m_revision.minor, v); }
  void setUserVersion(int32_t v) override { store(m_revision.user, v); }
  void setDescription(const PdChar* text) override;
  void setDescriptionXlate(int32_t v) override { store(m_description.xlate, v); }
  void setDescriptionUID(const PdChar* t) override { store(m_description.uid, PdString(t)); }
  void setName(const PdChar* t) override { store(m_name.text, PdString(t)); }
  void setNameXlate(int32_t v) override { store(m_name.xlate, v); }
  void setNameUID(const PdChar* t) override { store(m_name.uid, PdString(t)); }

  // An index of -1 stands for the end, as it does in addItem and in the root's addToolbar.
  void addAlias(const PdChar* alias) override { insertAliasAt(alias, -1); }
  void insertAliasAt(const PdChar* alias, int32_t index) override {
    // The list's answer decides the mark, so an edit that it reports as no change leaves the
    // modified state alone.
    markIf(m_aliases.insertAt(alias, index));
  }
  void removeAliasAt(int32_t index) override { markIf(m_aliases.removeAt(index)); }
  void removeAlias(const PdChar* alias) override { markIf(m_aliases.remove(alias)); }
  int32_t getAliasCount() const override { return m_aliases.count(); }
  PdString getAliasAt(int32_t index) const override { return m_aliases.at(index); }
  void clearAliases() override { markIf(m_aliases.clear()); }

  int32_t getItemCount() const override { return m_items.count(); }
  CKvToolbarItemBase* getItemAt(int32_t index) const override { return m_items.checkedAt(index); }
  // Goes through insertItemAt, so an item the list does not adopt leaves the toolbar unmarked.
  void addItem(CKvToolbarItemBase* item) override { insertItemAt(item, -1); }
  CKvToolbarItemBase* createItemAt(int32_t index, int32_t type) override;
  void insertItemAt(CKvToolbarItemBase* item, int32_t index) override;
  void removeItem(CKvToolbarItemBase* item) override { markIf(m_items.remove(item)); }
  void removeItemAt(int32_t index) override { markIf(m_items.removeAt(index)); }
  void moveItem(int32_t from, int32_t to) override { markIf(m_items.move(from, to)); }
  CKvCustSection* getOwner() const override { return m_owner; }
  PdString getMenuGroupName() const override;

  // A new item of our own class at the end: a reader's createItemAt.
  template <class Item>
  Item* append() {
    // Item has to be constructible from a section and derive from CKvToolbarItemBase. The caller
    // gets the concrete class back and can call takeTexts on it without a cast; the list keeps the
    // item.
    auto* item = new Item(m_owner);
    m_items.append(item);
    cuikit::markToolbarRoot(m_owner);
    return item;
  }

 private:
  template <class T>
  void store(T& field, T value) {
    // The value was passed by copy, so moving from it does not touch the caller's object.
    field = std::move(value);
    cuikit::markToolbarRoot(m_owner);
  }
  void markIf(bool changed) {
    if (changed) cuikit::markToolbarRoot(m_owner);
  }

  PdString m_uid;
  // These defaults are what a toolbar has when it is created and not filled: not visible, at 100,
  // 100, with one row.
  int32_t m_orient = 1;
  int32_t m_visible = 0;
  int32_t m_xVal = 100;
  int32_t m_yVal = 100;
  int32_t m_rows = 1;
  cuikit::Revision m_revision;
  cuikit::NameTriple m_description;
  cuikit::NameTriple m_name;
  cuikit::AliasList m_aliases;
  // Items made by createItemAt, append and copyFrom are put in here and deleted nowhere else in
  // the class, so callers must not delete the pointers they get back.
  cuikit::OwningList<CKvToolbarItemBase> m_items;
  CKvCustSection* m_owner;
};

// Keeps the modified flag that edits are recorded in. Its own list edits set the flag directly on
// this object, so they count even if the section's menu group holds another root. The section is
// kept to be handed to the toolbars created here.
class CToolbarRootImpl final : public CKvToolbarRoot, public cuikit::WithExtraContent {
 public:
  explicit CToolbarRootImpl(CKvCustSection* owner) : m_owner(owner) {}
  int32_t getToolbarCount() const override { return m_toolbars.count(); }
  CKvToolbar* getToolbarAt(int32_t index) const override { return m_toolbars.checkedAt(index); }
  CKvToolbar* findToolbarByUID(const PdChar* uid) const override;
  CKvToolbar* findToolbarByAlias(const PdChar* alias) const override;
  void addToolbar(CKvToolbar* toolbar) override { insertToolbarAt(toolbar, -1); }
  void insertToolbarAt(CKvToolbar* toolbar, int32_t index) override;
  void removeToolbar(CKvToolbar* toolbar) override { markIf(m_toolbars.remove(toolbar)); }
  void removeToolbarAt(int32_t index) override { markIf(m_toolbars.removeAt(index)); }
  CKvToolbar* createToolbarAt(int32_t index, const PdChar* uid) override;
  void moveToolbar(int32_t from, int32_t to) override { markIf(m_toolbars.move(from, to)); }
  CKvCustSection* getOwner() const override { return m_owner; }
  void copyFrom(CKvToolbarRoot* other) override;
  bool isModified() const override { return m_modified; }
  // The only way to set the flag back to false; all other changes to it set it to true.
  void setModified(bool modified) override { m_modified = modified; }

 private:
  void markIf(bool changed) {
    // Only ever raises the flag, so an edit without effect does not wipe out the mark of an
    // earlier one.
    if (changed) m_modified = true;
  }

  cuikit::OwningList<CKvToolbar> m_toolbars;
  CKvCustSection* m_owner;
  bool m_modified = false;
};
