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
            [ -z "${VALTRENA_ALL_DESKTOPS:-}" ] || fail "$manager is not installed"
            echo "skipped: $manager is not installed"
            continue
        fi
        echo "under $manager"
        # The bus's own notes on what it starts are left out.
        dbus-run-session -- "$0" --under "$manager" "$program" \
            2> >(grep --line-buffered -v '^dbus-daemon\[' >&2) || status=1
    done
    exit "$status"
fi
manager=$2
program=$3

scratch=$(mktemp -d)
export HOME=$scratch XDG_RUNTIME_DIR=$scratch/run XDG_CONFIG_HOME=$scratch/config
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
# Desktops keep some defaults of their own, such as GNOME's for dialogs.
declare -A desktop_names=([gnome-shell]=GNOME [kwin_x11]=KDE [xfwm4]=XFCE [marco]=MATE)
export XDG_CURRENT_DESKTOP=${desktop_names[$manager]:-}

# gnome-shell, headless, as a Wayland compositor that starts its own
# Xwayland; exports that server's DISPLAY and XAUTHORITY.
start_gnome_shell() {
    # Its login manager is asked on the system bus: a private, empty one.
    dbus-daemon --session --address="unix:path=$scratch/system_bus" --nofork --nopidfile \
        >/dev/null 2>&1 &
    SYSTEM_BUS_PID=$!
    export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$scratch/system_bus
    wait_until 10 test -S "$scratch/system_bus"
    gnome-shell --headless --virtual-monitor 1280x1024 >"$scratch/gnome-shell.log" 2>&1 &
    WM_PID=$!
    wait_until 30 pgrep -P "$WM_PID" -x Xwayland || fail "gnome-shell started no Xwayland"
    local arguments
    arguments=$(tr '\0' '\n' <"/proc/$(pgrep -P "$WM_PID" -x Xwayland)/cmdline")
    DISPLAY=$(grep -m1 '^:' <<<"$arguments")
    XAUTHORITY=$(grep -A1 -x -- -auth <<<"$arguments" | tail -n1)
    export DISPLAY XAUTHORITY
    wait_until 30 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        fail "gnome-shell does not manage its X display"
    # It starts in the overview, which a user leaves before using a window.
    wait_until 30 gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.freedesktop.DBus.Properties.Set org.gnome.Shell OverviewActive "<false>" ||
        fail "gnome-shell does not leave its overview"
}

cleanup() {
    kill "${APP_PID:-}" "${SYSTEM_BUS_PID:-}" 2>/dev/null || true
    stop_x_session
    rm -rf "$scratch"
}
trap cleanup EXIT

case $manager in
gnome-shell) start_gnome_shell ;;
*)
    start_x_server
    # What the bus starts, such as kwin's shortcut service, needs the display.
    dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR
    case $manager in
    openbox) start_window_manager openbox --sm-disable ;;
    kwin_x11) start_window_manager env KWIN_COMPOSE=N kwin_x11 ;;
    xfwm4) start_window_manager xfwm4 --compositor=off ;;
    marco) start_window_manager marco --no-composite ;;
    esac || fail "$manager did not start"
    ;;
esac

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
