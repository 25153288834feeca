// The arena the XML filer makes its node wrappers in.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace cuikit {

// The wrappers' memory: blocks of one size filled one after the other, so that only the last
// is partly unused (a doubling buffer could leave most of its last, largest block unused), and
// a request larger than a quarter block gets memory of its own. Alignment up to max_align_t.
class NodeArena {
 public:
  void* allocate(size_t bytes, size_t align) {
    if (bytes > kBlockBytes / 4)
      return m_large.emplace_back(Large{units(bytes), m_blocks.size(), m_used}).memory.get();
    size_t at = (m_used + align - 1) & ~(align - 1);
    if (m_blocks.empty() || at + bytes > kBlockBytes) {
      m_blocks.emplace_back(units(kBlockBytes));
      at = 0;
    }
    m_used = at + bytes;
    return reinterpret_cast<std::byte*>(m_blocks.back().get()) + at;
  }
  // Gives back everything allocated from `at` on, `at` being what allocate answered; whatever
  // lived there is gone.
  void rewindTo(const void* at) {
    for (size_t i = m_large.size(); i-- > 0;)
      if (m_large[i].memory.get() == at) {
        m_blocks.resize(m_large[i].blocks);
        m_used = m_large[i].used;
        m_large.resize(i);
        return;
      }
    const auto* place = static_cast<const std::byte*>(at);
    for (size_t b = m_blocks.size(); b-- > 0;) {
      const auto* start = reinterpret_cast<const std::byte*>(m_blocks[b].get());
      if (place < start || place >= start + kBlockBytes) continue;
      m_blocks.resize(b + 1);
      m_used = size_t(place - start);
      // Memory of its own taken since goes too.
      while (!m_large.empty() && (m_large.back().blocks > b + 1 ||
                                  (m_large.back().blocks == b + 1 && m_large.back().used > m_used)))
        m_large.pop_back();
      return;
    }
  }
  void release() {
    m_blocks.clear();
    m_large.clear();
    m_used = 0;
  }

 private:
  using Block = std::unique_ptr<std::max_align_t[]>;
  static constexpr size_t kBlockBytes = 64 * 1024;
  static Block units(size_t bytes) {
    return Block(
        new std::max_align_t[(bytes + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t)]);
  }
  // Memory of its own, with where the blocks stood when it was taken.
  struct Large {
    Block memory;
    size_t blocks;
    size_t used;
  };
  std::vector<Block> m_blocks;
  std::vector<Large> m_large;
  size_t m_used = 0;
};

}  // namespace cuikit
