#!/usr/bin/env bash
# The real program under Xvfb with the accessibility bus, read by
# screen_reader.py. Usage: screen_reader.sh PATH/TO/valtrena
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
source "$here/xsession.sh"

run() {
    start_x_session
    trap 'kill "${APP_PID:-}" 2>/dev/null || true; stop_x_session' EXIT
    export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 LANG=es_ES.UTF-8
    "$program" &
    APP_PID=$!
    # Debian's Python, which has the AT-SPI bindings.
    /usr/bin/python3 "$here/screen_reader.py"
    # The script ends by dismissing a failure box: the program ends with 1.
    expect_exit "$APP_PID" 1
}

# A private session bus; the accessibility bus is started from it on demand.
if [ -z "${VALTRENA_IN_DBUS:-}" ]; then
    exec env VALTRENA_IN_DBUS=1 dbus-run-session -- "$0" "$@"
fi
run
