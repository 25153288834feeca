#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job: the sample menu in examples/ becomes
# a package, and cuikit shows what the package holds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CUIKIT_CMAKE_ARGS:-}
cmake --build build -j"$(nproc)"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
build/cuikit --root "$out/root" convert examples/sample.cui -o "$out/sample.cuix"
build/cuikit --root "$out/root" info "$out/sample.cuix"
