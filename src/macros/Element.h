// The building blocks every element family uses: the name triple, the revision stamp, the
// owning list with the collection index and move rules, the alias list, the word tables of
// the enumerations, and marking a family's root.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "../host/ModelArena.h"
#include "../host/PdTypes.h"
#include "../host/Text.h"
#include "../host/XmlFilerInternal.h"
#include "../section/CustSection.h"
#include "../section/MenuGroup.h"

namespace cuikit {

// A localizable text: the text, the xlate flag (1 when new) and the UID of the text.
struct NameTriple {
  PdString text;
  int32_t xlate = 1;
  PdString uid;
  bool operator==(const NameTriple&) const = default;
};

// A name triple whose UID is cleared with an empty text (tooltips, descriptions) or kept.
inline void setTripleText(NameTriple& triple, const PdChar* text, bool clearUidOnEmpty) {
  triple.text = PdString(text);
  if (clearUidOnEmpty && triple.text.isEmpty()) triple.uid = PdString();
}

// The menu group name of an element's owner; empty without an owner.
inline PdString menuGroupNameOf(CKvCustSection* owner) {
  return owner ? owner->getMenuGroupName() : PdString();
}

// MajorVersion, MinorVersion, UserVersion.
struct Revision {
  int32_t major = 0;
  int32_t minor = 0;
  int32_t user = 0;
  bool operator==(const Revision&) const = default;
};

// Texts of one element side by side in one block of their own, each beginning where the one
// before it ends. An element read from a file holds about ten short texts: a block each would
// cost an allocation per text on every load and a free on every release, and scatter the
// element over the heap. Changing one text lays the block out anew.
template <size_t N>
class PackedTexts {
 public:
  PackedTexts() = default;
  PackedTexts(const PackedTexts& other) {
    assign([&](size_t i) { return other.get(i); });
  }
  PackedTexts& operator=(const PackedTexts& other) {
    if (this != &other) assign([&](size_t i) { return other.get(i); });
    return *this;
  }
  PackedTexts(PackedTexts&&) noexcept = default;
  PackedTexts& operator=(PackedTexts&&) noexcept = default;

  Text get(size_t i) const {
    const uint32_t begin = i ? m_end[i - 1] : 0;
    return m_block ? Text(m_block.get() + begin, m_end[i] - begin) : Text();
  }
  PdString text(size_t i) const { return PdString(get(i)); }
  void set(size_t i, Text value) {
    assign([&](size_t k) { return k == i ? value : get(k); });
  }
  // Every text at once, the i-th from textAt(i) (which may read this element's texts).
  template <class TextAt>
  void assign(TextAt textAt) {
    std::array<Text, N> texts;
    size_t total = 0;
    for (size_t i = 0; i < N; ++i) total += (texts[i] = textAt(i)).size();
    Block block(total ? static_cast<char16_t*>(allocateModelBlock(total * sizeof(char16_t)))
                      : nullptr);
    std::array<uint32_t, N> ends{};
    size_t at = 0;
    for (size_t i = 0; i < N; ++i) {
      std::copy(texts[i].begin(), texts[i].end(), block.get() + at);
      ends[i] = static_cast<uint32_t>(at += texts[i].size());
    }
    m_block = std::move(block);
    m_end = ends;
  }

 private:
  struct FreeBlock {
    void operator()(char16_t* block) const noexcept { freeModelBlock(block); }
  };
  using Block = std::unique_ptr<char16_t[], FreeBlock>;
  Block m_block;  // null while every text is empty; a block of the model's (ModelArena.h)
  std::array<uint32_t, N> m_end{};
};

inline bool inRange(int32_t index, size_t count) {
  return index >= 0 && static_cast<size_t>(index) < count;
}

// The index rule: an insertion goes before position index when 0 <= index < count, else at the
// end. Answers the position.
inline size_t indexRulePosition(int32_t index, size_t count) {
  return inRange(index, count) ? static_cast<size_t>(index) : count;
}

// Inserts by the index rule. Answers the position.
template <class T>
size_t insertAtIndexRule(std::vector<T>& list, int32_t index, T value) {
  const size_t at = indexRulePosition(index, list.size());
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(value));
  return at;
}

// The one move rule: nothing unless both indexes are in range and differ; the element is
// placed just before the element that stood at `to`, so a move towards the end lands at
// to - 1. Answers whether anything moved.
template <class T>
bool moveByRule(std::vector<T>& list, int32_t from, int32_t to) {
  if (!inRange(from, list.size()) || !inRange(to, list.size()) || from == to) return false;
  auto first = list.begin();
  if (to < from)
    std::rotate(first + to, first + from, first + from + 1);
  else
    std::rotate(first + from, first + from + 1, first + to);
  return true;
}

// A set of addresses in one array, open addressing with linear probing: no allocation per
// element, which the node-based set made for every element a load created and a release freed.
class AddressSet {
 public:
  AddressSet() = default;
  AddressSet(const AddressSet&) = delete;
  AddressSet& operator=(const AddressSet&) = delete;
  void insert(const void* address);
  void erase(const void* address);
  bool contains(const void* address) const;
  size_t size() const { return m_count; }

 private:
  size_t slotOf(const void* address) const;
  void rehash(size_t capacity);

  std::vector<const void*> m_slots;  // null is a free slot; the size is a power of two
  size_t m_count = 0;
};

// Whether an owning list holds the element, kept in the element itself: taking and releasing
// one of this library's elements touches only that element, however large the model. An
// element handed to a list while another list still owns it would be deleted by both.
class HeldByList {
 public:
  // Every element of this library is made in the blocks of the model's (ModelArena.h): from the
  // load's arena while a load runs, else from the heap.
  CUIKIT_MODEL_BLOCKS
  HeldByList() = default;
  // A copy is a new element that no list holds yet.
  HeldByList(const HeldByList&) {}
  HeldByList& operator=(const HeldByList&) { return *this; }

 private:
  template <class T>
  friend class OwningList;
  bool m_heldByList = false;
};

// The held elements without that flag (a host's own), process-wide, by their complete
// object's address.
inline AddressSet& heldElements() {
  static AddressSet held;
  return held;
}

// An ordered list that owns its elements.
template <class T>
class OwningList {
 public:
  OwningList() = default;
  OwningList(const OwningList&) = delete;
  OwningList& operator=(const OwningList&) = delete;
  // The elements move with the list, still held.
  OwningList(OwningList&& other) noexcept
      : m_items(std::move(other.m_items)), m_unflagged(other.m_unflagged) {
    other.m_items.clear();
    other.m_unflagged = 0;
  }
  OwningList& operator=(OwningList&& other) noexcept {
    if (this != &other) {
      clear();
      m_items = std::move(other.m_items);
      m_unflagged = other.m_unflagged;
      other.m_items.clear();
      other.m_unflagged = 0;
    }
    return *this;
  }
  ~OwningList() { clear(); }

  size_t size() const { return m_items.size(); }
  int32_t count() const { return static_cast<int32_t>(m_items.size()); }
  bool empty() const { return m_items.empty(); }
  // Unchecked, as the interfaces' indexed getters are.
  T* at(int32_t index) const { return m_items[static_cast<size_t>(index)].get(); }
  // Null out of range.
  T* checkedAt(int32_t index) const { return inRange(index, size()) ? at(index) : nullptr; }
  int32_t indexOf(const T* item) const {
    for (size_t i = 0; i < m_items.size(); ++i)
      if (m_items[i].get() == item) return static_cast<int32_t>(i);
    return -1;
  }
  // An element of a class known here to carry the flag is marked without a look-up.
  template <class U>
  T* insertAt(int32_t index, U* item) {
    static_assert(std::is_convertible_v<U*, T*>);
    insertAtIndexRule(m_items, index, std::unique_ptr<T>(item));
    setHeld(item, true);
    return item;
  }
  template <class U>
  T* append(U* item) {
    return insertAt(-1, item);
  }
  // Takes ownership of an element handed over by the index rule; a null element, or one this
  // or another list still holds (it would be deleted twice), is refused with false.
  bool adopt(int32_t index, T* item) {
    if (!item || isHeld(item)) return false;
    insertAt(index, item);
    return true;
  }
  // Deletes the element; false when out of range.
  bool removeAt(int32_t index) {
    if (!inRange(index, size())) return false;
    // A deleted element's flag goes with it; only an unflagged one has an entry to erase.
    if (m_unflagged) setHeld(at(index), false);
    m_items.erase(m_items.begin() + index);
    return true;
  }
  bool remove(const T* item) { return removeAt(indexOf(item)); }
  // Takes the element out and hands it to the caller; null when out of range.
  T* takeAt(int32_t index) {
    if (!inRange(index, size())) return nullptr;
    T* item = m_items[static_cast<size_t>(index)].release();
    setHeld(item, false);
    m_items.erase(m_items.begin() + index);
    return item;
  }
  bool move(int32_t from, int32_t to) { return moveByRule(m_items, from, to); }
  void clear() {
    if (m_unflagged)
      for (const auto& item : m_items) setHeld(item.get(), false);
    m_items.clear();
  }
  auto begin() const { return m_items.begin(); }
  auto end() const { return m_items.end(); }

  // First element for which pred holds, with its position.
  template <class Pred>
  T* findFirst(Pred pred, int32_t* index = nullptr) const {
    for (size_t i = 0; i < m_items.size(); ++i)
      if (pred(*m_items[i])) {
        if (index) *index = static_cast<int32_t>(i);
        return m_items[i].get();
      }
    return nullptr;
  }

 private:
  // The element's flag; null for an element without one.
  template <class U>
  static HeldByList* flagOf(U* item) {
    if constexpr (std::is_base_of_v<HeldByList, U>)
      return item;
    else if constexpr (std::is_polymorphic_v<U>)
      return dynamic_cast<HeldByList*>(item);
    else
      return nullptr;
  }
  static const void* key(const T* item) {
    if constexpr (std::is_polymorphic_v<T>)
      return dynamic_cast<const void*>(item);
    else
      return item;
  }
  static bool isHeld(T* item) {
    if (HeldByList* flag = flagOf(item)) return flag->m_heldByList;
    return heldElements().contains(key(item));
  }
  template <class U>
  void setHeld(U* item, bool held) {
    if (HeldByList* flag = flagOf(item)) {
      flag->m_heldByList = held;
    } else if (held) {
      heldElements().insert(key(item));
      ++m_unflagged;
    } else {
      heldElements().erase(key(item));
      --m_unflagged;
    }
  }

  std::vector<std::unique_ptr<T>> m_items;
  size_t m_unflagged = 0;  // the held elements without a flag, each in heldElements()
};

// Texts kept unique ignoring case: aliases (trimmed), tags and tab lists. Every change
// answers whether it changed anything, so the caller marks only then. The texts lie in one
// block of the model's, as a record's do (a count, where each text ends, the texts); a change
// lays the block out anew.
class AliasList {
 public:
  AliasList() = default;
  AliasList(const AliasList& other) { copy(other); }
  AliasList& operator=(const AliasList& other) {
    if (this != &other) copy(other);
    return *this;
  }
  AliasList(AliasList&&) noexcept = default;
  AliasList& operator=(AliasList&&) noexcept = default;

  // Trimmed; empty or already held ignoring case: false. Else inserted by the index rule.
  bool insertAt(const PdChar* text, int32_t index) { return insertText(trim(textOf(text)), index); }
  // As insertAt without trimming (tags).
  bool insertUntrimmedAt(const PdChar* text, int32_t index) {
    return insertText(textOf(text), index);
  }
  // Appends a text as insertUntrimmedAt does (a reader's).
  bool insertUntrimmed(Text text) { return insertText(text, -1); }
  bool removeAt(int32_t index) {
    return inRange(index, size()) && change([&](std::vector<Text>& texts) {
             texts.erase(texts.begin() + index);
             return true;
           });
  }
  // Removes the first text equal ignoring case.
  bool remove(const PdChar* text) { return removeAt(indexOf(textOf(text))); }
  bool clear() {
    bool had = m_block != nullptr;
    m_block.reset();
    return had;
  }
  bool move(int32_t from, int32_t to) {
    return change([&](std::vector<Text>& texts) { return moveByRule(texts, from, to); });
  }
  int32_t count() const { return static_cast<int32_t>(size()); }
  // The empty text out of range.
  PdString at(int32_t index) const {
    return inRange(index, size()) ? PdString(get(size_t(index))) : PdString();
  }
  // The text at `index`, below count().
  Text get(size_t index) const {
    const uint32_t* ends = m_block.get() + 1;
    const uint32_t begin = index ? ends[index - 1] : 0;
    return Text(chars() + begin, ends[index] - begin);
  }
  int32_t indexOf(Text text) const {
    for (size_t i = 0; i < size(); ++i)
      if (equalsIgnoringCase(get(i), text)) return static_cast<int32_t>(i);
    return -1;
  }
  bool contains(Text text) const { return indexOf(text) >= 0; }
  bool operator==(const AliasList& other) const {
    if (size() != other.size()) return false;
    for (size_t i = 0; i < size(); ++i)
      if (get(i) != other.get(i)) return false;
    return true;
  }
  // Another element's aliases, read through its interface, in its order.
  template <class Element>
  static AliasList copyOf(const Element& other) {
    AliasList list;
    for (int32_t i = 0; i < other.getAliasCount(); ++i)
      list.insertAt(other.getAliasAt(i).constPtr(), -1);
    return list;
  }

 private:
  size_t size() const { return m_block ? m_block[0] : 0; }
  const char16_t* chars() const {
    return reinterpret_cast<const char16_t*>(m_block.get() + 1 + size());
  }
  void copy(const AliasList& other) {
    layOut(other.size(), [&](size_t i) { return other.get(i); });
  }
  // Lays out the texts as `edit` leaves them, when it answers true.
  template <class Edit>
  bool change(Edit edit) {
    std::vector<Text> texts;
    texts.reserve(size());
    for (size_t i = 0; i < size(); ++i) texts.push_back(get(i));
    if (!edit(texts)) return false;
    layOut(texts.size(), [&](size_t i) { return texts[i]; });
    return true;
  }
  bool insertText(Text text, int32_t index) {
    if (text.empty() || contains(text)) return false;
    const size_t n = size();
    const size_t at = indexRulePosition(index, n);
    layOut(n + 1, [&](size_t i) { return i < at ? get(i) : i == at ? text : get(i - 1); });
    return true;
  }
  // `n` texts, the i-th from textAt(i) (which may read this list's texts).
  template <class TextAt>
  void layOut(size_t n, TextAt textAt) {
    if (n == 0) return m_block.reset();
    size_t total = 0;
    for (size_t i = 0; i < n; ++i) total += textAt(i).size();
    const size_t words =
        1 + n + (total * sizeof(char16_t) + sizeof(uint32_t) - 1) / sizeof(uint32_t);
    Block block(static_cast<uint32_t*>(allocateModelBlock(words * sizeof(uint32_t))));
    block[0] = static_cast<uint32_t>(n);
    auto* out = reinterpret_cast<char16_t*>(block.get() + 1 + n);
    size_t at = 0;
    for (size_t i = 0; i < n; ++i) {
      const Text text = textAt(i);
      std::copy(text.begin(), text.end(), out + at);
      block[1 + i] = static_cast<uint32_t>(at += text.size());
    }
    m_block = std::move(block);
  }
  struct FreeBlock {
    void operator()(uint32_t* block) const noexcept { freeModelBlock(block); }
  };
  using Block = std::unique_ptr<uint32_t[], FreeBlock>;
  Block m_block;  // null while empty
};

// Whether an element has an alias equal to `key` ignoring case, read through its interface
// (the look-ups by alias of every root).
template <class Element>
bool hasAliasOf(const Element& element, Text key) {
  for (int32_t i = 0; i < element.getAliasCount(); ++i)
    if (equalsIgnoringCase(element.getAliasAt(i).view(), key)) return true;
  return false;
}

// One enumeration: its words with their values, in table order.
struct Word {
  std::u16string_view word;
  int32_t value;
};
using WordTable = std::span<const Word>;

// Reading: the word compared ignoring case with every entry, the last match wins; no match
// gives the fallback.
int32_t readWord(WordTable table, Text text, int32_t fallback);
// Reading where no match gives the table's first value.
inline int32_t readWordOrFirst(WordTable table, Text text) {
  return readWord(table, text, table.empty() ? 0 : table.front().value);
}
// Writing: the word of the value, or the empty text when the value has none.
PdString wordOf(WordTable table, int32_t value);

// What an element held in its file that the model does not read: kept with the element and
// written back after what the model writes. Every element class of this library carries one
// (null until there is something); a host's own elements have none.
using ExtraContent = UnreadContent;

class WithExtraContent : public HeldByList {
 public:
  WithExtraContent() = default;
  WithExtraContent(const WithExtraContent& other) : HeldByList(other) { *this = other; }
  WithExtraContent& operator=(const WithExtraContent& other) {
    if (this != &other) setExtraContent(other.extraContent());
    return *this;
  }
  // Null when there is none.
  const ExtraContent* extraContent() const { return m_extra.get(); }
  void setExtraContent(const ExtraContent* content) {
    m_extra = content && !content->empty() ? std::make_unique<ExtraContent>(*content) : nullptr;
  }

 private:
  std::unique_ptr<ExtraContent> m_extra;
};

// The kept content of any element, read through its class; null for a host's element or when
// there is none.
template <class Element>
const ExtraContent* extraContentOf(const Element* element) {
  const auto* holder = dynamic_cast<const WithExtraContent*>(element);
  return holder ? holder->extraContent() : nullptr;
}
template <class Element>
bool setExtraContentOf(Element* element, const ExtraContent* content) {
  auto* holder = dynamic_cast<WithExtraContent*>(element);
  if (holder) holder->setExtraContent(content);
  return holder != nullptr;
}
// The copyFrom step every element shares: the other's kept content, none from a host's.
template <class From>
void copyExtraContent(WithExtraContent* to, const From* from) {
  to->setExtraContent(extraContentOf(from));
}

// Marks the root a family's elements report their changes to: owner -> menu group -> the
// root the getter names. An element without an owner marks nothing.
template <class Getter>
void markRoot(CKvCustSection* owner, Getter getRoot) {
  if (!owner) return;
  if (CKvMenuGroup* group = owner->getMenuGroup())
    if (auto* root = getRoot(group)) root->setModified(true);
}

}  // namespace cuikit
