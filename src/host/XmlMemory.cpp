// The XML library's allocations under a budget: while a budget lives on a thread, each block
// the library takes on that thread is counted until it is given back, and a block past the
// budget is refused, which the parser reports as memory running out.
#include <pugixml.hpp>

#include <mutex>
#include <new>
#include <unordered_map>

#include "XmlFilerInternal.h"

namespace cuikit {

namespace {

struct Budget {
  uint64_t left = 0;
  std::unordered_map<void*, size_t> blocks;  // counted blocks still out, with their sizes
};

thread_local Budget* t_budget = nullptr;
// The functions in place before ours: every block comes from them and goes back to them, so
// blocks taken before the budget was installed are freed as they were made.
pugi::allocation_function g_allocate = nullptr;
pugi::deallocation_function g_deallocate = nullptr;

void* allocate(size_t size) {
  Budget* budget = t_budget;
  if (!budget) return g_allocate(size);
  if (size > budget->left) return nullptr;
  void* block = g_allocate(size);
  if (!block) return nullptr;
  try {
    budget->blocks.emplace(block, size);
  } catch (const std::bad_alloc&) {
    g_deallocate(block);
    return nullptr;
  }
  budget->left -= size;
  return block;
}

void deallocate(void* block) {
  if (Budget* budget = t_budget; budget && block) {
    auto found = budget->blocks.find(block);
    if (found != budget->blocks.end()) {
      budget->left += found->second;
      budget->blocks.erase(found);
    }
  }
  g_deallocate(block);
}

}  // namespace

XmlMemoryBudget::XmlMemoryBudget(uint64_t bytes) {
  static std::once_flag installed;
  std::call_once(installed, [] {
    g_allocate = pugi::get_memory_allocation_function();
    g_deallocate = pugi::get_memory_deallocation_function();
    pugi::set_memory_management_functions(allocate, deallocate);
  });
  // An inner budget (a load inside a load) takes the place of the outer one until it ends.
  m_outer = t_budget;
  m_state = new (std::nothrow) Budget{bytes, {}};
  t_budget = static_cast<Budget*>(m_state);
}

XmlMemoryBudget::~XmlMemoryBudget() {
  delete static_cast<Budget*>(m_state);
  t_budget = static_cast<Budget*>(m_outer);
}

}  // namespace cuikit
