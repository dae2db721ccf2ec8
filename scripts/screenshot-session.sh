#!/bin/bash
# SPDX-FileCopyrightText: The Tinqua authors
# SPDX-License-Identifier: MIT
# On a running X display: starts Tinqua, saves a screenshot of its main
# window, then closes it with its Close button.  usage: OUT.png PROGRAM [ARGS]
# With --guide FOLDER instead of OUT.png it saves the user guide's pictures
# into FOLDER: the main window, the scheme row, the history menu, a drag with
# the magnifier and the window after it.
set -u
. "$(dirname "$0")/../tests/support/main-window-places.sh"
guide=""
if [ "${1:-}" = "--guide" ]; then
    guide=$2
    out="$guide/main-window.png"
    shift 2
else
    out=$1
    shift
fi
"$@" &
pid=$!
window=""
for _ in $(seq 1 100); do
    window=$(xdotool search --name '^Tinqua v' 2>/dev/null | head -n1)
    [ -n "$window" ] && break
    sleep 0.1
done
if [ -z "$window" ]; then
    echo "Tinqua did not show its window" >&2
    kill "$pid" 2>/dev/null
    exit 1
fi
sleep 1 # let it paint
import -window "$window" "$out"

# The screen round the window: W x H pixels from its client area's corner, less a margin.
around() {
    local x y
    x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print $NF}')
    y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ {print $NF}')
    import -window root -crop "$2x$3+$((x > 40 ? x - 40 : 0))+$((y > 40 ? y - 40 : 0))" +repage "$1"
}

if [ -n "$guide" ]; then
    # positions in the window's client area, in pixels
    xdotool mousemove --window "$window" 312 282 click 1 # Scheme
    sleep 0.5
    import -window "$window" "$guide/scheme-row.png"
    xdotool mousemove --window "$window" 312 282 click 1 # Scheme again: short window
    sleep 0.3
    xdotool mousemove --window "$window" 404 20 click 1 # the first history entry
    sleep 0.2
    xdotool mousemove --window "$window" 404 20 click 3 # its menu
    sleep 0.5
    around "$guide/history-menu.png" 760 380
    xdotool key Escape
    sleep 0.3
    # drag the target tool over the window's own colour field
    xdotool mousemove --window "$window" $TARGET_TOOL mousedown 1
    for step in "300 200" "200 150" "120 100"; do
        xdotool mousemove --window "$window" $step
        sleep 0.2
    done
    sleep 0.5
    import -window root -crop 860x700+0+0 +repage "$guide/magnifier.png"
    xdotool mouseup 1
    sleep 0.5
    import -window "$window" "$guide/after-drag.png"
fi

xdotool mousemove --window "$window" $CLOSE_BUTTON click 1
for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "Tinqua did not close; stopping it" >&2
    kill "$pid"
fi
wait "$pid"
