/*
 * Keeps a per-thread chain of in-memory packages, searched innermost first by path.
 */
#include "Package.h"

namespace cuikit {

namespace {

PackageBytes*& bytesOfThread() {
  thread_local PackageBytes* current = nullptr;
  return current;
}

}  // namespace

PackageBytes::PackageBytes(const PdString& path, std::string bytes)
    : m_path(path), m_bytes(std::move(bytes)), m_outer(bytesOfThread()) {
  bytesOfThread() = this;
}

// Objects must end in reverse order of creation, on the thread that made them.
PackageBytes::~PackageBytes() { bytesOfThread() = m_outer; }

PackageBytes* PackageBytes::at(const PdString& path) {
  for (PackageBytes* held = bytesOfThread(); held; held = held->m_outer)
    if (held->m_path == path) return held;
  return nullptr;
}

}  // namespace cuikit
