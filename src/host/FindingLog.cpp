#include "FindingLog.h"

#include <algorithm>

namespace cuikit {

namespace {

struct Current {
  FindingLog* log = nullptr;
  std::string file, entry;
};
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
