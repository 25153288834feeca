// How readers and writers record findings without a parameter on every call: a section's
// operation opens a scope over its log, and everything the operation calls on this thread
// reports into it. Outside any scope a report goes nowhere.
#pragma once

#include <string>
#include <vector>

#include "Findings.h"

namespace cuikit {

class FindingLog {
 public:
  std::vector<CuikitFinding>& list() { return m_list; }
  const std::vector<CuikitFinding>& list() const { return m_list; }
  bool hasErrors() const;

 private:
  std::vector<CuikitFinding> m_list;
};

// While alive, reports on this thread go to `log`, naming `file`. The outermost scope over a log
// clears it first; a scope opened inside another over the same log (the save a load makes) adds
// to it, naming its own file.
class FindingScope {
 public:
  FindingScope(FindingLog& log, std::string file);
  ~FindingScope();
  FindingScope(const FindingScope&) = delete;
  FindingScope& operator=(const FindingScope&) = delete;

 private:
  FindingLog* m_previousLog;
  std::string m_previousFile, m_previousEntry;
};

// While alive, reports name this package entry.
class EntryScope {
 public:
  explicit EntryScope(std::string entry);
  ~EntryScope();
  EntryScope(const EntryScope&) = delete;
  EntryScope& operator=(const EntryScope&) = delete;

 private:
  std::string m_previous;
};

// Records a finding in the current scope's log, with its file and entry.
void reportFinding(CuikitSeverity severity, const char* kind, std::string message, int32_t line = 0,
                   int32_t column = 0);
inline void reportError(const char* kind, std::string message, int32_t line = 0,
                        int32_t column = 0) {
  reportFinding(CuikitSeverity::Error, kind, std::move(message), line, column);
}
inline void reportWarning(const char* kind, std::string message, int32_t line = 0,
                          int32_t column = 0) {
  reportFinding(CuikitSeverity::Warning, kind, std::move(message), line, column);
}
// Whether a scope is open (a caller may skip work that only serves a report).
bool reportingFindings();

}  // namespace cuikit
