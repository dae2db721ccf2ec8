#!/bin/bash
# On a running X display: starts Tinqua, saves a screenshot of its main
# window, then closes it with its Close button.  usage: OUT.png PROGRAM [ARGS]
set -u
out=$1
shift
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
# the Close button sits at (416, 272) with size 57 x 20 in the window
xdotool mousemove --window "$window" 444 282 click 1
for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "Tinqua did not close; stopping it" >&2
    kill "$pid"
fi
wait "$pid"
