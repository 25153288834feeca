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
    if (bytes > kBlockBytes / 4) return m_large.emplace_back(units(bytes)).get();
    size_t at = (m_used + align - 1) & ~(align - 1);
    if (m_blocks.empty() || at + bytes > kBlockBytes) {
      m_blocks.emplace_back(units(kBlockBytes));
      at = 0;
    }
    m_used = at + bytes;
    return reinterpret_cast<std::byte*>(m_blocks.back().get()) + at;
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
  std::vector<Block> m_blocks;
  std::vector<Block> m_large;
  size_t m_used = 0;
};

}  // namespace cuikit
