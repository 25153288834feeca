#!/usr/bin/env bash
# The bash completion and the manual page made at build time agree with the tool's --help: every
# verb it lists completes and has its part in the page, and every option of a verb completes
# after it.
#   tool-docs.sh TOOL COMPLETION [MANPAGE]
set -euo pipefail
tool=$1
completion=$2
page=${3:-}
# shellcheck source=/dev/null
source "$completion"
complete_words() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMPREPLY=()
  _cuikit
  printf '%s\n' "${COMPREPLY[@]}"
}
status=0
verbs=$("$tool" --help | sed -n '/^Subcommands:/,$p' | awk 'NR > 1 && NF { print $1 }')
[ -n "$verbs" ] || { echo "$tool --help lists no verbs" >&2; exit 1; }
offered=$(complete_words cuikit "")
rendered=
[ -n "$page" ] && rendered=$(MANWIDTH=100 MANPAGER=cat man -l "$page" 2>/dev/null | col -b)
for verb in $verbs; do
  grep -qx "$verb" <<<"$offered" || { echo "the completion does not offer the verb $verb" >&2; status=1; }
  if [ -n "$page" ] && ! grep -q "^ *cuikit $verb " <<<"$rendered"; then
    echo "the manual page has no part for the verb $verb" >&2
    status=1
  fi
  options=$(complete_words cuikit "$verb" -)
  for option in $("$tool" "$verb" --help | awk '/^ +-/ { print $1 }' | tr ',' ' '); do
    grep -qx -- "$option" <<<"$options" || {
      echo "the completion does not offer $option after $verb" >&2
      status=1
    }
  done
done
exit $status
