#include "MenuMacroImpl.h"

#include <typeinfo>

#include "../section/MenuGroup.h"

namespace cuikit {

void markMacroGroupRoot(CKvCustSection* owner) {
  markRoot(owner, [](CKvMenuGroup* g) { return g->getMacroGroupRoot(); });
}

namespace {
constexpr Word kTypes[] = {
    {u"Any", 0},     {u"File", 1},  {u"Edit", 2},       {u"View", 3},      {u"Insert", 4},
    {u"Format", 5},  {u"Tools", 6}, {u"Draw", 7},       {u"Dimension", 8}, {u"Modify", 9},
    {u"Window", 10}, {u"Help", 11}, {u"Overrides", 12}, {u"Legacy", 13},
};
}  // namespace
const WordTable kMenuMacroTypeWords{kTypes};

}  // namespace cuikit

using namespace cuikit;

void CMenuMacroImpl::copyFrom(CKvMenuMacro* other) {
  auto* impl = dynamic_cast<CMenuMacroImpl*>(other);
  if (!impl) return;
  m_uid = impl->m_uid;
  m_current = impl->m_current;
  m_base = impl->m_base;
  mark();
}

PdString CMenuMacroImpl::getMenuGroupName() const {
  return m_owner ? m_owner->getMenuGroupName() : PdString();
}

bool CMenuMacroImpl::isSameAs(CKvMenuMacro* other) const {
  return other && equalsIgnoringCase(m_uid.view(), other->getUID().view()) &&
         equalsIgnoringCase(m_current.name.text.view(), other->getName().view()) &&
         equalsIgnoringCase(m_current.command.view(), other->getCommand().view());
}

bool CMenuMacroImpl::isUnchanged() const {
  const MacroRecord& c = m_current;
  const MacroRecord& b = m_base;
  auto same = [](const PdString& x, const PdString& y) {
    return equalsIgnoringCase(x.view(), y.view());
  };
  if (c.type != b.type || !same(c.name.text, b.name.text) || c.command != b.command ||
      !same(c.helpString.text, b.helpString.text) || !same(c.cliCommand.text, b.cliCommand.text) ||
      !same(c.toolTip, b.toolTip) || !same(c.smallImage, b.smallImage) ||
      !same(c.largeImage, b.largeImage) || c.tags.count() != b.tags.count())
    return false;
  for (int32_t i = 0; i < c.tags.count(); ++i)
    if (!same(c.tags.at(i), b.tags.at(i))) return false;
  return true;
}

void CMenuMacroImpl::revertToBase() {
  m_current = m_base;
  mark();
}

void CMacroGroupImpl::setName(const PdChar* name) {
  m_name = PdString(name);
  mark();
}

void CMacroGroupImpl::setCitizen(const PdChar* citizen) {
  m_citizen = PdString(citizen);
  mark();
}

CKvMenuMacro* CMacroGroupImpl::findMacroByUID(const PdChar* uid, int32_t* index) const {
  Text key = textOf(uid);
  if (key.empty()) return nullptr;
  // Our own macros are compared in place: the scan runs once per created macro while a group
  // loads, and a copy of every UID on the way made that the load's largest cost.
  return m_macros.findFirst(
      [&](CKvMenuMacro& m) {
        if (typeid(m) == typeid(CMenuMacroImpl))
          return static_cast<const CMenuMacroImpl&>(m).uidView() == key;
        return m.getUID().view() == key;
      },
      index);
}

namespace {
// A macro's UID and command, our own macros' read in place (the legacy reader matches every
// item against every macro so far; a copy of each text on the way was most of its cost).
Text uidOf(const CKvMenuMacro& m, PdString& copy) {
  if (typeid(m) == typeid(CMenuMacroImpl)) return static_cast<const CMenuMacroImpl&>(m).uidView();
  copy = m.getUID();
  return copy.view();
}
Text commandOf(const CKvMenuMacro& m, PdString& copy) {
  if (typeid(m) == typeid(CMenuMacroImpl))
    return static_cast<const CMenuMacroImpl&>(m).current().command.view();
  copy = m.getCommand();
  return copy.view();
}
}  // namespace

CKvMenuMacro* CMacroGroupImpl::findMacroByCommand(const PdChar* command, int32_t* index,
                                                  int32_t start) const {
  Text key = textOf(command);
  if (key.empty() || !inRange(start, m_macros.size())) return nullptr;
  PdString copy;
  for (int32_t i = start; i < m_macros.count(); ++i)
    if (commandOf(*m_macros.at(i), copy) == key) {
      if (index) *index = i;
      return m_macros.at(i);
    }
  return nullptr;
}

CKvMenuMacro* CMacroGroupImpl::findMacroByUIDAndCommand(const PdChar* uid, const PdChar* command,
                                                        int32_t* index) const {
  Text key = textOf(uid), cmd = textOf(command);
  if (key.empty() || cmd.empty()) return nullptr;
  PdString uidCopy, commandCopy;
  return m_macros.findFirst(
      [&](CKvMenuMacro& m) {
        return uidOf(m, uidCopy) == key && equalsIgnoringCase(commandOf(m, commandCopy), cmd);
      },
      index);
}

CKvMenuMacro* CMacroGroupImpl::createMacro(const PdChar* uid) {
  CKvMenuMacro* macro = findMacroByUID(uid, nullptr);
  if (!macro) {
    macro = m_macros.append(new CMenuMacroImpl(m_owner));
    static_cast<CMenuMacroImpl*>(macro)->setUID(uid);
  }
  mark();
  return macro;
}

void CMacroGroupImpl::addMacro(CKvMenuMacro* macro) { insertMacroAt(macro, -1); }

void CMacroGroupImpl::insertMacroAt(CKvMenuMacro* macro, int32_t index) {
  // A macro the group already holds is not taken a second time (it would be deleted twice).
  if (!m_macros.adopt(index, macro)) return;
  mark();
}

void CMacroGroupImpl::removeMacroAt(int32_t index) {
  if (index < 1) return;
  if (m_macros.takeAt(index)) mark();
}

void CMacroGroupImpl::removeMacroByUID(const PdChar* uid) {
  if (!uid) return;
  Text key = textOf(uid);
  int32_t index = -1;
  m_macros.findFirst([&](CKvMenuMacro& m) { return equalsIgnoringCase(m.getUID().view(), key); },
                     &index);
  if (m_macros.takeAt(index)) mark();
}

void CMacroGroupImpl::copyFrom(CKvMacroGroup* other) {
  if (!other || other == this) return;
  m_name = other->getName();
  m_citizen = other->getCitizen();
  m_macros.clear();
  for (int32_t i = 0; i < other->getMacroCount(); ++i) {
    auto* macro = new CMenuMacroImpl(m_owner);
    macro->copyFrom(other->getMacroAt(i));
    m_macros.append(macro);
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
  group->setName(name);
  m_modified = true;
  return group;
}

void CMacroGroupRootImpl::addMacroGroup(CKvMacroGroup* group) { insertMacroGroupAt(group, -1); }

void CMacroGroupRootImpl::insertMacroGroupAt(CKvMacroGroup* group, int32_t index) {
  if (!m_groups.adopt(index, group)) return;
  m_modified = true;
}

void CMacroGroupRootImpl::removeMacroGroup(const PdChar* name) {
  Text key = textOf(name);
  if (key.empty()) return;
  int32_t index = -1;
  m_groups.findFirst([&](CKvMacroGroup& g) { return equalsIgnoringCase(g.getName().view(), key); },
                     &index);
  if (m_groups.takeAt(index)) m_modified = true;
}

void CMacroGroupRootImpl::removeMacroGroupAt(int32_t index) {
  if (index < 1) return;
  if (m_groups.takeAt(index)) m_modified = true;
}

template <class Find>
CKvMenuMacro* CMacroGroupRootImpl::findInGroups(Find find, int32_t* groupIndex) const {
  for (int32_t g = 0; g < m_groups.count(); ++g) {
    if (groupIndex) *groupIndex = g;
    if (CKvMenuMacro* macro = find(m_groups.at(g))) return macro;
  }
  return nullptr;
}

CKvMenuMacro* CMacroGroupRootImpl::findMacroByUID(const PdChar* uid, int32_t* groupIndex,
                                                  int32_t* macroIndex) const {
  return findInGroups([&](CKvMacroGroup* g) { return g->findMacroByUID(uid, macroIndex); },
                      groupIndex);
}

CKvMenuMacro* CMacroGroupRootImpl::findMacroByCommand(const PdChar* command, int32_t* groupIndex,
                                                      int32_t* macroIndex) const {
  return findInGroups(
      [&](CKvMacroGroup* g) { return g->findMacroByCommand(command, macroIndex, 0); }, groupIndex);
}

CKvMenuMacro* CMacroGroupRootImpl::findMacroByUIDAndCommand(const PdChar* uid,
                                                            const PdChar* command,
                                                            int32_t* groupIndex,
                                                            int32_t* macroIndex) const {
  return findInGroups(
      [&](CKvMacroGroup* g) { return g->findMacroByUIDAndCommand(uid, command, macroIndex); },
      groupIndex);
}

void CMacroGroupRootImpl::copyFrom(CKvMacroGroupRoot* other) {
  if (!other || other == this) return;
  m_groups.clear();
  for (int32_t i = 0; i < other->getMacroGroupCount(); ++i) {
    auto* group = new CMacroGroupImpl(m_owner);
    group->copyFrom(other->getMacroGroupAt(i));
    m_groups.append(group);
  }
  m_modified = true;
}
