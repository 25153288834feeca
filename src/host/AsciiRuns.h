// Runs of ASCII found a machine word at a time: eight bytes or four UTF-16 units are copied into
// one 64-bit integer (no unaligned access, nothing read past the end) and tested together, so a
// run costs a test per word instead of one per character.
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

// A character of either width as its code: bytes as unsigned.
constexpr unsigned codeOf(char c) { return static_cast<unsigned char>(c); }
constexpr unsigned codeOf(char16_t c) { return c; }

// The bits a word of characters of that width has set when one of them is not ASCII, and how
// many characters a word holds.
template <class Char>
constexpr uint64_t kHighs = sizeof(Char) == 1 ? kByteHighs : kUnitHighs;
template <class Char>
constexpr size_t kPerWord = sizeof(uint64_t) / sizeof(Char);

// How many of the leading characters of from[0, n) are ASCII.
template <class Char>
size_t asciiPrefix(const Char* from, size_t n) {
  constexpr size_t per = kPerWord<Char>;
  size_t i = 0;
  for (; i + per <= n; i += per)
    if (const uint64_t high = wordAt(from + i) & kHighs<Char>)
      return i + lanesBefore(high, 8 * sizeof(Char));
  while (i < n && codeOf(from[i]) < 0x80) ++i;
  return i;
}

// Copies the leading ASCII of from[0, n) into `to`, bytes widened to UTF-16 units or units
// narrowed to bytes, and says how many. `to` must hold n: a word is copied whole before its
// test says where the run ends.
template <class From, class To>
size_t copyAscii(const From* from, size_t n, To* to) {
  constexpr size_t per = kPerWord<From>;
  size_t i = 0;
  for (; i + per <= n; i += per) {
    const uint64_t high = wordAt(from + i) & kHighs<From>;
    for (size_t k = 0; k < per; ++k) to[i + k] = static_cast<To>(codeOf(from[i + k]));
    if (high) return i + lanesBefore(high, 8 * sizeof(From));
  }
  for (; i < n && codeOf(from[i]) < 0x80; ++i) to[i] = static_cast<To>(codeOf(from[i]));
  return i;
}

}  // namespace cuikit::ascii
