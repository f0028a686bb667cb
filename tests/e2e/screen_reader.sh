#!/usr/bin/env bash
# The real program under Xvfb with the accessibility bus, read by
# screen_reader.py. Usage: screen_reader.sh PATH/TO/valtrena
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
source "$here/xsession.sh"

run() {
    trap 'kill "${APP_PID:-}" 2>/dev/null || true; stop_x_session' EXIT
    start_x_session
    export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 LANG=es_ES.UTF-8
    "$program" &
    APP_PID=$!
    # Debian's Python, which has the AT-SPI bindings. Its waits are bounded;
    # a call the bus never answers is ended before CTest's timeout.
    local status=0
    timeout 90 /usr/bin/python3 "$here/screen_reader.py" || status=$?
    [ "$status" -ne 124 ] || fail "screen_reader.py did not end within 90 s"
    [ "$status" -eq 0 ] || exit "$status"
    # The script ends by dismissing a failure box: the program ends with 1.
    expect_exit "$APP_PID" 1
}

# A private session bus; the accessibility bus is started from it on demand.
if [ -z "${VALTRENA_IN_DBUS:-}" ]; then
    exec env VALTRENA_IN_DBUS=1 dbus-run-session -- "$0" "$@"
fi
run
