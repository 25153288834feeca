#pragma once

#include <memory>
#include <optional>

#include "../host/Text.h"
#include "Element.h"
#include "MenuMacro.h"
#include "PositionIndexInternal.h"

namespace cuikit {

// The texts of a macro record, in their order in the record's block.
enum MacroText : size_t {
  kName,
  kNameUid,
  kCommand,
  kHelpString,
  kHelpStringUid,
  kCliCommand,
  kCliCommandUid,
  kSmallImage,
  kLargeImage,
  kToolTip,
  kMacroTextCount
};

// The fields of one "Macro" element: a macro has a current and a base record. The three
// localizable texts (name, help string, command line command) each have an "xlate" flag.
struct MacroRecord {
  int32_t type = 0;
  Revision revision;
  Revision modifiedRev;
  int32_t nameXlate = 1;
  int32_t helpStringXlate = 1;
  int32_t cliCommandXlate = 1;
  PackedTexts<kMacroTextCount> texts;
  AliasList tags;
  Text text(MacroText field) const { return texts.get(field); }
  CUIKIT_MODEL_BLOCKS
};

// Sets a localizable text of a record: one set empty takes its UID with it.
inline void setLocalizedText(MacroRecord& record, MacroText field, MacroText uid, Text text) {
  record.texts.assign([&](size_t k) {
    return k == field ? text : k == uid && text.empty() ? Text() : record.text(MacroText(k));
  });
}

// Marks the macro group root of the owner's menu group.
void markMacroGroupRoot(CKvCustSection* owner);

// MenuMacroType words, the "type" attribute.
extern const WordTable kMenuMacroTypeWords;

}  // namespace cuikit

// A getter and a setter of one text of a record.
#define CUIKIT_RECORD_TEXT_GETTER(Name, read, field) \
  PdString get##Name() const override { return read.texts.text(field); }
#define CUIKIT_RECORD_TEXT_SETTER(Name, write, field) \
  void set##Name(const PdChar* t) override {          \
    write.texts.set(field, cuikit::textOf(t));        \
    mark();                                           \
  }

// The setter of a localizable text, which takes its UID with it when set empty.
#define CUIKIT_RECORD_LOCALIZED_SETTER(Name, write, field, uid)     \
  void set##Name(const PdChar* t) override {                        \
    cuikit::setLocalizedText(write, field, uid, cuikit::textOf(t)); \
    mark();                                                         \
  }

// Getters and setters of one record; Prefix is empty for the current record and Base for
// the base record; getters read `read`, setters change `write`.
#define CUIKIT_RECORD_ACCESSORS(Prefix, read, write, trimCommand)                            \
  int32_t get##Prefix##Type() const override { return read.type; }                           \
  int32_t get##Prefix##RevisionMajor() const override { return read.revision.major; }        \
  int32_t get##Prefix##RevisionMinor() const override { return read.revision.minor; }        \
  int32_t get##Prefix##RevisionUser() const override { return read.revision.user; }          \
  int32_t get##Prefix##MajorVersion() const override { return read.modifiedRev.major; }      \
  int32_t get##Prefix##MinorVersion() const override { return read.modifiedRev.minor; }      \
  int32_t get##Prefix##UserVersion() const override { return read.modifiedRev.user; }        \
  CUIKIT_RECORD_TEXT_GETTER(Prefix##Name, read, cuikit::kName)                               \
  int32_t get##Prefix##NameXlate() const override { return read.nameXlate; }                 \
  CUIKIT_RECORD_TEXT_GETTER(Prefix##NameUID, read, cuikit::kNameUid)                         \
  CUIKIT_RECORD_TEXT_GETTER(Prefix##Command, read, cuikit::kCommand)                         \
  CUIKIT_RECORD_TEXT_GETTER(Prefix##HelpString, read, cuikit::kHelpString)                   \
  int32_t get##Prefix##HelpStringXlate() const override { return read.helpStringXlate; }     \
  CUIKIT_RECORD_TEXT_GETTER(Prefix##HelpStringUID, read, cuikit::kHelpStringUid)             \
  CUIKIT_RECORD_TEXT_GETTER(Prefix##CLICommand, read, cuikit::kCliCommand)                   \
  int32_t get##Prefix##CLICommandXlate() const override { return read.cliCommandXlate; }     \
  CUIKIT_RECORD_TEXT_GETTER(Prefix##CLICommandUID, read, cuikit::kCliCommandUid)             \
  CUIKIT_RECORD_TEXT_GETTER(Prefix##SmallImage, read, cuikit::kSmallImage)                   \
  CUIKIT_RECORD_TEXT_GETTER(Prefix##LargeImage, read, cuikit::kLargeImage)                   \
  CUIKIT_RECORD_TEXT_GETTER(Prefix##ToolTip, read, cuikit::kToolTip)                         \
  void set##Prefix##Type(int32_t v) override { store(write.type, v); }                       \
  void set##Prefix##RevisionMajor(int32_t v) override { store(write.revision.major, v); }    \
  void set##Prefix##RevisionMinor(int32_t v) override { store(write.revision.minor, v); }    \
  void set##Prefix##RevisionUser(int32_t v) override { store(write.revision.user, v); }      \
  void set##Prefix##MajorVersion(int32_t v) override { store(write.modifiedRev.major, v); }  \
  void set##Prefix##MinorVersion(int32_t v) override { store(write.modifiedRev.minor, v); }  \
  void set##Prefix##UserVersion(int32_t v) override { store(write.modifiedRev.user, v); }    \
  CUIKIT_RECORD_TEXT_SETTER(Prefix##Name, write, cuikit::kName)                              \
  void set##Prefix##NameXlate(int32_t v) override { store(write.nameXlate, v); }             \
  CUIKIT_RECORD_TEXT_SETTER(Prefix##NameUID, write, cuikit::kNameUid)                        \
  void set##Prefix##Command(const PdChar* t) override {                                      \
    cuikit::Text command = cuikit::textOf(t);                                                \
    write.texts.set(cuikit::kCommand, trimCommand ? cuikit::trimRight(command) : command);   \
    mark();                                                                                  \
    keysChanged();                                                                           \
  }                                                                                          \
  CUIKIT_RECORD_LOCALIZED_SETTER(Prefix##HelpString, write, cuikit::kHelpString,             \
                                 cuikit::kHelpStringUid)                                     \
  void set##Prefix##HelpStringXlate(int32_t v) override { store(write.helpStringXlate, v); } \
  CUIKIT_RECORD_TEXT_SETTER(Prefix##HelpStringUID, write, cuikit::kHelpStringUid)            \
  CUIKIT_RECORD_LOCALIZED_SETTER(Prefix##CLICommand, write, cuikit::kCliCommand,             \
                                 cuikit::kCliCommandUid)                                     \
  void set##Prefix##CLICommandXlate(int32_t v) override { store(write.cliCommandXlate, v); } \
  CUIKIT_RECORD_TEXT_SETTER(Prefix##CLICommandUID, write, cuikit::kCliCommandUid)            \
  CUIKIT_RECORD_TEXT_SETTER(Prefix##SmallImage, write, cuikit::kSmallImage)                  \
  CUIKIT_RECORD_TEXT_SETTER(Prefix##LargeImage, write, cuikit::kLargeImage)                  \
  CUIKIT_RECORD_TEXT_SETTER(Prefix##ToolTip, write, cuikit::kToolTip)                        \
  void add##Prefix##Tag(const PdChar* t) override {                                          \
    if (write.tags.insertUntrimmedAt(t, -1)) mark();                                         \
  }                                                                                          \
  void remove##Prefix##Tag(const PdChar* t) override {                                       \
    if (write.tags.remove(t)) mark();                                                        \
  }                                                                                          \
  void remove##Prefix##TagAt(int32_t i) override {                                           \
    if (write.tags.removeAt(i)) mark();                                                      \
  }                                                                                          \
  int32_t get##Prefix##TagsCount() const override { return read.tags.count(); }              \
  PdString get##Prefix##TagAt(int32_t i) const override { return read.tags.at(i); }          \
  void clear##Prefix##Tags() override {                                                      \
    if (write.tags.clear()) mark();                                                          \
  }

class CMacroGroupImpl;
class CMacroGroupRootImpl;

class CMenuMacroImpl final : public CKvMenuMacro, public cuikit::WithExtraContent {
 public:
  explicit CMenuMacroImpl(CKvCustSection* owner) : m_owner(owner) {}
  CMenuMacroImpl(const CMenuMacroImpl&) = delete;
  CMenuMacroImpl& operator=(const CMenuMacroImpl&) = delete;

  void copyFrom(CKvMenuMacro* other) override;
  PdString getUID() const override { return m_uid.text(0); }
  cuikit::Text uidView() const { return m_uid.get(0); }
  cuikit::Text commandView() const { return m_current.text(cuikit::kCommand); }
  void setUID(const PdChar* uid) override { takeUID(cuikit::textOf(uid)); }
  void takeUID(cuikit::Text uid) {
    m_uid.set(0, uid);
    mark();
    keysChanged();
  }

  CUIKIT_RECORD_ACCESSORS(, m_current, currentForWrite(), true)
  CUIKIT_RECORD_ACCESSORS(Base, base(), baseForWrite(), false)

  CKvCustSection* getOwner() const override { return m_owner; }
  PdString getMenuGroupName() const override;
  bool isSameAs(CKvMenuMacro* other) const override;
  bool isUnchanged() const override;
  void revertToBase() override;

  const cuikit::MacroRecord& current() const { return m_current; }
  const cuikit::MacroRecord& base() const { return m_base ? *m_base : m_current; }
  // Both records at once, as a reader found them (no base: the same as the current); marks.
  void setRecords(cuikit::MacroRecord current, std::optional<cuikit::MacroRecord> base) {
    m_current = std::move(current);
    m_base = base ? std::make_unique<cuikit::MacroRecord>(std::move(*base)) : nullptr;
    mark();
    keysChanged();
  }

  // The group whose look-up index holds this macro at `slot`; null when in none.
  void setIndexPlace(CMacroGroupImpl* group, int32_t slot) {
    m_group = group;
    m_slot = slot;
  }
  int32_t indexSlot() const { return m_slot; }

 private:
  // The UID or the command may have changed: the group's index learns the new keys.
  void keysChanged();
  // While the base record equals the current one (a macro read with one record, or not edited
  // since), it is not held twice; the first change of either record makes the copy.
  cuikit::MacroRecord& currentForWrite() {
    splitBase();
    return m_current;
  }
  cuikit::MacroRecord& baseForWrite() {
    splitBase();
    return *m_base;
  }
  void splitBase() {
    if (!m_base) m_base = std::make_unique<cuikit::MacroRecord>(m_current);
  }
  void mark() { cuikit::markMacroGroupRoot(m_owner); }
  template <class T>
  void store(T& field, T value) {
    field = std::move(value);
    mark();
  }

  cuikit::PackedTexts<1> m_uid;  // in a block of the model's, as the records' texts
  cuikit::MacroRecord m_current;
  std::unique_ptr<cuikit::MacroRecord> m_base;  // null: the same as the current record
  CKvCustSection* m_owner;
  CMacroGroupImpl* m_group = nullptr;
  int32_t m_slot = -1;
};

class CMacroGroupImpl final : public CKvMacroGroup, public cuikit::WithExtraContent {
 public:
  explicit CMacroGroupImpl(CKvCustSection* owner) : m_owner(owner) {}
  PdString getName() const override { return m_name; }
  PdString getCitizen() const override { return m_citizen; }
  void setName(const PdChar* name) override;
  void setCitizen(const PdChar* citizen) override;
  int32_t getMacroCount() const override { return m_macros.count(); }
  CKvMenuMacro* findMacroByUID(const PdChar* uid, int32_t* index) const override;
  CKvMenuMacro* getMacroAt(int32_t index) const override { return m_macros.checkedAt(index); }
  CKvMenuMacro* findMacroByCommand(const PdChar* command, int32_t* index,
                                   int32_t start) const override;
  CKvMenuMacro* findMacroByUIDAndCommand(const PdChar* uid, const PdChar* command,
                                         int32_t* index) const override;
  CKvMenuMacro* createMacro(const PdChar* uid) override;
  // createMacro of a text that need not end in a null (a reader's).
  CKvMenuMacro* createMacro(cuikit::Text uid);
  void addMacro(CKvMenuMacro* macro) override;
  void insertMacroAt(CKvMenuMacro* macro, int32_t index) override;
  void removeMacroAt(int32_t index) override;
  void removeMacroByUID(const PdChar* uid) override;
  CKvCustSection* getOwner() const override { return m_owner; }
  void copyFrom(CKvMacroGroup* other) override;

 private:
  friend class CMenuMacroImpl;
  void mark() { cuikit::markMacroGroupRoot(m_owner); }
  CKvMenuMacro* findByUid(cuikit::Text uid, int32_t* index) const;

  // Look-ups by UID and by command go through an index while every macro is our own (a host's
  // macro can change its keys unseen, so a group holding one scans). Our macros report key
  // changes; any change of order drops the index and the next look-up rebuilds it.
  bool indexReady() const;
  void dropIndex() { m_indexValid = false; }
  void indexAt(int32_t position) const;
  void macroKeysChanged(CMenuMacroImpl& macro);
  // Takes a macro out without deleting it; it no longer reports to this group.
  CKvMenuMacro* release(int32_t index);
  // A macro of ours now in the group, at `position` when it was appended (-1 otherwise): it
  // reports its key changes here, and its keys go to the root's index.
  void took(CKvMenuMacro* macro);
  void tellRoot(const CMenuMacroImpl& macro) const;

  // The root whose index holds this group at `slot`; null when in none.
  friend class CMacroGroupRootImpl;
  void setRootPlace(CMacroGroupRootImpl* root, int32_t slot) {
    m_root = root;
    m_rootSlot = slot;
  }
  bool holdsOnlyOwnMacros() const;
  // The lowest position from `start` among the index's candidates for `key` that `match` accepts.
  template <class Match>
  CKvMenuMacro* firstIndexed(const cuikit::PositionIndex& index, cuikit::Text key, int32_t start,
                             Match match, int32_t* position) const;

  PdString m_name;
  PdString m_citizen;
  cuikit::OwningList<CKvMenuMacro> m_macros;
  CKvCustSection* m_owner;
  // The hashes each position was last recorded under.
  struct IndexedKeys {
    struct Key {
      uint64_t hash = 0;
      bool held = false;
    };
    Key uid, command;
  };
  mutable cuikit::PositionIndex m_byUid;
  mutable cuikit::PositionIndex m_byCommand;
  mutable std::vector<IndexedKeys> m_indexed;
  mutable bool m_indexValid = false;
  CMacroGroupRootImpl* m_root = nullptr;
  int32_t m_rootSlot = -1;
};

class CMacroGroupRootImpl final : public CKvMacroGroupRoot {
 public:
  explicit CMacroGroupRootImpl(CKvCustSection* owner) : m_owner(owner) {}
  int32_t getMacroGroupCount() const override { return m_groups.count(); }
  CKvMacroGroup* findMacroGroupByName(const PdChar* name) const override;
  CKvMacroGroup* getMacroGroupAt(int32_t index) const override { return m_groups.checkedAt(index); }
  CKvMacroGroup* createMacroGroup(const PdChar* name) override;
  void addMacroGroup(CKvMacroGroup* group) override;
  void insertMacroGroupAt(CKvMacroGroup* group, int32_t index) override;
  void removeMacroGroup(const PdChar* name) override;
  void removeMacroGroupAt(int32_t index) override;
  CKvMenuMacro* findMacroByUID(const PdChar* uid, int32_t* groupIndex,
                               int32_t* macroIndex) const override;
  CKvMenuMacro* findMacroByCommand(const PdChar* command, int32_t* groupIndex,
                                   int32_t* macroIndex) const override;
  CKvMenuMacro* findMacroByUIDAndCommand(const PdChar* uid, const PdChar* command,
                                         int32_t* groupIndex, int32_t* macroIndex) const override;
  CKvCustSection* getOwner() const override { return m_owner; }
  void copyFrom(CKvMacroGroupRoot* other) override;
  bool isModified() const override { return m_modified; }
  void setModified(bool modified) override { m_modified = modified; }

 private:
  friend class CMacroGroupImpl;
  template <class Find>
  CKvMenuMacro* findInGroups(Find find, int32_t* groupIndex) const;
  // The root's look-ups ask only the groups that hold (or held) a macro with the key, in
  // order, while every group and macro is our own; the groups report every key they gain, and
  // any change of the groups' order drops the index.
  template <class Find>
  CKvMenuMacro* findInIndexedGroups(const cuikit::PositionIndex& index, cuikit::Text key, Find find,
                                    int32_t* groupIndex) const;
  bool indexReady() const;
  void dropIndex() { m_indexValid = false; }
  void groupGained(int32_t slot, const CMacroGroupImpl& group, const CMenuMacroImpl& macro);
  CKvMacroGroup* release(int32_t index);

  cuikit::OwningList<CKvMacroGroup> m_groups;
  mutable cuikit::PositionIndex m_byUid;
  mutable cuikit::PositionIndex m_byCommand;
  mutable bool m_indexValid = false;
  mutable size_t m_builtEntries = 0;  // entries when the index was made
  CKvCustSection* m_owner;
  bool m_modified = false;
};
