// Large synthetic models for the benchmarks: one row per family, each filling its root from
// one size. A family that lands adds its row to kFamilyRows in ModelGenerator.cpp.
#pragma once

#include <cstdint>
#include <span>

class CKvCustSection;

namespace cuikit::bench {

struct ModelSize {
  int32_t macros = 0;  // the scale: every family derives its count from it
};

struct FamilyRow {
  const char* family;
  void (*fill)(CKvCustSection* section, const ModelSize& size);
};

std::span<const FamilyRow> familyRows();
// A new section holding every family at the given size; the caller releases it.
CKvCustSection* generateModel(const ModelSize& size);

}  // namespace cuikit::bench
