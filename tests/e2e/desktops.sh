#!/usr/bin/env bash
# The question and the failure box under the desktops' own window managers,
# at their default settings: openbox, GNOME's (gnome-shell on its own
# Xwayland), KDE Plasma's, Xfce's and MATE's. Each runs with a private X
# server and session bus. Under each, the second question of "2: Cuadrado"
# and the failure box must leave the results pane uncovered, as the window
# manager frames them, and keep the keyboard and their place above the
# window when the window is clicked. Prints the frames it measured.
# A window manager that is not installed is skipped, by name, unless
# VALTRENA_ALL_DESKTOPS is set.
# Usage: desktops.sh PATH/TO/valtrena
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"

window_managers=(openbox gnome-shell kwin_x11 xfwm4 marco)

if [ "${1:-}" != --under ]; then
    program=$(realpath "$1")
    status=0
    for manager in "${window_managers[@]}"; do
        if ! command -v "$manager" >/dev/null; then
            [ -z "${VALTRENA_ALL_DESKTOPS:-}" ] || fail_environment "$manager is not installed"
            echo "skipped: $manager is not installed"
            continue
        fi
        echo "under $manager"
        # A run takes seconds; one that hangs is ended, with all it started.
        # The bus's own notes on what it starts are left out.
        result=0
        timeout -k 5 120 dbus-run-session -- "$0" --under "$manager" "$program" \
            2> >(grep --line-buffered -v '^dbus-daemon\[' >&2) || result=$?
        [ "$result" -ne 124 ] || echo "FAIL: $manager: no end within 120 s" >&2
        [ "$result" -eq 0 ] || status=1
    done
    exit "$status"
fi
manager=$2
program=$3

scratch=$(mktemp -d)
export HOME=$scratch XDG_RUNTIME_DIR=$scratch/run XDG_CONFIG_HOME=$scratch/config
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb

cleanup() {
    local status=$?
    kill "${APP_PID:-}" 2>/dev/null || true
    if [ "$status" -ne 0 ] && [ -s "$XDG_RUNTIME_DIR/gnome-shell.log" ]; then
        echo "gnome-shell said, at the end:" >&2
        tail -n 5 "$XDG_RUNTIME_DIR/gnome-shell.log" >&2
    fi
    stop_x_session
    rm -rf "$scratch"
}
trap cleanup EXIT
trap "exit 1" INT TERM
start_desktop "$manager"

# on_top DIALOG: whether the dialog is stacked above the main window.
on_top() {
    local ids id main_seen=
    read -ra ids < <(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr -d ,)
    for id in "${ids[@]}"; do
        [ $((id)) -ne $((MAIN)) ] || main_seen=1
        if [ $((id)) -eq $(($1)) ]; then
            [ -n "$main_seen" ]
            return
        fi
    done
    return 1
}

# check_dialog WHAT DIALOG: the dialog leaves the pane uncovered, and after a
# click on the main window still has the keyboard and lies above the window.
check_dialog() {
    echo "  $1: $(frame_of "$2")"
    pane_uncovered "$MAIN" "$2" || fail "$manager: the $1 covers the pane"
    click 350 80
    wait_until 5 sh -c "[ \"\$(xdotool getactivewindow)\" = $(($2)) ]" ||
        fail "$manager: after a click on the window the $1 lost the keyboard"
    on_top "$2" || fail "$manager: after a click on the window the $1 is not above it"
}

LANG=es_ES.UTF-8 launch "$program"
MAIN=$WINDOW
echo "  main window: $(frame_of "$MAIN")"
click 60 76
first=$(wait_for_active Valtrena) || fail "$manager: no question titled Valtrena"
xdotool type --delay 10 3
xdotool key Return
wait_until 10 sh -c "xdotool search --onlyvisible --name '^Valtrena\$' | grep -vx $first | grep -q ." ||
    fail "$manager: no second question"
question=$(wait_for_active Valtrena) || fail "$manager: the second question has no keyboard"
check_dialog question "$question"
echo "  0 ends the exercise and gives the keyboard back to the window"
xdotool type --delay 10 0
xdotool key Return
wait_for_active "$CAPTION" >/dev/null || fail "$manager: the window did not get the keyboard back"
click 60 36
wait_for_active Valtrena >/dev/null || fail "$manager: no question from 1: Primo"
xdotool type --delay 10 abc
xdotool key Return
box=$(wait_for_active Valtrena) || fail "$manager: the failure box has no keyboard"
check_dialog "failure box" "$box"
xdotool key Return
expect_exit "$APP_PID" 1 || fail "$manager: the program did not end with 1"
