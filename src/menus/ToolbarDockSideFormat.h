// Where a toolbar is docked: the words of toolbars and of workspace toolbar references.
#pragma once

#include "../macros/Element.h"

namespace cuikit {

// "floating" = 1, "top" = 2, "bottom" = 3, "left" = 4, "right" = 5; there is no 0.
extern const WordTable kToolbarDockSideWords;

}  // namespace cuikit
