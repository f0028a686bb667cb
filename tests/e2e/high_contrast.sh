#!/usr/bin/env bash
# The real program follows the desktop's high contrast while it runs: a
# settings portal as GNOME 48's or GNOME 43's (fake_portal.py) on a private
# session bus switches it on, then off again.
# Usage: high_contrast.sh PATH/TO/valtrena gnome48|gnome43
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
desktop=$2
source "$here/xsession.sh"

# The colour of the window's background, by a pixel of its top-left corner.
background() {
    xwd -silent -id "$WINDOW" | python3 -c '
import struct, sys
data = sys.stdin.buffer.read()
header = struct.unpack(">25I", data[:100])
pixel = header[0] + header[19] * 12 + 2 * header[12] + 2 * 4
blue, green, red = data[pixel:pixel + 3]
print("%02x%02x%02x" % (red, green, blue))'
}

background_is() { [ "$(background)" = "$1" ]; }

portal_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.portal.Desktop | grep -q true
}

run() {
    start_x_session
    trap 'kill "${APP_PID:-}" "${PORTAL_PID:-}" 2>/dev/null || true; stop_x_session' EXIT
    /usr/bin/python3 "$here/fake_portal.py" "$desktop" &
    PORTAL_PID=$!
    wait_until "$ENVIRONMENT_WAIT" portal_up || fail_environment "the fake portal did not start"
    export QT_QPA_PLATFORM=xcb
    launch "$program"
    local desktop_background
    desktop_background=$(background)
    [ "$desktop_background" != ffffff ] || fail_environment "the desktop's window is white already"
    kill -USR1 "$PORTAL_PID"
    wait_until 10 background_is ffffff || fail "high contrast on: the window stays $(background)"
    kill -USR1 "$PORTAL_PID"
    wait_until 10 background_is "$desktop_background" ||
        fail "high contrast off: the window stays $(background)"
}

if [ -z "${VALTRENA_IN_DBUS:-}" ]; then
    exec env VALTRENA_IN_DBUS=1 dbus-run-session -- "$0" "$@"
fi
run
