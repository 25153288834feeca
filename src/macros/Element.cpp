#include "Element.h"

namespace cuikit {

int32_t readWord(WordTable table, Text text, int32_t fallback) {
  int32_t value = fallback;
  for (const Word& entry : table)
    if (equalsIgnoringCase(entry.word, text)) value = entry.value;
  return value;
}

PdString wordOf(WordTable table, int32_t value) {
  for (const Word& entry : table)
    if (entry.value == value) return PdString(entry.word);
  return PdString();
}

}  // namespace cuikit
