# Sourced by the scripts that drive the real program: a private X server
# (Xvfb) with a window manager, and bounded waits instead of sleeps.

# fail MESSAGE: reports a failed check of the program and ends the script.
fail() {
    echo "FAIL: program: $*" >&2
    exit 1
}

# fail_environment MESSAGE: the same when what the run needs around the
# program (an X server, a bus, a window manager) let it down. What came up is
# ended here, whatever traps the script has set by then, so that nothing is
# left running to keep CTest waiting.
fail_environment() {
    echo "FAIL: environment: $*" >&2
    stop_x_session
    exit 1
}

# How long the environment may take to come up: on a busy 2-core machine a
# window manager has taken more than 30 s to start.
ENVIRONMENT_WAIT=60

# wait_until SECONDS COMMAND...: polls COMMAND every 50 ms until it succeeds.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@" >/dev/null 2>&1; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "timed out waiting for: $*" >&2
            return 1
        fi
        sleep 0.05
    done
}

# came_up PID COMMAND...: waits up to ENVIRONMENT_WAIT until COMMAND
# succeeds, as what process PID starts comes up; fails at once when PID has
# ended, as nothing more will come. On failure NOT_UP says which it was.
came_up() {
    wait_until "$ENVIRONMENT_WAIT" ended_or "$@" 2>/dev/null && "${@:2}" >/dev/null 2>&1 && return
    if kill -0 "$1" 2>/dev/null; then
        NOT_UP="not within $ENVIRONMENT_WAIT s"
    else
        NOT_UP="its process has exited"
    fi
    return 1
}

# ended_or PID COMMAND...: whether PID has ended or COMMAND succeeds.
ended_or() {
    ! kill -0 "$1" 2>/dev/null || "${@:2}"
}

# start_x_server [DPI] [WIDTHxHEIGHT]: starts Xvfb on a free display and
# exports DISPLAY.
start_x_server() {
    local dpi=${1:-96} size=${2:-1280x1024}
    local displayfile
    displayfile=$(mktemp)
    # Not on CTest's output: a server left behind would keep CTest waiting.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi "$dpi" -nolisten tcp 3>"$displayfile" \
        >/dev/null 2>&1 &
    XVFB_PID=$!
    came_up "$XVFB_PID" test -s "$displayfile" ||
        fail_environment "Xvfb did not start: $NOT_UP"
    export DISPLAY=":$(cat "$displayfile")"
    rm -f "$displayfile"
}

# start_window_manager COMMAND...: starts a window manager on DISPLAY and
# waits until it manages the screen.
start_window_manager() {
    local said
    said=$(mktemp)
    "$@" >"$said" 2>&1 &
    WM_PID=$!
    # Not "not found": the property is set once the manager runs.
    if ! came_up "$WM_PID" x_window_manager_runs; then
        # A slow start or a failed one: its last words.
        tail -n 5 "$said" >&2
        rm -f "$said"
        return 1
    fi
    rm -f "$said"
}

# start_x_session [DPI] [WIDTHxHEIGHT]: an X server with openbox running on it.
# stop_x_session ends both.
start_x_session() {
    start_x_server "$@"
    start_window_manager openbox --sm-disable ||
        fail_environment "openbox did not start: $NOT_UP"
}

stop_x_session() {
    local pid
    for pid in ${WM_PID:-} ${XVFB_PID:-} ${SYSTEM_BUS_PID:-}; do
        kill "$pid" 2>/dev/null || continue
        # One that ignores the request is not waited for without end.
        wait_until 10 ended_or "$pid" false || kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}

# start_desktop MANAGER: a desktop's own window manager at that desktop's
# defaults, with the X display it manages: openbox, kwin_x11, xfwm4 or
# marco on Xvfb, or gnome-shell headless or kwin_wayland on a virtual
# screen, each a Wayland compositor with its own Xwayland. Runs on a private
# session bus, with a private XDG_RUNTIME_DIR. Sets DESKTOP_WAYLAND_DISPLAY
# to the compositor's Wayland display, empty on X11.
start_desktop() {
    # Desktops keep some defaults of their own, such as GNOME's for dialogs.
    local -A desktop_names=([gnome-shell]=GNOME [kwin_x11]=KDE [kwin_wayland]=KDE [xfwm4]=XFCE
        [marco]=MATE)
    export XDG_CURRENT_DESKTOP=${desktop_names[$1]:-}
    DESKTOP_WAYLAND_DISPLAY=
    case $1 in
    gnome-shell) start_gnome_shell ;;
    kwin_wayland) start_kwin_wayland ;;
    *) start_x11_desktop "$1" ;;
    esac
}

# start_x11_desktop MANAGER: Xvfb with MANAGER on it.
start_x11_desktop() {
    start_x_server
    # What the bus starts, such as kwin's shortcut service, needs the display.
    dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR
    case $1 in
    openbox) start_window_manager openbox --sm-disable ;;
    kwin_x11) start_window_manager env KWIN_COMPOSE=N kwin_x11 ;;
    xfwm4) start_window_manager xfwm4 --compositor=off ;;
    marco) start_window_manager marco --no-composite ;;
    esac || fail_environment "$1 did not start: $NOT_UP"
}

# start_gnome_shell: gnome-shell, headless, as a Wayland compositor that
# starts its own Xwayland; exports that server's DISPLAY and XAUTHORITY.
start_gnome_shell() {
    # Its login manager is asked on the system bus: a private, empty one.
    local bus=$XDG_RUNTIME_DIR/system_bus arguments
    # As a booted system has it; mutter would make it without the others'
    # write permission, and then refuse it.
    [ -d /tmp/.X11-unix ] || install -d -m 1777 /tmp/.X11-unix
    dbus-daemon --session --address="unix:path=$bus" --nofork --nopidfile >/dev/null 2>&1 &
    SYSTEM_BUS_PID=$!
    export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$bus
    wait_until "$ENVIRONMENT_WAIT" test -S "$bus" ||
        fail_environment "the system bus did not start within $ENVIRONMENT_WAIT s"
    DESKTOP_WAYLAND_DISPLAY=valtrena-wayland
    gnome-shell --headless --virtual-monitor 1280x1024 --wayland-display "$DESKTOP_WAYLAND_DISPLAY" \
        >"$XDG_RUNTIME_DIR/gnome-shell.log" 2>&1 &
    WM_PID=$!
    came_up "$WM_PID" pgrep -P "$WM_PID" -x Xwayland ||
        fail_environment "gnome-shell started no Xwayland: $NOT_UP"
    arguments=$(tr '\0' '\n' <"/proc/$(pgrep -P "$WM_PID" -x Xwayland)/cmdline")
    DISPLAY=$(grep -m1 '^:' <<<"$arguments")
    XAUTHORITY=$(grep -A1 -x -- -auth <<<"$arguments" | tail -n1)
    export DISPLAY XAUTHORITY
    wait_for_x_window_manager ||
        fail_environment "gnome-shell did not manage its X display within $ENVIRONMENT_WAIT s"
    # It ends its start in the overview, which a user leaves before using a
    # window. While the overview is up it gives no window the keyboard, and
    # a request to leave it before the start has ended is forgotten; the
    # shell logs this message, its own "started", once the start has ended.
    came_up "$WM_PID" grep -q 'GNOME Shell started at' "$XDG_RUNTIME_DIR/gnome-shell.log" ||
        fail_environment "gnome-shell did not end its start: $NOT_UP"
    gnome_shell_overview Set "<false>" >/dev/null ||
        fail_environment "gnome-shell refused to leave its overview"
    wait_until "$ENVIRONMENT_WAIT" gnome_shell_overview_left ||
        fail_environment "gnome-shell did not leave its overview within $ENVIRONMENT_WAIT s"
}

# gnome_shell_overview Get|Set [VALUE]: gets or sets whether gnome-shell
# shows its overview.
gnome_shell_overview() {
    gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method "org.freedesktop.DBus.Properties.$1" org.gnome.Shell OverviewActive "${@:2}"
}

# gnome_shell_overview_left: whether the overview is gone, its animation done.
gnome_shell_overview_left() {
    [ "$(gnome_shell_overview Get)" = "(<false>,)" ]
}

# dismiss_gnome_shell_notifications: takes away the notifications the shell
# shows as it starts (running as root, in unsafe mode), before a screen reader
# starts: their banners would go a few seconds later while it listens, and
# Orca 48 takes a new object at a gone one's address for gone too, and stays
# silent on it. Succeeds once none was left to take; needs the shell's Eval
# (see enable_gnome_shell_eval).
dismiss_gnome_shell_notifications() {
    gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.gnome.Shell.Eval \
        "Main.messageTray.getSources().map(source => source.destroy()).length" |
        grep -qx "(true, '0')"
}

# enable_gnome_shell_eval: lets the next gnome-shell answer its Eval, which it
# does only in its unsafe mode: a one-line extension turns that on, in
# XDG_DATA_HOME (which must be private). Shells from 45 on load extensions as
# modules.
enable_gnome_shell_eval() {
    local extension=$XDG_DATA_HOME/gnome-shell/extensions/view@valtrena.test shell_version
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
}

# start_kwin_wayland: KDE Plasma's compositor on a virtual screen, with its
# Xwayland; exports that server's DISPLAY and XAUTHORITY.
start_kwin_wayland() {
    local started=$XDG_RUNTIME_DIR/kwin-started binary=$XDG_RUNTIME_DIR/kwin_wayland
    local first=$XDG_RUNTIME_DIR/kwin-first-program
    # kwin tells the programs it starts where its X display is.
    cat >"$first" <<SCRIPT
#!/bin/sh
printf '%s\n%s\n' "\$DISPLAY" "\$XAUTHORITY" >"$started.part" && mv "$started.part" "$started"
SCRIPT
    chmod +x "$first"
    # The installed binary has a file capability that some containers refuse
    # to grant; a plain copy starts everywhere.
    cp "$(command -v kwin_wayland)" "$binary"
    DESKTOP_WAYLAND_DISPLAY=valtrena-wayland
    # Without permission checks kwin takes xdotool's input through Xwayland.
    KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 "$binary" --virtual --xwayland --width 1280 --height 1024 \
        --socket "$DESKTOP_WAYLAND_DISPLAY" "$first" \
        >"$XDG_RUNTIME_DIR/kwin_wayland.log" 2>&1 &
    WM_PID=$!
    came_up "$WM_PID" test -s "$started" ||
        fail_environment "kwin_wayland started no program: $NOT_UP"
    { read -r DISPLAY && read -r XAUTHORITY; } <"$started"
    export DISPLAY XAUTHORITY
    wait_for_x_window_manager ||
        fail_environment "kwin_wayland did not manage its X display within $ENVIRONMENT_WAIT s"
}

# x_window_manager_runs: whether a window manager runs on DISPLAY. An
# Xwayland that never comes up still takes connections: each try is bounded.
x_window_manager_runs() {
    timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}

# wait_for_x_window_manager: until a window manager runs on DISPLAY.
wait_for_x_window_manager() {
    wait_until "$ENVIRONMENT_WAIT" x_window_manager_runs
}

CAPTION="Valtrena For, While y Do-Loop"

# launch PROGRAM: starts the program and waits for its window; sets APP_PID
# and WINDOW.
launch() {
    "$1" &
    APP_PID=$!
    # The first start on a fresh system also fills the font cache.
    wait_until 60 window_id "$CAPTION" || {
        kill -0 "$APP_PID" 2>/dev/null || fail "the program ended before its window mapped"
        fail "the window did not map on the X display within 60 s"
    }
    WINDOW=$(window_id "$CAPTION")
}

# click X Y: a left click at logical pixel (X, Y) of WINDOW's client area.
click() {
    xdotool mousemove --window "$WINDOW" "$1" "$2" click 1
}

# window_id TITLE: the id of the visible window named exactly TITLE that the
# window manager manages (mutter's frames carry their window's title too).
window_id() {
    local id client managed
    # No list at all while no window is managed, under some window managers.
    managed=$(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*')
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        for client in $managed; do
            if [ $((client)) -eq "$id" ]; then
                echo "$id"
                return 0
            fi
        done
    done
    return 1
}

# active_is TITLE: whether the window with the keyboard focus is named TITLE.
active_is() {
    [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "$1" ]
}

# wait_for_active TITLE: waits until the window named exactly TITLE has the
# keyboard focus, so that typed keys reach it; prints its id.
wait_for_active() {
    wait_until 10 active_is "$1" && xdotool getactivewindow
}

# expect_exit PID STATUS: waits (bounded) for the program, a child of this
# shell, to end, and checks its exit status.
expect_exit() {
    wait_until 20 sh -c "! kill -0 $1" || return 1
    local status=0
    wait "$1" || status=$?
    [ "$status" -eq "$2" ] || { echo "exit status $status, expected $2" >&2; return 1; }
}

# client_of WINDOW: "left top width height" of the window's client area in
# screen pixels. (xdotool's getwindowgeometry counts the frame twice under a
# reparenting window manager; xwininfo does not.)
client_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}'
}

# frame_of WINDOW: "left top right bottom" of the window with its frame, in
# screen pixels.
frame_of() {
    local x y w h l r t b
    read -r x y w h < <(client_of "$1")
    read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d , | grep . || echo 0 0 0 0)
    echo "$((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))"
}

# pane_covered MAIN DIALOG: "WIDTHxHEIGHT" of the results pane, which lies at
# (264, 8), 185 x 145, in the main window's client area, that the dialog's
# frame covers; 0x0 when it covers none.
pane_covered() {
    local x y left top right bottom width height
    read -r x y _ _ < <(client_of "$1")
    read -r left top right bottom < <(frame_of "$2")
    width=$(($(min "$right" $((x + 264 + 185))) - $(max "$left" $((x + 264)))))
    height=$(($(min "$bottom" $((y + 8 + 145))) - $(max "$top" $((y + 8)))))
    if [ "$width" -le 0 ] || [ "$height" -le 0 ]; then
        echo 0x0
    else
        echo "${width}x${height}"
    fi
}

min() { echo $(($1 < $2 ? $1 : $2)); }
max() { echo $(($1 > $2 ? $1 : $2)); }

# pane_uncovered MAIN DIALOG: whether the dialog's frame stays off the pane.
pane_uncovered() {
    [ "$(pane_covered "$1" "$2")" = 0x0 ]
}
