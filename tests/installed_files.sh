#!/usr/bin/env bash
# Installs the build into a scratch prefix, then checks that every file is in
# its freedesktop place and that the desktop entry and metainfo validate.
# Usage: installed_files.sh BUILD_DIR
set -euo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$1" --prefix "$prefix" >/dev/null
for file in bin/valtrena share/applications/valtrena.desktop \
    share/metainfo/org.valtrena.Valtrena.metainfo.xml \
    share/icons/hicolor/scalable/apps/valtrena.svg; do
    [ -f "$prefix/$file" ] || { echo "missing: $file" >&2; exit 1; }
done
[ -x "$prefix/bin/valtrena" ]

entry=$prefix/share/applications/valtrena.desktop
desktop-file-validate "$entry"
appstreamcli validate --no-net "$prefix/share/metainfo/org.valtrena.Valtrena.metainfo.xml"

# key NAME: the value of NAME in the entry's [Desktop Entry] group.
key() {
    awk -v key="$1" '/^\[/ { group = $0 } group == "[Desktop Entry]" && index($0, key "=") == 1 {
        print substr($0, length(key) + 2); exit }' "$entry"
}
# expect NAME VALUE: fails, naming the key, unless NAME has VALUE.
expect() {
    [ "$(key "$1")" = "$2" ] || { echo "desktop entry: $1=$(key "$1"), expected $2" >&2; exit 1; }
}
# What a menu shows and does: a program of its own, in its own window (no
# terminal), under Education, named and described in Spanish.
expect Type Application
expect Terminal false
expect Icon valtrena
expect Name Valtrena
expect GenericName "Bucles For, While y Do-Loop"
expect GenericName[es] "Bucles For, While y Do-Loop"
expect Comment "Ejercicios para ver en marcha los bucles For, While y Do-Loop"
expect Comment[es] "Ejercicios para ver en marcha los bucles For, While y Do-Loop"
[[ ";$(key Categories)" == *";Education;"* ]] ||
    { echo "desktop entry: not under Education: $(key Categories)" >&2; exit 1; }
# Exec, looked up as a menu does (on PATH), starts the installed program.
read -ra command <<<"$(key Exec)"
[ "$(PATH=$prefix/bin command -v "${command[0]}")" = "$prefix/bin/valtrena" ] ||
    { echo "desktop entry: Exec=$(key Exec) does not run $prefix/bin/valtrena" >&2; exit 1; }
[ "$(PATH=$prefix/bin:$PATH "${command[@]}" --version)" = "Valtrena 1.00" ] ||
    { echo "desktop entry: Exec=$(key Exec) does not start Valtrena 1.00" >&2; exit 1; }
grep -q '<release version="1.00"' "$prefix/share/metainfo/org.valtrena.Valtrena.metainfo.xml"
# The icon is an SVG image, not just a file with that name.
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/valtrena.svg"
echo "installed files valid"
