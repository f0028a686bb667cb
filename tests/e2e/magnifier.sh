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

# The magnified view is read through the shell's Eval, which answers only in
# its unsafe mode: a one-line extension turns that on. Shells from 45 on load
# extensions as modules.
extension=$XDG_DATA_HOME/gnome-shell/extensions/view@valtrena.test
mkdir -p "$extension"
shell_version=$(gnome-shell --version | grep -o '[0-9]*' | head -n1)
echo "{\"uuid\": \"view@valtrena.test\", \"name\": \"view\", \"description\": \"Eval for tests\",
  \"shell-version\": [\"$shell_version\"]}" >"$extension/metadata.json"
if [ "$shell_version" -ge 45 ]; then
    cat >"$extension/extension.js" <<'JS'
export default class { enable() { global.context.unsafe_mode = true; } disable() {} }
JS
else
    cat >"$extension/extension.js" <<'JS'
function init() { return { enable() { global.context.unsafe_mode = true; }, disable() {} }; }
JS
fi
# The bus starts the settings service: with this HOME, not the user's.
dbus-update-activation-environment HOME XDG_RUNTIME_DIR XDG_CONFIG_HOME XDG_DATA_HOME
gsettings set org.gnome.shell disable-user-extensions false
gsettings set org.gnome.shell enabled-extensions "['view@valtrena.test']"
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
