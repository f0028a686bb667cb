#!/usr/bin/env bash
# The real program followed by GNOME's own magnifier (x3, following focus and
# caret), under gnome-shell headless with the program on its Xwayland:
# magnifier.py walks every place the keyboard can be and checks that it lies
# inside the magnified view. TEXT_SCALE is GNOME's large-text factor (1.5
# gives 144 dpi, which the program scales its window by).
# Usage: magnifier.sh PATH/TO/valtrena [TEXT_SCALE]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
text_scale=${2:-1}

# A private session bus; the accessibility bus is started from it on demand.
if [ -z "${VALTRENA_IN_DBUS:-}" ]; then
    exec env VALTRENA_IN_DBUS=1 dbus-run-session -- "$0" "$@"
fi
source "$here/xsession.sh"

# GNOME's shell comes with `make deps-desktops`; without it, skipped (77),
# unless every desktop was asked for.
if ! command -v gnome-shell >/dev/null; then
    [ -z "${VALTRENA_ALL_DESKTOPS:-}" ] || fail "gnome-shell is not installed"
    echo "skipped: gnome-shell is not installed"
    exit 77
fi

scratch=$(mktemp -d)
export HOME=$scratch XDG_RUNTIME_DIR=$scratch/run XDG_CONFIG_HOME=$scratch/config \
    XDG_DATA_HOME=$scratch/data XDG_CURRENT_DESKTOP=GNOME
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
cleanup() {
    kill "${APP_PID:-}" 2>/dev/null || true
    stop_x_session
    rm -rf "$scratch"
}
trap cleanup EXIT INT TERM

enable_gnome_shell_eval
gsettings set org.gnome.desktop.a11y.applications screen-magnifier-enabled true
gsettings set org.gnome.desktop.a11y.magnifier mag-factor 3.0
gsettings set org.gnome.desktop.a11y.magnifier focus-tracking centered
gsettings set org.gnome.desktop.a11y.magnifier caret-tracking centered
# The pointer stays put: the view moves for the keyboard alone.
gsettings set org.gnome.desktop.a11y.magnifier mouse-tracking none
gsettings set org.gnome.desktop.interface text-scaling-factor "$text_scale"

start_gnome_shell
# What GNOME's settings daemon tells X programs of large text.
dpi=$(awk -v scale="$text_scale" 'BEGIN { printf "%d", 96 * scale }')
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi"

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=es_ES.UTF-8 "$program" &
APP_PID=$!
status=0
timeout 240 /usr/bin/python3 "$here/magnifier.py" "$text_scale" || status=$?
# The run ends by dismissing a failure box: the program ends with 1.
[ "$status" -ne 0 ] || expect_exit "$APP_PID" 1 || status=1
exit "$status"
