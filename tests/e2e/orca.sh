#!/usr/bin/env bash
# The real program heard through the real Orca screen reader: a private X
# server with a window manager, session and accessibility buses, and a
# private speech-dispatcher with no audio device and no autospawn (an
# autospawned one without audio deadlocks Orca, and through it Qt's keys).
# orca_run.py drives the program with the keyboard and reads what Orca said.
# The window manager is openbox unless named (see start_desktop). With
# "wayland" after gnome-shell, Orca runs as in a GNOME Wayland session, a
# Wayland client that hears keys only from mutter: the keys then go through
# mutter's remote desktop, as a physical keyboard's do, and the program stays
# on Xwayland.
# Usage: orca.sh PATH/TO/valtrena [WINDOW_MANAGER [wayland]]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")

# A private session bus; the accessibility bus is started from it on demand.
if [ -z "${VALTRENA_IN_DBUS:-}" ]; then
    exec env VALTRENA_IN_DBUS=1 dbus-run-session -- "$0" "$@"
fi
source "$here/xsession.sh"

if pgrep -u "$(id -u)" -x orca >/dev/null; then
    fail_environment "another Orca of this user is running; Orca runs one at a time"
fi

scratch=$(mktemp -d)
export HOME=$scratch XDG_RUNTIME_DIR=$scratch/run XDG_CONFIG_HOME=$scratch/config \
    XDG_DATA_HOME=$scratch/data
# The C locale exists everywhere; Orca speaks Spanish through LANGUAGE, and
# the program takes es_ES from LANG on its own.
export LANG=C.UTF-8 LANGUAGE=es QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
socket=$XDG_RUNTIME_DIR/speechd.sock
export SPEECHD_ADDRESS=unix_socket:$socket
# No audio: libao's null driver, and a synthesizer that writes down what it
# is given to say, one chunk a line, instead of saying it.
spoken=$scratch/spoken.txt
: >"$spoken"
# The output modules of speech-dispatcher 0.11 and 0.12 misread a message of
# three lines or more whose end marker, a line ".", comes in a later read:
# they get the marker and then lines of the message read a second time, and a
# synthesizer speaks those too. That is not what Orca said, and Orca never
# says a line "." (it drops a dot that starts a line): what follows is cut.
write_down=$scratch/write-down
cat >"$write_down" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$1" | sed '/^[.]\$/,\$d' >>"$spoken"
SCRIPT
chmod +x "$write_down"
echo "default_driver=null" >"$HOME/.libao"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
DisableAutoSpawn
AudioOutputMethod "libao"
AddModule "silent" "sd_generic" "silent.conf"
DefaultModule silent
CONF
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/silent.conf" <<CONF
GenericExecuteSynth "$write_down \\'\$DATA\\'"
GenericMaxChunkLength 100000
GenericDelimiters ""
GenericLanguage "es" "es" "utf-8"
AddVoice "es" "MALE1" "es"
CONF

cleanup() {
    kill "${APP_PID:-}" "${ORCA_PID:-}" "${SPEECHD_PID:-}" 2>/dev/null || true
    # Orca takes a while to quit; the next run may start only once it has.
    if [ -n "${ORCA_PID:-}" ]; then
        (sleep 10 && kill -9 "$ORCA_PID") >/dev/null 2>&1 &
        wait "$ORCA_PID" 2>/dev/null || true
        kill "$!" 2>/dev/null || true
    fi
    stop_x_session
    rm -rf "$scratch"
}
trap cleanup EXIT INT TERM

on_wayland=
if [ "${3:-}" = wayland ]; then
    [ "${2:-}" = gnome-shell ] || fail_environment "Orca runs on Wayland under gnome-shell only"
    on_wayland=1
    # The keys wait until mutter's focus window takes them, asked of its Eval.
    enable_gnome_shell_eval
fi
start_desktop "${2:-openbox}"
if [ -n "$on_wayland" ]; then
    wait_until "$ENVIRONMENT_WAIT" dismiss_gnome_shell_notifications ||
        fail_environment "gnome-shell kept its notifications"
fi
speech-dispatcher -s -t 0 -C "$XDG_CONFIG_HOME/speech-dispatcher" -c unix_socket -S "$socket" \
    >"$scratch/speechd.log" 2>&1 &
SPEECHD_PID=$!
wait_until "$ENVIRONMENT_WAIT" test -S "$socket" || {
    tail "$scratch/speechd.log"
    fail_environment "speech-dispatcher did not start within $ENVIRONMENT_WAIT s"
}

# ORCA_LOG=FILE keeps Orca's debug log there, for a look afterwards. No
# braille display here: Orca would wait for one.
${on_wayland:+env WAYLAND_DISPLAY=$DESKTOP_WAYLAND_DISPLAY XDG_SESSION_TYPE=wayland} \
    orca --user-prefs "$scratch/orca" --disable braille ${ORCA_LOG:+--debug-file "$ORCA_LOG"} \
    >/dev/null 2>&1 &
ORCA_PID=$!
wait_until "$ENVIRONMENT_WAIT" grep -q . "$spoken" ||
    fail_environment "Orca said nothing within $ENVIRONMENT_WAIT s of its start"

LANG=es_ES.UTF-8 "$program" &
APP_PID=$!
status=0
VALTRENA_KEYS=${on_wayland:+mutter} timeout 240 /usr/bin/python3 "$here/orca_run.py" "$spoken" ||
    status=$?
# The run ends by dismissing a failure box: the program ends with 1.
[ "$status" -ne 0 ] || expect_exit "$APP_PID" 1 || status=1
exit "$status"
