#!/usr/bin/env bash
# The source layout's rules, checked over the tree: which folders may include what, where the
# JSON library and the system's headers may appear, and how long a source file may grow.
set -uo pipefail
cd "${1:-$(dirname "$0")/../..}"
status=0
fail() { echo "layout: $*"; status=1; }

# Family and frame folders see the section only through its interfaces, and never inspect/.
for dir in host macros cui cuix families menus ribbon workspaces roots legacy; do
  while IFS= read -r hit; do
    fail "$hit: a family or frame folder includes the section's implementation or inspect/"
  done < <(grep -HnE '#include "[^"]*(section/(CustSectionImpl|MenuGroupImpl|PartialReferences)|inspect/)' \
             "src/$dir"/*.{h,cpp} 2>/dev/null)
done
# The JSON library only in json/, inspect/ and the families' JSON forms.
while IFS= read -r hit; do
  fail "$hit: nlohmann/json outside json/, inspect/ and the *Json files"
done < <(grep -rHn '#include <nlohmann' src | grep -vE '^src/(json|inspect)/|Json\.(h|cpp):')
# System and ICU headers only in host/.
while IFS= read -r hit; do
  fail "$hit: a system or ICU header outside src/host/"
done < <(grep -rHnE '#include <(unistd|fcntl|dirent|windows|io|direct|pwd|grp)\.h>|#include <(sys|unicode)/' \
           src tools | grep -v '^src/host/')
# The package code names no section implementation.
while IFS= read -r hit; do
  fail "$hit: cuix/ names the section's implementation"
done < <(grep -HnE 'CCustSectionImpl|CMenuGroupImpl' src/cuix/*.{h,cpp} 2>/dev/null)
# No source longer than 800 lines.
while IFS= read -r file; do
  lines=$(wc -l < "$file")
  [ "$lines" -le 800 ] || fail "$file: $lines lines (at most 800)"
done < <(find src -name '*.h' -o -name '*.cpp')
[ $status -eq 0 ] && echo "layout: every rule holds"
exit $status
