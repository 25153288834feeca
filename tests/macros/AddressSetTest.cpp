#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "macros/Element.h"

using cuikit::AddressSet;

namespace {

// Random inserts and erases against an ordered set, over few enough addresses that runs of
// neighbouring slots form and are broken up by erases; the set also grows and shrinks.
TEST(AddressSetTest, AgreesWithAnOrderedSetThroughGrowthAndShrinking) {
  std::vector<char> block(4096 * 16);
  std::mt19937 random(7);
  AddressSet set;
  std::set<const void*> expected;
  for (int round = 0; round < 3; ++round) {
    // Fill up past several doublings, then erase most of it.
    for (int step = 0; step < 20000; ++step) {
      const void* address = &block[16 * (random() % 4096)];
      bool insert = step < 12000 ? random() % 4 != 0 : random() % 4 == 0;
      if (insert) {
        set.insert(address);
        expected.insert(address);
      } else {
        set.erase(address);
        expected.erase(address);
      }
      ASSERT_EQ(set.size(), expected.size()) << step;
    }
    for (size_t i = 0; i < 4096; ++i)
      ASSERT_EQ(set.contains(&block[16 * i]), expected.count(&block[16 * i]) == 1) << i;
  }
  for (const void* address : std::vector<const void*>(expected.begin(), expected.end()))
    set.erase(address);
  EXPECT_EQ(set.size(), 0u);
  EXPECT_FALSE(set.contains(&block[0]));
  EXPECT_FALSE(set.contains(nullptr));
}

}  // namespace
