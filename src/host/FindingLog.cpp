/*
 * Collects the errors and warnings of an operation without passing a log through every call. A
 * FindingScope makes a log and a file name current for its thread, an EntryScope adds the entry
 * being worked on, and reportFinding stamps both onto what it stores. The scopes save the former
 * values and put them back, so they must end in the reverse order of their making. The functions
 * at the end turn findings into text and shorten long lists.
 */
#include "FindingLog.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace cuikit {

namespace {

struct Current {
  FindingLog* log = nullptr;
  std::string file, entry;
};
// One per thread: a report made on another thread does not reach this thread's log.
thread_local Current t_current;

}  // namespace

bool FindingLog::hasErrors() const {
  return std::any_of(m_list.begin(), m_list.end(),
                     [](const CuikitFinding& f) { return f.severity == CuikitSeverity::Error; });
}

FindingScope::FindingScope(FindingLog& log, std::string file)
    : m_previousLog(t_current.log),
      m_previousFile(std::move(t_current.file)),
      m_previousEntry(std::move(t_current.entry)) {
  // A scope nested directly in one for the same log adds to its findings; entering from no log or
  // a different one starts the list afresh.
  if (m_previousLog != &log) log.list().clear();
  t_current.log = &log;
  t_current.file = std::move(file);
  t_current.entry.clear();
}

FindingScope::~FindingScope() {
  t_current.log = m_previousLog;
  t_current.file = std::move(m_previousFile);
  t_current.entry = std::move(m_previousEntry);
}

EntryScope::EntryScope(std::string entry) : m_previous(std::move(t_current.entry)) {
  t_current.entry = std::move(entry);
}

EntryScope::~EntryScope() { t_current.entry = std::move(m_previous); }

void reportFinding(CuikitSeverity severity, const char* kind, std::string message, int32_t line,
                   int32_t column) {
  // Outside any scope a report is silently dropped.
  if (!t_current.log) return;
  try {
    CuikitFinding finding;
    finding.severity = severity;
    finding.kind = kind;
    finding.message = std::move(message);
    finding.file = t_current.file;
    finding.entry = t_current.entry;
    finding.line = line;
    finding.column = column;
    t_current.log->list().push_back(std::move(finding));
  } catch (...) {
    // A report that cannot be stored is lost; the operation itself goes on.
  }
}

bool reportingFindings() { return t_current.log != nullptr; }

}  // namespace cuikit

std::string cuikitFormatFinding(const CuikitFinding& finding, const std::string& shownFile) {
  std::string out = shownFile.empty() ? finding.file : shownFile;
  auto add = [&](const std::string& part) {
    if (!out.empty()) out += ':';
    out += part;
  };
  if (!finding.entry.empty()) add(finding.entry);
  if (finding.line > 0) {
    add(std::to_string(finding.line));
    if (finding.column > 0) add(std::to_string(finding.column));
  }
  if (!out.empty()) out += ": ";
  out += finding.severity == CuikitSeverity::Error ? "error: " : "warning: ";
  out += finding.message;
  return out;
}

// With limit 2 and five findings alike in file, kind and severity, the first two are kept, the
// third puts a summary in its place, and the summary ends as "and 3 more like this". A limit of 0
// keeps everything.
std::vector<CuikitFinding> cuikitSummarizeFindings(const std::vector<CuikitFinding>& findings,
                                                   size_t limit) {
  if (limit == 0) return findings;
  using Key = std::tuple<std::string, std::string, CuikitSeverity>;  // file, kind, severity
  struct Count {
    size_t seen = 0;
    size_t summary = 0;  // where its summary stands in the answer
  };
  std::map<Key, Count> counts;
  std::vector<CuikitFinding> out;
  for (const CuikitFinding& finding : findings) {
    Count& count = counts[{finding.file, finding.kind, finding.severity}];
    ++count.seen;
    if (count.seen <= limit) {
      out.push_back(finding);
    } else if (count.seen == limit + 1) {
      // An index, since a pointer would dangle when the vector grows; entries are only appended,
      // so it stays right.
      count.summary = out.size();
      CuikitFinding summary;
      summary.severity = finding.severity;
      summary.kind = finding.kind;
      summary.file = finding.file;
      out.push_back(std::move(summary));
    }
  }
  // The messages wait until here because the totals are known only after the whole list is read.
  for (const auto& [key, count] : counts)
    if (count.seen > limit)
      out[count.summary].message = "and " + std::to_string(count.seen - limit) + " more like this";
  return out;
}
