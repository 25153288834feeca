#!/usr/bin/env bash
# Writes fuzz/seeds/<target>/ from the test fixtures, the example, a package converted from the
# example (with the tool given as $1, when given) and the small files of the shared corpus.
# The part seeds are each package part of those files behind the byte that picks its reader.
set -euo pipefail
cd "$(dirname "$0")/.."
tool=${1:-}
corpus=../shared/corpus
seeds=fuzz/seeds
rm -rf "$seeds" && mkdir -p "$seeds"/{package,cui,mnu,part}

small() { [ -f "$1" ] && [ "$(stat -c %s "$1")" -le 65536 ]; }

for f in examples/sample.cui $(find tests/data -name '*.cui' ! -path '*/roots/package/*'); do
  cp "$f" "$seeds/cui/$(echo "${f#*/}" | tr / _)"
done
for f in "$corpus"/mnu/*; do small "$f" && cp "$f" "$seeds/mnu/"; done
# Every section kind of the legacy grammar in one small menu.
cat > "$seeds/mnu/every-section.mnu" <<'MNU'
***MENUGROUP=SEED
***POP1
**FILE
ID_File [&File]
ID_Save [Save]^C^C_qsave
[--]
[->More]
ID_Deep [Deep]^C^Cdeep
[<-Last]^C^Clast
***AUX1
**AUXALIAS
;
^C^C
***TOOLBARS
**TB_DRAW
ID_TbDraw [_Toolbar("Draw", _Left, _Show, 10, 200, 1)]
ID_Line [_Button("Line", "line16.bmp", "line32.bmp")]^C^C_line
[--]
ID_Fly [_Flyout("Shapes", "s16.bmp", "s32.bmp", _OwnIcon, SEED.TB_SHAPES)]
[_Control(_Color)]
***ACCELERATORS
ID_Save [control+shift+"s"]
ID_Help ["F1"]^C^C_help
***HELPSTRINGS
ID_Save [Saves the drawing]
***IMAGE
**image_3dobjects
[3D Objects]
[shapes(Box3d,3D Box)]^C^Cai_box
[blank]
MNU
for f in "$corpus"/cuix/*.cuix; do small "$f" && cp "$f" "$seeds/package/"; done
if [ -n "$tool" ]; then
  "$tool" convert examples/sample.cui -o "$seeds/package/sample.cuix" --force >/dev/null
fi

# The reading order of the part readers (the first byte of a part input picks one).
readers=(Header WorkspaceRoot MenuGroup QuickAccessToolbarRoot LSPFiles AcceleratorRoot
  PopMenuRoot ToolbarRoot RibbonRoot ImageMenuRoot DoubleClickRoot TabletMenuRoot
  DigitizerButtonRoot MouseButtonRoot QuickPropertiesRoot)
parts=$(mktemp -d)
trap 'rm -rf "$parts"' EXIT
cp tests/data/roots/package/*.cui "$parts/"
for f in "$seeds"/package/*.cuix; do
  mkdir -p "$parts/$(basename "$f" .cuix)"
  unzip -qq -o "$f" '*.cui' -d "$parts/$(basename "$f" .cuix)" 2>/dev/null || true
done
for i in "${!readers[@]}"; do
  find "$parts" -name "${readers[$i]}.cui" | while read -r part; do
    small "$part" || continue
    name=$(echo "${part#"$parts"/}" | tr / _)
    { printf "\\x$(printf %02x "$i")"; cat "$part"; } > "$seeds/part/$name"
  done
done
chmod -R u+w "$seeds"
for t in package cui mnu part; do echo "$t: $(ls "$seeds/$t" | wc -l) seeds"; done
