/*
 * Pairs five dock-side words with the numbers 1 to 5.
 */
#include "ToolbarDockSideFormat.h"

namespace cuikit {

namespace {
constexpr Word kDockSides[] = {
    {u"floating", 1}, {u"top", 2}, {u"bottom", 3}, {u"left", 4}, {u"right", 5},
};
}  // namespace
const WordTable kToolbarDockSideWords{kDockSides};

}  // namespace cuikit
