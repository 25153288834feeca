// Runs of ASCII found a machine word at a time: eight bytes or four UTF-16 units are copied into
// one 64-bit integer (no unaligned access, nothing read past the end) and tested together, so a
// text that is ASCII throughout costs a test per word instead of one per character.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace cuikit::ascii {

// The top bit of every byte; of every UTF-16 unit, the bits set in a unit of 0x80 or more.
constexpr uint64_t kByteHighs = 0x8080808080808080;
constexpr uint64_t kUnitHighs = 0xFF80FF80FF80FF80;

inline uint64_t wordAt(const void* at) {
  uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// How many lanes of `bits` bits come, in memory order, before the first one `marked` has a bit
// in (not zero).
inline size_t lanesBefore(uint64_t marked, int bits) {
  if constexpr (std::endian::native == std::endian::little)
    return static_cast<size_t>(std::countr_zero(marked) / bits);
  else
    return static_cast<size_t>(std::countl_zero(marked) / bits);
}

// The units of a word that are not ASCII, marked.
inline uint64_t unitsBeyondAscii(uint64_t units) { return units & kUnitHighs; }

// How many of the leading bytes of from[0, n), or units of from[0, n), are ASCII.
inline size_t asciiBytes(const char* from, size_t n) {
  size_t i = 0;
  for (; i + 8 <= n; i += 8)
    if (const uint64_t high = wordAt(from + i) & kByteHighs) return i + lanesBefore(high, 8);
  while (i < n && static_cast<unsigned char>(from[i]) < 0x80) ++i;
  return i;
}
inline size_t asciiUnits(const char16_t* from, size_t n) {
  size_t i = 0;
  for (; i + 4 <= n; i += 4)
    if (const uint64_t high = unitsBeyondAscii(wordAt(from + i))) return i + lanesBefore(high, 16);
  while (i < n && from[i] < 0x80) ++i;
  return i;
}

// Copies the leading ASCII bytes of from[0, n) into `to` as UTF-16 units and says how many.
// `to` must hold n units: a word is copied whole before its test says where the run ends.
inline size_t widenAscii(const char* from, size_t n, char16_t* to) {
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const uint64_t high = wordAt(from + i) & kByteHighs;
    for (size_t k = 0; k < 8; ++k) to[i + k] = static_cast<unsigned char>(from[i + k]);
    if (high) return i + lanesBefore(high, 8);
  }
  for (; i < n && static_cast<unsigned char>(from[i]) < 0x80; ++i)
    to[i] = static_cast<unsigned char>(from[i]);
  return i;
}

// Copies the leading units of from[0, n) that `stop` marks none of into `to` as bytes and says
// how many. `stop` takes a word of four units and marks (any bit of) each unit to stop at, lane
// by lane with no carry between lanes, so it answers for a single unit as well. `to` must hold
// the run and the rest of its last word, at most n bytes.
template <class Stop>
size_t narrowUnits(const char16_t* from, size_t n, char* to, Stop stop) {
  size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const uint64_t marked = stop(wordAt(from + i));
    for (size_t k = 0; k < 4; ++k) to[i + k] = static_cast<char>(from[i + k]);
    if (marked) return i + lanesBefore(marked, 16);
  }
  for (; i < n && !stop(from[i]); ++i) to[i] = static_cast<char>(from[i]);
  return i;
}

}  // namespace cuikit::ascii
