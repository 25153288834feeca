#!/usr/bin/env bash
# Builds cuikit for 64-bit Windows on Debian, runs the test suite under Wine and packs the tool.
#
#   scripts/windows.sh            install, build the dependencies once, cross-build, test, pack
#   scripts/windows.sh --no-test  the same without the test run
#   scripts/windows.sh --deps     only install and build the dependencies
#
# What it does:
# - installs the MinGW-w64 cross compiler (POSIX threads), Wine and the sources it builds from
#   with apt-get (adding a deb-src entry for the configured suites when there is none);
# - builds zlib and minizip (zlib's contrib/minizip, packaged on its own) from Debian's source
#   packages, and GoogleTest from /usr/src/googletest, into build-windows/deps; CLI11's and
#   nlohmann/json's headers (and their CMake package files) are copied there, so nothing of the
#   build machine's /usr/include is on the cross include path. The prefix is kept: a second run
#   rebuilds none of it (remove build-windows/deps to start again);
# - cross-builds the library, the tool and the tests with cmake/mingw-w64-x86_64.cmake, runs
#   ctest under Wine (the toolchain's emulator; the suite runs in a few shards, one Wine process
#   each, not one per test case), packs dist/cuikit-<version>-windows-x64.zip, and compares the
#   packed tool under Wine with the Linux tool of build/ (CUIKIT_LINUX_TOOL names another).
#
# Tests that need Linux and are left out of the Windows build: the browser tests of the report
# page (report_browser and ReportBrowserTest drive the Linux Chromium), the fuzz targets and the
# replay of their findings (libFuzzer is clang on Linux), the comparison of the case tables with
# ICU over the whole BMP (there is no ICU on Windows; both builds use the same table), the tool
# documents' test (help2man and bash completion, made only for Linux), the exports test (it
# reads an ELF symbol table), and the writes that fail half-way (PackageFaultTest's save and
# unpack faults, the safe writer's half-way case: they stop a forked child with
# setrlimit(RLIMIT_FSIZE), which Windows lacks). Skipped at run time: the parts that plant
# symbolic links (the standard library cannot make them on Windows), and the mode bits of new
# files and private folders (Windows grants rights by ACL).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build="$root/build-windows"
deps="$build/deps"
src="$build/deps-src"
jobs=${CUIKIT_JOBS:-8}
run_tests=1
deps_only=0
case "${1:-}" in
  --no-test) run_tests=0 ;;
  --deps) deps_only=1 ;;
  "") ;;
  *) echo "usage: scripts/windows.sh [--no-test | --deps]" >&2; exit 2 ;;
esac
host=x86_64-w64-mingw32
started=$(date +%s)

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive

packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine
  wine64 unicode-data dpkg-dev cmake ninja-build pkg-config googletest libcli11-dev
  nlohmann-json3-dev zip unzip)
# Any python3 will do (it may come from elsewhere than Debian).
command -v python3 >/dev/null || packages+=(python3)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
updated=0
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get update
  updated=1
  $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Source packages need a deb-src entry for the same suites as the binary ones.
has_deb_src() {
  grep -rqsE '^[[:space:]]*deb-src[[:space:]]' /etc/apt/sources.list /etc/apt/sources.list.d/*.list ||
    grep -rqsE '^Types:.*deb-src' /etc/apt/sources.list.d/*.sources
}
ensure_deb_src() {
  has_deb_src && return 0
  local added=/etc/apt/sources.list.d/cuikit-deb-src.sources
  : | $sudo tee "$added" >/dev/null
  for f in /etc/apt/sources.list.d/*.sources; do
    [ "$f" = "$added" ] || [ ! -f "$f" ] && continue
    grep -qE '^URIs:.*debian' "$f" || continue
    sed -E 's/^Types:.*/Types: deb-src/' "$f" | $sudo tee -a "$added" >/dev/null
    echo | $sudo tee -a "$added" >/dev/null
  done
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^[[:space:]]*deb[[:space:]]' /etc/apt/sources.list | grep debian |
      sed -E 's/^([[:space:]]*)deb[[:space:]]/\1deb-src /' |
      $sudo tee "${added%.sources}.list" >/dev/null || true
  fi
  $sudo apt-get update
  updated=1
}

# Unpacks a Debian source package into $src/<name> once: the newest version the mirror serves
# (a security suite may list sources that the mirror does not carry).
fetch_source() {
  local name=$1 version dir
  [ -d "$src/$name" ] && return 0
  ensure_deb_src
  [ "$updated" = 1 ] || { $sudo apt-get update >/dev/null; updated=1; }
  for version in $(apt-cache showsrc "$name" | sed -n 's/^Version: //p' | sort -ruV); do
    rm -rf "$src/$name.tmp"
    mkdir -p "$src/$name.tmp"
    if (cd "$src/$name.tmp" && apt-get source --only-source "$name=$version" >/dev/null 2>&1); then
      dir=$(find "$src/$name.tmp" -mindepth 1 -maxdepth 1 -type d | head -1)
      mv "$dir" "$src/$name"
      rm -rf "$src/$name.tmp"
      echo "windows.sh: $name $version from Debian's sources"
      return 0
    fi
  done
  echo "windows.sh: no source of $name could be fetched" >&2
  exit 1
}

# Configures, builds and installs one dependency into the prefix; its output goes to a log that
# is shown when a step fails.
cross_cmake() {  # source folder, build folder, extra arguments
  local from=$1 to=$2 log="$2.log"
  shift 2
  mkdir -p "$(dirname "$to")"
  if ! { cmake -S "$from" -B "$to" -G Ninja -DCMAKE_BUILD_TYPE=Release \
           -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DCUIKIT_WINDOWS_DEPS="$deps" \
           -DCMAKE_INSTALL_PREFIX="$deps" "$@" &&
         cmake --build "$to" -j"$jobs" ${target:+--target "$target"} &&
         { [ -n "${target:-}" ] || cmake --install "$to"; }; } >"$log" 2>&1; then
    tail -30 "$log" >&2
    echo "windows.sh: building $(basename "$to") failed (the whole log: $log)" >&2
    exit 1
  fi
}

mkdir -p "$deps/bin" "$deps/lib/pkgconfig" "$deps/include" "$deps/share/cmake" "$src"

if [ ! -f "$deps/.zlib" ]; then
  fetch_source zlib
  # Static zlib only, so no zlib DLL is shipped (Debian's source has no resource script for
  # the DLL either).
  target=zlibstatic cross_cmake "$src/zlib" "$build/deps-build/zlib"
  cp "$build/deps-build/zlib/libzlibstatic.a" "$deps/lib/libz.a"
  cp "$build/deps-build/zlib/zconf.h" "$src/zlib/zlib.h" "$deps/include/"
  # minizip from its own Debian source package: zlib's contrib/minizip with Debian's fixes (among
  # them the bound on name lengths in zipOpenNewFileInZip), the same code the Linux build links.
  fetch_source minizip
  mz="$src/minizip"
  mzb="$build/deps-build/minizip"
  mkdir -p "$mzb" "$deps/include/minizip"
  for f in ioapi zip unzip iowin32; do
    $host-gcc-posix -O2 -I"$deps/include" -c "$mz/$f.c" -o "$mzb/$f.o"
  done
  $host-ar rcs "$deps/lib/libminizip.a" "$mzb"/*.o
  cp "$mz"/{ioapi,zip,unzip,iowin32,crypt}.h "$deps/include/minizip/"
  cat >"$deps/lib/pkgconfig/minizip.pc" <<EOF
prefix=$deps
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: minizip
Description: Minizip zip file manipulation library
Version: 1.1
Requires:
Libs: -L\${libdir} -lminizip -lz
Cflags: -I\${includedir} -I\${includedir}/minizip
EOF
  touch "$deps/.zlib"
fi

if [ ! -f "$deps/.googletest" ]; then
  cross_cmake /usr/src/googletest "$build/deps-build/googletest" -DBUILD_SHARED_LIBS=OFF \
    -Dgtest_force_shared_crt=ON
  touch "$deps/.googletest"
fi

# The header-only libraries: a copy of their headers and package files in the prefix.
if [ ! -f "$deps/.headers" ]; then
  cp -r /usr/include/CLI /usr/include/nlohmann "$deps/include/"
  cp -r /usr/share/cmake/CLI11 /usr/share/cmake/nlohmann_json "$deps/share/cmake/"
  touch "$deps/.headers"
fi

# The MinGW runtime the DLL and the programs need, beside them in the zip and on Wine's path.
runtime_dlls=()
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  found=$($host-g++-posix -print-file-name="$dll")
  [ -f "$found" ] || found=$(find /usr/lib/gcc/$host /usr/$host -name "$dll" -path '*posix*' | head -1)
  [ -f "$found" ] || found=$(find /usr/lib/gcc/$host /usr/$host -name "$dll" | head -1)
  [ -f "$found" ] || { echo "windows.sh: $dll not found in the MinGW toolchain" >&2; exit 1; }
  cp -u "$found" "$deps/bin/"
  runtime_dlls+=("$deps/bin/$dll")
done

# A Wine prefix of the build's own, made once before the tests start in parallel.
if [ ! -d "$deps/wine" ]; then
  WINEPREFIX="$deps/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >/dev/null 2>&1 || true
fi

echo "windows.sh: dependencies ready after $(($(date +%s) - started)) s"
[ "$deps_only" = 1 ] && exit 0

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCUIKIT_WERROR=ON \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DCUIKIT_WINDOWS_DEPS="$deps" \
  ${CUIKIT_CMAKE_ARGS:-}
cmake --build "$build" -j"$jobs"
echo "windows.sh: built after $(($(date +%s) - started)) s"

if [ "$run_tests" = 1 ]; then
  ctest --test-dir "$build" --output-on-failure -j"$jobs"
  echo "windows.sh: tested after $(($(date +%s) - started)) s"
fi

version=$(sed -nE 's/^project\(cuikit VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)
name="cuikit-$version-windows-x64"
stage="$build/$name"
rm -rf "$stage"
mkdir -p "$stage" dist
library=$(find "$build" -maxdepth 1 -name 'libcuikit*.dll' | head -1)
[ -n "$library" ] || { echo "windows.sh: the library's DLL is missing in $build" >&2; exit 1; }
cp "$build/cuikit.exe" "$library" "${runtime_dlls[@]}" "$stage/"
# Every DLL the tool and the library import is in the zip or comes with Windows.
for dll in $($host-objdump -p "$build/cuikit.exe" "$library" | sed -n 's/^[[:space:]]*DLL Name: //p' | sort -u); do
  [ -f "$stage/$dll" ] && continue
  case "${dll,,}" in
    kernel32.dll | user32.dll | advapi32.dll | shell32.dll | ole32.dll | msvcrt.dll | ws2_32.dll | \
      bcrypt.dll | api-ms-win-*) ;;
    *) echo "windows.sh: $dll is imported but not packed" >&2; exit 1 ;;
  esac
done
cp README.md "$stage/"
[ -f LICENSE ] && cp LICENSE "$stage/"
cp third_party/pugixml/LICENSE.md "$stage/LICENSE.pugixml"
rm -f "dist/$name.zip"
(cd "$build" && zip -qr "$root/dist/$name.zip" "$name")

# The packed tool, unpacked on its own (only what the zip holds is on Wine's path), against the
# Linux tool of build/: the same `info --json` of a corpus package and of a GBK legacy menu (the
# Windows code page number there, the name here), and a package converted from
# examples/sample.cui that dumps on Linux as the Linux tool's own does.
linux_tool=${CUIKIT_LINUX_TOOL:-$root/build/cuikit}
if [ "$run_tests" = 1 ] && [ -x "$linux_tool" ]; then
  check=$(mktemp -d)
  trap 'rm -rf "$check"' EXIT
  (cd "$check" && unzip -q "$root/dist/$name.zip")
  windows_tool() {
    WINEPREFIX="$deps/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
      wine "$check/$name/cuikit.exe" --root "$check/root-windows" "$@"
  }
  same() {  # what is compared, then the two files
    if ! cmp -s "$2" "$3"; then
      diff "$2" "$3" | head -20 >&2
      echo "windows.sh: $1 differs between the Windows and the Linux tool" >&2
      exit 1
    fi
    echo "windows.sh: $1: the same on Windows and Linux"
  }
  corpus_package="$root/../shared/corpus/cuix/TCLLC-Tools_b9bed36.cuix"
  if [ -f "$corpus_package" ]; then
    cp "$corpus_package" "$check/package.cuix"
    windows_tool info --json "$check/package.cuix" >"$check/info-windows.json"
    "$linux_tool" --root "$check/root-linux" info --json "$check/package.cuix" >"$check/info-linux.json"
    same "info --json of a corpus package" "$check/info-windows.json" "$check/info-linux.json"
  else
    echo "windows.sh: no corpus beside the checkout ($corpus_package): its comparison is skipped"
  fi
  cp tests/data/legacy/gbk.mnu "$check/gbk.mnu"
  windows_tool --codepage 936 info --json "$check/gbk.mnu" >"$check/gbk-windows.json"
  "$linux_tool" --root "$check/root-linux" --codepage gbk info --json "$check/gbk.mnu" \
    >"$check/gbk-linux.json"
  same "info --json of a GBK legacy menu" "$check/gbk-windows.json" "$check/gbk-linux.json"
  cp examples/sample.cui "$check/sample.cui"
  windows_tool convert "$check/sample.cui" -o "$check/windows.cuix" >/dev/null
  "$linux_tool" --root "$check/root-linux" convert "$check/sample.cui" -o "$check/linux.cuix" >/dev/null
  "$linux_tool" --root "$check/root-linux" dump "$check/windows.cuix" >"$check/windows.dump"
  "$linux_tool" --root "$check/root-linux" dump "$check/linux.cuix" >"$check/linux.dump"
  same "the dump of a package converted from examples/sample.cui" "$check/windows.dump" \
    "$check/linux.dump"
elif [ "$run_tests" = 1 ]; then
  echo "windows.sh: no Linux tool at $linux_tool (build it with scripts/build.sh): the comparisons are skipped"
fi
echo "windows.sh: $root/dist/$name.zip"
