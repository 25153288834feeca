// Comparing two models through their dumps: what was added, removed, changed or moved, each
// change named by the element it is in (family, UID, name) and placed in the dump.
#include <algorithm>
#include <deque>
#include <map>

#include "../host/PdTypes.h"
#include "../json/JsonRead.h"
#include "../json/JsonWrite.h"
#include "../section/CustSection.h"
#include "Inspect.h"
#include "InspectInternal.h"
#include "Resolve.h"

namespace cuikit {

namespace {

// The fields that hold a revision stamp; --ignore-stamps leaves them out of the comparison.
constexpr const char* kStampKeys[] = {"revision", "modifiedRev", "workspaceModifiedRev",
                                      "headerRevision"};

void removeStamps(Json& node) {
  if (node.is_object()) {
    for (const char* key : kStampKeys) node.erase(key);
    for (auto& [key, child] : node.items()) removeStamps(child);
  } else if (node.is_array()) {
    for (Json& child : node) removeStamps(child);
  }
}

std::string shown(const Json& value) {
  std::string text = value.dump();
  return text.size() > 120 ? text.substr(0, 117) + "..." : text;
}

// A list of numbers (a revision stamp, a file version) is one value.
bool isNumberList(const Json& value) {
  return value.is_array() && !value.empty() &&
         std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_number(); });
}

bool hasUid(const Json& item) {
  auto it = item.is_object() ? item.find("uid") : item.end();
  return it != item.end() && it->is_string() && !it->get<std::string>().empty();
}

// What pairs an element of a list with its counterpart in the other list: its UID (compared as
// its family's look-ups do) and which occurrence of that UID it is, or, for an element without
// a UID, which one of those it is.
std::vector<std::string> pairingKeys(const Json& list, bool exactUids) {
  std::vector<std::string> keys;
  std::map<std::string, size_t> seen;
  size_t withoutUid = 0;
  for (const Json& item : list) {
    if (hasUid(item)) {
      std::string uid = nameKey(item["uid"].get<std::string>(), exactUids);
      keys.push_back("u" + uid + '\x1f' + std::to_string(seen[uid]++));
    } else {
      keys.push_back("p" + std::to_string(withoutUid++));
    }
  }
  return keys;
}

enum class Kind { Added, Removed, Changed, Moved };
constexpr const char* kKindWords[] = {"added", "removed", "changed", "moved"};

class Differ {
 public:
  struct Change {
    Kind kind;
    std::string place;
    const Json* before;
    const Json* after;
    std::string from;  // where a moved element stood
  };
  std::vector<Change> changes;

  void compare(const Json& a, const Json& b, const std::string& at) {
    if (a == b) return;
    if (a.is_object() && b.is_object()) {
      for (const auto& [key, value] : a.items()) {
        std::string place = at + "/" + pointerStep(key);
        if (!b.contains(key))
          add(Kind::Removed, place, &a[key], nullptr);
        else
          compare(value, b[key], place);
      }
      for (const auto& [key, value] : b.items())
        if (!a.contains(key)) add(Kind::Added, at + "/" + pointerStep(key), nullptr, &value);
      return;
    }
    if (a.is_array() && b.is_array() && !(isNumberList(a) || isNumberList(b))) {
      compareLists(a, b, at);
      return;
    }
    add(Kind::Changed, at, &a, &b);
  }

 private:
  void add(Kind kind, std::string place, const Json* before, const Json* after,
           std::string from = {}) {
    changes.push_back({kind, std::move(place), before, after, std::move(from)});
  }

  void compareLists(const Json& a, const Json& b, const std::string& at) {
    if (std::any_of(a.begin(), a.end(), hasUid) || std::any_of(b.begin(), b.end(), hasUid)) {
      compareByKey(a, b, at);
      return;
    }
    // Without UIDs, the longest run of equal elements aligns the lists; what is left between
    // the aligned elements is compared in place, and the rest reported as added or removed.
    const size_t n = a.size(), m = b.size();
    if (n * m > 4'000'000) {
      for (size_t i = 0; i < std::max(n, m); ++i) {
        if (i < n && i < m)
          compare(a[i], b[i], at + "/" + std::to_string(i));
        else if (i < m)
          add(Kind::Added, at + "/" + std::to_string(i), nullptr, &b[i]);
        else
          add(Kind::Removed, at + "/" + std::to_string(i), &a[i], nullptr);
      }
      return;
    }
    std::vector<std::vector<uint32_t>> lcs(n + 1, std::vector<uint32_t>(m + 1, 0));
    for (size_t i = n; i-- > 0;)
      for (size_t j = m; j-- > 0;)
        lcs[i][j] = a[i] == b[j] ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
    size_t i = 0, j = 0;
    while (i < n || j < m) {
      if (i < n && j < m && a[i] == b[j]) {
        ++i, ++j;
      } else if (i < n && j < m && lcs[i + 1][j + 1] == lcs[i][j]) {
        compare(a[i], b[j], at + "/" + std::to_string(j));
        ++i, ++j;
      } else if (j < m && (i == n || lcs[i][j + 1] >= lcs[i + 1][j])) {
        add(Kind::Added, at + "/" + std::to_string(j), nullptr, &b[j]);
        ++j;
      } else {
        add(Kind::Removed, at + "/" + std::to_string(i), &a[i], nullptr);
        ++i;
      }
    }
  }

  // Elements paired by their keys; a pair whose order changed against the others is moved.
  void compareByKey(const Json& a, const Json& b, const std::string& at) {
    const bool exact = placeMatches("/macroGroups/*/macros", at);
    std::vector<std::string> ka = pairingKeys(a, exact), kb = pairingKeys(b, exact);
    std::map<std::string, size_t> inB, inA;
    for (size_t j = 0; j < kb.size(); ++j) inB.emplace(kb[j], j);
    for (size_t i = 0; i < ka.size(); ++i) inA.emplace(ka[i], i);
    std::vector<std::pair<size_t, size_t>> common;  // (index in a, index in b), in a's order
    for (size_t i = 0; i < ka.size(); ++i) {
      auto it = inB.find(ka[i]);
      if (it == inB.end())
        add(Kind::Removed, at + "/" + std::to_string(i), &a[i], nullptr);
      else
        common.emplace_back(i, it->second);
    }
    reportMoves(common, ka, at);
    for (const auto& [i, j] : common) compare(a[i], b[j], at + "/" + std::to_string(j));
    for (size_t j = 0; j < kb.size(); ++j)
      if (!inA.count(kb[j])) add(Kind::Added, at + "/" + std::to_string(j), nullptr, &b[j]);
  }

  // The longest run of pairs that kept their order stays; every other pair of elements with a
  // UID is moved from its old place to its new one. Elements without a UID pair by position,
  // so they are never moved.
  void reportMoves(const std::vector<std::pair<size_t, size_t>>& common,
                   const std::vector<std::string>& ka, const std::string& at) {
    // Longest increasing run of b's indexes (patience method): tails[k] is the position in
    // `common` ending the best run of length k + 1, back[p] the entry before p in its run.
    std::vector<size_t> tails, back(common.size(), SIZE_MAX);
    for (size_t p = 0; p < common.size(); ++p) {
      auto slot = std::lower_bound(tails.begin(), tails.end(), common[p].second,
                                   [&](size_t t, size_t b) { return common[t].second < b; });
      if (slot != tails.begin()) back[p] = *(slot - 1);
      if (slot == tails.end())
        tails.push_back(p);
      else
        *slot = p;
    }
    std::vector<bool> kept(common.size(), false);
    for (size_t p = tails.empty() ? SIZE_MAX : tails.back(); p != SIZE_MAX; p = back[p])
      kept[p] = true;
    for (size_t p = 0; p < common.size(); ++p) {
      if (kept[p] || ka[common[p].first][0] != 'u') continue;
      std::string from = at + "/" + std::to_string(common[p].first);
      const Json* before = &m_owned.emplace_back(from);
      std::string to = at + "/" + std::to_string(common[p].second);
      const Json* after = &m_owned.emplace_back(to);
      add(Kind::Moved, to, before, after, from);
    }
  }

  // Values a change shows that are in neither tree (the places of a moved element).
  std::deque<Json> m_owned;
};

// A change as people read it: the element it is in, what changed there, and the place.
struct Named {
  const Differ::Change* change;
  ElementName element;
  std::string field;  // the place below the element ("command"); empty for the element itself
};

Named nameChange(const Differ::Change& c, const Json& a, const Json& b) {
  std::vector<ElementName> chain = elementsAt(c.kind == Kind::Removed ? a : b, c.place);
  Named named{&c, chain.back(),
              c.place.substr(std::min(c.place.size(), chain.back().place.size()))};
  if (!named.field.empty()) named.field.erase(0, 1);
  // A macro is its current record; its base record keeps its own name.
  if (named.element.family == std::string("macro") && named.field.rfind("current/", 0) == 0)
    named.field.erase(0, 8);
  return named;
}

std::string header(const ElementName& element) {
  std::string text = element.family;
  if (!element.uid.empty()) text += " " + element.uid;
  if (!element.name.empty()) text += " \"" + element.name + "\"";
  return text;
}

std::string lineOf(const Named& n) {
  const Differ::Change& c = *n.change;
  std::string what;
  switch (c.kind) {
    case Kind::Moved:
      what = "moved from " + c.from;
      break;
    case Kind::Changed:
      what = (n.field.empty() ? "" : n.field + " ") + shown(*c.before) + " -> " + shown(*c.after);
      break;
    case Kind::Added:
    case Kind::Removed:
      what = kKindWords[int(c.kind)];
      if (!n.field.empty())
        what = n.field + " " + what + " " + shown(c.kind == Kind::Added ? *c.after : *c.before);
      break;
  }
  return header(n.element) + ": " + what + "   (" + c.place + ")\n";
}

Json jsonOf(const Named& n) {
  const Differ::Change& c = *n.change;
  return Json{{"change", kKindWords[int(c.kind)]},
              {"family", n.element.family},
              {"uid", n.element.uid},
              {"name", n.element.name},
              {"place", c.place},
              {"before", c.before ? *c.before : Json()},
              {"after", c.after ? *c.after : Json()}};
}

// One count line per family: how many of its elements were added, removed, changed or moved.
// An element with several changed fields counts once.
Json statOf(const std::vector<Named>& named) {
  Json families = Json::object();
  std::map<std::string, std::vector<std::string>> changedElements;
  for (const Named& n : named) {
    Kind kind = n.field.empty() ? n.change->kind : Kind::Changed;
    Json& counts = families[n.element.family];
    if (kind == Kind::Changed) {
      auto& seen = changedElements[n.element.family];
      if (std::find(seen.begin(), seen.end(), n.element.place) != seen.end()) continue;
      seen.push_back(n.element.place);
    }
    Json& count = counts[kKindWords[int(kind)]];
    count = count.is_number() ? count.get<int>() + 1 : 1;
  }
  return families;
}

std::string statText(const Json& families) {
  std::string out;
  for (const auto& [family, counts] : families.items()) {
    std::string line;
    for (const char* word : kKindWords)
      if (counts.contains(word))
        line += (line.empty() ? "" : ", ") + std::to_string(counts[word].get<int>()) + " " + word;
    out += family + ": " + line + "\n";
  }
  return out;
}

}  // namespace

}  // namespace cuikit

using namespace cuikit;

std::string cuikitDiffSections(CKvCustSection* before, CKvCustSection* after,
                               const CuikitDiffOptions& options) {
  if (!before || !after) return {};
  try {
    // The changes point into both trees, which stay until the text is made.
    Json a = dumpJson(before), b = dumpJson(after);
    if (options.ignoreStamps) removeStamps(a), removeStamps(b);
    Differ differ;
    differ.compare(a, b, "");
    if (differ.changes.empty()) return {};
    std::vector<Named> named;
    for (const Differ::Change& c : differ.changes) named.push_back(nameChange(c, a, b));
    const bool json = options.format == CuikitFormat::Json;
    if (options.stat) return json ? statOf(named).dump(2) + "\n" : statText(statOf(named));
    if (json) {
      Json list = Json::array();
      for (const Named& n : named) list.push_back(jsonOf(n));
      return list.dump(2) + "\n";
    }
    std::string out;
    for (const Named& n : named) out += lineOf(n);
    return out;
  } catch (...) {
    return {};
  }
}

std::string cuikitDiffSections(CKvCustSection* before, CKvCustSection* after, CuikitFormat format) {
  CuikitDiffOptions options;
  options.format = format;
  return cuikitDiffSections(before, after, options);
}

std::string cuikitDiffSections(CKvCustSection* before, CKvCustSection* after, bool asJson) {
  return cuikitDiffSections(before, after, asJson ? CuikitFormat::Json : CuikitFormat::Text);
}
