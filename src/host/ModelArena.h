// Memory for the model's many small blocks while a load makes them.
#pragma once

#include <cstddef>
#include <new>

namespace cuikit {

// A load makes a few blocks for every element it reads (a macro, its records, their texts):
// each its own heap block would cost an allocation in the load, a free in the release and the
// heap's bookkeeping between its neighbours in both. While a ModelArenaScope lives, the calling
// thread's blocks are taken one after another from large chunks instead, and the chunks go back
// together when the last of their blocks is freed, whoever frees it and whenever (a block keeps
// its arena alive, so an element may outlive its section or change hands). Freed blocks are not
// reused: an arena holds at most what its load made until all of it is freed. Outside a scope
// (an element a host makes or edits) the blocks are ordinary heap blocks. Every block is
// aligned as max_align_t; freeModelBlock takes what allocateModelBlock answered, or null.
void* allocateModelBlock(size_t bytes);
// allocateModelBlock, null when memory runs out.
void* allocateModelBlockOrNull(size_t bytes) noexcept;
void freeModelBlock(void* block) noexcept;

struct ModelArena;

class ModelArenaScope {
 public:
  ModelArenaScope();
  ~ModelArenaScope();
  ModelArenaScope(const ModelArenaScope&) = delete;
  ModelArenaScope& operator=(const ModelArenaScope&) = delete;

 private:
  ModelArena* m_arena;
  ModelArena* m_outer;
};

// Class-level allocation of a model type through the blocks above (the nothrow form too, as
// a class's own operator new hides the global ones).
#define CUIKIT_MODEL_BLOCKS                                                               \
  static void* operator new(size_t bytes) { return ::cuikit::allocateModelBlock(bytes); } \
  static void* operator new(size_t bytes, const std::nothrow_t&) noexcept {               \
    return ::cuikit::allocateModelBlockOrNull(bytes);                                     \
  }                                                                                       \
  static void operator delete(void* block) noexcept { ::cuikit::freeModelBlock(block); }  \
  static void operator delete(void* block, const std::nothrow_t&) noexcept {              \
    ::cuikit::freeModelBlock(block);                                                      \
  }

}  // namespace cuikit
