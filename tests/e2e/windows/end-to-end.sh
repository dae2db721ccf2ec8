#!/bin/bash
# SPDX-FileCopyrightText: The Tinqua authors
# SPDX-License-Identifier: MIT
# tinqua.exe under Wine, driven as a user drives it: a drag of the target tool
# over a window of a known colour commits that colour; after Close the
# registry and the automatic history hold it. Needs DISPLAY (with a window
# manager), WINEPREFIX and TINQUA_WINE.
#   end-to-end.sh <program folder> <where history.tqc must be> [<where to put it first>]
# The program runs in place. A history of two colours is put where the third
# argument says (by default where it must end up); when the two differ, the
# program must have moved it.
set -euo pipefail
source "$(dirname "$0")/../../support/main-window-places.sh"
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "end-to-end: $*" >&2
    if [ -n "${TINQUA_E2E_KEEP:-}" ] && [ -f "$work/at-release.png" ]; then
        cp "$work/at-release.png" "$TINQUA_E2E_KEEP"
        echo "end-to-end: the screen at the release is in $TINQUA_E2E_KEEP" >&2
    fi
    exit 1
}
key='HKCU\SOFTWARE\Kelvo\Tinqua\3.0'

program_folder=$1
history=$2
seed=${3:-$2}
mkdir -p "$(dirname "$seed")"
printf 'R:255 G:0 B:0,255\r\nR:0 G:255 B:0,65280\r\n\r\n' >"$seed"
"$TINQUA_WINE" reg delete "$key" /f >/dev/null 2>&1 || true
"$TINQUA_WINE" reg add "$key" /v AutoSaveHistory /t REG_SZ /d True /f >/dev/null

# The patch of a known colour, below where the main window opens (the middle
# of the screen) and away from the magnifier's corners.
display -title patch -geometry +700+720 -size 200x200 xc:'#123456' &
pids+=($!)
for _ in $(seq 1 100); do
    xdotool search --name '^patch$' >/dev/null 2>&1 && break
    sleep 0.1
done

(cd "$program_folder" && exec "$TINQUA_WINE" tinqua.exe) &
program=$!
pids+=("$program")
window=
for _ in $(seq 1 300); do
    window=$(xdotool search --onlyvisible --name '^Tinqua v' 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "the main window did not appear"
sleep 1 # let it paint and settle
xdotool windowactivate --sync "$window" 2>/dev/null || true
caption=$(xdotool getwindowname "$window")
echo "caption: $caption"
[[ "$caption" == "Tinqua v"*" - Blue" ]] || fail "unexpected caption '$caption'"

# shellcheck disable=SC2086 # the places are "x y"
xdotool mousemove --window "$window" $TARGET_TOOL mousedown 1
for step in "400 300" "600 600" "750 800" "800 840"; do
    # shellcheck disable=SC2086
    xdotool mousemove $step
    sleep 0.1
done
# What the screen showed at the release, for a failure's inspection.
import -window root "$work/at-release.png" 2>/dev/null || true
xdotool mouseup 1
sleep 0.5
caption=$(xdotool getwindowname "$window")
echo "caption after the drag: $caption"

# shellcheck disable=SC2086
xdotool mousemove --window "$window" $CLOSE_BUTTON click 1
for _ in $(seq 1 100); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program" 2>/dev/null && fail "the program did not close"
wait "$program" || fail "the program exited with status $?"

settings=$("$TINQUA_WINE" reg query "$key" | tr -d '\r')
echo "$settings"
grep -Eq '^ +last_color +REG_SZ +123456$' <<<"$settings" || fail "last_color is not 123456"
grep -Eq '^ +AutoSaveHistory +REG_SZ +True$' <<<"$settings" || fail "AutoSaveHistory was lost"
expected=$(printf 'R:255 G:0 B:0,255\r\nR:0 G:255 B:0,65280\r\nR:18 G:52 B:86,5649426\r\n\r\n' | od -c)
[ -f "$history" ] || fail "no history at $history"
actual=$(od -c <"$history")
[ "$actual" = "$expected" ] || fail "history.tqc is $(cat -A "$history")"
if [ "$seed" != "$history" ] && [ -e "$seed" ]; then
    fail "the history at $seed was not moved"
fi
echo "history.tqc ($history):"
tr -d '\r' <"$history"
echo "end-to-end: passed"
