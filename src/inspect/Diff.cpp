// Comparing two models through their dumps: what was added, removed or changed, by place.
#include <algorithm>
#include <cctype>
#include <deque>
#include <map>
#include <set>

#include "../host/PdTypes.h"
#include "../json/JsonRead.h"
#include "../json/JsonWrite.h"
#include "../section/CustSection.h"
#include "Inspect.h"
#include "InspectInternal.h"

namespace cuikit {

namespace {

std::string shown(const Json& value) {
  std::string text = value.dump();
  return text.size() > 120 ? text.substr(0, 117) + "..." : text;
}

// Elements of a list are matched by their "uid" when every element has a distinct one: the
// position of each UID.
std::optional<std::map<std::string, size_t>> uidsOf(const Json& list) {
  std::map<std::string, size_t> uids;
  for (const Json& item : list) {
    if (!item.is_object() || !item.contains("uid") || !item["uid"].is_string()) return std::nullopt;
    std::string uid = item["uid"].get<std::string>();
    if (uid.empty() || !uids.emplace(uid, uids.size()).second) return std::nullopt;
  }
  return uids;
}

class Differ {
 public:
  struct Change {
    const char* change;
    std::string place;
    const Json* before;
    const Json* after;
    std::string note;  // what names a removed list entry, or where a moved one came from
  };
  std::vector<Change> changes;
  // Values a change shows that are in neither tree (the places of a moved element).
  std::deque<Json> m_owned;

  std::string text() const {
    std::string out;
    for (const Change& c : changes) {
      out += std::string(c.change) + " " + c.place;
      if (!c.note.empty() && c.after)
        out += c.note;
      else if (c.before && c.after)
        out += ": " + shown(*c.before) + " -> " + shown(*c.after);
      else if (c.after)
        out += ": " + shown(*c.after);
      else if (!c.note.empty())
        out += c.note;
      else if (c.before && c.place.find_last_of('/') != std::string::npos &&
               std::isdigit(static_cast<unsigned char>(c.place.back())))
        out += ": " + shown(*c.before);
      out += "\n";
    }
    return out;
  }

  Json json() const {
    Json list = Json::array();
    for (const Change& c : changes)
      list.push_back(Json{{"change", c.change},
                          {"place", c.place},
                          {"before", c.before ? *c.before : Json()},
                          {"after", c.after ? *c.after : Json()}});
    return list;
  }

  void compare(const Json& a, const Json& b, const std::string& at) {
    if (a == b) return;
    if (a.is_object() && b.is_object()) {
      for (const auto& [key, value] : a.items()) {
        std::string place = at + "/" + pointerStep(key);
        if (!b.contains(key))
          add("removed", place, &a[key], nullptr);
        else
          compare(value, b[key], place);
      }
      for (const auto& [key, value] : b.items())
        if (!a.contains(key)) add("added", at + "/" + pointerStep(key), nullptr, &value);
      return;
    }
    if (a.is_array() && b.is_array()) {
      compareLists(a, b, at);
      return;
    }
    add("changed", at, &a, &b);
  }

 private:
  void add(const char* change, std::string place, const Json* before, const Json* after,
           std::string note = {}) {
    changes.push_back({change, std::move(place), before, after, std::move(note)});
  }

  void compareLists(const Json& a, const Json& b, const std::string& at) {
    auto ua = uidsOf(a), ub = uidsOf(b);
    if (ua && ub) {
      reportMoves(a, *ub, at);
      for (size_t i = 0; i < a.size(); ++i) {
        const std::string uid = a[i]["uid"].get<std::string>();
        auto it = ub->find(uid);
        if (it == ub->end())
          add("removed", at + "/" + std::to_string(i), &a[i], nullptr, " (uid " + uid + ")");
        else
          compare(a[i], b[it->second], at + "/" + std::to_string(it->second));
      }
      for (size_t j = 0; j < b.size(); ++j)
        if (!ua->count(b[j]["uid"].get<std::string>()))
          add("added", at + "/" + std::to_string(j), nullptr, &b[j]);
      return;
    }
    // Otherwise the longest run of equal elements aligns the lists; what is left between the
    // aligned elements is compared in place, and the rest reported as added or removed.
    const size_t n = a.size(), m = b.size();
    if (n * m > 4'000'000) {
      for (size_t i = 0; i < std::max(n, m); ++i)
        step(a, b, i < n ? int64_t(i) : -1, i < m ? int64_t(i) : -1, at);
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
        add("added", at + "/" + std::to_string(j), nullptr, &b[j]);
        ++j;
      } else {
        add("removed", at + "/" + std::to_string(i), &a[i], nullptr);
        ++i;
      }
    }
  }

  // Elements held by both lists whose order changed: the longest run that kept its order
  // stays, every other common element is reported as moved from its old place to its new one.
  void reportMoves(const Json& a, const std::map<std::string, size_t>& ub, const std::string& at) {
    std::vector<std::pair<size_t, size_t>> common;  // (index in a, index in b), in a's order
    for (size_t i = 0; i < a.size(); ++i) {
      auto it = ub.find(a[i]["uid"].get<std::string>());
      if (it != ub.end()) common.emplace_back(i, it->second);
    }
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
      if (kept[p]) continue;
      std::string from = at + "/" + std::to_string(common[p].first);
      std::string to = at + "/" + std::to_string(common[p].second);
      const Json* before = &m_owned.emplace_back(from);
      const Json* after = &m_owned.emplace_back(to);
      add("moved", to, before, after,
          ": from " + from + " (uid " + a[common[p].first]["uid"].get<std::string>() + ")");
    }
  }

  void step(const Json& a, const Json& b, int64_t i, int64_t j, const std::string& at) {
    if (i >= 0 && j >= 0)
      compare(a[size_t(i)], b[size_t(j)], at + "/" + std::to_string(j));
    else if (j >= 0)
      add("added", at + "/" + std::to_string(j), nullptr, &b[size_t(j)]);
    else
      add("removed", at + "/" + std::to_string(i), &a[size_t(i)], nullptr);
  }
};

}  // namespace

}  // namespace cuikit

using namespace cuikit;

std::string cuikitDiffSections(CKvCustSection* before, CKvCustSection* after, CuikitFormat format) {
  if (!before || !after) return {};
  try {
    // The changes point into both trees, which stay until the text is made.
    const Json a = dumpJson(before), b = dumpJson(after);
    Differ differ;
    differ.compare(a, b, "");
    if (format == CuikitFormat::Text) return differ.text();
    return differ.changes.empty() ? std::string() : differ.json().dump(2) + "\n";
  } catch (...) {
    return {};
  }
}

std::string cuikitDiffSections(CKvCustSection* before, CKvCustSection* after, bool asJson) {
  return cuikitDiffSections(before, after, asJson ? CuikitFormat::Json : CuikitFormat::Text);
}
