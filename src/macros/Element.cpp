#include "Element.h"

#include <cstdint>

namespace cuikit {

namespace {
constexpr size_t kMinSlots = 64;
}  // namespace

// The slot holding the address, or the free slot where it would go.
size_t AddressSet::slotOf(const void* address) const {
  const size_t mask = m_slots.size() - 1;
  // Fibonacci hashing of the address without its alignment bits.
  size_t at =
      size_t((uint64_t(reinterpret_cast<uintptr_t>(address) >> 4) * 0x9E3779B97F4A7C15ull) >> 32) &
      mask;
  while (m_slots[at] && m_slots[at] != address) at = (at + 1) & mask;
  return at;
}

void AddressSet::rehash(size_t capacity) {
  std::vector<const void*> old(capacity, nullptr);
  old.swap(m_slots);
  for (const void* address : old)
    if (address) m_slots[slotOf(address)] = address;
}

void AddressSet::insert(const void* address) {
  if (!address) return;
  // At most half full, so a probe ends soon.
  if (2 * (m_count + 1) > m_slots.size()) rehash(m_slots.empty() ? kMinSlots : 2 * m_slots.size());
  size_t at = slotOf(address);
  if (m_slots[at]) return;
  m_slots[at] = address;
  ++m_count;
}

bool AddressSet::contains(const void* address) const {
  return address && !m_slots.empty() && m_slots[slotOf(address)];
}

void AddressSet::erase(const void* address) {
  if (!contains(address)) return;
  const size_t mask = m_slots.size() - 1;
  size_t hole = slotOf(address);
  m_slots[hole] = nullptr;
  --m_count;
  // Moves back each later entry of the run that could no longer be reached past the hole.
  for (size_t at = (hole + 1) & mask; m_slots[at]; at = (at + 1) & mask) {
    const void* moved = m_slots[at];
    m_slots[at] = nullptr;
    m_slots[slotOf(moved)] = moved;
  }
  // A released model gives its slots back.
  if (m_slots.size() > kMinSlots && 8 * m_count < m_slots.size())
    rehash(std::max(kMinSlots, m_slots.size() / 4));
}

int32_t readWord(WordTable table, Text text, int32_t fallback) {
  // The last word that matches stands.
  for (size_t i = table.size(); i-- > 0;)
    if (equalsIgnoringCase(table[i].word, text)) return table[i].value;
  return fallback;
}

PdString wordOf(WordTable table, int32_t value) {
  for (const Word& entry : table)
    if (entry.value == value) return PdString(entry.word);
  return PdString();
}

}  // namespace cuikit
