// cuikit: the model of user-interface customization files (packages, CUI documents and
// legacy text menus) behind the interfaces a CAD host programs against.
//
//   #include <cuikit/cuikit.h>
//
//   CKvDefaultSystem host(u"/home/me/.local/share/cuikit");
//   CKvSystem::setInstance(&host);
//   CKvCustSection* section = createCustSection();
//   if (section->load(u"/data/Company.cuix")) {
//     CKvMacroGroupRoot* macros = section->getMenuGroup()->getMacroGroupRoot();
//     ...
//   }
//   section->release();
#pragma once

#include "host/Findings.h"
#include "host/HostServices.h"
#include "host/PdTypes.h"
#include "host/XmlFiler.h"
#include "inspect/Inspect.h"
#include "macros/Accelerator.h"
#include "macros/MenuMacro.h"
#include "menus/ImageMenu.h"
#include "menus/LegacyRoot.h"
#include "menus/PopMenu.h"
#include "menus/Toolbar.h"
#include "ribbon/QuickAccessToolbar.h"
#include "ribbon/RibbonItem.h"
#include "ribbon/RibbonPanel.h"
#include "ribbon/RibbonTab.h"
#include "ribbon/RibbonTabSelector.h"
#include "roots/ButtonMenu.h"
#include "roots/DoubleClick.h"
#include "roots/QuickProperties.h"
#include "roots/TabletMenu.h"
#include "section/CustSection.h"
#include "section/MenuGroup.h"
#include "workspaces/Workspace.h"
#include "workspaces/WorkspaceReference.h"
