#!/usr/bin/env bash
# The Debian package as a school's admin meets it, on a machine where it may
# be installed and purged (a fresh root): apt-get install, the window maps
# under Xvfb, apt-get purge leaves none of its files behind.
# Usage: installed_package.sh PATH/TO/valtrena_1.00-1_ARCH.deb
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
deb=$(realpath "$1")

"$here/../../tools/install-deps" xvfb xdotool
echo "apt-get install $(basename "$deb")"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
files=$(dpkg -L valtrena | while read -r path; do [ -f "$path" ] && echo "$path"; done)
echo "$files"

echo "the installed program maps its window"
start_x_server
trap 'kill "${APP_PID:-}" 2>/dev/null || true; stop_x_session' EXIT
QT_QPA_PLATFORM=xcb /usr/bin/valtrena &
APP_PID=$!
wait_until 20 window_id "Valtrena For, While y Do-Loop" || fail "the window did not map"
/usr/bin/valtrena --version | grep -qx "Valtrena 1.00" || fail "wrong --version"
man -w valtrena >/dev/null 2>&1 || [ -f /usr/share/man/man1/valtrena.1.gz ] || fail "no manual page"
kill "$APP_PID"

echo "apt-get purge valtrena"
DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq valtrena >/dev/null
for path in $files; do
    [ ! -e "$path" ] || fail "left behind: $path"
done
if dpkg-query -W -f='${Status}' valtrena 2>/dev/null | grep -q 'ok installed'; then
    fail "valtrena is still installed"
fi
echo "package installs, starts and purges cleanly"
