#!/bin/bash
# SPDX-FileCopyrightText: The Tinqua authors
# SPDX-License-Identifier: MIT
# The installer run silently under Wine, into a folder named with letters
# beyond ASCII, installs the program with its licences, its Start menu entry
# (starting in the program folder) and the .tqc file type. The installed
# program keeps its history in the user's folder, where it also moves a
# history an earlier build kept in the program folder. The uninstaller removes
# what was installed and keeps the user's history and settings. Needs DISPLAY
# (with a window manager), WINEPREFIX and TINQUA_WINE.
#   installer.sh <tinqua-<version>-setup.exe>
set -euo pipefail
fail() {
    echo "installer: $*" >&2
    exit 1
}
wine=$TINQUA_WINE
drive_c=$WINEPREFIX/drive_c
windows_folder='C:\Program Files\Kelvo\Jösé Ünïcode Tinqua'
folder="$drive_c/Program Files/Kelvo/Jösé Ünïcode Tinqua"
menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tinqua.lnk"
settings='HKCU\SOFTWARE\Kelvo\Tinqua\3.0'

here=$(dirname "$(realpath "$0")")

# The folder is given as an earlier installation's, which the installer takes
# again (its /D= must not be quoted, and Wine quotes an argument with blanks).
"$wine" reg add 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kelvo.Tinqua' \
    /v InstallLocation /t REG_SZ /d "$windows_folder" /f >/dev/null
"$wine" "Z:$(realpath "$1")" /S
for file in tinqua.exe colors.dat Qt6Core.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll \
    LICENSE.txt THIRD-PARTY-NOTICES.txt uninstall.exe; do
    [ -f "$folder/$file" ] || fail "$file was not installed"
done
# Only the portable zip carries the mark of a portable copy.
[ -e "$folder/portable.txt" ] && fail "portable.txt was installed"
[ -f "$menu" ] || fail "no Start menu entry"
start_folder=$(python3 "$here/shortcut-folder.py" "$menu")
[ "$start_folder" = "$windows_folder" ] ||
    fail "the Start menu entry starts in '$start_folder', not in the program folder"
"$wine" reg query 'HKCU\Software\Classes\.tqc' /ve | tr -d '\r' | grep -q 'Kelvo.Tinqua.History' ||
    fail ".tqc is not registered"
"$wine" reg query 'HKCU\Software\Classes\Kelvo.Tinqua.History\shell\open\command' /ve | tr -d '\r' |
    grep -qF 'Tinqua\tinqua.exe" "%1"' || fail "the .tqc open command is wrong"
echo "installed: $(cd "$folder" && find . -type f | wc -l) files"

# The installed program, whose folder Wine lets it write to, as an elevated
# run could on Windows: the history an earlier build left in the program
# folder moves to the user's folder, where the program keeps its history.
# (Wine names the user's folder after the Linux user.)
history_folder="$drive_c/users/$(id -un)/AppData/Local/Kelvo/Tinqua"
[ -e "$history_folder/history.tqc" ] && fail "a history is in the user's folder before the start"
"$here/end-to-end.sh" "$folder" "$history_folder/history.tqc" "$folder/history.tqc"
[ -e "$folder/history.tqc" ] && fail "the installed program wrote its history to its own folder"

# What the user made with it, which the uninstaller must keep; and once more
# a history an earlier build left in the program folder, which must not keep
# the folder from being removed.
printf 'R:1 G:2 B:3,197121\r\n\r\n' >"$history_folder/history.tqc"
printf 'R:4 G:5 B:6,394500\r\n\r\n' >"$folder/history.tqc"
"$wine" reg add "$settings" /v last_color /t REG_SZ /d abcdef /f >/dev/null

# The uninstaller copies itself away and returns at once: wait for its work.
"$wine" "$windows_folder\\uninstall.exe" /S
for _ in $(seq 1 300); do
    [ -e "$folder" ] || break
    sleep 0.1
done
"${wine%64}server" -w
[ -e "$folder" ] && fail "left behind: $(cd "$folder" && find . | tr '\n' ' ')"
[ -e "$menu" ] && fail "the Start menu entry was left"
"$wine" reg query 'HKCU\Software\Classes\Kelvo.Tinqua.History' >/dev/null 2>&1 &&
    fail "the file type was left registered"
grep -q 'R:1 G:2 B:3' "$history_folder/history.tqc" || fail "the user's history was removed"
grep -q 'R:4 G:5 B:6' "$history_folder/history from the program folder.tqc" ||
    fail "the history in the program folder was not moved to the user's folder"
"$wine" reg query "$settings" /v last_color | tr -d '\r' | grep -q abcdef ||
    fail "the user's settings were removed"
echo "installer: passed"
