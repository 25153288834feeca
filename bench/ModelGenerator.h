// Large synthetic models for the benchmarks: the families of the registry in its order, each
// that the generator grows filled from one size by its fill in kFills (ModelGenerator.cpp).
#pragma once

#include <cstdint>
#include <span>

class CKvCustSection;

namespace cuikit::bench {

struct ModelSize {
  int32_t macros = 0;  // the scale: every family derives its count from it
};

struct FamilyFill {
  const char* dumpKey;  // the family's key in the registry
  void (*fill)(CKvCustSection* section, const ModelSize& size);
};

// A new section holding every family at the given size; the caller releases it.
CKvCustSection* generateModel(const ModelSize& size);

}  // namespace cuikit::bench
