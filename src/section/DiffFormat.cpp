// Comparing two models through their dumps: what was added, removed or changed, by place.
#include <algorithm>
#include <set>

#include "../host/PdTypes.h"
#include "CustSection.h"
#include "Dump.h"
#include "DumpInternal.h"

namespace cuikit {

namespace {

// Escapes a key for use as one segment of a JSON Pointer: "a/b~c" becomes "a~1b~0c". Working
// character by character keeps the tildes it writes from being escaped again.
std::string escapePointer(const std::string& key) {
  std::string out;
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

// Gives the value as compact JSON on one line. Up to 120 bytes are kept whole; from 121 on, the
// first 117 are kept and three dots bring the text back to 120.
std::string shown(const Json& value) {
  std::string text = value.dump();
  return text.size() > 120 ? text.substr(0, 117) + "..." : text;
}

// Elements of a list are matched by their "uid" when every element has a distinct one.
std::optional<std::vector<std::string>> uidsOf(const Json& list) {
  // An empty list yields an empty vector rather than nullopt, so it can still be matched by uid
  // against a list that qualifies.
  std::vector<std::string> uids;
  std::set<std::string> seen;
  for (const Json& item : list) {
    if (!item.is_object() || !item.contains("uid") || !item["uid"].is_string()) return std::nullopt;
    std::string uid = item["uid"].get<std::string>();
    // One empty or repeated uid disqualifies the whole list, because a lookup by uid would then be
    // ambiguous.
    if (uid.empty() || !seen.insert(uid).second) return std::nullopt;
    uids.push_back(uid);
  }
  return uids;
}

// Walks two JSON trees together, depth first, and appends one line per difference. The path to the
// current pair travels down in the argument "at".
class Differ {
public:
  std::vector<std::string> lines;

  void compare(const Json& a, const Json& b, const std::string& at) {
    // Equal subtrees end here, so the callers below can pass on pairs without testing them first.
    if (a == b) return;
    if (a.is_object() && b.is_object()) {
      for (const auto& [key, value] : a.items()) {
        std::string place = at + "/" + escapePointer(key);
        if (!b.contains(key))
          lines.push_back("removed " + place);
        else
          compare(value, b[key], place);
      }
      // Shared keys were handled in the loop above, so this one reports just those that are new in
      // b.
      for (const auto& [key, value] : b.items())
        if (!a.contains(key)) lines.push_back("added " + at + "/" + escapePointer(key) + ": " + shown(value));
      return;
    }
    if (a.is_array() && b.is_array()) {
      compareLists(a, b, at);
      return;
    }
    // Reached by unequal scalars and by values of different kinds, such as an object replaced by a
    // string; these are reported whole.
    lines.push_back("changed " + at + ": " + shown(a) + " -> " + shown(b));
  }

private:
  void compareLists(const Json& a, const Json& b, const std::string& at) {
    auto ua = uidsOf(a), ub = uidsOf(b);
    // Both lists must qualify. Order is not compared in this branch: uids A, B against B, A give
    // no line if the elements themselves are equal.
    if (ua && ub) {
      for (size_t i = 0; i < a.size(); ++i) {
        auto it = std::find(ub->begin(), ub->end(), (*ua)[i]);
        if (it == ub->end()) {
          lines.push_back("removed " + at + "/" + std::to_string(i) + " (uid " + (*ua)[i] + ")");
        } else {
          // Changed and added elements are reported at their index in b, removed ones at their
          // index in a.
          size_t j = size_t(it - ub->begin());
          compare(a[i], b[j], at + "/" + std::to_string(j));
        }
      }
      for (size_t j = 0; j < b.size(); ++j)
        if (std::find(ua->begin(), ua->end(), (*ub)[j]) == ua->end())
          lines.push_back("added " + at + "/" + std::to_string(j) + ": " + shown(b[j]));
      return;
    }
    // Otherwise the longest run of equal elements aligns the lists; what is left between the
    // aligned elements is compared in place, and the rest reported as added or removed.
    const size_t n = a.size(), m = b.size();
    // Bounds the table below: lists of 2000 by 2000 elements are still aligned, while larger
    // products are paired index by index, with -1 for the side that has run out.
    if (n * m > 4'000'000) {
      for (size_t i = 0; i < std::max(n, m); ++i) step(a, b, i < n ? int64_t(i) : -1, i < m ? int64_t(i) : -1, at);
      return;
    }
    // lcs[i][j] is the length of the longest common subsequence of a from i on and b from j on.
    // The extra row and column of zeros stand for the empty tails, so the fill has to run from the
    // end.
    std::vector<std::vector<uint32_t>> lcs(n + 1, std::vector<uint32_t>(m + 1, 0));
    for (size_t i = n; i-- > 0;)
      for (size_t j = m; j-- > 0;)
        lcs[i][j] = a[i] == b[j] ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
    size_t i = 0, j = 0;
    while (i < n || j < m) {
      if (i < n && j < m && a[i] == b[j]) {
        ++i, ++j;
      } else if (i < n && j < m && lcs[i + 1][j + 1] == lcs[i][j]) {
        // Dropping both elements loses no match, so they count as one element edited in place. For
        // [1,2,3] against [1,9,3], lcs[2][2] and lcs[1][1] are both 1, which gives "changed /1: 2
        // -> 9" at the root.
        compare(a[i], b[j], at + "/" + std::to_string(j));
        ++i, ++j;
      } else if (j < m && (i == n || lcs[i][j + 1] >= lcs[i + 1][j])) {
        // Skipping b[j] keeps at least as long a match as skipping a[i], or a is used up; ties go
        // to "added". Testing i == n first keeps the lookup of row i + 1 inside the table.
        lines.push_back("added " + at + "/" + std::to_string(j) + ": " + shown(b[j]));
        ++j;
      } else {
        lines.push_back("removed " + at + "/" + std::to_string(i) + ": " + shown(a[i]));
        ++i;
      }
    }
  }

  void step(const Json& a, const Json& b, int64_t i, int64_t j, const std::string& at) {
    if (i >= 0 && j >= 0)
      compare(a[size_t(i)], b[size_t(j)], at + "/" + std::to_string(j));
    else if (j >= 0)
      lines.push_back("added " + at + "/" + std::to_string(j) + ": " + shown(b[size_t(j)]));
    else
      lines.push_back("removed " + at + "/" + std::to_string(i));
  }
};

}  // namespace

}  // namespace cuikit

using namespace cuikit;

// Returns one line per difference, each ending in a newline. The result is empty when no
// difference is found, when either section is null, and when dumping or parsing throws.
std::string cuikitDiffSections(CKvCustSection* before, CKvCustSection* after) {
  if (!before || !after) return {};
  try {
    Differ differ;
    differ.compare(Json::parse(cuikitDumpSection(before, true)),
                   Json::parse(cuikitDumpSection(after, true)), "");
    std::string out;
    for (const std::string& line : differ.lines) out += line + "\n";
    return out;
  } catch (...) {
    return {};
  }
}
