/*
 * Implements the ribbon item kinds on a few shared templates. RibbonItemImplBase holds the common
 * fields, RibbonContainerImpl adds an owned child list on top of it, and RibbonControlImplBase
 * adds widths and images. Item setters store a value and then mark a root reached through the
 * owner, so a change deep in a tree shows at its collection. Copying runs from the base copyFrom
 * into the class's copyOwn, which in containers ends by copying the children. UidList and
 * RibbonAliasesImpl serve the collections and elements above the items.
 */
#pragma once

#include "../macros/Element.h"
#include "RibbonItem.h"

namespace cuikit {

// The flag items, panels and tabs report their changes to: the panel source collection.
void markRibbon(CKvCustSection* owner);
// Which of the two mark functions an item uses depends on its kind, not on the container it sits
// in.
void markQuickAccessToolbars(CKvCustSection* owner);
// Whether the object at `target` (a most-derived address) is held, at any depth, by the item
// (a row, row panel or split button; other kinds hold nothing).
bool holdsRibbonItem(const CKvRibbonItem* item, const void* target);

// The one container implementation behind rows, row panels, split buttons, panel sources
// and quick access toolbars. Base provides getOwner() and mark().
template <class Base>
class RibbonContainerImpl : public Base {
 public:
  using Base::Base;
  int32_t getItemCount() const override { return m_items.count(); }
  CKvRibbonItem* getItemAt(int32_t index) const override { return m_items.checkedAt(index); }
  // Goes through insertItemAt so that the ownership check there covers appended items too.
  void addItem(CKvRibbonItem* item) override { insertItemAt(item, -1); }
  CKvRibbonItem* createItemAt(int32_t index, int32_t kind) override {
    // The child gets the container's owner, so its own setters mark through the same section. An
    // unknown kind yields null and leaves the container unchanged and unmarked.
    CKvRibbonItem* item = createRibbonItem(kind, this->getOwner());
    if (!item) return nullptr;
    m_items.insertAt(index, item);
    this->mark();
    return item;
  }
  // Neither the container itself nor an item that holds it is taken as a child: either would
  // make the container own itself and be deleted twice.
  void insertItemAt(CKvRibbonItem* item, int32_t index) override {
    // The cast to void gives the address of the whole object. Items have more than one base class,
    // so pointers of different static types to the same object could otherwise compare unequal.
    const void* self = dynamic_cast<const void*>(this);
    // If row R holds split button S, inserting R into S is refused here, because holdsRibbonItem
    // finds S below R. A null item passes this test and is left to adopt.
    if (item && (dynamic_cast<const void*>(item) == self || holdsRibbonItem(item, self))) return;
    // The root is marked only when the list reports that it took the item; the remove and move
    // operations below follow the same pattern.
    if (m_items.adopt(index, item)) this->mark();
  }
  void removeItem(CKvRibbonItem* item) override {
    if (m_items.remove(item)) this->mark();
  }
  void removeItemAt(int32_t index) override {
    if (m_items.removeAt(index)) this->mark();
  }
  void moveItem(int32_t from, int32_t to) override {
    if (m_items.move(from, to)) this->mark();
  }

 protected:
  // Deep copies of src's items, made before the own items go, so a source inside this
  // container survives until it has been copied. Marks nothing.
  template <class Source>
  void copyItemsFrom(const Source& src) {
    // Children are collected in a local list while m_items is still whole, because src may be one
    // of those items or lie deeper inside them.
    OwningList<CKvRibbonItem> copies;
    for (int32_t i = 0; i < src.getItemCount(); ++i) {
      CKvRibbonItem* from = src.getItemAt(i);
      // A null child, or one whose kind has no maker, is left out, so the copy can be shorter:
      // three children with a null in the middle give two, in the same order.
      if (CKvRibbonItem* item =
              from ? createRibbonItem(from->getType(), this->getOwner()) : nullptr) {
        // The new item has the kind of its source, which the cast in copyFrom requires. For a row,
        // row panel or split button this call comes back to copyItemsFrom, so nested children are
        // copied at every depth.
        item->copyFrom(from);
        copies.append(item);
      }
    }
    // The old items go here. When src was one of them it no longer exists afterwards, so nothing
    // may read it past this line.
    m_items = std::move(copies);
  }
  OwningList<CKvRibbonItem> m_items;
};

// The alias operations of panel sources, tab sources and quick access toolbars over the
// shared alias list; Base provides mark(). Only a change marks.
template <class Base>
class RibbonAliasesImpl : public Base {
 public:
  using Base::Base;
  void addAlias(const PdChar* alias) override { insertAliasAt(alias, -1); }
  void insertAliasAt(const PdChar* alias, int32_t index) override {
    // The list reports whether it changed, and a refused alias leaves the root unmarked.
    if (m_aliases.insertAt(alias, index)) this->mark();
  }
  void removeAliasAt(int32_t index) override {
    if (m_aliases.removeAt(index)) this->mark();
  }
  void removeAlias(const PdChar* alias) override {
    if (m_aliases.remove(alias)) this->mark();
  }
  int32_t getAliasCount() const override { return m_aliases.count(); }
  PdString getAliasAt(int32_t index) const override { return m_aliases.at(index); }
  void clearAliases() override {
    if (m_aliases.clear()) this->mark();
  }
  // Another element's aliases in place of these.
  template <class Other>
  void copyAliasesFrom(const Other& other) {
    // The new list is built in full before it replaces the old one. The mark that follows does not
    // depend on whether the two differ.
    m_aliases = AliasList::copyOf(other);
    this->mark();
  }

 protected:
  AliasList m_aliases;
};

// The owned, ordered elements of a collection found by UID (panel sources, tab sources,
// quick access toolbars), with the collection's modified flag.
template <class T, class Impl>
class UidList {
 public:
  // The count and the order are those of the owned list; indexes shift when elements are inserted,
  // removed or moved, while element pointers stay the way to refer to one element.
  int32_t count() const { return m_items.count(); }
  T* at(int32_t index) const { return m_items.checkedAt(index); }
  // Case is ignored, so "ID_Home" and "id_home" name the same element. An empty key returns null
  // at once; without that test it would match the first element that has no UID. With duplicate
  // UIDs the first match is returned.
  T* find(const PdChar* uid) const {
    Text key = textOf(uid);
    if (key.empty()) return nullptr;
    return m_items.findFirst(
        [&](T& item) { return equalsIgnoringCase(item.getUID().view(), key); });
  }
  // The list owns the element and the returned pointer is only for use. Nothing here looks for an
  // existing element with the same UID, so a caller that needs it unique has to call find first.
  T* create(int32_t index, const PdChar* uid, CKvCustSection* owner) {
    auto* item = new Impl(owner);
    item->setUID(uid);
    m_items.insertAt(index, item);
    m_modified = true;
    return item;
  }
  // A held element is not taken twice.
  void insert(T* item, int32_t index) {
    // A refused element leaves the modified flag as it was.
    if (!m_items.adopt(index, item)) return;
    m_modified = true;
  }
  // The result is or-ed in, so a removal that finds nothing cannot clear a flag raised earlier:
  // true stays true when remove returns false. Plain assignment would lose the earlier change.
  void remove(T* item) { m_modified |= m_items.remove(item); }
  void removeAt(int32_t index) { m_modified |= m_items.removeAt(index); }
  void move(int32_t from, int32_t to) { m_modified |= m_items.move(from, to); }
  // Copies of count() elements of another collection, read through its getter; `fill` makes
  // each new element a copy of its source (the element's copyFrom unless told otherwise).
  template <class At, class Fill>
  void copyFrom(int32_t count, At at, CKvCustSection* owner, Fill fill) {
    // The copies are gathered apart from m_items, so the getter may read from this very collection
    // while the loop runs.
    OwningList<T> copies;
    for (int32_t i = 0; i < count; ++i) {
      // A null from the getter is skipped, so the result may hold fewer than count elements.
      if (T* from = at(i)) {
        auto* item = new Impl(owner);
        fill(*item, *from);
        copies.append(item);
      }
    }
    // Replacing the list drops the old elements, so it has to wait until the last source has been
    // read. The flag is raised even when count is 0.
    m_items = std::move(copies);
    m_modified = true;
  }
  template <class At>
  void copyFrom(int32_t count, At at, CKvCustSection* owner) {
    // The target is the concrete class and the source only the interface, so what gets copied is
    // up to the element's own copyFrom.
    copyFrom(count, at, owner, [](Impl& item, T& from) { item.copyFrom(&from); });
  }
  bool modified() const { return m_modified; }
  // The one way to lower the flag; the list operations only ever raise it.
  void setModified(bool modified) { m_modified = modified; }

 private:
  OwningList<T> m_items;
  bool m_modified = false;
};

// What every kind holds first (UID, Id, Text) and last (the owner), and the common operations.
template <class Iface, class Derived, int32_t Kind, bool HasText = true>
class RibbonItemImplBase : public Iface, public WithExtraContent {
 public:
  // The owner is fixed here for the life of the item; no setter or copy replaces it.
  explicit RibbonItemImplBase(CKvCustSection* owner) : m_owner(owner) {}
  int32_t getType() const override { return Kind; }
  PdString getUID() const override { return m_uid; }
  PdString getId() const override { return m_id; }
  // Kinds declared with HasText false report an empty text, and for them setText neither stores
  // nor marks. These are separators, panel breaks and standard items.
  PdString getText() const override { return HasText ? m_text : PdString(); }
  int32_t getMajorVersion() const override { return m_revision.major; }
  int32_t getMinorVersion() const override { return m_revision.minor; }
  int32_t getUserVersion() const override { return m_revision.user; }
  void setUID(const PdChar* uid) override { store(m_uid, PdString(uid)); }
  void setId(const PdChar* id) override { store(m_id, PdString(id)); }
  void setText(const PdChar* text) override {
    if constexpr (HasText) store(m_text, PdString(text));
  }
  void setMajorVersion(int32_t v) override { store(m_revision.major, v); }
  void setMinorVersion(int32_t v) override { store(m_revision.minor, v); }
  void setUserVersion(int32_t v) override { store(m_revision.user, v); }
  void copyFrom(CKvRibbonItem* other) override {
    // The source must be of the same implementation class. Null, the item itself or another kind,
    // such as a toggle button given to a plain button, leaves everything unchanged and unmarked.
    auto* src = dynamic_cast<Derived*>(other);
    if (!src || src == this) return;
    // The owner is not among the copied fields, so an item copied from another section keeps
    // reporting to its own.
    m_uid = src->m_uid;
    m_id = src->m_id;
    m_text = src->m_text;
    m_revision = src->m_revision;
    copyExtraContent(this, src);
    // Has to come after the common fields: in a container copyOwn replaces the children, and src
    // may be one of them. Only mark() follows, and it does not touch src. The call is resolved at
    // compile time, so each derived class must offer a public copyOwn, even an empty one.
    static_cast<Derived*>(this)->copyOwn(*src);
    mark();
  }
  PdString getMenuGroupName() const override { return menuGroupNameOf(m_owner); }
  CKvCustSection* getOwner() const override { return m_owner; }

 protected:
  // Standard items report to the quick access toolbar root, every other kind to the ribbon.
  void mark() const {
    if constexpr (Kind == RibbonItemType::QuickAccessToolbarStandardItem)
      markQuickAccessToolbars(m_owner);
    else
      markRibbon(m_owner);
  }
  template <class T, class V>
  void store(T& field, V&& value) {
    // The new value is not compared with the old one, so setting a field to what it already holds
    // still marks the root. The store comes before the mark.
    field = std::forward<V>(value);
    mark();
  }
  void storeTriple(NameTriple& triple, const PdChar* text, bool clearUidOnEmpty) {
    // The flag is passed on unchanged: tooltip titles and descriptions give true, group names give
    // false.
    setTripleText(triple, text, clearUidOnEmpty);
    mark();
  }

 private:
  PdString m_uid;
  PdString m_id;
  PdString m_text;
  Revision m_revision;
  // A plain pointer that is not deleted here; it is passed to the mark functions on changes and to
  // menuGroupNameOf for the group name.
  CKvCustSection* m_owner;
};

}  // namespace cuikit

// Lives as a member inside a split button and is not an item itself, so it keeps its own owner
// pointer and marks the ribbon directly. A new one starts as a macro command with no ID.
class CRibbonSplitButtonCommandImpl final : public CKvRibbonSplitButtonCommand {
 public:
  explicit CRibbonSplitButtonCommandImpl(CKvCustSection* owner) : m_owner(owner) {}
  int32_t getCommandType() const override { return m_type; }
  PdString getCommandID() const override { return m_id; }
  void setCommandType(int32_t type) override;
  void setCommandID(const PdChar* id) override;
  CKvCustSection* getOwner() const override { return m_owner; }
  void copyFrom(CKvRibbonCommandHolder* other) override;
  PdString getMenuGroupName() const override { return cuikit::menuGroupNameOf(m_owner); }

 private:
  int32_t m_type = RibbonCommandType::Macro;
  PdString m_id;
  CKvCustSection* m_owner;
};

// Not an item either, so it carries its own UID, revision and store rather than taking them from
// RibbonItemImplBase. Through the shared holder interface its copyFrom also accepts a split button
// command, which fills in only the command type and ID.
class CRibbonDialogBoxLauncherImpl final : public CKvRibbonDialogBoxLauncher,
                                           public cuikit::WithExtraContent {
 public:
  explicit CRibbonDialogBoxLauncherImpl(CKvCustSection* owner) : m_owner(owner) {}
  int32_t getCommandType() const override { return m_type; }
  PdString getCommandID() const override { return m_id; }
  void setCommandType(int32_t type) override { store(m_type, type); }
  void setCommandID(const PdChar* id) override { store(m_id, PdString(id)); }
  CKvCustSection* getOwner() const override { return m_owner; }
  void copyFrom(CKvRibbonCommandHolder* other) override;
  PdString getMenuGroupName() const override { return cuikit::menuGroupNameOf(m_owner); }
  PdString getUID() const override { return m_uid; }
  PdString getKeyTip() const override { return m_keyTip; }
  int32_t getMajorVersion() const override { return m_revision.major; }
  int32_t getMinorVersion() const override { return m_revision.minor; }
  int32_t getUserVersion() const override { return m_revision.user; }
  void setUID(const PdChar* uid) override { store(m_uid, PdString(uid)); }
  void setKeyTip(const PdChar* keyTip) override { store(m_keyTip, PdString(keyTip)); }
  void setMajorVersion(int32_t v) override { store(m_revision.major, v); }
  void setMinorVersion(int32_t v) override { store(m_revision.minor, v); }
  void setUserVersion(int32_t v) override { store(m_revision.user, v); }

 private:
  template <class T>
  void store(T& field, T value) {
    // T is deduced from both arguments and must agree, which is why the text setters build a
    // PdString first; a raw character pointer would not compile.
    field = std::move(value);
    cuikit::markRibbon(m_owner);
  }
  PdString m_uid;
  int32_t m_type = RibbonCommandType::Macro;
  PdString m_id;
  PdString m_keyTip;
  cuikit::Revision m_revision;
  CKvCustSection* m_owner;
};

// A button whose group name is a triple of text, translation number and UID. Setting the text
// passes the whole triple to setTripleText, while the other two setters each replace a single
// field.
class CRibbonButtonImpl final
    : public cuikit::RibbonItemImplBase<CKvRibbonButton, CRibbonButtonImpl,
                                        RibbonItemType::Button> {
 public:
  using RibbonItemImplBase::RibbonItemImplBase;
  int32_t getButtonStyle() const override { return m_buttonStyle; }
  PdString getKeyTip() const override { return m_keyTip; }
  PdString getGroupName() const override { return m_groupName.text; }
  int32_t getGroupNameXlate() const override { return m_groupName.xlate; }
  PdString getGroupNameUID() const override { return m_groupName.uid; }
  void setButtonStyle(int32_t style) override { store(m_buttonStyle, style); }
  void setKeyTip(const PdChar* keyTip) override { store(m_keyTip, PdString(keyTip)); }
  void setGroupName(const PdChar* text) override { storeTriple(m_groupName, text, false); }
  void setGroupNameXlate(int32_t xlate) override { store(m_groupName.xlate, xlate); }
  void setGroupNameUID(const PdChar* uid) override { store(m_groupName.uid, PdString(uid)); }
  // Public because the base copyFrom calls it through the derived type. A field added to the class
  // must be added here too, or a copy keeps its old value. Fields are assigned directly, leaving
  // the single mark to copyFrom.
  void copyOwn(const CRibbonButtonImpl& o) {
    m_buttonStyle = o.m_buttonStyle;
    m_keyTip = o.m_keyTip;
    m_groupName = o.m_groupName;
  }

 private:
  int32_t m_buttonStyle = RibbonButtonStyle::LargeWithText;
  PdString m_keyTip;
  cuikit::NameTriple m_groupName;
};

// Refers to its macro by ID string only; nothing here looks the macro up or checks that it exists,
// so the ID may name one that is loaded later or not at all.
class CRibbonCommandButtonImpl final
    : public cuikit::RibbonItemImplBase<CKvRibbonCommandButton, CRibbonCommandButtonImpl,
                                        RibbonItemType::CommandButton> {
 public:
  using RibbonItemImplBase::RibbonItemImplBase;
  int32_t getButtonStyle() const override { return m_buttonStyle; }
  PdString getMenuMacroID() const override { return m_macroID; }
  PdString getKeyTip() const override { return m_keyTip; }
  PdString getTooltipTitle() const override { return m_tooltipTitle.text; }
  int32_t getTooltipTitleXlate() const override { return m_tooltipTitle.xlate; }
  PdString getTooltipTitleUID() const override { return m_tooltipTitle.uid; }
  PdString getGroupName() const override { return m_groupName.text; }
  int32_t getGroupNameXlate() const override { return m_groupName.xlate; }
  PdString getGroupNameUID() const override { return m_groupName.uid; }
  void setButtonStyle(int32_t style) override { store(m_buttonStyle, style); }
  void setMenuMacroID(const PdChar* uid) override { store(m_macroID, PdString(uid)); }
  void setKeyTip(const PdChar* keyTip) override { store(m_keyTip, PdString(keyTip)); }
  // Passes true where setGroupName below passes false, so an empty tooltip title and an empty
  // group name are not handed on alike.
  void setTooltipTitle(const PdChar* text) override { storeTriple(m_tooltipTitle, text, true); }
  void setTooltipTitleXlate(int32_t xlate) override { store(m_tooltipTitle.xlate, xlate); }
  void setTooltipTitleUID(const PdChar* uid) override { store(m_tooltipTitle.uid, PdString(uid)); }
  void setGroupName(const PdChar* text) override { storeTriple(m_groupName, text, false); }
  void setGroupNameXlate(int32_t xlate) override { store(m_groupName.xlate, xlate); }
  void setGroupNameUID(const PdChar* uid) override { store(m_groupName.uid, PdString(uid)); }
  void copyOwn(const CRibbonCommandButtonImpl& o) {
    m_buttonStyle = o.m_buttonStyle;
    m_macroID = o.m_macroID;
    m_keyTip = o.m_keyTip;
    m_tooltipTitle = o.m_tooltipTitle;
    m_groupName = o.m_groupName;
  }

 private:
  int32_t m_buttonStyle = RibbonButtonStyle::LargeWithText;
  PdString m_macroID;
  PdString m_keyTip;
  cuikit::NameTriple m_tooltipTitle;
  cuikit::NameTriple m_groupName;
};

// Both styles are kept as the number passed in and returned the same way, without mapping. The two
// images are separate strings, and setting one leaves the other alone.
class CRibbonDataBoundDropDownImpl final
    : public cuikit::RibbonItemImplBase<CKvRibbonDataBoundDropDown, CRibbonDataBoundDropDownImpl,
                                        RibbonItemType::DataBoundDropDown> {
 public:
  using RibbonItemImplBase::RibbonItemImplBase;
  PdString getSmallImage() const override { return m_smallImage; }
  PdString getLargeImage() const override { return m_largeImage; }
  int32_t getListStyle() const override { return m_listStyle; }
  int32_t getButtonStyle() const override { return m_buttonStyle; }
  PdString getKeyTip() const override { return m_keyTip; }
  void setSmallImage(const PdChar* image) override { store(m_smallImage, PdString(image)); }
  void setLargeImage(const PdChar* image) override { store(m_largeImage, PdString(image)); }
  void setListStyle(int32_t style) override { store(m_listStyle, style); }
  void setButtonStyle(int32_t style) override { store(m_buttonStyle, style); }
  void setKeyTip(const PdChar* keyTip) override { store(m_keyTip, PdString(keyTip)); }
  void copyOwn(const CRibbonDataBoundDropDownImpl& o) {
    m_smallImage = o.m_smallImage;
    m_largeImage = o.m_largeImage;
    m_listStyle = o.m_listStyle;
    m_buttonStyle = o.m_buttonStyle;
    m_keyTip = o.m_keyTip;
  }

 private:
  PdString m_smallImage;
  PdString m_largeImage;
  int32_t m_listStyle = RibbonListStyle::Icon;
  int32_t m_buttonStyle = RibbonButtonStyle::LargeWithText;
  PdString m_keyTip;
};

// The trailing false turns the text off, so beyond the shared fields a separator has only its
// style.
class CRibbonSeparatorImpl final
    : public cuikit::RibbonItemImplBase<CKvRibbonSeparator, CRibbonSeparatorImpl,
                                        RibbonItemType::Separator, false> {
 public:
  using RibbonItemImplBase::RibbonItemImplBase;
  int32_t getSeparatorStyle() const override { return m_style; }
  void setSeparatorStyle(int32_t style) override { store(m_style, style); }
  void copyOwn(const CRibbonSeparatorImpl& o) { m_style = o.m_style; }

 private:
  int32_t m_style = RibbonSeparatorStyle::Line;
};

// Has the style and key tip of a plain button but no group name. The two are separate classes, so
// copyFrom between them does nothing.
class CRibbonToggleButtonImpl final
    : public cuikit::RibbonItemImplBase<CKvRibbonToggleButton, CRibbonToggleButtonImpl,
                                        RibbonItemType::ToggleButton> {
 public:
  using RibbonItemImplBase::RibbonItemImplBase;
  PdString getKeyTip() const override { return m_keyTip; }
  int32_t getButtonStyle() const override { return m_buttonStyle; }
  void setKeyTip(const PdChar* keyTip) override { store(m_keyTip, PdString(keyTip)); }
  void setButtonStyle(int32_t style) override { store(m_buttonStyle, style); }
  void copyOwn(const CRibbonToggleButtonImpl& o) {
    m_buttonStyle = o.m_buttonStyle;
    m_keyTip = o.m_keyTip;
  }

 private:
  int32_t m_buttonStyle = RibbonButtonStyle::LargeWithText;
  PdString m_keyTip;
};

// Item and container at once: the children are in the inherited list, while the command is a
// separate member. It is not counted by getItemCount, cannot be removed, and is not visited by
// holdsRibbonItem.
class CRibbonSplitButtonImpl final
    : public cuikit::RibbonContainerImpl<cuikit::RibbonItemImplBase<
          CKvRibbonSplitButton, CRibbonSplitButtonImpl, RibbonItemType::SplitButton>> {
 public:
  // Written out, where the other kinds inherit their constructor, because the command needs the
  // owner as well.
  explicit CRibbonSplitButtonImpl(CKvCustSection* owner)
      : RibbonContainerImpl(owner), m_command(owner) {}
  // Points into the button itself, so it is valid only while the button lives and must not be
  // deleted by the caller. Changes made through it mark the ribbon without the button being
  // involved.
  CKvRibbonSplitButtonCommand* getCommand() override { return &m_command; }
  PdString getKeyTip() const override { return m_keyTip; }
  PdString getSmallImage() const override { return m_smallImage; }
  PdString getLargeImage() const override { return m_largeImage; }
  int32_t getBehavior() const override { return m_behavior; }
  int32_t getListStyle() const override { return m_listStyle; }
  int32_t getButtonStyle() const override { return m_buttonStyle; }
  int32_t getGrouping() const override { return m_grouping; }
  PdString getDescription() const override { return m_description.text; }
  int32_t getDescriptionXlate() const override { return m_description.xlate; }
  PdString getDescriptionUID() const override { return m_description.uid; }
  PdString getTooltipTitle() const override { return m_tooltipTitle.text; }
  int32_t getTooltipTitleXlate() const override { return m_tooltipTitle.xlate; }
  PdString getTooltipTitleUID() const override { return m_tooltipTitle.uid; }
  void setKeyTip(const PdChar* keyTip) override { store(m_keyTip, PdString(keyTip)); }
  void setSmallImage(const PdChar* image) override { store(m_smallImage, PdString(image)); }
  void setLargeImage(const PdChar* image) override { store(m_largeImage, PdString(image)); }
  void setBehavior(int32_t behavior) override { store(m_behavior, behavior); }
  void setListStyle(int32_t style) override { store(m_listStyle, style); }
  void setButtonStyle(int32_t style) override { store(m_buttonStyle, style); }
  void setGrouping(int32_t grouping) override { store(m_grouping, grouping); }
  void setDescription(const PdChar* text) override { storeTriple(m_description, text, true); }
  void setDescriptionXlate(int32_t xlate) override { store(m_description.xlate, xlate); }
  void setDescriptionUID(const PdChar* uid) override { store(m_description.uid, PdString(uid)); }
  void setTooltipTitle(const PdChar* text) override { storeTriple(m_tooltipTitle, text, true); }
  void setTooltipTitleXlate(int32_t xlate) override { store(m_tooltipTitle.xlate, xlate); }
  void setTooltipTitleUID(const PdChar* uid) override { store(m_tooltipTitle.uid, PdString(uid)); }
  // Copies the command through its own copyFrom and takes the children last.
  void copyOwn(const CRibbonSplitButtonImpl& o);

 private:
  PdString m_keyTip;
  PdString m_smallImage;
  PdString m_largeImage;
  int32_t m_behavior = RibbonSplitBehavior::DropDownFollow;
  int32_t m_listStyle = RibbonListStyle::Icon;
  int32_t m_buttonStyle = RibbonButtonStyle::LargeWithText;
  int32_t m_grouping = 0;
  cuikit::NameTriple m_description;
  cuikit::NameTriple m_tooltipTitle;
  CRibbonSplitButtonCommandImpl m_command;
};

namespace cuikit {

// Controls and galleries share the widths, images and key tip.
template <class Iface, class Derived, int32_t Kind>
class RibbonControlImplBase : public RibbonItemImplBase<Iface, Derived, Kind> {
 public:
  using RibbonItemImplBase<Iface, Derived, Kind>::RibbonItemImplBase;
  // -1 means that no width has been set; the same holds for the maximum.
  int32_t getMinWidth() const override { return m_minWidth; }
  int32_t getMaxWidth() const override { return m_maxWidth; }
  PdString getSmallImage() const override { return m_smallImage; }
  PdString getLargeImage() const override { return m_largeImage; }
  PdString getKeyTip() const override { return m_keyTip; }
  bool setMinWidth(int32_t width) override {
    // The maximum limits the minimum only once it has been set. With a maximum of 200, 200 is
    // accepted and 250 refused. To move a range of 100 to 200 up to 300 to 400, set the maximum
    // first, since 300 would fail against the old 200.
    if (!widthInRange(width) || (m_maxWidth >= 0 && width > m_maxWidth)) return false;
    this->store(m_minWidth, width);
    return true;
  }
  bool setMaxWidth(int32_t width) override {
    // The mirror of the check above: moving a range down needs the minimum set first. Going from
    // 300 to 400 down to 100 to 200, a maximum of 200 is refused while the minimum is still 300. A
    // refusal changes and marks nothing.
    if (!widthInRange(width) || (m_minWidth >= 0 && width < m_minWidth)) return false;
    this->store(m_maxWidth, width);
    return true;
  }
  void setSmallImage(const PdChar* image) override { this->store(m_smallImage, PdString(image)); }
  void setLargeImage(const PdChar* image) override { this->store(m_largeImage, PdString(image)); }
  void setKeyTip(const PdChar* keyTip) override { this->store(m_keyTip, PdString(keyTip)); }
  // Assigns the fields directly because the setters could refuse a valid pair halfway: a target at
  // 100 to 200 would reject a minimum of 300. The source pair already satisfies the rule. This is
  // also the only way a width gets back to -1.
  void copyControl(const RibbonControlImplBase& o) {
    m_minWidth = o.m_minWidth;
    m_maxWidth = o.m_maxWidth;
    m_smallImage = o.m_smallImage;
    m_largeImage = o.m_largeImage;
    m_keyTip = o.m_keyTip;
  }

 private:
  // Both ends are included: 50 and 1000 pass, 49 and 1001 do not. Being below 50, -1 is refused
  // too, so a setter cannot unset a width.
  static bool widthInRange(int32_t width) { return width >= 50 && width <= 1000; }
  // The negative start value is what the setters test for with >= 0, so a 0 here would count as a
  // set width.
  int32_t m_minWidth = -1;
  int32_t m_maxWidth = -1;
  PdString m_smallImage;
  PdString m_largeImage;
  PdString m_keyTip;
};

}  // namespace cuikit

// Adds no fields to the shared control part, but still needs copyOwn, which the base calls on the
// derived type.
class CRibbonControlImpl final
    : public cuikit::RibbonControlImplBase<CKvRibbonControl, CRibbonControlImpl,
                                           RibbonItemType::Control> {
 public:
  using RibbonControlImplBase::RibbonControlImplBase;
  void copyOwn(const CRibbonControlImpl& o) { copyControl(o); }
};

class CRibbonGalleryControlImpl final
    : public cuikit::RibbonControlImplBase<CKvRibbonGalleryControl, CRibbonGalleryControlImpl,
                                           RibbonItemType::GalleryControl> {
 public:
  using RibbonControlImplBase::RibbonControlImplBase;
  int32_t getDisplayMode() const override { return m_displayMode; }
  void setDisplayMode(int32_t mode) override { store(m_displayMode, mode); }
  void copyOwn(const CRibbonGalleryControlImpl& o) {
    // The shared fields are private to the base class, so they can only be copied through this
    // call.
    copyControl(o);
    m_displayMode = o.m_displayMode;
  }

 private:
  int32_t m_displayMode = RibbonGalleryDisplayMode::ComboBox;
};

// Carries only the shared fields and no text. The empty copyOwn is still required, as the base
// copyFrom would not compile without it.
class CRibbonPanelBreakImpl final
    : public cuikit::RibbonItemImplBase<CKvRibbonPanelBreak, CRibbonPanelBreakImpl,
                                        RibbonItemType::PanelBreak, false> {
 public:
  using RibbonItemImplBase::RibbonItemImplBase;
  void copyOwn(const CRibbonPanelBreakImpl&) {}
};

// Has no fields of its own. Its kind value does the work: mark() tests it at compile time to
// choose the root to report to.
class CQuickAccessToolbarStandardItemImpl final
    : public cuikit::RibbonItemImplBase<CKvQuickAccessToolbarStandardItem,
                                        CQuickAccessToolbarStandardItemImpl,
                                        RibbonItemType::QuickAccessToolbarStandardItem, false> {
 public:
  using RibbonItemImplBase::RibbonItemImplBase;
  void copyOwn(const CQuickAccessToolbarStandardItemImpl&) {}
};

// A container whose children may be of any kind createRibbonItem knows, row panels and further
// rows included. The row value is a number kept as given and is not derived from the row's
// position.
class CRibbonRowImpl final
    : public cuikit::RibbonContainerImpl<
          cuikit::RibbonItemImplBase<CKvRibbonRow, CRibbonRowImpl, RibbonItemType::Row>> {
 public:
  using RibbonContainerImpl::RibbonContainerImpl;
  int32_t getRowValue() const override { return m_rowValue; }
  void setRowValue(int32_t value) override { store(m_rowValue, value); }
  void copyOwn(const CRibbonRowImpl& o) {
    m_rowValue = o.m_rowValue;
    // Comes after the row value because o may be a row nested in this one and does not outlive the
    // exchange of items.
    copyItemsFrom(o);
  }

 private:
  int32_t m_rowValue = 0;
};

// A container that can itself sit in a row, which is how rows and panels nest. Of its three
// settings only the resize priority is checked.
class CRibbonRowPanelImpl final
    : public cuikit::RibbonContainerImpl<cuikit::RibbonItemImplBase<
          CKvRibbonRowPanel, CRibbonRowPanelImpl, RibbonItemType::RowPanel>> {
 public:
  using RibbonContainerImpl::RibbonContainerImpl;
  int32_t getResizeStyle() const override { return m_resizeStyle; }
  int32_t getResizePriority() const override { return m_resizePriority; }
  int32_t getTopJustify() const override { return m_topJustify; }
  void setResizeStyle(int32_t style) override { store(m_resizeStyle, style); }
  bool setResizePriority(int32_t priority) override {
    // The cast turns negative numbers into very large ones, so one comparison covers both ends: -1
    // becomes 4294967295 and is refused like 1001, while 0 and 1000 are accepted. A refused value
    // leaves the old priority and marks nothing.
    if (static_cast<uint32_t>(priority) > 1000u) return false;
    store(m_resizePriority, priority);
    return true;
  }
  void setTopJustify(int32_t flag) override { store(m_topJustify, flag); }
  void copyOwn(const CRibbonRowPanelImpl& o) {
    m_resizeStyle = o.m_resizeStyle;
    m_resizePriority = o.m_resizePriority;
    m_topJustify = o.m_topJustify;
    // Last for the same reason as in a row: the three settings must be read while o is sure to
    // exist.
    copyItemsFrom(o);
  }

 private:
  int32_t m_resizeStyle = RibbonRowPanelResizeStyle::DoNotResize;
  int32_t m_resizePriority = 0;
  // An integer rather than a bool, returned exactly as it was set.
  int32_t m_topJustify = 0;
};
