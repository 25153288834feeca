// The JSON form of panel sources and of the tabs' references to them.
#pragma once

#include "../json/JsonFields.h"
#include "RibbonPanel.h"
#include "RibbonTab.h"

namespace cuikit {

// The collection's panels under `key`, each created from its "uid"; io is JsonDumper or
// JsonBuilder.
template <class IO>
void describeRibbonPanelSources(IO& io, const char* key, CKvRibbonPanelSourceCollection* panels);
// The tab's panel references under `key`.
template <class IO>
void describeRibbonPanelSourceReferences(IO& io, const char* key, CKvRibbonTabSource* tab);

}  // namespace cuikit
