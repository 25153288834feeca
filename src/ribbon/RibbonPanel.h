// Ribbon panel sources (the definition of one panel: caption, rows of items and the dialog
// box launcher), their collection in the ribbon root, and the references by which tabs show
// them.
//
//   CKvRibbonPanelSourceCollection* panels =
//       section->getMenuGroup()->getRibbonRoot()->getPanelSourceCollection();
//   CKvRibbonPanelSource* draw = panels->createPanelSourceAt(-1, u"RBN_DRAW");
//   draw->setText(u"Draw");
//   draw->getDialogBoxLauncher()->setCommandID(u"MM_DRAW_SETTINGS");
#pragma once

#include "RibbonItem.h"

class CUIKIT_API CKvRibbonPanelSource {
 public:
  virtual ~CKvRibbonPanelSource() = default;
  virtual CKvRibbonDialogBoxLauncher* getDialogBoxLauncher() = 0;
  virtual PdString getUID() const = 0;
  virtual PdString getText() const = 0;
  virtual int32_t getHiddenInEditor() const = 0;
  virtual PdString getKeyTip() const = 0;
  virtual int32_t getMajorVersion() const = 0;
  virtual int32_t getMinorVersion() const = 0;
  virtual int32_t getUserVersion() const = 0;
  virtual PdString getName() const = 0;
  virtual int32_t getNameXlate() const = 0;
  virtual PdString getNameUID() const = 0;
  virtual void setUID(const PdChar* uid) = 0;
  virtual void setText(const PdChar* text) = 0;
  virtual void setHiddenInEditor(int32_t flag) = 0;
  virtual void setKeyTip(const PdChar* keyTip) = 0;
  virtual void setMajorVersion(int32_t value) = 0;
  virtual void setMinorVersion(int32_t value) = 0;
  virtual void setUserVersion(int32_t value) = 0;
  virtual void setName(const PdChar* text) = 0;
  virtual void setNameXlate(int32_t xlate) = 0;
  virtual void setNameUID(const PdChar* uid) = 0;
  // Aliases are trimmed; blank ones and ones already held (ignoring case) are dropped.
  virtual void addAlias(const PdChar* alias) = 0;
  virtual void insertAliasAt(const PdChar* alias, int32_t index) = 0;
  virtual void removeAliasAt(int32_t index) = 0;
  virtual void removeAlias(const PdChar* alias) = 0;
  virtual int32_t getAliasCount() const = 0;
  // The empty text out of range.
  virtual PdString getAliasAt(int32_t index) const = 0;
  virtual void clearAliases() = 0;
  // The panel's rows and panel breaks, owned.
  virtual int32_t getItemCount() const = 0;
  virtual CKvRibbonItem* getItemAt(int32_t index) const = 0;
  virtual void addItem(CKvRibbonItem* item) = 0;
  virtual CKvRibbonItem* createItemAt(int32_t index, int32_t kind) = 0;
  virtual void insertItemAt(CKvRibbonItem* item, int32_t index) = 0;
  virtual void removeItem(CKvRibbonItem* item) = 0;
  virtual void removeItemAt(int32_t index) = 0;
  virtual void moveItem(int32_t from, int32_t to) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  // Copies everything but the aliases, which stay as they are.
  virtual void copyFrom(CKvRibbonPanelSource* other) = 0;
  virtual PdString getMenuGroupName() const = 0;
};

class CUIKIT_API CKvRibbonPanelSourceCollection {
 public:
  virtual ~CKvRibbonPanelSourceCollection() = default;
  virtual int32_t getPanelSourceCount() const = 0;
  // The first panel whose UID matches ignoring case; null for a null or empty UID.
  virtual CKvRibbonPanelSource* findPanelSourceByUID(const PdChar* uid) const = 0;
  virtual CKvRibbonPanelSource* getPanelSourceAt(int32_t index) const = 0;
  virtual void addPanelSource(CKvRibbonPanelSource* panel) = 0;
  virtual CKvRibbonPanelSource* createPanelSourceAt(int32_t index, const PdChar* uid) = 0;
  virtual void insertPanelSourceAt(CKvRibbonPanelSource* panel, int32_t index) = 0;
  virtual void removePanelSource(CKvRibbonPanelSource* panel) = 0;
  virtual void removePanelSourceAt(int32_t index) = 0;
  virtual void movePanelSource(int32_t from, int32_t to) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  virtual void copyFrom(CKvRibbonPanelSourceCollection* other) = 0;
  // The ribbon's flag for every item, panel and tab source change.
  virtual bool isModified() const = 0;
  virtual void setModified(bool modified) = 0;
};

namespace RibbonPanelResizeStyle {
enum : int32_t { Default = 0, NoCollapse = 1, CollapseLast = 2 };
}

// A tab's reference to a panel source by the panel's UID.
class CUIKIT_API CKvRibbonPanelSourceReference {
 public:
  virtual ~CKvRibbonPanelSourceReference() = default;
  virtual PdString getUID() const = 0;
  virtual PdString getPanelId() const = 0;
  virtual int32_t getResizeStyle() const = 0;
  virtual int32_t getMajorVersion() const = 0;
  virtual int32_t getMinorVersion() const = 0;
  virtual int32_t getUserVersion() const = 0;
  virtual void setUID(const PdChar* uid) = 0;
  virtual void setPanelId(const PdChar* panelId) = 0;
  virtual void setResizeStyle(int32_t style) = 0;
  virtual void setMajorVersion(int32_t value) = 0;
  virtual void setMinorVersion(int32_t value) = 0;
  virtual void setUserVersion(int32_t value) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  // The panel named by PanelId in the given section's ribbon (which need not be the owner).
  virtual CKvRibbonPanelSource* getPanelSource(CKvCustSection* section) const = 0;
  virtual void copyFrom(CKvRibbonPanelSourceReference* other) = 0;
  virtual PdString getMenuGroupName() const = 0;
};
