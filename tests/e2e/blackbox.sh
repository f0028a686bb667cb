#!/usr/bin/env bash
# The installed program as a user meets it, under Xvfb and a window manager:
# mouse clicks at the buttons' places, keys typed into the dialogs, the
# window closed through the window manager, and the exit status of each run.
# Usage: blackbox.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"

prefix=$(mktemp -d)
cmake --install "$1" --prefix "$prefix" >/dev/null
program="$prefix/bin/valtrena"

trap 'kill "${APP_PID:-}" 2>/dev/null || true; stop_x_session; rm -rf "$prefix"' EXIT
start_x_session
export QT_QPA_PLATFORM=xcb LANG=es_ES.UTF-8

still_running() {
    kill -0 "$APP_PID" 2>/dev/null
}

echo "window maps with its caption and a 460 x 165 client area"
launch "$program"
geometry=$(xdotool getwindowgeometry "$WINDOW" | sed -n 's/.*Geometry: //p')
[ "$geometry" = 460x165 ] || fail "client area is $geometry"

echo "1: Primo asks through the dialog; 7 and Return leave it running"
click 60 36
wait_for_active Valtrena >/dev/null || fail "no dialog titled Valtrena"
xdotool type --delay 10 7
xdotool key Return
wait_until 10 sh -c '! xdotool search --onlyvisible --name "^Valtrena\$" | grep -q .' ||
    fail "the dialog stayed open"
still_running || fail "the program ended after a good entry"

echo "minimised and restored, the window shows the same result"
xdotool mousemove 0 0
picture() { xwd -silent -id "$WINDOW" | md5sum; }
settled() { [ "$(picture)" = "$(sleep 0.2 && picture)" ]; }
same_as_before() { [ "$(picture)" = "$before" ]; }
wait_until 5 settled
before=$(picture)
xdotool windowminimize --sync "$WINDOW"
wmctrl -ia "$WINDOW"
wait_until 10 same_as_before ||
    fail "the restored window differs from the one minimised"

echo "Salir ends with status 0"
click 184 116
expect_exit "$APP_PID" 0 || fail "the program did not end with 0"

echo "closing the window through the window manager ends with status 0"
launch "$program"
wmctrl -c "$CAPTION"
expect_exit "$APP_PID" 0 || fail "the program did not end with 0"

for screen in 1280x1024 800x600; do
    echo "on a $screen screen the prompt and the failure box leave the pane uncovered;"
    echo "  abc shows the failure box, and dismissing it ends with status 1"
    stop_x_session
    start_x_session 96 "$screen"
    launch "$program"
    MAIN=$WINDOW
    click 60 36
    prompt=$(wait_for_active Valtrena) || fail "no dialog titled Valtrena"
    pane_uncovered "$MAIN" "$prompt" || fail "the prompt ($(frame_of "$prompt")) covers the pane"
    xdotool type --delay 10 abc
    xdotool key Return
    wait_until 10 sh -c "xdotool search --onlyvisible --name '^Valtrena\$' | grep -vx $prompt | grep -q ." ||
        fail "no failure box"
    still_running || fail "the program ended before the failure box was dismissed"
    box=$(wait_for_active Valtrena) || fail "the failure box has no focus"
    pane_uncovered "$MAIN" "$box" || fail "the failure box ($(frame_of "$box")) covers the pane"
    xdotool key Return
    expect_exit "$APP_PID" 1 || fail "the program did not end with 1"
done

echo "at scale 2 on a 192 dpi screen the window doubles and Salir still works"
stop_x_session
start_x_session 192
export QT_SCALE_FACTOR=2
launch "$program"
geometry=$(xdotool getwindowgeometry "$WINDOW" | sed -n 's/.*Geometry: //p')
[ "$geometry" = 920x330 ] || fail "client area at scale 2 is $geometry"
click 368 232
expect_exit "$APP_PID" 0 || fail "the program did not end with 0"

echo "all black-box checks passed"
