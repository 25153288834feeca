/*
 * Implements the tab selectors and the map that owns them, keyed by rule. The map starts empty and
 * is filled with the predefined rules on the first call that goes through selectors(), so members
 * must use that accessor unless they mean to leave an untouched collection unfilled. The key is
 * fixed when a selector is put in, while the selector's own rule can change later, so the two may
 * differ. Tab edits mark the collection through the owning section; changes to the map set its
 * flag directly.
 */
#include "RibbonTabSelectorImpl.h"

#include <iterator>

#include "RibbonTab.h"

namespace cuikit {

// A selector keeps no pointer to its collection, so the way to it starts from the section each
// time.
void markRibbonTabSelectors(CKvCustSection* owner) {
  markRoot(owner, [](CKvMenuGroup* g) { return g->getRibbonRoot()->getTabSelectorCollection(); });
}

namespace {
// The rule is the map key and is compared exactly, so a change in spelling or letter case makes a
// different selector. Row order does not show in the collection, because the map sorts by rule.
const PredefinedTabRule kPredefinedTabRules[] = {
    {u"AcTableCellSelected", u"Table cell(s) selected"},
    {u"AcTextEditorInProgress", u"Text Editor in progress"},
    {u"AcBlockEditorInProgress", u"Block editor mode"},
    {u"AcRefEditInProgress", u"Reference editing mode"},
    {u"AcDwfUnderlaySelected", u"DWF Underlay selected"},
    {u"AcDgnUnderlaySelected", u"DGN Underlay selected"},
    {u"AcPdfUnderlaySelected", u"PDF Underlay selected"},
    {u"AcRasterImageSelected", u"Image selected"},
    {u"AcXrefSelected", u"External Reference selected"},
    {u"AcMultipleTextMLeaderSelected", u"Multileader - Multiple Text selected"},
    {u"AcMultipleBlockMLeaderSelected", u"Multileader - Multiple Block selected"},
    {u"AcTestBlockActive", u"Test Block mode"},
    {u"AcSmoothMeshSelected", u"Mesh (smooth) selected"},
    {u"AcSmoothMeshFaceSubentitySelected", u"Mesh Subentity with Faces (smooth) selected"},
    {u"AcSmoothMeshCreaseSubentitySelected", u"Mesh Subentity without Faces (smooth) selected"},
    {u"AcSectionSelected", u"Section selected"},
    {u"AcHatchCreation", u"Hatch creation"},
    {u"AcHatchSelected", u"Hatch selected"},
    {u"AcSolidFillHatchSelected", u"Hatch - Solid Fill selected"},
    {u"AcGradientSelected", u"Gradient selected"},
    {u"AcArcSelected", u"Arc selected"},
    {u"AcAttributeDefinitionSelected", u"Attribute selected"},
    {u"AcBlockSelected", u"Block selected"},
    {u"AcBodySelected", u"Body selected"},
    {u"AcCameraSelected", u"Camera selected"},
    {u"AcCircleSelected", u"Circle selected"},
    {u"AcAlignedDimensionSelected", u"Dimension, Aligned selected"},
    {u"Ac3PointAngularDimensionSelected", u"Dimension, 3 Point Angular selected"},
    {u"AcAngularDimensionSelected", u"Dimension, Angular selected"},
    {u"AcArcDimensionSelected", u"Dimension, Arc selected"},
    {u"AcDiametricDimensionSelected", u"Dimension, Diametric selected"},
    {u"AcJoggedDimensionSelected", u"Dimension, Jogged selected"},
    {u"AcRadialDimensionSelected", u"Dimension, Radial selected"},
    {u"AcRotatedDimensionSelected", u"Dimension, Rotated selected"},
    {u"AcEllipseSelected", u"Ellipse selected"},
    {u"AcHelixSelected", u"Helix selected"},
    {u"AcLeadersSelected", u"Leader selected"},
    {u"AcLineSelected", u"Line selected"},
    {u"AcPointLightsSelected", u"Lights - Point selected"},
    {u"AcSpotLightsSelected", u"Lights - Spot selected"},
    {u"AcOneBlockMLeaderSelected", u"Multileader - Block selected"},
    {u"AcOneTextMLeaderSelected", u"Multileader - Text selected"},
    {u"AcMInsertBlockSelected", u"Multiple Insert Block selected"},
    {u"AcPolyfaceMeshSelected", u"Polyface Mesh selected"},
    {u"AcPolygonMeshSelected", u"Polygon Mesh selected"},
    {u"AcPointSelected", u"Point selected"},
    {u"AcPolylineSelected", u"Polyline selected"},
    {u"Ac3DPolylineSelected", u"Polyline (3D) selected"},
    {u"AcRaySelected", u"Ray selected"},
    {u"AcRegionSelected", u"Region selected"},
    {u"AcShapeSelected", u"Shape selected"},
    {u"AcSolidSelected", u"Solid selected"},
    {u"AcSplineSelected", u"Spline selected"},
    {u"AcExtrudedSurfaceSelected", u"Surface (Extrusion) selected"},
    {u"AcLoftedSurfaceSelected", u"Surface (Loft) selected"},
    {u"AcSweptSurfaceSelected", u"Surface (Sweep) selected"},
    {u"AcRevolvedSurfaceSelected", u"Surface (Revolve) selected"},
    {u"AcPlanarSurfaceSelected", u"Surface (Planar) selected"},
    {u"AcTableSelected", u"Table selected"},
    {u"AcMtextSelected", u"Text, Multiline selected"},
    {u"AcTextSelected", u"Text, Single Line selected"},
    {u"AcTraceSelected", u"Trace selected"},
    {u"AcToleranceSelected", u"Tolerance selected"},
    {u"AcViewportSelected", u"Viewport selected"},
    {u"AcWipeoutSelected", u"Wipeout selected"},
    {u"AcXLineSelected", u"XLine selected"},
    {u"AcAssocArrayEditInProgress", u"Associative Array Editor in progress"},
    {u"AcHatchSelected_SV", u"Section View Hatch selected"},
    {u"AcPathAssociativeArrayCreation", u"Path Array creation"},
    {u"AcPathAssociativeArraySelected", u"Path Array selected"},
    {u"AcPointCloudSelected", u"Point Cloud selected"},
    {u"AcPolarAssociativeArrayCreation", u"Polar Array creation"},
    {u"AcPolarAssociativeArraySelected", u"Polar Array selected"},
    {u"AcRectangularAssociativeArrayCreation", u"Rectangular Array creation"},
    {u"AcRectangularAssociativeArraySelected", u"Rectangular Array selected"},
    {u"AcSketchViewsEdit", u"Sketch View edit"},
};
}  // namespace

std::span<const PredefinedTabRule> predefinedTabRules() { return kPredefinedTabRules; }

}  // namespace cuikit

using namespace cuikit;

void CRibbonTabSelectorImpl::insertTabAt(int32_t index, const PdChar* tab) {
  // insertAt reports whether the list changed; a blank or repeated tab leaves it as it was and
  // marks nothing. The other tab edits follow the same pattern.
  if (m_tabs.insertAt(tab, index)) markRibbonTabSelectors(m_owner);
}

void CRibbonTabSelectorImpl::removeTabAt(int32_t index) {
  if (m_tabs.removeAt(index)) markRibbonTabSelectors(m_owner);
}

void CRibbonTabSelectorImpl::clearTabs() {
  if (m_tabs.clear()) markRibbonTabSelectors(m_owner);
}

void CRibbonTabSelectorImpl::moveTab(int32_t from, int32_t to) {
  if (m_tabs.move(from, to)) markRibbonTabSelectors(m_owner);
}

PdString CRibbonTabSelectorImpl::getMenuGroupName() const {
  return cuikit::menuGroupNameOf(m_owner);
}

// Copies the rule too, but a selector held in a collection stays under the key it was put in with.
void CRibbonTabSelectorImpl::copyFrom(CKvRibbonTabSelector* other) {
  if (!other || other == this) return;
  m_uid = other->getUID();
  m_rule = other->getRule();
  m_displayText = other->getDisplayText();
  copyExtraContent(this, other);
  m_revision = {other->getMajorVersion(), other->getMinorVersion(), other->getUserVersion()};
  // Fills a separate list instead of calling insertTabAt, which would mark the section once per
  // tab; here one mark at the end covers the whole copy.
  AliasList tabs;
  for (int32_t i = 0; i < other->getTabCount(); ++i)
    tabs.insertUntrimmedAt(other->getTabAt(i).constPtr(), -1);
  m_tabs = std::move(tabs);
  markRibbonTabSelectors(m_owner);
}

CRibbonTabSelectorCollectionImpl::CRibbonTabSelectorCollectionImpl(CKvCustSection* owner)
    : m_owner(owner) {}

// Fills the map on the first call and hands out the same map afterwards. It is const because the
// lookups need it, hence the mutable members. Filling marks nothing, since setRule and
// setDisplayText do not mark, so merely looking at a collection does not make it modified.
CRibbonTabSelectorCollectionImpl::Selectors& CRibbonTabSelectorCollectionImpl::selectors() const {
  if (m_filled) return m_selectors;
  m_filled = true;
  for (const PredefinedTabRule& row : predefinedTabRules()) {
    std::u16string key(textOf(row.rule));
    if (m_selectors.count(key)) continue;
    auto selector = std::make_unique<CRibbonTabSelectorImpl>(m_owner);
    selector->setRule(row.rule);
    selector->setDisplayText(row.displayText);
    m_selectors.emplace(std::move(key), std::move(selector));
  }
  return m_selectors;
}

// Reads m_selectors directly, as selectors() would fill the map. Every path that adds a selector
// either goes through selectors() or sets m_filled itself, so an unfilled collection has nothing
// to report.
std::vector<CKvRibbonTabSelector*> CRibbonTabSelectorCollectionImpl::selectorsWithTabs() const {
  std::vector<CKvRibbonTabSelector*> out;
  if (!m_filled) return out;
  for (const auto& entry : m_selectors)
    if (entry.second->hasTabs()) out.push_back(entry.second.get());
  return out;
}

CKvRibbonTabSelector* CRibbonTabSelectorCollectionImpl::findTabSelectorByRule(
    const PdChar* rule) const {
  Text key = textOf(rule);
  // An empty key is turned away before the map is touched, so such a call does not fill it.
  if (key.empty()) return nullptr;
  auto it = selectors().find(std::u16string(key));
  return it == selectors().end() ? nullptr : it->second.get();
}

// Walks the map from its start, so the cost grows with the index. In a collection holding just the
// predefined rules, index 0 (and -1, raised to 0) gives "Ac3DPolylineSelected": '3' sorts before
// the letters, and "Ac3D" before "Ac3P".
CKvRibbonTabSelector* CRibbonTabSelectorCollectionImpl::getTabSelectorAt(int32_t index) const {
  if (index < 0) index = 0;
  if (static_cast<size_t>(index) >= selectors().size()) return nullptr;
  return std::next(selectors().begin(), index)->second.get();
}

// An existing selector keeps its UID, revision and tabs, but its display text is replaced by
// whatever is passed, even an empty text. A caller that wants to keep the present text has to pass
// it back, as the JSON builder does.
CKvRibbonTabSelector* CRibbonTabSelectorCollectionImpl::defineTabSelector(
    const PdChar* rule, const PdChar* displayText) {
  std::u16string key(textOf(rule));
  auto it = selectors().find(key);
  if (it != selectors().end()) {
    it->second->setDisplayText(displayText);
    m_modified = true;
    return it->second.get();
  }
  auto selector = std::make_unique<CRibbonTabSelectorImpl>(m_owner);
  selector->setRule(rule);
  selector->setDisplayText(displayText);
  // The map owns the new selector. The returned pointer stays good while others are added or
  // removed, until this entry is erased or copyFrom replaces the map.
  return selectors().emplace(std::move(key), std::move(selector)).first->second.get();
}

// Ownership passes to the map only when the rule is free and the selector is not held yet. The
// count check has to come before the emplace: an emplace that meets an existing key would destroy
// the unique_ptr made for it, and with it a selector that still belongs to the caller.
void CRibbonTabSelectorCollectionImpl::addTabSelector(CKvRibbonTabSelector* selector) {
  if (!selector) return;
  std::u16string key = selector->getRule().str();
  bool held = false;
  // Compares addresses rather than rules. After setRule a held selector sits under its old key, so
  // a search by its new rule can miss it, and a second unique_ptr to it would delete it twice.
  for (const auto& entry : selectors()) held |= entry.second.get() == selector;
  // A selector already held (under any key) is never taken twice.
  if (!held && !selectors().count(key))
    selectors().emplace(std::move(key), std::unique_ptr<CKvRibbonTabSelector>(selector));
  m_modified = true;
}

// The index is only a position hint: a map puts the selector at its rule's place.
void CRibbonTabSelectorCollectionImpl::insertTabSelectorAt(CKvRibbonTabSelector* selector,
                                                           int32_t) {
  addTabSelector(selector);
}

void CRibbonTabSelectorCollectionImpl::removeTabSelector(CKvRibbonTabSelector* selector) {
  // The selector may be deleted inside this call. The rule text outlives it because getRule
  // returns a PdString by value, which lasts until the statement ends.
  if (selector) removeTabSelectorByRule(selector->getRule().constPtr());
}

void CRibbonTabSelectorCollectionImpl::removeTabSelectorAt(int32_t index) {
  // Unlike getTabSelectorAt, a negative index is not raised to the first entry here.
  if (!inRange(index, selectors().size())) return;
  selectors().erase(std::next(selectors().begin(), index));
  m_modified = true;
}

void CRibbonTabSelectorCollectionImpl::removeTabSelectorByRule(const PdChar* rule) {
  // erase gives the number of entries removed, 0 or 1, so an unknown rule leaves the modified flag
  // alone.
  if (selectors().erase(std::u16string(textOf(rule)))) m_modified = true;
}

// Replaces the whole map. The copies are completed before the old selectors go, and pointers
// handed out earlier are invalid afterwards.
void CRibbonTabSelectorCollectionImpl::copyFrom(CKvRibbonTabSelectorCollection* other) {
  if (!other || other == this) return;
  Selectors copies;
  for (int32_t i = 0; i < other->getTabSelectorCount(); ++i) {
    CKvRibbonTabSelector* from = other->getTabSelectorAt(i);
    auto selector = std::make_unique<CRibbonTabSelectorImpl>(m_owner);
    selector->copyFrom(from);
    // Keys each copy by its current rule, not by the key it had in the other collection. If
    // setRule has left two selectors with the same rule, emplace keeps the first and the second
    // copy is discarded.
    std::u16string key = selector->getRule().str();
    copies.emplace(std::move(key), std::move(selector));
  }
  m_selectors = std::move(copies);
  // Without this the next access would add back every predefined rule that the other collection
  // had removed.
  m_filled = true;
  m_modified = true;
}
