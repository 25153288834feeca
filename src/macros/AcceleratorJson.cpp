/*
 * Describes the JSON fields of accelerators once, as templates over an IO object, so that the dump
 * and the build share the same keys. A list entry is described field by field, and in a build each
 * entry first gets a new accelerator from the root.
 */
#include "AcceleratorJson.h"

#include "../json/JsonFields.h"
#include "../section/MenuGroup.h"
#include "Accelerator.h"

namespace cuikit {

namespace {

template <class IO>
void describeAccelerator(IO& io, CKvMenuAccelerator* a) {
  io.text("uid", FIELD(a, UID));
  io.modifiedRev(a);
  io.text("menuMacroID", FIELD(a, MenuMacroID));
  // The three parts of the key combination are set together, once any of them is given.
  PdString modifiers = a->getModifiers(), keyName = a->getKey();
  // The parts start from the current values, so a description that gives only "key" keeps the
  // modifiers and the virtual flag.
  int32_t isVirtual = a->isVirtual() ? 1 : 0;
  bool given = false;
  auto into = [&](auto& part) {
    return [&](auto v) {
      part = v;
      given = true;
    };
  };
  io.text(
      "modifiers", [&] { return modifiers; }, into(modifiers));
  io.text(
      "key", [&] { return keyName; }, into(keyName));
  io.integer(
      "virtual", [&] { return isVirtual; }, into(isVirtual));
  // Must follow the three fields, whose setters only fill the locals; with none given, the
  // combination stays untouched.
  io.buildOnly([&](BuildObject&) {
    if (given)
      a->setKeyCombo(modifiers.constPtr(), keyName.constPtr(), isVirtual ? u"true" : u"false");
  });
}

template <class IO>
void describeAccelerators(IO& io, const char* key, CKvCustSection* section) {
  CKvMenuAcceleratorRoot* root = section->getMenuGroup()->getAcceleratorRoot();
  io.list(
      key, [&] { return root->getAcceleratorCount(); },
      [&](int32_t i) { return root->getAcceleratorAt(i); },
      [&](BuildObject&) { return root->createAcceleratorAt(-1); }, describeAccelerator<IO>);
}

}  // namespace

const JsonForm kAcceleratorJson = jsonFormOf(
    [](auto& io, const char* key, CKvCustSection* s) { describeAccelerators(io, key, s); },
    [](CKvCustSection* s) { return keptStoreOf(s->getMenuGroup()->getAcceleratorRoot()); });

}  // namespace cuikit
