#!/usr/bin/env bash
# The MSI under Wine as a school's IT would deploy it: a silent install for
# the whole machine, the program started from where it was installed and
# through its Start-menu shortcut's target, and a silent uninstall that
# leaves no file behind.
# Usage: msi_install.sh VALTRENA_MSI
set -euo pipefail
msi=$(realpath "$1")
source "$(dirname "$0")/wine.sh"
caption="Valtrena For, While y Do-Loop"
start_wine
trap 'stop_wine' EXIT
drive_c=$WINEPREFIX/drive_c
installed="$drive_c/Program Files/Valtrena"

echo "the package asks for a per-machine install (ALLUSERS=1)"
msiinfo export "$msi" Property | tr -d '\r' | grep -qx $'ALLUSERS\t1' || fail "not a per-machine package"

echo "msiexec /i /qn puts valtrena.exe under Program Files and a Start-menu shortcut"
wine msiexec /i "$(windows_path "$msi")" /qn || fail "msiexec /i ended with $?"
[ -f "$installed/valtrena.exe" ] || fail "no $installed/valtrena.exe"
# Windows puts a per-machine shortcut in ProgramData's Start menu; Wine's
# msiexec puts it in the user's.
shortcut=$(find "$drive_c/ProgramData" "$drive_c/users" -path '*/Start Menu/Programs/Valtrena.lnk' | head -n1)
[ -n "$shortcut" ] || fail "no Valtrena shortcut in the Start menu"
strings --encoding=l "$shortcut" | grep -qi 'valtrena.exe' || strings "$shortcut" | grep -qi 'valtrena.exe' ||
    fail "the shortcut does not point at valtrena.exe"

echo "the installed program opens its window and ends with Salir"
(cd "$installed" && wine "C:\\Program Files\\Valtrena\\valtrena.exe") &
APP_PID=$!
wait_until 60 window_id "$caption" || fail "the installed program showed no window"
wait_for_active "$caption" >/dev/null || fail "the window has no focus"
xdotool mousemove --window "$(window_id "$caption")" 184 116 click 1
expect_exit "$APP_PID" 0 || fail "the installed program did not end with 0"

echo "msiexec /x /qn removes the program, its folder and the shortcut"
wine msiexec /x "$(windows_path "$msi")" /qn || fail "msiexec /x ended with $?"
[ ! -e "$installed" ] || fail "left behind: $(find "$installed")"
[ ! -e "$shortcut" ] || fail "left behind: $shortcut"
echo "all checks of the MSI passed"
