#include "ModelGenerator.h"

#include <string>

#include "macros/Accelerator.h"
#include "macros/MenuMacro.h"
#include "section/CustSection.h"
#include "section/MenuGroup.h"

namespace cuikit::bench {

namespace {

PdString text(const std::string& utf8) { return PdString::fromUtf8(utf8); }
std::string uidOf(int32_t i) { return "MM_" + std::to_string(i); }

// Macros in groups of 100, each with a base record that differs from the current one in every
// tenth macro, as edited files have.
void fillMacros(CKvCustSection* section, const ModelSize& size) {
  CKvMacroGroupRoot* root = section->getMenuGroup()->getMacroGroupRoot();
  CKvMacroGroup* group = nullptr;
  for (int32_t i = 0; i < size.macros; ++i) {
    if (i % 100 == 0)
      group = root->createMacroGroup(text("Group" + std::to_string(i / 100)).constPtr());
    CKvMenuMacro* m = group->createMacro(text(uidOf(i)).constPtr());
    const std::string n = std::to_string(i);
    m->setName(text("Command " + n).constPtr());
    m->setNameUID(text("XLS_" + n).constPtr());
    m->setCommand(text("^C^C_command" + n + " _option").constPtr());
    m->setHelpString(text("Runs command number " + n + " with its usual options").constPtr());
    m->setSmallImage(text("icon" + n + "_16.png").constPtr());
    m->setLargeImage(text("icon" + n + "_32.png").constPtr());
    m->addTag(u"generated");
    if (i % 10 == 0) m->setBaseCommand(text("^C^C_old" + n).constPtr());
  }
}

// One accelerator per ten macros.
void fillAccelerators(CKvCustSection* section, const ModelSize& size) {
  CKvMenuAcceleratorRoot* root = section->getMenuGroup()->getAcceleratorRoot();
  static const char16_t* keys[] = {u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H"};
  for (int32_t i = 0; i < size.macros / 10; ++i) {
    CKvMenuAccelerator* a = root->createAcceleratorAt(-1);
    a->setUID(text("ACC_" + std::to_string(i)).constPtr());
    a->setMenuMacroID(text(uidOf(i * 10)).constPtr());
    a->setKeyCombo(i % 2 ? u"CONTROL+SHIFT" : u"CONTROL", keys[i % 8], u"false");
  }
}

const FamilyRow kFamilyRows[] = {
    {"macros", fillMacros},
    {"accelerators", fillAccelerators},
};

}  // namespace

std::span<const FamilyRow> familyRows() { return kFamilyRows; }

CKvCustSection* generateModel(const ModelSize& size) {
  CKvCustSection* section = createCustSection();
  section->getMenuGroup()->setName(u"BENCH");
  for (const FamilyRow& row : kFamilyRows) row.fill(section, size);
  return section;
}

}  // namespace cuikit::bench
