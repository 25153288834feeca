#include "JsonFields.h"

namespace cuikit {

void JsonBuilder::finish() {
  // A step may leave another for later: each is taken out of the list before it runs.
  for (size_t i = 0; i < m_later.size(); ++i) {
    std::function<void()> step = std::move(m_later[i]);
    step();
  }
  m_later.clear();
}

}  // namespace cuikit
