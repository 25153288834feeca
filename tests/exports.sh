#!/bin/sh
# What the shared library exports is exactly its public surface: the interfaces (methods, typeinfo,
# vtables and thunks of CKv*, Pd* and CQuickPropertiesRoot), the Pd*/pd* host layer, the
# factories (create*) and the cuikit* functions. Anything else (a standard-library template
# instance, a private helper) fails, and so does a missing piece that hosts link against.
#   exports.sh NM LIBRARY
set -eu
nm=$1
library=$2
names=$("$nm" -DC --defined-only "$library" | sed -E 's/^[0-9a-fA-F]* *[A-Za-z] //')
if [ -z "$names" ]; then
  echo "$library: exports nothing" >&2
  exit 1
fi
class='(CKv[A-Za-z0-9_]*|CQuickPropertiesRoot|Pd[A-Za-z0-9_]*)'
allowed="^((typeinfo|typeinfo name|vtable) for |(non-)?virtual thunk to )?$class(::|\$)|^(pd|cuikit|create)[A-Za-z0-9_]*(\[abi:[a-z0-9]+\])?(\(|\$)"
status=0
unexpected=$(printf '%s\n' "$names" | grep -Ev "$allowed" || true)
if [ -n "$unexpected" ]; then
  printf '%s\n' "$unexpected" | sed 's/^/unexpected export: /' >&2
  status=1
fi
for needed in createCustSection createRibbonItem pdrxGetApiVersion cuikitDumpSection \
  'typeinfo for CKvCustSection' 'vtable for CKvDefaultSystem' 'PdString::fromUtf8('; do
  if ! printf '%s\n' "$names" | grep -qF "$needed"; then
    echo "missing export: $needed" >&2
    status=1
  fi
done
[ $status -eq 0 ] && echo "$(printf '%s\n' "$names" | wc -l) exports, all of the public surface"
exit $status
