/*
 * Loads one corpus document, adds up the macros over its macro groups, expecting 187, and checks
 * that loading alone does not mark the section as modified.
 */
#include "macros/MenuMacro.h"
#include "section/MenuGroup.h"
#include "support/TestHost.h"

using namespace cuikit::test;

TEST_F(HostTest, CorpusDocumentLoads) {
  CUIKIT_NEEDS_CORPUS();
  SectionPtr section;
  ASSERT_TRUE(section->load(pd(corpus("cui/eleceng_symbols.cui")).constPtr()));
  CKvMacroGroupRoot* macros = section->getMenuGroup()->getMacroGroupRoot();
  int n = 0;
  for (int g = 0; g < macros->getMacroGroupCount(); ++g)
    n += macros->getMacroGroupAt(g)->getMacroCount();
  EXPECT_EQ(n, 187);
  EXPECT_FALSE(section->isModified());
}
