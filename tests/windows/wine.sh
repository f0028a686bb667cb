# Sourced by the Windows checks: a private Wine prefix on a private X server
# with a window manager (Wine's windows get no keyboard focus without one).
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/xsession.sh"

# No Mono or Gecko downloads, no menu entries or file associations written
# into the real home, and no Wine chatter on stderr.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEDEBUG=-all

# start_wine: an X session and a fresh prefix (the first start in a prefix
# takes several seconds). Debian's Wine does not find its own fonts: without
# Tahoma every caption turns serif, without Marlett the title-bar buttons
# show letters, so they are copied in.
start_wine() {
    start_x_session
    WINE_HOME=$(mktemp -d)
    # Wine takes the Windows regional settings from the C library's locale,
    # and falls back to English (United States) when that is not installed.
    export LOCPATH=$WINE_HOME/locales
    mkdir "$LOCPATH"
    localedef -i es_ES -f UTF-8 "$LOCPATH/es_ES.UTF-8"
    localedef -i en_US -f UTF-8 "$LOCPATH/en_US.UTF-8"
    export WINEPREFIX=$WINE_HOME/prefix
    wineboot --init >/dev/null 2>&1
    wineserver --wait
    cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
}

stop_wine() {
    wineserver --kill 2>/dev/null || true
    stop_x_session
    rm -rf "${WINE_HOME:-}"
}

# windows_path UNIX_PATH: the same file as Wine's programs name it.
windows_path() {
    winepath --windows "$1" 2>/dev/null
}
