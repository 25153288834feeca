// Ribbon tab sources, their collection, and the ribbon root that holds the panel sources,
// the tab sources and the contextual tab selectors.
//
//   CKvRibbonRoot* ribbon = section->getMenuGroup()->getRibbonRoot();
//   CKvRibbonTabSource* home = ribbon->getTabSourceCollection()->createTabSourceAt(-1,
//   u"RBN_HOME"); home->setText(u"Home");
//   home->createPanelReferenceAt(-1)->setPanelId(u"RBN_DRAW");
#pragma once

#include "RibbonPanel.h"

// A forward declaration is enough, as only pointers to the selector collection appear below.
class CKvRibbonTabSelectorCollection;

namespace RibbonTabDefaultDisplay {
// The numbers are repeated as literals in the word tables and in the tab writer, so a change here
// must be made there too. A new tab starts at AddToWorkspace, which is 1 and not 0.
enum : int32_t { DoNotAddToWorkspace = 0, AddToWorkspace = 1 };
}
namespace RibbonTabWorkspaceBehavior {
// A new tab starts at AddTabOnly. The word table lists these in another order, 0, 2, 1, so a value
// must not be used as an index into it.
enum : int32_t { AddTabOnly = 0, MergeTabOnly = 1, MergeOrAddTab = 2 };
}
namespace RibbonTabDisplayType {
enum : int32_t { Full = 0, Merged = 1 };
}

// Interface of one tab. It shows panels through references that name them by id, so removing a
// reference does not touch the panel source.
class CUIKIT_API CKvRibbonTabSource {
 public:
  virtual ~CKvRibbonTabSource() = default;
  virtual PdString getUID() const = 0;
  // Strings are returned by value, so a caller's copy does not depend on the tab's lifetime.
  virtual PdString getText() const = 0;
  virtual PdString getKeyTip() const = 0;
  virtual int32_t getDefaultDisplay() const = 0;
  virtual int32_t getWorkspaceBehavior() const = 0;
  virtual int32_t getDisplayType() const = 0;
  virtual int32_t getMajorVersion() const = 0;
  virtual int32_t getMinorVersion() const = 0;
  virtual int32_t getUserVersion() const = 0;
  virtual PdString getName() const = 0;
  virtual int32_t getNameXlate() const = 0;
  virtual PdString getNameUID() const = 0;
  virtual void setUID(const PdChar* uid) = 0;
  virtual void setText(const PdChar* text) = 0;
  virtual void setKeyTip(const PdChar* keyTip) = 0;
  virtual void setDefaultDisplay(int32_t value) = 0;
  virtual void setWorkspaceBehavior(int32_t value) = 0;
  virtual void setDisplayType(int32_t value) = 0;
  virtual void setMajorVersion(int32_t value) = 0;
  virtual void setMinorVersion(int32_t value) = 0;
  virtual void setUserVersion(int32_t value) = 0;
  virtual void setName(const PdChar* text) = 0;
  virtual void setNameXlate(int32_t xlate) = 0;
  virtual void setNameUID(const PdChar* uid) = 0;
  virtual void addAlias(const PdChar* alias) = 0;
  virtual void insertAliasAt(const PdChar* alias, int32_t index) = 0;
  virtual void removeAliasAt(int32_t index) = 0;
  virtual void removeAlias(const PdChar* alias) = 0;
  virtual int32_t getAliasCount() const = 0;
  virtual PdString getAliasAt(int32_t index) const = 0;
  virtual void clearAliases() = 0;
  // The panels the tab shows, in order; the references are owned.
  virtual int32_t getPanelReferenceCount() const = 0;
  virtual CKvRibbonPanelSourceReference* getPanelReferenceAt(int32_t index) const = 0;
  // Appends and hands the reference over to the tab, so the caller must not delete it afterwards.
  // One the tab already holds is not taken a second time.
  virtual void addPanelReference(CKvRibbonPanelSourceReference* reference) = 0;
  // The new reference has no panel id yet; the caller sets it with setPanelId. The tab keeps
  // ownership of the returned pointer. An index of -1 appends.
  virtual CKvRibbonPanelSourceReference* createPanelReferenceAt(int32_t index) = 0;
  virtual void insertPanelReferenceAt(CKvRibbonPanelSourceReference* reference, int32_t index) = 0;
  virtual void removePanelReference(CKvRibbonPanelSourceReference* reference) = 0;
  virtual void removePanelReferenceAt(int32_t index) = 0;
  virtual void movePanelReference(int32_t from, int32_t to) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  virtual PdString getMenuGroupName() const = 0;
  virtual void copyFrom(CKvRibbonTabSource* other) = 0;
};

// The tabs of one ribbon, in order. Its modified flag is separate from those of the panel and
// selector collections, and the root combines the three.
class CUIKIT_API CKvRibbonTabSourceCollection {
 public:
  virtual ~CKvRibbonTabSourceCollection() = default;
  virtual int32_t getTabSourceCount() const = 0;
  // The first tab whose UID matches ignoring case; null for a null or empty UID.
  virtual CKvRibbonTabSource* findTabSourceByUID(const PdChar* uid) const = 0;
  virtual CKvRibbonTabSource* getTabSourceAt(int32_t index) const = 0;
  virtual void addTabSource(CKvRibbonTabSource* tab) = 0;
  // The uid is given at creation, and both the XML and the JSON reader take it from the element
  // before they set the other fields.
  virtual CKvRibbonTabSource* createTabSourceAt(int32_t index, const PdChar* uid) = 0;
  virtual void insertTabSourceAt(CKvRibbonTabSource* tab, int32_t index) = 0;
  virtual void removeTabSource(CKvRibbonTabSource* tab) = 0;
  virtual void removeTabSourceAt(int32_t index) = 0;
  virtual void moveTabSource(int32_t from, int32_t to) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  virtual void copyFrom(CKvRibbonTabSourceCollection* other) = 0;
  virtual bool isModified() const = 0;
  virtual void setModified(bool modified) = 0;
};

// The root hands out its collections but offers no way to replace them; callers change their
// contents instead.
class CUIKIT_API CKvRibbonRoot {
 public:
  virtual ~CKvRibbonRoot() = default;
  virtual CKvRibbonPanelSourceCollection* getPanelSourceCollection() = 0;
  virtual CKvRibbonTabSourceCollection* getTabSourceCollection() = 0;
  // The collection getters are not const, which is why isModified below, which goes through them,
  // is not const either.
  virtual CKvRibbonTabSelectorCollection* getTabSelectorCollection() = 0;
  virtual CKvCustSection* getOwner() const = 0;
  virtual void copyFrom(CKvRibbonRoot* other) = 0;
  // Any of the three collections modified.
  virtual bool isModified() = 0;
  // Passes the same value to all three collections, so false clears every flag that isModified
  // looks at.
  virtual void setModified(bool modified) = 0;
};
