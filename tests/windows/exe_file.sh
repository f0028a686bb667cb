#!/usr/bin/env bash
# The Windows program as a file: its version record read back from the
# resources, its icon and manifest, a GUI subsystem (no console window), and
# imports from Windows' own DLLs only, so that it runs with nothing installed.
# Usage: exe_file.sh VALTRENA_EXE
set -euo pipefail
exe=$1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

resources=$(wrestool --list "$exe")
echo "$resources"
grep -q -- '--type=14 ' <<<"$resources" || fail "no icon group"
grep -q -- '--type=24 --name=1 --language=0 ' <<<"$resources" || fail "no application manifest"
grep -q -- '--type=16 --name=1 --language=3082 ' <<<"$resources" || fail "no Spanish (Spain) version record"

echo "the version record, as Windows' file properties show it"
record=$(wrestool --extract --raw --type=16 "$exe" | python3 -c '
import struct, sys
data = sys.stdin.buffer.read()

def text(at):
    end = at
    while data[end:end + 2] != b"\0\0":
        end += 2
    return data[at:end].decode("utf-16-le"), end + 2

def walk(at, path):
    length, value_length, kind = struct.unpack_from("<HHH", data, at)
    key, end = text(at + 6)
    value_at = (end + 3) & ~3
    if key == "VS_VERSION_INFO":
        file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<4I", data, value_at + 8)
        print("FixedFileVersion=%d.%d.%d.%d" % (file_ms >> 16, file_ms & 0xFFFF, file_ls >> 16, file_ls & 0xFFFF))
        print("FixedProductVersion=%d.%d.%d.%d" % (product_ms >> 16, product_ms & 0xFFFF, product_ls >> 16, product_ls & 0xFFFF))
    elif key == "Translation":
        print("Translation=%04X %d" % struct.unpack_from("<HH", data, value_at))
    elif kind == 1 and value_length:
        print("%s/%s=%s" % (path, key, text(value_at)[0]))
    child = (value_at + (value_length * (2 if kind == 1 else 1)) + 3) & ~3
    while child < at + length:
        child_length = struct.unpack_from("<H", data, child)[0]
        walk(child, key)
        child = (child + child_length + 3) & ~3

walk(0, "")
')
echo "$record"
for expected in FixedFileVersion=1.0.0.0 FixedProductVersion=1.0.0.0 \
    0C0A04B0/FileVersion=1.00 0C0A04B0/ProductVersion=1.00 0C0A04B0/ProductName=Valtrena \
    "0C0A04B0/FileDescription=Valtrena For, While y Do-Loop" "Translation=0C0A 1200"; do
    grep -qxF "$expected" <<<"$record" || fail "the version record lacks $expected"
done

echo "a GUI program that imports only Windows' own DLLs"
headers=$(x86_64-w64-mingw32-objdump --private-headers "$exe")
grep -qE '^Subsystem\s+0+2\s' <<<"$headers" || fail "not a GUI (windows) subsystem program"
dlls=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers" | tr 'A-Z' 'a-z' | sort -u)
echo "$dlls" | tr '\n' ' '
echo
foreign=$(grep -vxE '(advapi32|api-ms-win-[a-z0-9-]+|comdlg32|d2d1|d3d11|d3d9|dwmapi|dwrite|dxgi|gdi32|imm32|kernel32|msvcrt|netapi32|ole32|oleaut32|setupapi|shell32|shlwapi|user32|userenv|uxtheme|version|winmm|ws2_32|wtsapi32|authz|cfgmgr32|shcore|mpr|ntdll|winspool\.drv|comctl32|crypt32|bcrypt|rpcrt4|usp10|dnsapi|iphlpapi|secur32)(\.dll)?' <<<"$dlls" || true)
[ -z "$foreign" ] || fail "imports DLLs that Windows does not have: $foreign"
echo "all checks of the file passed"
