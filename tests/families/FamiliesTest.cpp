// The family registry: the parts come in the orders the file format fixes, and every row has
// what the frames that iterate it call.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "families/Families.h"

namespace {

std::vector<std::string> partNames(std::span<const cuikit::FamilyRow* const> rows) {
  std::vector<std::string> names;
  for (const cuikit::FamilyRow* row : rows) names.push_back(PdString(row->part).toUtf8());
  return names;
}

TEST(FamiliesTest, PartsAreReadAndWrittenInTheFixedOrders) {
  EXPECT_EQ(partNames(cuikit::partsInReadingOrder()),
            (std::vector<std::string>{
                "Header.cui", "WorkspaceRoot.cui", "MenuGroup.cui", "QuickAccessToolbarRoot.cui",
                "LSPFiles.cui", "AcceleratorRoot.cui", "PopMenuRoot.cui", "ToolbarRoot.cui",
                "RibbonRoot.cui", "ImageMenuRoot.cui", "DoubleClickRoot.cui", "TabletMenuRoot.cui",
                "DigitizerButtonRoot.cui", "MouseButtonRoot.cui", "QuickPropertiesRoot.cui"}));
  EXPECT_EQ(
      partNames(cuikit::partsInWritingOrder()),
      (std::vector<std::string>{
          "Header.cui", "MenuGroup.cui", "QuickAccessToolbarRoot.cui", "RibbonRoot.cui",
          "ToolbarRoot.cui", "PopMenuRoot.cui", "QuickPropertiesRoot.cui", "AcceleratorRoot.cui",
          "DoubleClickRoot.cui", "TabletMenuRoot.cui", "DigitizerButtonRoot.cui",
          "ImageMenuRoot.cui", "MouseButtonRoot.cui", "WorkspaceRoot.cui"}));
  // The look-ups ignore case and know only the parts of their side.
  ASSERT_NE(cuikit::partReaderFor(u"popmenuroot.CUI"), nullptr);
  EXPECT_EQ(cuikit::partReaderFor(u"popmenuroot.CUI"), cuikit::partWriterFor(u"PopMenuRoot.cui"));
  EXPECT_NE(cuikit::partReaderFor(u"LSPFiles.cui"), nullptr);
  EXPECT_EQ(cuikit::partWriterFor(u"LSPFiles.cui"), nullptr);
  EXPECT_EQ(cuikit::partReaderFor(u"Unknown.cui"), nullptr);
}

TEST(FamiliesTest, EveryRowHasWhatItsColumnsPromise) {
  std::set<std::string> keys, elements, parts;
  std::set<int> readAt, writeAt, countAt;
  for (const cuikit::FamilyRow& row : cuikit::families()) {
    std::string name = row.dumpKey ? row.dumpKey
                       : row.part  ? PdString(row.part).toUtf8()
                                   : std::string("?");
    SCOPED_TRACE(name);
    // A family of the dump has its JSON form; the package's own parts have none.
    EXPECT_EQ(row.dumpKey != nullptr, row.json != nullptr);
    if (row.dumpKey) {
      EXPECT_TRUE(keys.insert(row.dumpKey).second) << "dump key twice";
    }
    // A CUI element has its reader and is met once at its place.
    EXPECT_EQ(row.place != cuikit::CuiPlace::None, row.element != nullptr);
    if (row.element) {
      EXPECT_NE(row.read, nullptr);
      EXPECT_TRUE(elements.insert(std::to_string(int(row.place)) + row.element).second);
    }
    // A part has a place in an order exactly when it has that side's function.
    EXPECT_EQ(row.readAt >= 0, row.part && row.read);
    EXPECT_EQ(row.writeAt >= 0, row.part && row.write);
    if (row.part) {
      EXPECT_TRUE(parts.insert(PdString(row.part).toUtf8()).second);
    }
    if (row.readAt >= 0) {
      EXPECT_TRUE(readAt.insert(row.readAt).second) << "read place twice";
    }
    if (row.writeAt >= 0) {
      EXPECT_TRUE(writeAt.insert(row.writeAt).second) << "write place twice";
    }
    for (const cuikit::FamilyCount& count : row.counts)
      if (count.key) {
        EXPECT_NE(count.count, nullptr);
        EXPECT_TRUE(countAt.insert(count.at).second) << count.key << ": summary place twice";
      }
    for (const cuikit::UniqueUids& unique : row.unique)
      if (unique.noun) {
        EXPECT_TRUE(row.dumpKey && unique.below && unique.below[0] == '/');
      }
  }
  // The places of each order run from 0 without a gap.
  for (const std::set<int>* places : {&readAt, &writeAt, &countAt})
    EXPECT_EQ(places->empty() ? 0 : *places->rbegin() + 1, int(places->size()));
  EXPECT_EQ(cuikit::countsInSummaryOrder().size(), countAt.size());
}

}  // namespace
