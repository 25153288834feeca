// Positions in a list by the hash of a key. A look-up walks the positions recorded under the
// wanted hash in ascending order; the caller compares the real keys and stops at the first that
// matches, so a stale or colliding entry never changes an answer, it only costs a comparison.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace cuikit {

class PositionIndex {
 public:
  static uint64_t hashOf(std::u16string_view key) { return std::hash<std::u16string_view>{}(key); }

  void clear() {
    m_heads.clear();
    m_entries.clear();
    m_distinct = 0;
  }

  // Entries recorded, stale ones included.
  size_t entries() const { return m_entries.size(); }

  // Records a position under a hash; the same pair twice is kept once. Positions usually come
  // in ascending order (a build, then appends), which costs a constant; an earlier one is put in
  // its place in the hash's chain.
  void add(uint64_t hash, int32_t position) {
    if ((m_distinct + 1) * 2 > m_heads.size()) grow();
    Head& head = findHead(hash);
    int32_t entry = static_cast<int32_t>(m_entries.size());
    if (head.first < 0) {
      head = {hash, entry, entry};
      ++m_distinct;
      m_entries.push_back({position, -1});
      return;
    }
    if (m_entries[size_t(head.last)].position < position) {
      m_entries.push_back({position, -1});
      m_entries[size_t(head.last)].next = entry;
      head.last = entry;
      return;
    }
    int32_t before = -1, at = head.first;
    while (m_entries[size_t(at)].position < position) {
      before = at;
      at = m_entries[size_t(at)].next;
    }
    if (m_entries[size_t(at)].position == position) return;
    m_entries.push_back({position, at});
    (before < 0 ? head.first : m_entries[size_t(before)].next) = entry;
  }

  // Calls visit(position) for the positions recorded under the hash, ascending, until it
  // answers true; answers the position it stopped at, or -1.
  template <class Visit>
  int32_t find(uint64_t hash, Visit visit) const {
    if (m_heads.empty()) return -1;
    for (int32_t e = findHead(hash).first; e >= 0; e = m_entries[size_t(e)].next)
      if (visit(m_entries[size_t(e)].position)) return m_entries[size_t(e)].position;
    return -1;
  }

 private:
  struct Head {
    uint64_t hash = 0;
    int32_t first = -1;
    int32_t last = -1;
  };
  struct Entry {
    int32_t position;
    int32_t next;
  };

  // The head of the hash's chain, or the empty head where it would go.
  Head& findHead(uint64_t hash) {
    return const_cast<Head&>(static_cast<const PositionIndex&>(*this).findHead(hash));
  }
  const Head& findHead(uint64_t hash) const {
    size_t mask = m_heads.size() - 1;
    size_t i = hash & mask;
    while (m_heads[i].first >= 0 && m_heads[i].hash != hash) i = (i + 1) & mask;
    return m_heads[i];
  }

  void grow() {
    std::vector<Head> old;
    old.swap(m_heads);
    m_heads.resize(old.empty() ? 16 : old.size() * 2);
    for (const Head& head : old)
      if (head.first >= 0) findHead(head.hash) = head;
  }

  std::vector<Head> m_heads;
  std::vector<Entry> m_entries;
  size_t m_distinct = 0;
};

}  // namespace cuikit
