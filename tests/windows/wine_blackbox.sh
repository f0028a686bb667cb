#!/usr/bin/env bash
# valtrena.exe as a Windows user meets it, run under Wine on a private X
# server: the window, a question and its result read back from the pane, the
# multiplication table under a comma and a point locale and with the
# separator set in the regional settings, the failure box and the exit
# status, the command line, and nothing shown or printed elsewhere.
# Usage: wine_blackbox.sh VALTRENA_EXE
set -euo pipefail
exe=$(realpath "$1")
source "$(dirname "$0")/wine.sh"
caption="Valtrena For, While y Do-Loop"
output=$(mktemp -d)
start_wine
trap 'stop_wine; rm -rf "$output"' EXIT

# launch LANG: starts the program in that locale and waits for its window;
# sets APP_PID and WINDOW. What it prints goes to $output/stdout and stderr.
launch() {
    LANG=$1 wine "$exe" >"$output/stdout" 2>"$output/stderr" &
    APP_PID=$!
    wait_until 60 window_id "$caption" || fail "the window did not map"
    WINDOW=$(window_id "$caption")
    wait_for_active "$caption" >/dev/null || fail "the window has no focus"
}

# click X Y: a left click at pixel (X, Y) of the window's client area.
click() {
    xdotool mousemove --window "$WINDOW" "$1" "$2" click 1
}

# answer TEXT: types TEXT and Return into the question, which must appear,
# and waits for it to close (the next question may follow at once).
answer() {
    local question
    question=$(wait_for_active Valtrena) || fail "no question titled Valtrena"
    xdotool type --delay 20 "$1"
    xdotool key Return
    wait_until 10 sh -c "! xdotool search --onlyvisible --name '^Valtrena\$' | grep -qx $question" ||
        fail "the question stayed open"
}

# pane_text: the results pane's text, through its own copy and the
# clipboard, which first holds a mark so that a stale copy cannot pass.
pane_text() {
    echo -n unchanged | xclip -selection clipboard
    click 356 80
    xdotool key ctrl+a ctrl+c
    wait_until 5 sh -c '[ "$(xclip -out -selection clipboard)" != unchanged ]' ||
        fail "nothing copied from the pane"
    xclip -out -selection clipboard | tr -d '\r'
}

# expect_pane TEXT: the pane holds exactly TEXT (with its line breaks).
expect_pane() {
    local shown
    shown=$(pane_text)
    [ "$shown" = "$1" ] || fail "the pane shows «$shown», expected «$1»"
}

# only_program_windows: every visible window belongs to the program.
only_program_windows() {
    local id name
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        name=$(xdotool getwindowname "$id")
        [ "$name" = "$caption" ] || [ "$name" = Valtrena ] || fail "a stray window: «$name»"
    done
}

quit() {
    click 184 116
    expect_exit "$APP_PID" 0 || fail "Salir did not end the program with 0"
}

nothing_printed() {
    [ ! -s "$output/stdout" ] && [ ! -s "$output/stderr" ] ||
        fail "printed outside the window: $(cat "$output/stdout" "$output/stderr")"
}

# table_of NUMBER SEPARATOR: "4: Tabla multiplicar" with NUMBER, then 0, in
# the running program; the pane must show the table of 2.5 written with
# SEPARATOR. Salir then ends the program, which printed nothing.
table_of() {
    local products=(2.5 5 7.5 10 12.5 15 17.5 20 22.5) i
    click 184 36
    answer "$1"
    answer 0
    expect_pane "$(for i in 1 2 3 4 5 6 7 8 9; do echo "2.5 x $i = ${products[i - 1]}"; done | tr . "$2")"
    quit
    nothing_printed
}

echo "the window: its caption and a 460 x 165 client area, and no other window"
launch es_ES.UTF-8
geometry=$(xdotool getwindowgeometry "$WINDOW" | sed -n 's/.*Geometry: //p')
[ "$geometry" = 460x165 ] || fail "client area is $geometry"
only_program_windows

echo "1: Primo with 7 gives «El número 7 es primo»"
click 60 36
answer 7
expect_pane "El número 7 es primo"
only_program_windows

echo "4: Tabla multiplicar with 2,5 under a comma locale (es_ES)"
table_of 2,5 ,

echo "4: Tabla multiplicar with 2.5 under a point locale (en_US)"
launch en_US.UTF-8
table_of 2.5 .

echo "the separator set in Windows' regional settings wins over the locale's"
LANG=en_US.UTF-8 wine reg add 'HKCU\Control Panel\International' /v sDecimal /d , /f >/dev/null
launch en_US.UTF-8
table_of 2,5 ,
LANG=en_US.UTF-8 wine reg delete 'HKCU\Control Panel\International' /v sDecimal /f >/dev/null

echo "abc shows the failure box titled Valtrena; dismissing it ends with status 1"
launch es_ES.UTF-8
click 60 36
wait_for_active Valtrena >/dev/null || fail "no question titled Valtrena"
question=$(xdotool getactivewindow)
xdotool type --delay 20 abc
xdotool key Return
wait_until 10 sh -c "xdotool search --onlyvisible --name '^Valtrena\$' | grep -vx $question | grep -q ." ||
    fail "no failure box"
wait_for_active Valtrena >/dev/null || fail "the failure box has no focus"
only_program_windows
xdotool key Return
expect_exit "$APP_PID" 1 || fail "the program did not end with 1"
nothing_printed

echo "the command line answers in UTF-8 and opens no window"
LANG=es_ES.UTF-8 wine "$exe" --version >"$output/stdout" 2>"$output/stderr"
[ "$(tr -d '\r' <"$output/stdout")" = "Valtrena 1.00" ] || fail "--version printed «$(cat "$output/stdout")»"
status=0
LANG=es_ES.UTF-8 wine "$exe" --bogus >"$output/stdout" 2>"$output/stderr" || status=$?
[ "$status" -eq 2 ] || fail "--bogus ended with $status, expected 2"
grep -qF "valtrena: Opción desconocida «bogus»." "$output/stderr" ||
    fail "--bogus printed «$(cat "$output/stderr")»"
[ -z "$(xdotool search --onlyvisible --name '.' 2>/dev/null)" ] || fail "a window stayed open"

echo "started from cmd.exe in a console, it writes there with its accents"
shown=$(LANG=es_ES.UTF-8 timeout 60 script -qec "wine cmd /c \"$(windows_path "$exe")\" --bogus" /dev/null |
    tr -d '\r' || true)
grep -qF "valtrena: Opción desconocida «bogus»." <<<"$shown" || fail "the console showed «$shown»"

echo "all checks under Wine passed"
