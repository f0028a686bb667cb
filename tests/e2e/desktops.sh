#!/usr/bin/env bash
# The question and the failure box under the desktops' own window managers,
# at their default settings, each as its session starts programs: nothing
# chooses the program's platform. By default: openbox, GNOME (gnome-shell as
# a Wayland session, with its Xwayland), KDE Plasma on X11 (kwin_x11) and as
# a Wayland session (kwin_wayland, with its Xwayland), Xfce's xfwm4 and
# MATE's marco. Each runs with a private display and session bus. Under
# each, the second question of "2: Cuadrado" and the failure box must leave
# the results pane uncovered, alone and with another window maximized, and
# keep the keyboard and their place above the window when the window is
# clicked, and can't be lost by minimizing them. The program's window must be on the X display: in a Wayland
# session it runs through Xwayland. Prints the frames it measured and how
# much of the pane each dialog covers.
# A window manager that is not installed is skipped, by name, unless
# VALTRENA_ALL_DESKTOPS is set.
# Usage: desktops.sh PATH/TO/valtrena [WINDOW_MANAGER...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"

if [ "${1:-}" != --under ]; then
    program=$(realpath "$1")
    shift
    window_managers=("$@")
    [ "${#window_managers[@]}" -gt 0 ] || window_managers=(openbox gnome-shell kwin_x11 kwin_wayland xfwm4 marco)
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
        timeout -k 5 180 dbus-run-session -- "$0" --under "$manager" "$program" \
            2> >(grep --line-buffered -v '^dbus-daemon\[' >&2) || result=$?
        [ "$result" -ne 124 ] || echo "FAIL: $manager: no end within 180 s" >&2
        [ "$result" -eq 0 ] || status=1
    done
    exit "$status"
fi
manager=$2
program=$3

scratch=$(mktemp -d)
export HOME=$scratch XDG_RUNTIME_DIR=$scratch/run XDG_CONFIG_HOME=$scratch/config
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
# As a session starts programs: the user chose no platform.
unset QT_QPA_PLATFORM

cleanup() {
    local status=$?
    kill "${APP_PID:-}" "${OTHER_PID:-}" 2>/dev/null || true
    if [ "$status" -ne 0 ]; then
        for log in "$XDG_RUNTIME_DIR"/{gnome-shell,kwin_wayland}.log; do
            [ -s "$log" ] || continue
            echo "$(basename "$log" .log) said, at the end:" >&2
            tail -n 5 "$log" >&2
        done
    fi
    stop_x_session
    rm -rf "$scratch"
}
trap cleanup EXIT
trap "exit 1" INT TERM
start_desktop "$manager"
if [ -n "$DESKTOP_WAYLAND_DISPLAY" ]; then
    export WAYLAND_DISPLAY=$DESKTOP_WAYLAND_DISPLAY XDG_SESSION_TYPE=wayland
    echo "  a Wayland session, $WAYLAND_DISPLAY, with Xwayland on $DISPLAY"
else
    unset WAYLAND_DISPLAY
    export XDG_SESSION_TYPE=x11
fi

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

# has_keyboard WINDOW: waits until WINDOW has the keyboard.
has_keyboard() {
    wait_until 5 sh -c "[ \"\$(xdotool getactivewindow)\" = $(($1)) ]"
}

# cannot_be_lost DIALOG: the window manager offers no minimize for the dialog;
# or (openbox, which lets no hint take it away) minimizing it takes the main
# window along, and bringing the window back, as the task list or Alt+Tab
# does, brings the dialog back with the keyboard.
cannot_be_lost() {
    xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_MINIMIZE || return 0
    xdotool windowminimize "$1"
    wait_until 5 sh -c "xprop -id $MAIN WM_STATE | grep -q Iconic" || return 1
    xdotool windowactivate "$MAIN"
    has_keyboard "$1"
}

# check_dialog WHAT DIALOG: the dialog leaves the pane uncovered, after a
# click on the main window still has the keyboard and lies above the window,
# and can't be lost by minimizing it. The window's controls have no X windows
# of their own (Qt's unmapped user-time window for EWMH is no control).
check_dialog() {
    local covered
    covered=$(pane_covered "$MAIN" "$2")
    echo "  $1: $(frame_of "$2"), covers ${covered} px of the pane"
    [ "$covered" = 0x0 ] || fail "$manager$setting: the $1 covers the pane"
    click 350 80
    has_keyboard "$2" ||
        fail "$manager$setting: after a click on the window the $1 lost the keyboard"
    on_top "$2" || fail "$manager$setting: after a click on the window the $1 is not above it"
    cannot_be_lost "$2" || fail "$manager$setting: the $1 can be lost by minimizing it"
    [ "$(xwininfo -children -id "$MAIN" | grep '^ *0x' | grep -vc '"Qt NET_WM User Time Window"')" -eq 0 ] ||
        fail "$manager$setting: the window's controls have X windows of their own"
}

# maximize_another_window: a window of another program, maximized, as a
# browser or a file manager often is on a classroom screen.
maximize_another_window() {
    local other
    xlogo -geometry 300x200 2>/dev/null &
    OTHER_PID=$!
    wait_until 20 window_id xlogo || fail_environment "$manager: xlogo did not map"
    other=$(window_id xlogo)
    wmctrl -i -r "$other" -b add,maximized_vert,maximized_horz || fail_environment "$manager: wmctrl could not maximize xlogo"
    wait_until 10 sh -c "xprop -id $other _NET_WM_STATE | grep -q MAXIMIZED_HORZ" ||
        fail_environment "$manager: xlogo was not maximized"
    echo "  another window maximized: $(frame_of "$other")"
}

# another_question_active FIRST: whether a question other than FIRST has the
# keyboard.
another_question_active() {
    active_is Valtrena && [ "$(xdotool getactivewindow)" != "$(($1))" ]
}

# question_and_failure_box: the program from its start to the failure box.
question_and_failure_box() {
    LANG=es_ES.UTF-8 launch "$program"
    MAIN=$WINDOW
    # Found among the X display's windows, so it runs on X11 (xcb).
    echo "  main window, on the X display: $(frame_of "$MAIN")"
    click 60 76
    first=$(wait_for_active Valtrena) || fail "$manager$setting: no question titled Valtrena"
    xdotool type --delay 10 3
    xdotool key Return
    wait_until 10 another_question_active "$first" ||
        fail "$manager$setting: no second question with the keyboard"
    question=$(xdotool getactivewindow)
    check_dialog question "$question"
    echo "  0 ends the exercise and gives the keyboard back to the window"
    xdotool type --delay 10 0
    xdotool key Return
    wait_for_active "$CAPTION" >/dev/null || fail "$manager$setting: the window did not get the keyboard back"
    click 60 36
    wait_for_active Valtrena >/dev/null || fail "$manager$setting: no question from 1: Primo"
    xdotool type --delay 10 abc
    xdotool key Return
    box=$(wait_for_active Valtrena) || fail "$manager$setting: the failure box has no keyboard"
    check_dialog "failure box" "$box"
    xdotool key Return
    expect_exit "$APP_PID" 1 || fail "$manager$setting: the program did not end with 1"
}

setting=
question_and_failure_box
setting=", another window maximized"
maximize_another_window
question_and_failure_box
