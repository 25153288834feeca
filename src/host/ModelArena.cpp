#include "ModelArena.h"

#include <cstdint>
#include <memory>
#include <new>
#include <vector>

// Under the address sanitizer the chunks' free space and every freed block are poisoned, so
// that a use after free is found in these blocks as in the heap's.
#if defined(__SANITIZE_ADDRESS__)
#define CUIKIT_ARENA_POISON 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CUIKIT_ARENA_POISON 1
#endif
#endif
#ifdef CUIKIT_ARENA_POISON
#include <sanitizer/asan_interface.h>
#endif

namespace cuikit {

namespace {

constexpr size_t kAlign = alignof(std::max_align_t);
constexpr size_t kChunkBytes = 64 * 1024;
// A larger block is a heap block of its own: a chunk holds at least four.
constexpr size_t kLargestInChunk = kChunkBytes / 4;

void poison([[maybe_unused]] void* at, [[maybe_unused]] size_t bytes) {
#ifdef CUIKIT_ARENA_POISON
  ASAN_POISON_MEMORY_REGION(at, bytes);
#endif
}
void unpoison([[maybe_unused]] void* at, [[maybe_unused]] size_t bytes) {
#ifdef CUIKIT_ARENA_POISON
  ASAN_UNPOISON_MEMORY_REGION(at, bytes);
#endif
}

}  // namespace

// The chunks of one scope's blocks.
struct ModelArena {
  using Chunk = std::unique_ptr<std::max_align_t[]>;
  std::vector<Chunk> chunks;
  size_t used = kChunkBytes;  // of the last chunk
  size_t live = 0;            // blocks not yet freed
  bool open = true;           // its scope still gives blocks out

  ModelArena() = default;
  ModelArena(const ModelArena&) = delete;
  ModelArena& operator=(const ModelArena&) = delete;
  ~ModelArena() {
    for (Chunk& chunk : chunks) unpoison(chunk.get(), kChunkBytes);
  }

  void* take(size_t bytes) {
    if (used + bytes > kChunkBytes) {
      Chunk chunk(new std::max_align_t[kChunkBytes / sizeof(std::max_align_t)]);
      poison(chunk.get(), kChunkBytes);
      chunks.push_back(std::move(chunk));
      used = 0;
    }
    void* at = reinterpret_cast<std::byte*>(chunks.back().get()) + used;
    used += bytes;
    unpoison(at, bytes);
    return at;
  }
};

namespace {

// Before every block: its arena (null: a heap block of its own) and its size with the header.
struct alignas(std::max_align_t) Header {
  ModelArena* arena;
  size_t bytes;
};
static_assert(sizeof(Header) == kAlign);

thread_local ModelArena* t_arena = nullptr;

}  // namespace

void* allocateModelBlock(size_t bytes) {
  if (bytes > SIZE_MAX / 2) throw std::bad_alloc();
  const size_t total = (sizeof(Header) + bytes + kAlign - 1) & ~(kAlign - 1);
  ModelArena* arena = total <= kLargestInChunk ? t_arena : nullptr;
  auto* header = static_cast<Header*>(arena ? arena->take(total) : ::operator new(total));
  header->arena = arena;
  header->bytes = total;
  if (arena) ++arena->live;
  return header + 1;
}

void* allocateModelBlockOrNull(size_t bytes) noexcept {
  try {
    return allocateModelBlock(bytes);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void freeModelBlock(void* block) noexcept {
  if (!block) return;
  Header* header = static_cast<Header*>(block) - 1;
  ModelArena* arena = header->arena;
  if (!arena) return ::operator delete(header);
  poison(header, header->bytes);
  if (--arena->live == 0 && !arena->open) delete arena;
}

ModelArenaScope::ModelArenaScope() : m_arena(new ModelArena), m_outer(t_arena) {
  t_arena = m_arena;
}

ModelArenaScope::~ModelArenaScope() {
  t_arena = m_outer;
  m_arena->open = false;
  if (m_arena->live == 0) delete m_arena;
}

}  // namespace cuikit
