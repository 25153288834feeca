// The JSON form of a macro cell, shared by tablet menus and device buttons.
#pragma once

#include "../json/JsonFields.h"

namespace cuikit {

template <class IO, class Item>
void describeMacroCell(IO& io, Item* item) {
  io.text("uid", FIELD(item, UID));
  // Setting the macro decides BlankLine, which the description may then give as it was: the
  // builder sets it last.
  io.later([&io, item] {
    io.integer(
        "blankLine", [&] { return item->isBlankLine() ? 1 : 0; },
        [&](int32_t blank) { item->setBlankLine(blank); });
  });
  io.modifiedRev(item);
  io.text("menuMacroID", FIELD(item, MenuMacroID));
}

}  // namespace cuikit
