/*
 * Describes macro groups, their macros and the two records of a macro once, as templates over an
 * IO object, so that dumping to JSON and building from it follow the same list of fields. Control
 * runs from the section's groups to their macros and on to the current and base records, which
 * share one description through tables of member pointers. When building, the creating lambdas of
 * the lists make a group from its name or a macro from its uid before the remaining fields are
 * filled in.
 */
#include "MacroJson.h"

#include "../json/JsonFields.h"
#include "../section/MenuGroup.h"
#include "MenuMacro.h"
#include "MenuMacroImpl.h"

namespace cuikit {

namespace {

using M = CKvMenuMacro;

// A field of a macro record through member pointers, so that one description serves both
// records: the current one and the base one.
template <class Value, class Arg>
struct RecordField {
  // Calls through these pointers still dispatch virtually, so a host's own macro class is reached
  // through its own overrides.
  Value (M::*get)() const;
  void (M::*set)(Arg);
};
using TextField = RecordField<PdString, const PdChar*>;
using NumberField = RecordField<int32_t, int32_t>;
// Filled by position from RECORD_FIELDS, so the members must keep the order used there. smallImage
// and largeImage, for example, have the same type: swapping them would still compile and exchange
// their values.
struct RecordFields {
  const char* key;
  NumberField type;
  // Major, minor, user: describeStamp reads and writes the three by this order.
  NumberField revision[3];
  NumberField modifiedRev[3];
  TextField name;
  NumberField nameXlate;
  TextField nameUID;
  TextField command;
  TextField helpString;
  NumberField helpStringXlate;
  TextField helpStringUID;
  TextField cliCommand;
  NumberField cliCommandXlate;
  TextField cliCommandUID;
  TextField smallImage;
  TextField largeImage;
  TextField toolTip;
  int32_t (M::*tagsCount)() const;
  PdString (M::*tagAt)(int32_t) const;
  void (M::*addTag)(const PdChar*);
};

// P is empty for the current record and Base for the base one.
#define RECORD_FIELD(P, Name) \
  { &M::get##P##Name, &M::set##P##Name }
// P is pasted into each accessor name: Type gives getType and setType when P is empty, getBaseType
// and setBaseType when it is Base. A new field therefore needs accessors under both names.
#define RECORD_FIELDS(key, P)                                                                    \
  {                                                                                              \
    key, RECORD_FIELD(P, Type),                                                                  \
        {RECORD_FIELD(P, RevisionMajor), RECORD_FIELD(P, RevisionMinor),                         \
         RECORD_FIELD(P, RevisionUser)},                                                         \
        {RECORD_FIELD(P, MajorVersion), RECORD_FIELD(P, MinorVersion),                           \
         RECORD_FIELD(P, UserVersion)},                                                          \
        RECORD_FIELD(P, Name), RECORD_FIELD(P, NameXlate), RECORD_FIELD(P, NameUID),             \
        RECORD_FIELD(P, Command), RECORD_FIELD(P, HelpString), RECORD_FIELD(P, HelpStringXlate), \
        RECORD_FIELD(P, HelpStringUID), RECORD_FIELD(P, CLICommand),                             \
        RECORD_FIELD(P, CLICommandXlate), RECORD_FIELD(P, CLICommandUID),                        \
        RECORD_FIELD(P, SmallImage), RECORD_FIELD(P, LargeImage), RECORD_FIELD(P, ToolTip),      \
        &M::get##P##TagsCount, &M::get##P##TagAt, &M::add##P##Tag                                \
  }
const RecordFields kCurrent = RECORD_FIELDS("current", );
const RecordFields kBase = RECORD_FIELDS("base", Base);
#undef RECORD_FIELDS
#undef RECORD_FIELD

// The getter and setter of one field of macro m.
#define ON(m, field) \
  [m, p = &(field)] { return (m->*p->get)(); }, [m, p = &(field)](auto v) { (m->*p->set)(v); }

template <class IO>
void describeStamp(IO& io, const char* key, M* m, const NumberField (&fields)[3]) {
  io.revision(
      key,
      [&] {
        return Revision{(m->*fields[0].get)(), (m->*fields[1].get)(), (m->*fields[2].get)()};
      },
      [&](const Revision& rev) {
        (m->*fields[0].set)(rev.major);
        (m->*fields[1].set)(rev.minor);
        (m->*fields[2].set)(rev.user);
      });
}

template <class IO>
void describeRecord(IO& io, M* m, const RecordFields& f) {
  // ON captures the address of a field inside kCurrent or kBase. Both tables live as long as the
  // program, so the captured address stays valid.
  io.word("type", kMenuMacroTypeWords, ON(m, f.type));
  describeStamp(io, "revision", m, f.revision);
  describeStamp(io, "modifiedRev", m, f.modifiedRev);
  io.triple("name", ON(m, f.name), ON(m, f.nameXlate), ON(m, f.nameUID));
  io.text("command", ON(m, f.command));
  io.triple("helpString", ON(m, f.helpString), ON(m, f.helpStringXlate), ON(m, f.helpStringUID));
  io.triple("cliCommand", ON(m, f.cliCommand), ON(m, f.cliCommandXlate), ON(m, f.cliCommandUID));
  io.text("smallImage", ON(m, f.smallImage));
  io.text("largeImage", ON(m, f.largeImage));
  io.text("toolTip", ON(m, f.toolTip));
  // Building adds the tags one by one to those the record already has; nothing here clears them
  // first.
  io.texts(
      "tags", [&] { return (m->*f.tagsCount)(); }, [&](int32_t i) { return (m->*f.tagAt)(i); },
      [&](const PdChar* tag) { (m->*f.addTag)(tag); });
}
#undef ON

template <class IO>
void describeMacro(IO& io, M* macro) {
  // Only a getter is given, because a build has already used the uid to create the macro in
  // describeGroup.
  io.createdBy("uid", [&] { return macro->getUID(); });
  io.object("current", macro, [](auto& record, M* m) { describeRecord(record, m, kCurrent); });
  io.object("base", macro, [](auto& record, M* m) { describeRecord(record, m, kBase); });
  // A description that gives only the current record has a macro unchanged since its base:
  // the base record is read from the current one (its errors are reported once).
  io.buildOnly([&](BuildObject& entry) {
    const Json* current = entry.take("current");
    // With "current" alone, a command "^C^C_line" ends up in both getCommand and getBaseCommand. A
    // given "base" was already read above and must not be overwritten.
    if (!current || entry.take("base")) return;
    // Takes the errors of this second reading of the same JSON and is dropped with them.
    BuildErrors once;
    BuildObject record(*current, entry.placeOf("current"), once);
    if (record.isObject())
      JsonBuilder::walk(record, macro, [](JsonBuilder& io, M* m) { describeRecord(io, m, kBase); });
  });
}

template <class IO>
void describeGroup(IO& io, CKvMacroGroup* group) {
  io.createdBy("name", [&] { return group->getName(); });
  io.text("citizen", FIELD(group, Citizen));
  io.list(
      "macros", [&] { return group->getMacroCount(); },
      [&](int32_t i) { return group->getMacroAt(i); },
      [&](BuildObject& entry) -> M* {
        PdString uid;
        if (!entry.requiredText("uid", uid)) return nullptr;
        // createMacro returns the existing macro for a known uid, so without this test a second
        // entry would overwrite the first one's fields.
        if (group->findMacroByUID(uid.constPtr(), nullptr)) {
          entry.error("uid", "another macro of the group has this uid");
          return nullptr;
        }
        return group->createMacro(uid.constPtr());
      },
      describeMacro<IO>);
}

template <class IO>
void describeMacroGroups(IO& io, const char* key, CKvCustSection* section) {
  // The section must have a menu group with a macro group root; both are used at once.
  CKvMacroGroupRoot* root = section->getMenuGroup()->getMacroGroupRoot();
  io.list(
      key, [&] { return root->getMacroGroupCount(); },
      [&](int32_t i) { return root->getMacroGroupAt(i); },
      [&](BuildObject& entry) -> CKvMacroGroup* {
        PdString name;
        if (!entry.requiredText("name", name)) return nullptr;
        // Names are not checked for duplicates: two entries called "Company" make two groups.
        CKvMacroGroup* group = root->createMacroGroup(name.constPtr());
        if (!group) entry.error("name", "a macro group needs a name");
        return group;
      },
      describeGroup<IO>);
}

}  // namespace

// The generic lambda lets the same description be instantiated for each type of IO.
const JsonForm kMacroJson = jsonFormOf(
    [](auto& io, const char* key, CKvCustSection* s) { describeMacroGroups(io, key, s); }, nullptr);

}  // namespace cuikit
