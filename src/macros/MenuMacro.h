// Command macros, macro groups and the macro group root.
//
//   CKvMacroGroupRoot* macros = section->getMenuGroup()->getMacroGroupRoot();
//   CKvMacroGroup* group = macros->createMacroGroup(u"Company");
//   CKvMenuMacro* line = group->createMacro(u"ID_Line");
//   line->setName(u"Line");
//   line->setCommand(u"^C^C_line");
#pragma once

#include "../host/PdTypes.h"

// Declares the interfaces of a three-level tree: a root holds groups, a group holds macros, and a
// macro holds a current record and the base record it is compared with. Callers start from the
// section's root, create or look up a group, and then work on its macros. Adding an object passes
// its ownership to the container, and removing it passes ownership back to the caller. Containers
// keep their items in order and address them by zero-based index.
class CKvCustSection;

// The accessors come in two parallel sets, the plain ones for the current record and the Base ones
// for the record before changes. A field added to one set needs its twin in the other, since the
// JSON description pairs them by name.
class CUIKIT_API CKvMenuMacro {
 public:
  virtual ~CKvMenuMacro() = default;
  // Takes over the uid and both records. Null or the macro itself is ignored.
  virtual void copyFrom(CKvMenuMacro* other) = 0;
  // The key by which a group finds the macro and by which createMacro recognises one it already
  // holds.
  virtual PdString getUID() const = 0;
  virtual void setUID(const PdChar* uid) = 0;

  // A number from kMenuMacroTypeWords, from 0 for "Any" to 13 for "Legacy"; 7 is "Draw".
  virtual int32_t getType() const = 0;
  virtual int32_t getRevisionMajor() const = 0;
  virtual int32_t getRevisionMinor() const = 0;
  virtual int32_t getRevisionUser() const = 0;
  // The three Version values together form the stamp called modifiedRev; the Revision values above
  // form a separate stamp.
  virtual int32_t getMajorVersion() const = 0;
  virtual int32_t getMinorVersion() const = 0;
  virtual int32_t getUserVersion() const = 0;
  virtual PdString getName() const = 0;
  virtual int32_t getNameXlate() const = 0;
  virtual PdString getNameUID() const = 0;
  // Also a search key of the group and the root.
  virtual PdString getCommand() const = 0;
  virtual PdString getHelpString() const = 0;
  virtual int32_t getHelpStringXlate() const = 0;
  virtual PdString getHelpStringUID() const = 0;
  virtual PdString getCLICommand() const = 0;
  virtual int32_t getCLICommandXlate() const = 0;
  virtual PdString getCLICommandUID() const = 0;
  virtual PdString getSmallImage() const = 0;
  virtual PdString getLargeImage() const = 0;
  virtual PdString getToolTip() const = 0;

  virtual void setType(int32_t value) = 0;
  virtual void setRevisionMajor(int32_t value) = 0;
  virtual void setRevisionMinor(int32_t value) = 0;
  virtual void setRevisionUser(int32_t value) = 0;
  virtual void setMajorVersion(int32_t value) = 0;
  virtual void setMinorVersion(int32_t value) = 0;
  virtual void setUserVersion(int32_t value) = 0;
  virtual void setName(const PdChar* text) = 0;
  virtual void setNameXlate(int32_t value) = 0;
  virtual void setNameUID(const PdChar* uid) = 0;
  virtual void setCommand(const PdChar* text) = 0;
  virtual void setHelpString(const PdChar* text) = 0;
  virtual void setHelpStringXlate(int32_t value) = 0;
  virtual void setHelpStringUID(const PdChar* uid) = 0;
  virtual void setCLICommand(const PdChar* text) = 0;
  virtual void setCLICommandXlate(int32_t value) = 0;
  virtual void setCLICommandUID(const PdChar* uid) = 0;
  virtual void setSmallImage(const PdChar* name) = 0;
  virtual void setLargeImage(const PdChar* name) = 0;
  virtual void setToolTip(const PdChar* topic) = 0;

  virtual void addTag(const PdChar* tag) = 0;
  virtual void removeTag(const PdChar* tag) = 0;
  virtual void removeTagAt(int32_t index) = 0;
  // Tags are ordered: isUnchanged compares them position by position.
  virtual int32_t getTagsCount() const = 0;
  virtual PdString getTagAt(int32_t index) const = 0;
  virtual void clearTags() = 0;

  virtual int32_t getBaseType() const = 0;
  virtual int32_t getBaseRevisionMajor() const = 0;
  virtual int32_t getBaseRevisionMinor() const = 0;
  virtual int32_t getBaseRevisionUser() const = 0;
  virtual int32_t getBaseMajorVersion() const = 0;
  virtual int32_t getBaseMinorVersion() const = 0;
  virtual int32_t getBaseUserVersion() const = 0;
  virtual PdString getBaseName() const = 0;
  virtual int32_t getBaseNameXlate() const = 0;
  virtual PdString getBaseNameUID() const = 0;
  virtual PdString getBaseCommand() const = 0;
  virtual PdString getBaseHelpString() const = 0;
  virtual int32_t getBaseHelpStringXlate() const = 0;
  virtual PdString getBaseHelpStringUID() const = 0;
  virtual PdString getBaseCLICommand() const = 0;
  virtual int32_t getBaseCLICommandXlate() const = 0;
  virtual PdString getBaseCLICommandUID() const = 0;
  virtual PdString getBaseSmallImage() const = 0;
  virtual PdString getBaseLargeImage() const = 0;
  virtual PdString getBaseToolTip() const = 0;

  virtual void setBaseType(int32_t value) = 0;
  virtual void setBaseRevisionMajor(int32_t value) = 0;
  virtual void setBaseRevisionMinor(int32_t value) = 0;
  virtual void setBaseRevisionUser(int32_t value) = 0;
  virtual void setBaseMajorVersion(int32_t value) = 0;
  virtual void setBaseMinorVersion(int32_t value) = 0;
  virtual void setBaseUserVersion(int32_t value) = 0;
  virtual void setBaseName(const PdChar* text) = 0;
  virtual void setBaseNameXlate(int32_t value) = 0;
  virtual void setBaseNameUID(const PdChar* uid) = 0;
  virtual void setBaseCommand(const PdChar* text) = 0;
  virtual void setBaseHelpString(const PdChar* text) = 0;
  virtual void setBaseHelpStringXlate(int32_t value) = 0;
  virtual void setBaseHelpStringUID(const PdChar* uid) = 0;
  virtual void setBaseCLICommand(const PdChar* text) = 0;
  virtual void setBaseCLICommandXlate(int32_t value) = 0;
  virtual void setBaseCLICommandUID(const PdChar* uid) = 0;
  virtual void setBaseSmallImage(const PdChar* name) = 0;
  virtual void setBaseLargeImage(const PdChar* name) = 0;
  virtual void setBaseToolTip(const PdChar* topic) = 0;

  virtual void addBaseTag(const PdChar* tag) = 0;
  virtual void removeBaseTag(const PdChar* tag) = 0;
  virtual void removeBaseTagAt(int32_t index) = 0;
  virtual int32_t getBaseTagsCount() const = 0;
  virtual PdString getBaseTagAt(int32_t index) const = 0;
  virtual void clearBaseTags() = 0;

  virtual CKvCustSection* getOwner() const = 0;
  virtual PdString getMenuGroupName() const = 0;
  // Compares uid, name and command of the current records, ignoring case. Other fields do not
  // count, and null gives false.
  virtual bool isSameAs(CKvMenuMacro* other) const = 0;
  // True as well when the macro has no base record.
  virtual bool isUnchanged() const = 0;
  // Makes the base record the current one and drops the base; without a base the current record
  // stays as it is.
  virtual void revertToBase() = 0;
};

class CUIKIT_API CKvMacroGroup {
 public:
  virtual ~CKvMacroGroup() = default;
  virtual PdString getName() const = 0;
  virtual PdString getCitizen() const = 0;
  virtual void setName(const PdChar* name) = 0;
  virtual void setCitizen(const PdChar* citizen) = 0;
  virtual int32_t getMacroCount() const = 0;
  // The uid must match exactly, case included. index may be null.
  virtual CKvMenuMacro* findMacroByUID(const PdChar* uid, int32_t* index) const = 0;
  virtual CKvMenuMacro* getMacroAt(int32_t index) const = 0;
  // Searches from position start on. To step through several macros with one command, pass the
  // last index found plus one; a start outside the list gives null.
  virtual CKvMenuMacro* findMacroByCommand(const PdChar* command, int32_t* index,
                                           int32_t start) const = 0;
  // The uid must match exactly, the command only apart from case.
  virtual CKvMenuMacro* findMacroByUIDAndCommand(const PdChar* uid, const PdChar* command,
                                                 int32_t* index) const = 0;
  // Returns the existing macro if the group has one with this uid. An empty uid matches none, so
  // it makes a new macro on each call.
  virtual CKvMenuMacro* createMacro(const PdChar* uid) = 0;
  // The group takes the macro over; a macro that this or another group still holds is refused
  // (it would be deleted twice): take it out first.
  virtual void addMacro(CKvMenuMacro* macro) = 0;
  // An index of -1 appends, which is how addMacro works.
  virtual void insertMacroAt(CKvMenuMacro* macro, int32_t index) = 0;
  // Both take the macro out of the group and hand it to the caller.
  virtual void removeMacroAt(int32_t index) = 0;
  // Matches the uid ignoring case, unlike findMacroByUID. Nothing is returned, so the caller needs
  // the macro's pointer beforehand to delete it or to add it elsewhere.
  virtual void removeMacroByUID(const PdChar* uid) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  // Replaces the macros by new copies; pointers to the old ones must not be used afterwards.
  virtual void copyFrom(CKvMacroGroup* other) = 0;
};

class CUIKIT_API CKvMacroGroupRoot {
 public:
  virtual ~CKvMacroGroupRoot() = default;
  virtual int32_t getMacroGroupCount() const = 0;
  // Ignores case and returns the first match.
  virtual CKvMacroGroup* findMacroGroupByName(const PdChar* name) const = 0;
  virtual CKvMacroGroup* getMacroGroupAt(int32_t index) const = 0;
  // Returns null for an empty name. It does not look for an existing group, so the same name given
  // twice makes two groups.
  virtual CKvMacroGroup* createMacroGroup(const PdChar* name) = 0;
  // As for macros: a group that this or another root still holds is refused.
  virtual void addMacroGroup(CKvMacroGroup* group) = 0;
  // An index of -1 appends.
  virtual void insertMacroGroupAt(CKvMacroGroup* group, int32_t index) = 0;
  // Both take the group out of the root and hand it to the caller.
  virtual void removeMacroGroup(const PdChar* name) = 0;
  virtual void removeMacroGroupAt(int32_t index) = 0;
  // groupIndex may be set even when nothing is found, so test the returned pointer and not the
  // index.
  virtual CKvMenuMacro* findMacroByUID(const PdChar* uid, int32_t* groupIndex,
                                       int32_t* macroIndex) const = 0;
  virtual CKvMenuMacro* findMacroByCommand(const PdChar* command, int32_t* groupIndex,
                                           int32_t* macroIndex) const = 0;
  virtual CKvMenuMacro* findMacroByUIDAndCommand(const PdChar* uid, const PdChar* command,
                                                 int32_t* groupIndex,
                                                 int32_t* macroIndex) const = 0;
  virtual CKvCustSection* getOwner() const = 0;
  // Replaces all groups by copies that belong to this root's section.
  virtual void copyFrom(CKvMacroGroupRoot* other) = 0;
  virtual bool isModified() const = 0;
  virtual void setModified(bool modified) = 0;
};
