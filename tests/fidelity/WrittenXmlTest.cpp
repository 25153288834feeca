// A legacy menu label may hold a control character; the package written from it must still be
// XML, or a parser rejects the whole part and every menu of it is lost.
#include <pugixml.hpp>

#include "cuix/PackageSupport.h"
#include "host/Findings.h"
#include "menus/PopMenu.h"

using namespace cuikit;
using namespace cuikit::test;

namespace {

TEST_F(HostTest, AControlCharacterInALabelIsLeftOutWithAWarning) {
  SectionPtr menu;
  ASSERT_TRUE(menu->load(
      pd(write("Labels.mnu", "***POP1\n[Fi\fle]\nID_OPEN [Op\fen]^C^Copen\n")).constPtr()));
  fs::path package = file("saved.cuix");
  ASSERT_TRUE(menu->saveAs(pd(package).constPtr()));
  int dropped = 0;
  for (const CuikitFinding& finding : cuikitSectionFindings(menu.get()))
    if (finding.kind == "character-dropped") {
      ++dropped;
      EXPECT_EQ(finding.severity, CuikitSeverity::Warning);
      EXPECT_EQ(finding.message.find('\f'), std::string::npos) << finding.message;
    }
  EXPECT_GE(dropped, 2);
  for (const auto& [name, bytes] : readZip(package)) {
    EXPECT_EQ(bytes.find('\f'), std::string::npos) << name;
    EXPECT_EQ(bytes.find("&#12;"), std::string::npos) << name;
  }
  SectionPtr back;
  ASSERT_TRUE(back->load(pd(package).constPtr()));
  CKvPopMenuRoot* menus = back->getMenuGroup()->getPopMenuRoot();
  ASSERT_EQ(menus->getPopMenuCount(), 1);
  auto* item = dynamic_cast<CKvPopMenuItem*>(menus->getPopMenuAt(0)->getItemAt(0));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(u8(item->getName()), "Open");
}

}  // namespace
