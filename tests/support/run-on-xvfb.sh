#!/bin/bash
# SPDX-FileCopyrightText: The Tinqua authors
# SPDX-License-Identifier: MIT
# Runs one command on a private Xvfb display (a free display number chosen by
# Xvfb itself), optionally with openbox (--wm) and a tray host (--tray), and
# stops everything afterwards. --screen WxH sizes the screen (1280x1024);
# each --monitor GEOMETRY (xrandr's W/mmxH/mm+X+Y) makes a monitor of a part
# of it, the first being the primary one. --wm-config FILE starts openbox
# with that configuration (implies --wm). Exit status: the command's.
set -u
want_wm=0
want_tray=0
wm_config=()
screen_size=1280x1024
monitors=()
while [ $# -gt 0 ]; do
    case "$1" in
    --wm) want_wm=1 ;;
    --tray) want_wm=1; want_tray=1 ;;
    --wm-config) want_wm=1; wm_config=(--config-file "$2"); shift ;;
    --screen) screen_size="$2"; shift ;;
    --monitor) monitors+=("$2"); shift ;;
    --) shift; break ;;
    *) break ;;
    esac
    shift
done

workdir=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
    rm -rf "$workdir"
}
trap cleanup EXIT

exec 3>"$workdir/display"
Xvfb -displayfd 3 -screen 0 "${screen_size}x24" -nolisten tcp -noreset >"$workdir/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do
    [ -s "$workdir/display" ] && break
    sleep 0.05
done
exec 3>&-
if [ ! -s "$workdir/display" ]; then
    echo "run-on-xvfb: Xvfb did not start" >&2
    cat "$workdir/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$(head -n1 "$workdir/display")"
unset WAYLAND_DISPLAY

# The screen's own output goes to the first monitor, so that it replaces the
# monitor that covers the whole screen.
output=screen
for index in "${!monitors[@]}"; do
    if ! xrandr --setmonitor "M$((index + 1))" "${monitors[$index]}" "$output" >/dev/null; then
        echo "run-on-xvfb: xrandr could not make monitor ${monitors[$index]}" >&2
        exit 1
    fi
    output=none
done

if [ $want_wm -eq 1 ]; then
    openbox --sm-disable "${wm_config[@]}" >"$workdir/openbox.log" 2>&1 &
    pids+=($!)
    # openbox announces itself before it has finished starting, and a window
    # mapped in between is never managed (it stays unmapped). So a probe
    # window is shown until openbox frames one; a lost probe is shown again.
    for _ in $(seq 1 20); do
        xmessage -title tinqua-wm-probe -geometry +0+0 probe >/dev/null 2>&1 &
        probe=$!
        framed=0
        for _ in $(seq 1 20); do
            if xprop -name tinqua-wm-probe WM_STATE 2>/dev/null | grep -q 'Normal'; then
                framed=1
                break
            fi
            sleep 0.1
        done
        kill "$probe" 2>/dev/null
        wait "$probe" 2>/dev/null
        [ $framed -eq 1 ] && break
    done
    if [ $framed -eq 0 ]; then
        echo "run-on-xvfb: openbox did not manage a window" >&2
        cat "$workdir/openbox.log" >&2
        exit 1
    fi
fi
if [ $want_tray -eq 1 ]; then
    trayer --edge top --align right --widthtype pixel --width 100 --height 24 \
        >"$workdir/trayer.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 1 100); do
        xprop -root 2>/dev/null | grep -q '_NET_SYSTEM_TRAY' && break
        xwininfo -root -tree 2>/dev/null | grep -qi 'panel' && break
        sleep 0.05
    done
fi

"$@"
status=$?
exit $status
