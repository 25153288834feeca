#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "host/ModelArena.h"
#include "support/Sanitizer.h"

using namespace cuikit;

namespace {

struct Block {
  unsigned char* at;
  size_t bytes;
};

Block make(size_t bytes, unsigned char fill) {
  auto* at = static_cast<unsigned char*>(allocateModelBlock(bytes));
  EXPECT_EQ(reinterpret_cast<uintptr_t>(at) % alignof(std::max_align_t), 0u);
  std::memset(at, fill, bytes);
  return {at, bytes};
}

bool holds(const Block& block, unsigned char fill) {
  for (size_t i = 0; i < block.bytes; ++i)
    if (block.at[i] != fill) return false;
  return true;
}

}  // namespace

// Blocks made in a scope (small ones from its chunks, a large one of its own) keep their bytes
// after the scope ends, whatever order they are freed in and whatever is made meanwhile; the
// sanitizer build finds any block or chunk freed twice, early or never.
TEST(ModelArenaTest, BlocksOutliveTheirScopeAndGoBackWhenTheLastIsFreed) {
  std::vector<Block> blocks;
  {
    ModelArenaScope scope;
    for (size_t i = 0; i < 3000; ++i) blocks.push_back(make(1 + i % 97, uint8_t(i)));
    blocks.push_back(make(40 * 1024, 0xab));  // larger than a chunk's share
    blocks.push_back(make(0, 0));
    {
      ModelArenaScope inner;  // a load within a load has an arena of its own
      blocks.push_back(make(24, 0x5a));
    }
    blocks.push_back(make(24, 0xa5));  // from the outer arena again
  }
  blocks.push_back(make(24, 0x77));  // outside any scope: a heap block
  for (size_t i = 0; i < 3000; ++i) ASSERT_TRUE(holds(blocks[i], uint8_t(i))) << i;
  EXPECT_TRUE(holds(blocks[3000], 0xab));
  EXPECT_TRUE(holds(blocks[3002], 0x5a));
  EXPECT_TRUE(holds(blocks[3003], 0xa5));
  EXPECT_TRUE(holds(blocks[3004], 0x77));
  // Every other block first, then the rest backwards.
  for (size_t i = 0; i < blocks.size(); i += 2) freeModelBlock(blocks[i].at);
  for (size_t i = 1; i < 3000; i += 2) ASSERT_TRUE(holds(blocks[i], uint8_t(i))) << i;
  for (size_t i = blocks.size(); i-- > 0;)
    if (i % 2) freeModelBlock(blocks[i].at);
  freeModelBlock(nullptr);
}

// An arena whose blocks are all freed while its scope lives goes when the scope ends.
TEST(ModelArenaTest, AnArenaEmptiedInItsScopeGoesWithTheScope) {
  ModelArenaScope scope;
  freeModelBlock(make(16, 1).at);
  Block kept = make(16, 2);
  EXPECT_TRUE(holds(kept, 2));
  freeModelBlock(kept.at);
}

// Under the address sanitizer a freed block of an arena that still lives is poisoned, so that
// a use after free is found there as in the heap.
TEST(ModelArenaTest, UseAfterFreeIsFoundUnderTheSanitizer) {
  if (!test::kUnderSanitizer) GTEST_SKIP() << "only the sanitizer build finds it";
  ModelArenaScope scope;
  Block kept = make(32, 1);
  Block freed = make(32, 2);
  freeModelBlock(freed.at);
  EXPECT_DEATH({ [[maybe_unused]] volatile unsigned char byte = freed.at[3]; }, "use-after-poison");
  freeModelBlock(kept.at);
}
