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

desktop-file-validate "$prefix/share/applications/valtrena.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/org.valtrena.Valtrena.metainfo.xml"
grep -qx 'Icon=valtrena' "$prefix/share/applications/valtrena.desktop"
grep -q '<release version="1.00"' "$prefix/share/metainfo/org.valtrena.Valtrena.metainfo.xml"
# The icon is an SVG image, not just a file with that name.
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/valtrena.svg"
echo "installed files valid"
