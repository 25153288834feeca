// The JSON form of the ribbon's tab selectors.
#pragma once

#include "../json/JsonFields.h"
#include "RibbonTabSelector.h"

namespace cuikit {

// The selectors under `key`. The builder takes each selector by its rule, so the predefined
// ones are changed in place; io is JsonDumper or JsonBuilder.
template <class IO>
void describeRibbonTabSelectors(IO& io, const char* key, CKvRibbonTabSelectorCollection* selectors);

}  // namespace cuikit
