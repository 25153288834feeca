// The workspace references that attaching a partial file adds to every workspace of the main
// section, and their removal when the partial is detached.
#pragma once

#include <cstdint>

class CKvCustSection;

namespace cuikit {

// The order that asks for appended references with counter-made UIDs.
constexpr int32_t kNoPartialOrder = -1;

// Makes or re-enables, in every workspace of `main`, the references to the partial's pull-down
// menus, visible toolbars and shown ribbon tabs (with the tabs' panels). Any order other than
// kNoPartialOrder keeps the menu and tab references of several partials sorted by that order.
void addPartialWorkspaceReferences(CKvCustSection* main, CKvCustSection* partial, int32_t order);

// Removes from every workspace of `main` the quick access toolbar, pop menu, toolbar and ribbon
// tab references whose menu group is the partial's (ignoring case).
void removePartialWorkspaceReferences(CKvCustSection* main, CKvCustSection* partial);

}  // namespace cuikit
