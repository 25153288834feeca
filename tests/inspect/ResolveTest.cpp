// The resolver's rule for each kind of reference, over a small dump written by hand.
#include "inspect/Resolve.h"

#include <gtest/gtest.h>

using namespace cuikit;

namespace {

const Json& dump() {
  static const Json kDump = Json::parse(R"({
    "menuGroup": {"name": "Acme"},
    "macroGroups": [{"macros": [{"uid": "MM_LINE"}]}, {"macros": [{"uid": "mm_line"}]}],
    "popMenus": [{"uid": "PM_FILE"}],
    "toolbars": [{"uid": "TB_DRAW", "aliases": ["DRAW"]},
                 {"uid": "TB_Ändern", "aliases": ["Ändern", "V1.2"]}],
    "ribbon": {"panelSources": [{"uid": "RP_A"}], "tabSources": [{"uid": "RT_A"}]},
    "quickAccessToolbars": [{"uid": "QAT_1"}]
  })");
  return kDump;
}

struct Case {
  ReferenceKind kind;
  const char* name;
  Answer answer;
  const char* place;   // of the element found
  const char* looked;  // the name looked up
};

TEST(Resolver, AnswersEachKindByItsOwnRule) {
  const Case cases[] = {
      // Macros compare exact text: both spellings exist, each names its own.
      {ReferenceKind::Macro, "MM_LINE", Answer::Found, "/macroGroups/0/macros/0", "MM_LINE"},
      {ReferenceKind::Macro, "mm_line", Answer::Found, "/macroGroups/1/macros/0", "mm_line"},
      {ReferenceKind::Macro, "Mm_Line", Answer::Missing, "", "Mm_Line"},
      // Everything else ignores case, beyond ASCII too.
      {ReferenceKind::PopMenu, "pm_file", Answer::Found, "/popMenus/0", "pm_file"},
      {ReferenceKind::Toolbar, "tb_ändern", Answer::Found, "/toolbars/1", "tb_ändern"},
      {ReferenceKind::ToolbarAlias, "draw", Answer::Found, "/toolbars/0", "draw"},
      {ReferenceKind::RibbonPanel, "rp_a", Answer::Found, "/ribbon/panelSources/0", "rp_a"},
      {ReferenceKind::RibbonTab, "RT_a", Answer::Found, "/ribbon/tabSources/0", "RT_a"},
      {ReferenceKind::QuickAccessToolbar, "qat_1", Answer::Found, "/quickAccessToolbars/0",
       "qat_1"},
      // A name of one kind is not a name of another.
      {ReferenceKind::Toolbar, "DRAW", Answer::Missing, "", "DRAW"},
      {ReferenceKind::ToolbarAlias, "TB_DRAW", Answer::Missing, "", "TB_DRAW"},
      // "GROUP.ALIAS": this group (any case) names the alias; another group is not ours.
      {ReferenceKind::ToolbarAlias, "ACME.Draw", Answer::Found, "/toolbars/0", "Draw"},
      {ReferenceKind::ToolbarAlias, "acme.ändern", Answer::Found, "/toolbars/1", "ändern"},
      {ReferenceKind::ToolbarAlias, "Acme.NONE", Answer::Missing, "", "NONE"},
      {ReferenceKind::ToolbarAlias, "OTHER.DRAW", Answer::OtherGroup, "", "OTHER.DRAW"},
      // An alias of ours that holds a dot is still found by its whole text.
      {ReferenceKind::ToolbarAlias, "v1.2", Answer::Found, "/toolbars/1", "v1.2"},
      // Only toolbar aliases know the group prefix.
      {ReferenceKind::PopMenu, "ACME.PM_FILE", Answer::Missing, "", "ACME.PM_FILE"},
  };
  const Resolver names(dump());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(nounOf(c.kind)) + " " + c.name);
    Resolution r = names.resolve(c.kind, c.name);
    EXPECT_EQ(r.answer, c.answer);
    EXPECT_EQ(r.name, c.looked);
    ASSERT_EQ(r.referent != nullptr, r.answer == Answer::Found);
    if (r.referent) {
      EXPECT_EQ(r.referent->place, c.place);
      EXPECT_EQ(r.referent->element, &dump().at(Json::json_pointer(c.place)));
      EXPECT_EQ(std::to_string(r.referent->index),
                r.referent->place.substr(r.referent->place.rfind('/') + 1));
    }
  }
  // Distinct names per kind: two macros differing in case, three aliases.
  EXPECT_EQ(names.count(ReferenceKind::Macro), 2u);
  EXPECT_EQ(names.count(ReferenceKind::ToolbarAlias), 3u);
  EXPECT_TRUE(names.isThisGroup("ACME"));
  EXPECT_FALSE(names.isThisGroup("Acme2"));
}

TEST(Resolver, TheFirstElementWithANameIsTheOneItNames) {
  const Json twice = Json::parse(R"({"menuGroup": {"name": "G"},
    "popMenus": [{"uid": "PM"}, {"uid": "pm"}]})");
  const Resolver names(twice);
  ASSERT_NE(names.find(ReferenceKind::PopMenu, "PM"), nullptr);
  EXPECT_EQ(names.find(ReferenceKind::PopMenu, "pm")->index, 0u);
  EXPECT_EQ(names.count(ReferenceKind::PopMenu), 1u);
}

TEST(Resolver, APartialOrOddDumpAnswersMissing) {
  for (const char* text :
       {R"({})", R"({"menuGroup": 3, "popMenus": {"x": 1}})", R"({"popMenus": [{"uid": 7}, 5]})"}) {
    const Json odd = Json::parse(text);
    const Resolver names(odd);
    EXPECT_EQ(names.resolve(ReferenceKind::PopMenu, "7").answer, Answer::Missing) << text;
    EXPECT_EQ(names.count(ReferenceKind::PopMenu), 0u) << text;
  }
}

}  // namespace
