/*
 * Implements macros, groups and the root, and keeps look-ups by uid and command fast with hash
 * indexes made on the first search. A group's index leads to macro positions, the root's index
 * only to groups, which then search themselves. Changed keys travel from the macro to its group
 * and on to the root. Old entries may stay behind because each hit is checked against the real
 * keys, but a missing entry would hide a macro. A host's own classes do not report key changes, so
 * a list holding one is scanned instead.
 */
#include "MenuMacroImpl.h"

#include <limits>
#include <typeinfo>
#include <utility>

#include "../section/MenuGroup.h"

namespace cuikit {

void markMacroGroupRoot(CKvCustSection* owner) {
  markRoot(owner, [](CKvMenuGroup* g) { return g->getMacroGroupRoot(); });
}

namespace {
// Each pair ties a word to the number that getType returns, such as "Draw" to 7. The JSON
// description uses the same table, so changing a pair changes that form too.
constexpr Word kTypes[] = {
    {u"Any", 0},     {u"File", 1},  {u"Edit", 2},       {u"View", 3},      {u"Insert", 4},
    {u"Format", 5},  {u"Tools", 6}, {u"Draw", 7},       {u"Dimension", 8}, {u"Modify", 9},
    {u"Window", 10}, {u"Help", 11}, {u"Overrides", 12}, {u"Legacy", 13},
};
}  // namespace
const WordTable kMenuMacroTypeWords{kTypes};

}  // namespace cuikit

using namespace cuikit;

namespace {
// Our own class behind an interface pointer, or null (null, or a host's own class).
template <class Own, class Interface>
Own* ownOf(Interface* p) {
  // The exact type is required: a class derived from ours may override getters or miss the index
  // calls, so it counts as the host's. The null test comes first because typeid of a dereferenced
  // null pointer throws.
  return p && typeid(*p) == typeid(Own) ? static_cast<Own*>(p) : nullptr;
}
}  // namespace

// One record of a host's own macro, read through its getters (Prefix: empty or Base).
#define CUIKIT_RECORD_OF(Prefix, m)                                                \
  [&] {                                                                            \
    MacroRecord r;                                                                 \
    r.type = m.get##Prefix##Type();                                                \
    r.revision = {m.get##Prefix##RevisionMajor(), m.get##Prefix##RevisionMinor(),  \
                  m.get##Prefix##RevisionUser()};                                  \
    r.modifiedRev = {m.get##Prefix##MajorVersion(), m.get##Prefix##MinorVersion(), \
                     m.get##Prefix##UserVersion()};                                \
    r.nameXlate = m.get##Prefix##NameXlate();                                      \
    r.helpStringXlate = m.get##Prefix##HelpStringXlate();                          \
    r.cliCommandXlate = m.get##Prefix##CLICommandXlate();                          \
    const PdString texts[kMacroTextCount] =                                        \
        {m.get##Prefix##Name(),          m.get##Prefix##NameUID(),                 \
         m.get##Prefix##Command(),       m.get##Prefix##HelpString(),              \
         m.get##Prefix##HelpStringUID(), m.get##Prefix##CLICommand(),              \
         m.get##Prefix##CLICommandUID(), m.get##Prefix##SmallImage(),              \
         m.get##Prefix##LargeImage(),    m.get##Prefix##ToolTip()};                \
    r.texts.assign([&](size_t i) { return texts[i].view(); });                     \
    for (int32_t i = 0; i < m.get##Prefix##TagsCount(); ++i)                       \
      r.tags.insertUntrimmedAt(m.get##Prefix##TagAt(i).constPtr(), -1);            \
    return r;                                                                      \
  }()

void CMenuMacroImpl::copyFrom(CKvMenuMacro* other) {
  if (!other || other == this) return;
  if (auto* impl = ownOf<CMenuMacroImpl>(other)) {
    m_uid = impl->m_uid;
    m_current = impl->m_current;
    // The base is owned, so it is copied in depth. A missing base stays missing, which keeps the
    // macro unchanged in the sense of isUnchanged.
    m_base = impl->m_base ? std::make_unique<MacroRecord>(*impl->m_base) : nullptr;
  } else {
    // A host's own macro: both records through its getters.
    m_uid.set(0, other->getUID().view());
    // The macro holds the returned strings in a local array while their views are copied into the
    // record. The order of that array must match the numbering of the record's texts.
    m_current = CUIKIT_RECORD_OF(, (*other));
    // A host's macro gets a base record in any case, so isUnchanged then decides by comparing
    // fields.
    m_base = std::make_unique<MacroRecord>(CUIKIT_RECORD_OF(Base, (*other)));
  }
  copyExtraContent(this, other);
  mark();
  // Must follow the assignments above, since the index reads the new uid and command from the
  // macro.
  keysChanged();
}

#undef CUIKIT_RECORD_OF

PdString CMenuMacroImpl::getMenuGroupName() const { return cuikit::menuGroupNameOf(m_owner); }

bool CMenuMacroImpl::isSameAs(CKvMenuMacro* other) const {
  // The strings returned by the getters live until the end of the whole expression, so their views
  // are valid during the comparison.
  return other && equalsIgnoringCase(uidView(), other->getUID().view()) &&
         equalsIgnoringCase(m_current.text(kName), other->getName().view()) &&
         equalsIgnoringCase(m_current.text(kCommand), other->getCommand().view());
}

// Stamps, Xlate numbers and the UIDs of the texts are left out of the comparison, so a difference
// only in those still counts as unchanged.
bool CMenuMacroImpl::isUnchanged() const {
  if (!m_base) return true;
  const MacroRecord& c = m_current;
  const MacroRecord& b = *m_base;
  auto same = [&](MacroText field) { return equalsIgnoringCase(c.text(field), b.text(field)); };
  // Only the command is compared with case: "^C^C_line" against "^C^C_LINE" is a change, "Line"
  // against "LINE" as a name is not. The tag counts are compared here so that the loop below can
  // index both lists.
  if (c.type != b.type || !same(kName) || c.text(kCommand) != b.text(kCommand) ||
      !same(kHelpString) || !same(kCliCommand) || !same(kToolTip) || !same(kSmallImage) ||
      !same(kLargeImage) || c.tags.count() != b.tags.count())
    return false;
  // Order matters: tags A, B against B, A count as changed.
  for (int32_t i = 0; i < c.tags.count(); ++i)
    if (!equalsIgnoringCase(c.tags.get(size_t(i)), b.tags.get(size_t(i)))) return false;
  return true;
}

void CMenuMacroImpl::revertToBase() {
  // The exchange empties m_base at once, while the temporary it returns keeps the record alive
  // until it has been moved into m_current.
  if (m_base) m_current = std::move(*std::exchange(m_base, nullptr));
  mark();
  // The restored command may differ from the one in the index.
  keysChanged();
}

void CMenuMacroImpl::keysChanged() {
  // A macro outside a group has nobody to tell; release clears the pointer for that reason.
  if (m_group) m_group->macroKeysChanged(*this);
}

// No index uses group names, since the root finds them by a scan, so nothing needs to be dropped
// here.
void CMacroGroupImpl::setName(const PdChar* name) {
  m_name = PdString(name);
  mark();
}

void CMacroGroupImpl::setCitizen(const PdChar* citizen) {
  m_citizen = PdString(citizen);
  mark();
}

// Builds the index on demand, also from const look-ups. False means that the group holds a host's
// macro and the caller must scan the list.
bool CMacroGroupImpl::indexReady() const {
  if (m_indexValid) return true;
  if (!holdsOnlyOwnMacros()) return false;
  m_byUid.clear();
  m_byCommand.clear();
  m_indexed.clear();
  m_indexed.reserve(m_macros.size());
  for (int32_t i = 0; i < m_macros.count(); ++i) indexAt(i);
  // Set only after the loop, when every macro has been entered and knows its position.
  m_indexValid = true;
  return true;
}

void CMacroGroupImpl::indexAt(int32_t position) const {
  auto* macro = static_cast<CMenuMacroImpl*>(m_macros.at(position));
  // The macro keeps a non-const pointer so that it can report key changes later, though this may
  // run inside a const look-up.
  macro->setIndexPlace(const_cast<CMacroGroupImpl*>(this), position);
  // An appended macro lies one past the recorded keys: position 5 with five records grows the list
  // to six.
  if (m_indexed.size() <= size_t(position)) m_indexed.resize(size_t(position) + 1);
  IndexedKeys& keys = m_indexed[size_t(position)];
  // Empty keys are never looked up; a key that did not change is recorded already.
  auto record = [position](PositionIndex& index, Text key, IndexedKeys::Key& recorded) {
    if (key.empty()) return;
    uint64_t hash = PositionIndex::hashOf(key);
    // Without this test, setting the command again and again would also add an entry for the
    // unchanged uid each time. A key that is emptied keeps its record, and its old entry serves
    // again if the same key comes back.
    if (recorded.held && recorded.hash == hash) return;
    recorded = {hash, true};
    index.add(hash, position);
  };
  record(m_byUid, macro->uidView(), keys.uid);
  record(m_byCommand, macro->commandView(), keys.command);
}

void CMacroGroupImpl::macroKeysChanged(CMenuMacroImpl& macro) {
  // The old keys' entries stay behind; look-ups compare the real keys and pass over them.
  int32_t slot = macro.indexSlot();
  // The slot may be -1 or outdated, so it counts only if this very macro is found there. With no
  // valid index there is nothing to update, as the next build reads the keys afresh.
  if (m_indexValid && m_macros.checkedAt(slot) == &macro) {
    indexAt(slot);
    // Keys changed over and over leave stale entries; past a bound the index is made anew.
    if (m_byUid.entries() + m_byCommand.entries() > 4 * m_macros.size() + 64) dropIndex();
  }
  // Told in any case, because the root's index can be valid while the group's is not.
  tellRoot(macro);
}

// Called once the macro is in the list and has its uid, because it looks for the macro there and
// enters its keys.
void CMacroGroupImpl::took(CKvMenuMacro* macro) {
  CMenuMacroImpl* ours = ownOf<CMenuMacroImpl>(macro);
  if (!ours) {
    // One macro of a host's class rules out both indexes, so both have to go.
    dropIndex();
    if (m_root) m_root->dropIndex();
    return;
  }
  int32_t last = m_macros.count() - 1;
  // An appended macro can be added to the index. One inserted earlier shifts the positions after
  // it, so the index is made anew.
  if (m_indexValid && m_macros.at(last) == macro) {
    indexAt(last);
  } else {
    dropIndex();
    // Even without a position the macro knows its group, so later key changes still reach the
    // root.
    ours->setIndexPlace(this, -1);
  }
  tellRoot(*ours);
}

// The root records only the group's slot and not the macro's position, so moves within a group do
// not disturb its index.
void CMacroGroupImpl::tellRoot(const CMenuMacroImpl& macro) const {
  if (m_root) m_root->groupGained(m_rootSlot, *this, macro);
}

bool CMacroGroupImpl::holdsOnlyOwnMacros() const {
  for (const auto& macro : m_macros)
    if (!ownOf<CMenuMacroImpl>(macro.get())) return false;
  return true;
}

// Shared by both ways of removal. The macro forgets the group so that later key changes do not
// reach a group that no longer holds it.
CKvMenuMacro* CMacroGroupImpl::release(int32_t index) {
  CKvMenuMacro* macro = m_macros.takeAt(index);
  if (!macro) return nullptr;
  if (CMenuMacroImpl* ours = ownOf<CMenuMacroImpl>(macro)) ours->setIndexPlace(nullptr, -1);
  // Later macros have moved down by one. The root's index may stay: its old entries lead to this
  // group, whose own search then finds nothing.
  dropIndex();
  return macro;
}

template <class Match>
CKvMenuMacro* CMacroGroupImpl::firstIndexed(const PositionIndex& index, Text key, int32_t start,
                                            Match match, int32_t* position) const {
  int32_t found = index.find(PositionIndex::hashOf(key), [&](int32_t at) {
    // The match on real keys rejects hash collisions and outdated entries. The cast is valid
    // because an index exists only when every macro is of our class.
    return at >= start && match(static_cast<const CMenuMacroImpl&>(*m_macros.at(at)));
  });
  if (found < 0) return nullptr;
  // Written only on success; a failed search leaves the caller's value alone.
  if (position) *position = found;
  return m_macros.at(found);
}

CKvMenuMacro* CMacroGroupImpl::findMacroByUID(const PdChar* uid, int32_t* index) const {
  return findByUid(textOf(uid), index);
}

// Both paths must compare the uid in the same way, or the result would depend on whether a host's
// macro is in the group.
CKvMenuMacro* CMacroGroupImpl::findByUid(Text key, int32_t* index) const {
  if (key.empty()) return nullptr;
  if (indexReady())
    return firstIndexed(
        m_byUid, key, 0, [&](const CMenuMacroImpl& m) { return m.uidView() == key; }, index);
  return m_macros.findFirst([&](CKvMenuMacro& m) { return m.getUID().view() == key; }, index);
}

CKvMenuMacro* CMacroGroupImpl::findMacroByCommand(const PdChar* command, int32_t* index,
                                                  int32_t start) const {
  Text key = textOf(command);
  // An empty command would match macros that have none, and a start outside the list must not
  // reach the loop below.
  if (key.empty() || !inRange(start, m_macros.size())) return nullptr;
  if (indexReady())
    return firstIndexed(
        m_byCommand, key, start, [&](const CMenuMacroImpl& m) { return m.commandView() == key; },
        index);
  for (int32_t i = start; i < m_macros.count(); ++i)
    if (m_macros.at(i)->getCommand().view() == key) {
      if (index) *index = i;
      return m_macros.at(i);
    }
  return nullptr;
}

// Searches by the uid's entries and checks the command on each hit. The command index would not
// do, since it is hashed with case while commands are compared here without it.
CKvMenuMacro* CMacroGroupImpl::findMacroByUIDAndCommand(const PdChar* uid, const PdChar* command,
                                                        int32_t* index) const {
  Text key = textOf(uid), cmd = textOf(command);
  if (key.empty() || cmd.empty()) return nullptr;
  if (indexReady())
    return firstIndexed(
        m_byUid, key, 0,
        [&](const CMenuMacroImpl& m) {
          return m.uidView() == key && equalsIgnoringCase(m.commandView(), cmd);
        },
        index);
  return m_macros.findFirst(
      [&](CKvMenuMacro& m) {
        return m.getUID().view() == key && equalsIgnoringCase(m.getCommand().view(), cmd);
      },
      index);
}

CKvMenuMacro* CMacroGroupImpl::createMacro(const PdChar* uid) { return createMacro(textOf(uid)); }

// Reuses a macro that already has this uid.
CKvMenuMacro* CMacroGroupImpl::createMacro(Text uid) {
  CKvMenuMacro* macro = findByUid(uid, nullptr);
  if (!macro) {
    auto* created = new CMenuMacroImpl(m_owner);
    m_macros.append(created);
    // The uid must be set before took, which enters the macro under it, and the macro must already
    // be in the list, where took looks for it.
    created->takeUID(uid);
    took(created);
    macro = created;
  }
  mark();
  return macro;
}

// An index of -1 stands for the end of the list.
void CMacroGroupImpl::addMacro(CKvMenuMacro* macro) { insertMacroAt(macro, -1); }

void CMacroGroupImpl::insertMacroAt(CKvMenuMacro* macro, int32_t index) {
  // A macro the group already holds is not taken a second time (it would be deleted twice).
  if (!m_macros.adopt(index, macro)) return;
  took(macro);
  mark();
}

void CMacroGroupImpl::removeMacroAt(int32_t index) {
  if (index < 1) return;
  if (release(index)) mark();
}

// Null is ignored. If no macro matches, index stays -1 and release has nothing to take out.
void CMacroGroupImpl::removeMacroByUID(const PdChar* uid) {
  if (!uid) return;
  Text key = textOf(uid);
  int32_t index = -1;
  m_macros.findFirst([&](CKvMenuMacro& m) { return equalsIgnoringCase(m.getUID().view(), key); },
                     &index);
  if (release(index)) mark();
}

void CMacroGroupImpl::copyFrom(CKvMacroGroup* other) {
  if (!other || other == this) return;
  m_name = other->getName();
  m_citizen = other->getCitizen();
  copyExtraContent(this, other);
  // Both indexes are dropped before the list is cleared, since their entries describe the macros
  // about to go and the new ones are not reported one by one.
  dropIndex();
  if (m_root) m_root->dropIndex();
  m_macros.clear();
  for (int32_t i = 0; i < other->getMacroCount(); ++i) {
    // Copies are always of our own class, even when the source holds a host's macros, and belong
    // to this group's section.
    auto* macro = new CMenuMacroImpl(m_owner);
    macro->copyFrom(other->getMacroAt(i));
    m_macros.append(macro);
    // The position stays open until the next indexReady, but the macro can report key changes from
    // here on.
    macro->setIndexPlace(this, -1);
  }
  mark();
}

CKvMacroGroup* CMacroGroupRootImpl::findMacroGroupByName(const PdChar* name) const {
  Text key = textOf(name);
  if (key.empty()) return nullptr;
  return m_groups.findFirst(
      [&](CKvMacroGroup& g) { return equalsIgnoringCase(g.getName().view(), key); });
}

CKvMacroGroup* CMacroGroupRootImpl::createMacroGroup(const PdChar* name) {
  if (textOf(name).empty()) return nullptr;
  auto* group = new CMacroGroupImpl(m_owner);
  m_groups.append(group);
  // With a valid index the new group needs its slot now, or its macros would go unreported; the
  // third group gets slot 2. Otherwise indexReady assigns the slots. The group is still empty, so
  // there are no keys to enter.
  if (m_indexValid) group->setRootPlace(this, m_groups.count() - 1);
  group->setName(name);
  m_modified = true;
  return group;
}

void CMacroGroupRootImpl::addMacroGroup(CKvMacroGroup* group) { insertMacroGroupAt(group, -1); }

void CMacroGroupRootImpl::insertMacroGroupAt(CKvMacroGroup* group, int32_t index) {
  if (!m_groups.adopt(index, group)) return;
  // The group may bring macros with it and may shift the slots of others, so the index is made
  // anew at the next look-up.
  dropIndex();
  m_modified = true;
}

CKvMacroGroup* CMacroGroupRootImpl::release(int32_t index) {
  CKvMacroGroup* group = m_groups.takeAt(index);
  if (!group) return nullptr;
  // A group taken out must not report to this root any more.
  if (CMacroGroupImpl* ours = ownOf<CMacroGroupImpl>(group)) ours->setRootPlace(nullptr, -1);
  dropIndex();
  return group;
}

void CMacroGroupRootImpl::removeMacroGroup(const PdChar* name) {
  Text key = textOf(name);
  if (key.empty()) return;
  int32_t index = -1;
  m_groups.findFirst([&](CKvMacroGroup& g) { return equalsIgnoringCase(g.getName().view(), key); },
                     &index);
  if (release(index)) m_modified = true;
}

void CMacroGroupRootImpl::removeMacroGroupAt(int32_t index) {
  if (index < 1) return;
  if (release(index)) m_modified = true;
}

// All or nothing: a single group or macro of a host's class makes the look-ups scan.
bool CMacroGroupRootImpl::indexReady() const {
  if (m_indexValid) return true;
  for (const auto& held : m_groups)
    if (const CMacroGroupImpl* group = ownOf<const CMacroGroupImpl>(held.get());
        !group || !group->holdsOnlyOwnMacros())
      return false;
  m_byUid.clear();
  m_byCommand.clear();
  // Set before the filling because groupGained ignores calls while the index is invalid.
  m_indexValid = true;
  auto* self = const_cast<CMacroGroupRootImpl*>(this);
  // Divided by 8 so that four times the value plus 64 in groupGained cannot overflow.
  m_builtEntries = std::numeric_limits<size_t>::max() / 8;  // no bound while building
  for (int32_t g = 0; g < m_groups.count(); ++g) {
    auto* group = static_cast<CMacroGroupImpl*>(m_groups.at(g));
    group->indexReady();  // every macro of the group reports to it from now on
    group->setRootPlace(self, g);
    for (const auto& macro : group->m_macros)
      self->groupGained(g, *group, static_cast<const CMenuMacroImpl&>(*macro));
  }
  // The bound for outdated entries follows from this count: 200 entries allow up to 864 before the
  // index is dropped.
  m_builtEntries = m_byUid.entries() + m_byCommand.entries();
  return true;
}

// Adds the group's slot under the macro's current keys. Hashes are not remembered as in a group,
// so unchanged keys are passed on again; the bound below limits the growth.
void CMacroGroupRootImpl::groupGained(int32_t slot, const CMacroGroupImpl& group,
                                      const CMenuMacroImpl& macro) {
  // A slot that no longer holds this group would send look-ups to the wrong place.
  if (!m_indexValid || m_groups.checkedAt(slot) != &group) return;
  if (!macro.uidView().empty()) m_byUid.add(PositionIndex::hashOf(macro.uidView()), slot);
  if (!macro.commandView().empty())
    m_byCommand.add(PositionIndex::hashOf(macro.commandView()), slot);
  // As in a group: stale entries past a bound make the index anew.
  if (m_byUid.entries() + m_byCommand.entries() > 4 * m_builtEntries + 64) dropIndex();
}

template <class Find>
CKvMenuMacro* CMacroGroupRootImpl::findInGroups(Find find, int32_t* groupIndex) const {
  for (int32_t g = 0; g < m_groups.count(); ++g) {
    // Written before each search, so after a failure it names the last group asked.
    if (groupIndex) *groupIndex = g;
    if (CKvMenuMacro* macro = find(m_groups.at(g))) return macro;
  }
  return nullptr;
}

template <class Find>
CKvMenuMacro* CMacroGroupRootImpl::findInIndexedGroups(const PositionIndex& index, Text key,
                                                       Find find, int32_t* groupIndex) const {
  if (!indexReady()) return findInGroups(find, groupIndex);
  CKvMenuMacro* found = nullptr;
  // An entry only suggests a group; the group's own search decides and fills in the macro's index.
  // If an outdated entry leads nowhere, the next candidate is tried. With three groups and no
  // match, groupIndex becomes 2 and the result is null.
  int32_t at = index.find(PositionIndex::hashOf(key),
                          [&](int32_t g) { return (found = find(m_groups.at(g))) != nullptr; });
  // As the scan leaves it: the group it found the macro in, or the last group it asked.
  if (groupIndex && (found || !m_groups.empty())) *groupIndex = found ? at : m_groups.count() - 1;
  return found;
}

CKvMenuMacro* CMacroGroupRootImpl::findMacroByUID(const PdChar* uid, int32_t* groupIndex,
                                                  int32_t* macroIndex) const {
  return findInIndexedGroups(
      m_byUid, textOf(uid), [&](CKvMacroGroup* g) { return g->findMacroByUID(uid, macroIndex); },
      groupIndex);
}

CKvMenuMacro* CMacroGroupRootImpl::findMacroByCommand(const PdChar* command, int32_t* groupIndex,
                                                      int32_t* macroIndex) const {
  return findInIndexedGroups(
      m_byCommand, textOf(command),
      [&](CKvMacroGroup* g) { return g->findMacroByCommand(command, macroIndex, 0); }, groupIndex);
}

CKvMenuMacro* CMacroGroupRootImpl::findMacroByUIDAndCommand(const PdChar* uid,
                                                            const PdChar* command,
                                                            int32_t* groupIndex,
                                                            int32_t* macroIndex) const {
  // Candidates come from the uid alone; each group then checks the command as well.
  return findInIndexedGroups(
      m_byUid, textOf(uid),
      [&](CKvMacroGroup* g) { return g->findMacroByUIDAndCommand(uid, command, macroIndex); },
      groupIndex);
}

void CMacroGroupRootImpl::copyFrom(CKvMacroGroupRoot* other) {
  if (!other || other == this) return;
  dropIndex();
  m_groups.clear();
  for (int32_t i = 0; i < other->getMacroGroupCount(); ++i) {
    auto* group = new CMacroGroupImpl(m_owner);
    // The group is filled before it joins the list and has no root place yet, so nothing is
    // reported meanwhile. The next indexReady gives it its slot.
    group->copyFrom(other->getMacroGroupAt(i));
    m_groups.append(group);
  }
  m_modified = true;
}
