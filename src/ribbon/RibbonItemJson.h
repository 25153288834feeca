// The JSON form of ribbon items, for the dump and the build of every container that holds them.
#pragma once

#include "../json/JsonFields.h"
#include "RibbonItem.h"
#include "RibbonItemFormat.h"

namespace cuikit {

// Every field of an item and of its children; io is JsonDumper or JsonBuilder.
template <class IO>
void describeRibbonItem(IO& io, CKvRibbonItem* item);
// "commandType" (a number or word) and "commandID".
template <class IO>
void describeRibbonCommand(IO& io, CKvRibbonCommandHolder* command);

// The kinds a container holds in the file: panels hold rows and panel breaks, row panels hold
// rows, the others any kind. An item of another kind would be written where no reader finds it.
struct RibbonKinds {
  const char* what;  // for the message, e.g. "rows and panel breaks"
  uint32_t kinds;    // one bit per kind: 1u << RibbonItemType::Row, ...
};

// The container's items under `key`. The builder creates each item from its "type", which it
// requires, then fills it.
template <class IO, class Container>
void describeRibbonItems(IO& io, const char* key, Container* container,
                         const RibbonKinds* only = nullptr) {
  io.list(
      key, [&] { return container->getItemCount(); },
      [&](int32_t i) { return container->getItemAt(i); },
      [&](BuildObject& object) -> CKvRibbonItem* {
        int32_t kind = RibbonItemType::Error;
        if (!object.take("type")) {
          object.error("type", "missing: it is required");
          return nullptr;
        }
        if (!object.word("type", kRibbonItemKindWords, kind)) return nullptr;
        if (only && (kind < 0 || kind >= 32 || !(only->kinds & (1u << kind)))) {
          object.error("type", std::string("this container holds only ") + only->what);
          return nullptr;
        }
        CKvRibbonItem* item = container->createItemAt(-1, kind);
        if (!item) object.error("type", "this container takes no item of this kind");
        return item;
      },
      [](IO& each, CKvRibbonItem* item) { describeRibbonItem(each, item); });
}

}  // namespace cuikit
