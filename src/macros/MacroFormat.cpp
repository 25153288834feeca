#include "MacroFormat.h"

#include <array>
#include <climits>
#include <optional>
#include <string>

#include "../host/FindingLog.h"
#include "../section/MenuGroup.h"
#include "MenuMacroImpl.h"

namespace cuikit {

namespace {

Text whole(Text text) { return text; }

// The texts a reader finds for one record, gathered in one buffer that the group's reader
// reuses and laid into the record's block once the record is read; a text not found keeps what
// the record held.
class RecordTextReader {
 public:
  explicit RecordTextReader(std::u16string& scratch) : m_scratch(scratch) { m_scratch.clear(); }
  RecordTextReader(const RecordTextReader&) = delete;
  RecordTextReader& operator=(const RecordTextReader&) = delete;

  // Appends through `append`, which answers false when there is nothing (the field then stays
  // as it was), and takes the part of what it added that `cut` keeps as the field's text.
  template <class Append>
  bool take(MacroText field, Append append, Text (*cut)(Text) = whole) {
    const size_t begin = m_scratch.size();
    if (!append(m_scratch)) {
      m_scratch.resize(begin);
      return false;
    }
    const Text added(m_scratch.data() + begin, m_scratch.size() - begin);
    const Text kept = cut(added);
    m_found[field] = Range{begin + size_t(kept.data() - added.data()), kept.size()};
    return true;
  }
  template <class Node>
  bool takeText(MacroText field, Node node, Text (*cut)(Text) = whole) {
    return take(
        field,
        [&](std::u16string& out) {
          appendText(node, out);
          return true;
        },
        cut);
  }
  // An absent attribute leaves the field as it was, or, with `emptyWhenAbsent`, empties it.
  template <class Node>
  bool takeAttribute(MacroText field, Node node, const PdChar* name, bool emptyWhenAbsent = false) {
    return take(field, [&](std::u16string& out) {
      return appendAttribute(node, name, out) || emptyWhenAbsent;
    });
  }
  // takeText, but an empty text (after the cut) leaves the field as it was.
  template <class Node>
  void takeNonEmptyText(MacroText field, Node node, Text (*cut)(Text)) {
    const std::optional<Range> before = m_found[field];
    takeText(field, node, cut);
    if (m_found[field]->size == 0) m_found[field] = before;
  }
  // The element's text for a moment, without taking it for a field.
  template <class Node, class Use>
  void withText(Node node, Use use) {
    const size_t begin = m_scratch.size();
    appendText(node, m_scratch);
    use(Text(m_scratch.data() + begin, m_scratch.size() - begin));
    m_scratch.resize(begin);
  }
  void layInto(MacroRecord& record) const {
    record.texts.assign([&](size_t k) {
      return m_found[k] ? Text(m_scratch.data() + m_found[k]->begin, m_found[k]->size)
                        : record.text(MacroText(k));
    });
  }

 private:
  struct Range {
    size_t begin = 0;
    size_t size = 0;
  };
  std::u16string& m_scratch;
  std::array<std::optional<Range>, kMacroTextCount> m_found;
};

// The text, "xlate" and "UID" of a name triple element: the UID read last stands whatever the
// text (so an empty text clears nothing here), an absent one empties it.
template <class Node>
void readTriple(Node node, RecordTextReader& texts, MacroText text, MacroText uid, int32_t& xlate) {
  texts.takeText(text, node);
  xlate = readFlagAttribute(node, u"xlate");
  texts.takeAttribute(uid, node, u"UID", true);
}

// An image's "Name", or else its trimmed text (the form generator scripts write); neither
// leaves the field as it was.
template <class Node>
void readImage(Node image, RecordTextReader& texts, MacroText field) {
  if (!texts.takeAttribute(field, image, u"Name")) texts.takeNonEmptyText(field, image, trim);
}

// One "Macro" element into a record; absent children leave its fields as they are. The record
// is marked read as a whole, so the filer's own nodes are read through light views.
template <class Node>
void readRecordOf(Node node, MacroRecord& record, bool trimCommand, std::u16string& scratch) {
  RecordTextReader texts(scratch);
  PdString text;
  if (readStringAttribute(node, u"type", text))
    record.type = readWord(kMenuMacroTypeWords, text.view(), 0);
  forEachChild(node, [&](Node child) {
    const NodeName name(child);
    if (name.is("Revision")) {
      record.revision = readRevision(child);
    } else if (name.is("ModifiedRev")) {
      record.modifiedRev = readRevision(child);
    } else if (name.is("Name")) {
      readTriple(child, texts, kName, kNameUid, record.nameXlate);
    } else if (name.is("HelpString")) {
      readTriple(child, texts, kHelpString, kHelpStringUid, record.helpStringXlate);
    } else if (name.is("CLICommand")) {
      readTriple(child, texts, kCliCommand, kCliCommandUid, record.cliCommandXlate);
    } else if (name.is("Command")) {
      texts.takeText(kCommand, child, trimCommand ? trimRight : whole);
    } else if (name.is("SmallImage")) {
      readImage(child, texts, kSmallImage);
    } else if (name.is("LargeImage")) {
      readImage(child, texts, kLargeImage);
    } else if (name.is("Tags")) {
      texts.withText(child, [&](Text tag) { record.tags.insertUntrimmed(tag); });
    } else if (name.is("ToolTip")) {
      texts.takeAttribute(kToolTip, child, u"HelpTopic");
    }
  });
  texts.layInto(record);
}

void readRecord(CKvUtXmlNode* node, MacroRecord& record, bool trimCommand,
                std::u16string& scratch) {
  if (ElementView view = ElementView::of(node))
    readRecordOf(view, record, trimCommand, scratch);
  else
    readRecordOf(node, record, trimCommand, scratch);
}
void readRecord(ElementView node, MacroRecord& record, bool trimCommand, std::u16string& scratch) {
  readRecordOf(node, record, trimCommand, scratch);
}

// A light view records nothing: its reader keeps what it left unread itself.
void markRecordRead(CKvUtXmlNode* node) { markRead(node); }
void markRecordRead(ElementView) {}

// One "MenuMacro" element of a group into its macro, through the filer's node or a light view:
// what the reader leaves unread of it is every attribute but the UID and every child but its
// records (keepUnreadOf).
template <class Node>
void readMenuMacro(Node child, CKvMacroGroup* group, CMacroGroupImpl* ownGroup, bool user,
                   std::u16string& scratch) {
  if (!NodeName(child).is("MenuMacro")) return;
  uint64_t readAttributes = 0;
  // The UID is taken into the macro before the records use the same buffer.
  scratch.clear();
  if (!AttributeValues(child, kUidAttribute, readAttributes).append(0, scratch))
    return reportWarning("element-skipped", "a \"MenuMacro\" without a UID is skipped");
  auto* macro = static_cast<CMenuMacroImpl*>(ownGroup ? ownGroup->createMacro(Text(scratch))
                                                      : group->createMacro(scratch.c_str()));
  Node first{};
  Node last{};
  forEachChild(child, [&](Node record) {
    if (!NodeName(record).is("Macro")) return;
    // The model holds the first and the last record; any other is left out, not kept (kept,
    // it would be written last and read back as the base record).
    markRecordRead(record);
    if (!first) first = record;
    last = record;
  });
  if (!first) return keepUnreadOf(child, readAttributes, {"Macro"}, macro);
  MacroRecord current = macro->current();
  readRecord(user ? last : first, current, true, scratch);
  std::optional<MacroRecord> base;
  if (!user && last != first) {
    base = macro->base();
    readRecord(last, *base, false, scratch);
  }
  macro->setRecords(std::move(current), std::move(base));
  keepUnreadOf(child, readAttributes, {"Macro"}, macro);
}

bool isUserGroup(const PdString& name) { return equalsIgnoringCase(name.view(), u"User"); }

bool writeRecord(CKvUtXmlNode* parent, const MacroRecord& r, const Revision& revision,
                 const Revision& modifiedRev, ImageList* images) {
  CKvUtXmlNode* node = parent->addChild(u"Macro", nullptr);
  if (!node || !writeStringAttribute(node, u"type", wordOf(kMenuMacroTypeWords, r.type)) ||
      !writeRevision(node, revision.major, revision.minor, revision.user) ||
      !writeModifiedRev(node, modifiedRev.major, modifiedRev.minor, modifiedRev.user))
    return false;
  for (int32_t i = 0; i < r.tags.count(); ++i)
    if (!writeText(node->addChild(u"Tags", nullptr), r.tags.get(size_t(i)))) return false;
  return writeLocalizedText(node, u"Name", r.text(kName), r.nameXlate, r.text(kNameUid)) &&
         writeText(node->addChild(u"Command", nullptr), r.text(kCommand)) &&
         writeLocalizedText(node, u"HelpString", r.text(kHelpString), r.helpStringXlate,
                            r.text(kHelpStringUid)) &&
         writeImage(node, u"SmallImage", r.text(kSmallImage), images) &&
         writeImage(node, u"LargeImage", r.text(kLargeImage), images) &&
         writeLocalizedText(node, u"CLICommand", r.text(kCliCommand), r.cliCommandXlate,
                            r.text(kCliCommandUid)) &&
         (r.text(kToolTip).empty() ||
          writeAttributeText(node->addChild(u"ToolTip", nullptr), u"HelpTopic", r.text(kToolTip)));
}

bool writeMacro(CKvUtXmlNode* groupNode, const CMenuMacroImpl& macro, bool userGroup,
                ImageList* images) {
  CKvUtXmlNode* node = groupNode->addChild(u"MenuMacro", nullptr);
  if (!node || !writeStringAttribute(node, u"UID", macro.getUID())) return false;
  const MacroRecord& current = macro.current();
  const int32_t raise = (!macro.isUnchanged() && !userGroup) ? 1 : 0;
  // A stamp already at the largest number stays there rather than wrapping around.
  auto raised = [raise](int32_t v) { return v < INT32_MAX ? v + raise : v; };
  Revision revision = current.revision;
  revision.user = raised(revision.user);
  Revision modified = {raised(current.modifiedRev.major), raised(current.modifiedRev.minor),
                       raised(current.modifiedRev.user)};
  if (!writeRecord(node, current, revision, modified, images)) return false;
  return (!raise ||
          writeRecord(node, macro.base(), current.revision, current.modifiedRev, images)) &&
         writeKept(node, &macro);
}

// Each LSP file as an "LSPFile" under "MenuRoot", where the menu group reader takes it.
bool writeLspFiles(CKvUtXmlNode* top, CKvCustSection* section) {
  if (section->getLSPFileCount() == 0) return true;
  CKvUtXmlNode* menuRoot = top->addChild(u"MenuRoot", nullptr);
  if (!menuRoot) return false;
  for (int32_t i = 0; i < section->getLSPFileCount(); ++i)
    if (!writeText(menuRoot->addChild(u"LSPFile", nullptr), section->getLSPFileAt(i))) return false;
  return true;
}

}  // namespace

void readMacroGroup(CKvUtXmlNode* node, CKvMacroGroupRoot* root) {
  PdString name;
  if (!readStringAttribute(node, u"Name", name) || name.isEmpty()) return;
  CKvMacroGroup* group = root->createMacroGroup(name.constPtr());
  PdString citizen;
  if (readStringAttribute(node, u"Citizen", citizen)) group->setCitizen(citizen.constPtr());
  const bool user = isUserGroup(group->getName());
  std::u16string scratch;  // the records' texts on their way into each record's block
  auto* ownGroup = dynamic_cast<CMacroGroupImpl*>(group);
  // The filer's own group is walked through light views: each macro's children are reached
  // in the order they lie in memory, and no wrapper is made for them.
  readChildrenOf(node, true, {"MenuMacro"}, group,
                 [&](auto child) { readMenuMacro(child, group, ownGroup, user, scratch); });
  // A load's largest part is its macros: each group's XML goes once read, not at the end.
  releaseChildren(node);
}

PartResult writeMenuGroupPart(const PdString& path, CKvCustSection* section, ImageList* images) {
  CKvMenuGroup* menuGroup = section->getMenuGroup();
  CKvMacroGroupRoot* root = menuGroup->getMacroGroupRoot();
  // The part also carries the menu group's names and the section's LSP list: a named group
  // without macros, or an LSP list alone, still has something to write.
  if (root->getMacroGroupCount() == 0 && menuGroup->getName().isEmpty() &&
      menuGroup->getDisplayName().isEmpty() && section->getLSPFileCount() == 0 &&
      !extraContentOf(menuGroup))
    return PartResult::Nothing;
  PartDocument doc(u"MenuGroup");
  CKvUtXmlNode* top = doc.root();
  if (!top || !writeStringAttribute(top, u"Name", menuGroup->getName()) ||
      !writeStringAttribute(top, u"DisplayName", menuGroup->getDisplayName()))
    return PartResult::Failed;
  for (int32_t g = 0; g < root->getMacroGroupCount(); ++g) {
    CKvMacroGroup* group = root->getMacroGroupAt(g);
    CKvUtXmlNode* node = top->addChild(u"MacroGroup", nullptr);
    if (!node) return PartResult::Failed;
    if (!group->getName().isEmpty()) writeStringAttribute(node, u"Name", group->getName());
    if (!group->getCitizen().isEmpty()) writeStringAttribute(node, u"Citizen", group->getCitizen());
    const bool user = isUserGroup(group->getName());
    for (int32_t m = 0; m < group->getMacroCount(); ++m) {
      CKvMenuMacro* macro = group->getMacroAt(m);
      if (!macro) continue;
      const auto* own = dynamic_cast<const CMenuMacroImpl*>(macro);
      // A host's own macro is written from a copy of what its getters show.
      std::optional<CMenuMacroImpl> copy;
      if (!own) {
        copy.emplace(nullptr);
        copy->copyFrom(macro);
        own = &*copy;
      }
      if (!writeMacro(node, *own, user, images)) return PartResult::Failed;
    }
    if (!writeKept(node, group)) return PartResult::Failed;
  }
  if (!writeLspFiles(top, section) || !writeKept(top, menuGroup)) return PartResult::Failed;
  return doc.save(path);
}

}  // namespace cuikit
