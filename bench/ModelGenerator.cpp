#include "ModelGenerator.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "families/Families.h"
#include "macros/Accelerator.h"
#include "macros/MenuMacro.h"
#include "menus/PopMenu.h"
#include "menus/Toolbar.h"
#include "ribbon/RibbonItem.h"
#include "ribbon/RibbonPanel.h"
#include "ribbon/RibbonTab.h"
#include "section/CustSection.h"
#include "section/MenuGroup.h"
#include "workspaces/Workspace.h"
#include "workspaces/WorkspaceReference.h"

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
    // The base record filled and taken as the current one too (a macro as a file holds it,
    // with one record); then every tenth macro's base command differs.
    m->setBaseName(text("Command " + n).constPtr());
    m->setBaseNameUID(text("XLS_" + n).constPtr());
    m->setBaseCommand(text("^C^C_command" + n + " _option").constPtr());
    m->setBaseHelpString(text("Runs command number " + n + " with its usual options").constPtr());
    m->setBaseSmallImage(text("icon" + n + "_16.png").constPtr());
    m->setBaseLargeImage(text("icon" + n + "_32.png").constPtr());
    m->addBaseTag(u"generated");
    m->revertToBase();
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

// One pop menu per 50 macros, each with an alias and ten command items (every tenth a
// separator) and, from the second on, a submenu reference to the one before.
void fillPopMenus(CKvCustSection* section, const ModelSize& size) {
  CKvPopMenuRoot* root = section->getMenuGroup()->getPopMenuRoot();
  for (int32_t i = 0; i < size.macros / 50; ++i) {
    CKvPopMenu* menu = root->createPopMenuAt(-1, text("PM_" + std::to_string(i)).constPtr());
    menu->setName(text("Menu " + std::to_string(i)).constPtr());
    menu->addAlias(text("POP" + std::to_string(i)).constPtr());
    for (int32_t k = 0; k < 10; ++k) {
      CKvPopMenuItemBase* item =
          menu->createItemAt(-1, k == 9 ? PopMenuItemType::Separator : PopMenuItemType::Command);
      item->setUID(text("PMI_" + std::to_string(i) + "_" + std::to_string(k)).constPtr());
      if (auto* command = dynamic_cast<CKvPopMenuItem*>(item)) {
        command->setName(text("Item " + std::to_string(k)).constPtr());
        command->setMenuMacroID(text(uidOf(i * 50 + k)).constPtr());
      }
    }
    if (i > 0)
      menu->createItemAt(-1, PopMenuItemType::Submenu)
          ->setUID(text("PM_" + std::to_string(i - 1)).constPtr());
  }
}

// One toolbar per 100 macros with ten buttons and a separator.
void fillToolbars(CKvCustSection* section, const ModelSize& size) {
  CKvToolbarRoot* root = section->getMenuGroup()->getToolbarRoot();
  for (int32_t i = 0; i < size.macros / 100; ++i) {
    CKvToolbar* toolbar = root->createToolbarAt(-1, text("TB_" + std::to_string(i)).constPtr());
    toolbar->setName(text("Toolbar " + std::to_string(i)).constPtr());
    toolbar->addAlias(text("TOOLBAR" + std::to_string(i)).constPtr());
    for (int32_t k = 0; k < 11; ++k) {
      CKvToolbarItemBase* item =
          toolbar->createItemAt(-1, k == 5 ? ToolbarItemType::Separator : ToolbarItemType::Button);
      item->setUID(text("TBI_" + std::to_string(i) + "_" + std::to_string(k)).constPtr());
      if (auto* button = dynamic_cast<CKvToolbarButton*>(item)) {
        button->setName(text("Button " + std::to_string(k)).constPtr());
        button->setMenuMacroID(text(uidOf(i * 100 + k)).constPtr());
      }
    }
  }
}

// One ribbon panel per 100 macros with a row of eight command buttons; one tab per ten panels
// referring to them.
void fillRibbon(CKvCustSection* section, const ModelSize& size) {
  CKvRibbonRoot* root = section->getMenuGroup()->getRibbonRoot();
  CKvRibbonPanelSourceCollection* panels = root->getPanelSourceCollection();
  CKvRibbonTabSourceCollection* tabs = root->getTabSourceCollection();
  const int32_t panelCount = size.macros / 100;
  for (int32_t i = 0; i < panelCount; ++i) {
    CKvRibbonPanelSource* panel =
        panels->createPanelSourceAt(-1, text("RP_" + std::to_string(i)).constPtr());
    panel->setName(text("Panel " + std::to_string(i)).constPtr());
    auto* row = static_cast<CKvRibbonRow*>(panel->createItemAt(-1, RibbonItemType::Row));
    for (int32_t k = 0; k < 8; ++k) {
      auto* button = static_cast<CKvRibbonCommandButton*>(
          row->createItemAt(-1, RibbonItemType::CommandButton));
      button->setUID(text("RB_" + std::to_string(i) + "_" + std::to_string(k)).constPtr());
      button->setMenuMacroID(text(uidOf(i * 100 + k)).constPtr());
    }
  }
  for (int32_t t = 0; t * 10 < panelCount; ++t) {
    CKvRibbonTabSource* tab =
        tabs->createTabSourceAt(-1, text("RT_" + std::to_string(t)).constPtr());
    tab->setName(text("Tab " + std::to_string(t)).constPtr());
    for (int32_t i = t * 10; i < std::min(panelCount, t * 10 + 10); ++i) {
      CKvRibbonPanelSourceReference* reference = tab->createPanelReferenceAt(-1);
      reference->setUID(text("RPR_" + std::to_string(i)).constPtr());
      reference->setPanelId(text("RP_" + std::to_string(i)).constPtr());
    }
  }
}

// One workspace per 2 000 macros (at least one), each showing up to 20 pop menus, 20 toolbars
// and 10 tabs of the menu group.
void fillWorkspaces(CKvCustSection* section, const ModelSize& size) {
  CKvWorkspaceRoot* root = section->getWorkspaceRoot();
  const int32_t pops = size.macros / 50, toolbars = size.macros / 100,
                tabs = (size.macros / 100 + 9) / 10;
  for (int32_t w = 0; w < std::max(1, size.macros / 2000); ++w) {
    CKvWorkspace* workspace = root->createWorkspaceAt(-1);
    workspace->setUID(text("WS_" + std::to_string(w)).constPtr());
    workspace->setName(text("Workspace " + std::to_string(w)).constPtr());
    for (int32_t i = 0; i < std::min(pops, 20); ++i) {
      CKvWSPop* pop = workspace->getWSPopRoot()->createWSPopAt(-1);
      pop->setMenuGroup(u"BENCH");
      pop->setPopMenuUID(text("PM_" + std::to_string((w + i) % pops)).constPtr());
    }
    for (int32_t i = 0; i < std::min(toolbars, 20); ++i) {
      CKvWSToolbar* toolbar = workspace->getWSToolbarRoot()->createWSToolbarAt(-1);
      toolbar->setMenuGroup(u"BENCH");
      toolbar->setToolbarUID(text("TB_" + std::to_string((w + i) % toolbars)).constPtr());
    }
    for (int32_t i = 0; i < std::min(tabs, 10); ++i) {
      CKvWSRibbonTabSourceReference* tab = workspace->getWSRibbonRoot()->createTabReferenceAt(-1);
      tab->setMenuGroup(u"BENCH");
      tab->setTabId(text("RT_" + std::to_string((w + i) % tabs)).constPtr());
    }
  }
}

// What the generator grows, by the family's key in the registry; families without a fill stay
// empty.
const FamilyFill kFills[] = {
    {"macroGroups", fillMacros}, {"accelerators", fillAccelerators},
    {"popMenus", fillPopMenus},  {"toolbars", fillToolbars},
    {"ribbon", fillRibbon},      {"workspaces", fillWorkspaces},
};

const FamilyFill* fillOf(const char* dumpKey) {
  for (const FamilyFill& fill : kFills)
    if (dumpKey && std::string_view(dumpKey) == fill.dumpKey) return &fill;
  return nullptr;
}

}  // namespace

CKvCustSection* generateModel(const ModelSize& size) {
  CKvCustSection* section = createCustSection();
  section->getMenuGroup()->setName(u"BENCH");
  for (const FamilyRow& family : families())
    if (const FamilyFill* fill = fillOf(family.dumpKey)) fill->fill(section, size);
  return section;
}

}  // namespace cuikit::bench
