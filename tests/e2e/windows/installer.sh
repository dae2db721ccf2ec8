#!/bin/bash
# SPDX-FileCopyrightText: The Tinqua authors
# SPDX-License-Identifier: MIT
# The installer run silently under Wine installs the program, its Start menu
# entry and the .tqc file type; its uninstaller removes them and keeps the
# user's history and settings. Needs WINEPREFIX and TINQUA_WINE.
#   installer.sh <tinqua-<version>-setup.exe>
set -euo pipefail
fail() {
    echo "installer: $*" >&2
    exit 1
}
wine=$TINQUA_WINE
drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/Kelvo/Tinqua"
menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tinqua.lnk"
settings='HKCU\SOFTWARE\Kelvo\Tinqua\3.0'

"$wine" "Z:$(realpath "$1")" /S
for file in tinqua.exe colors.dat Qt6Core.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll \
    uninstall.exe; do
    [ -f "$folder/$file" ] || fail "$file was not installed"
done
[ -f "$menu" ] || fail "no Start menu entry"
"$wine" reg query 'HKCU\Software\Classes\.tqc' /ve | tr -d '\r' | grep -q 'Kelvo.Tinqua.History' ||
    fail ".tqc is not registered"
"$wine" reg query 'HKCU\Software\Classes\Kelvo.Tinqua.History\shell\open\command' /ve | tr -d '\r' |
    grep -qF 'Tinqua\tinqua.exe" "%1"' || fail "the .tqc open command is wrong"
echo "installed: $(cd "$folder" && find . -type f | wc -l) files"

# What the user made with it, which the uninstaller must keep.
# (Wine names the user's folder after the Linux user.)
history_folder="$drive_c/users/$(id -un)/AppData/Local/Kelvo/Tinqua"
mkdir -p "$history_folder"
printf 'R:1 G:2 B:3,197121\r\n\r\n' >"$history_folder/history.tqc"
"$wine" reg add "$settings" /v last_color /t REG_SZ /d abcdef /f >/dev/null

# The uninstaller copies itself away and returns at once: wait for its work.
"$wine" "C:\\Program Files\\Kelvo\\Tinqua\\uninstall.exe" /S
for _ in $(seq 1 300); do
    [ -e "$folder" ] || break
    sleep 0.1
done
"${wine%64}server" -w
[ -e "$folder" ] && fail "left behind: $(cd "$folder" && find . | tr '\n' ' ')"
[ -e "$menu" ] && fail "the Start menu entry was left"
"$wine" reg query 'HKCU\Software\Classes\Kelvo.Tinqua.History' >/dev/null 2>&1 &&
    fail "the file type was left registered"
[ -f "$history_folder/history.tqc" ] || fail "the user's history was removed"
"$wine" reg query "$settings" /v last_color | tr -d '\r' | grep -q abcdef ||
    fail "the user's settings were removed"
echo "installer: passed"
