// Whether the tests run under the address sanitizer, which reserves address space of its own:
// tests that limit a child's address space skip there.
#pragma once

namespace cuikit::test {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kUnderSanitizer = true;
#else
constexpr bool kUnderSanitizer = false;
#endif
#else
constexpr bool kUnderSanitizer = false;
#endif

}  // namespace cuikit::test
