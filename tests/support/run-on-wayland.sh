#!/bin/bash
# SPDX-FileCopyrightText: The Tinqua authors
# SPDX-License-Identifier: MIT
# Runs one command on a private Wayland compositor (weston) with a private
# session bus, and stops everything afterwards. Exit status: the command's.
#   --pointer          weston's X11 backend inside a private Xvfb, so that
#                      xdotool on that Xvfb (DISPLAY) moves a real pointer;
#                      otherwise the headless backend (no seat)
#   --portal BACKEND   the real xdg-desktop-portal frontend with BACKEND (the
#                      tests' portal backend) as its Screenshot and Access
# Exported: WAYLAND_DISPLAY, DBUS_SESSION_BUS_ADDRESS, XDG_RUNTIME_DIR,
# TINQUA_TEST_EMPTY_BUS (the address of a second bus with nothing on it).
set -u
want_pointer=0
portal_backend=
while [ $# -gt 0 ]; do
    case "$1" in
    --pointer) want_pointer=1 ;;
    --portal) portal_backend=$2; shift ;;
    --) shift; break ;;
    *) break ;;
    esac
    shift
done

workdir=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
    rm -rf "$workdir"
}
trap cleanup EXIT

fail() {
    echo "run-on-wayland: $1" >&2
    for log in "$workdir"/*.log; do
        [ -s "$log" ] && { echo "--- $log" >&2; cat "$log" >&2; }
    done
    exit 1
}

# wait_for_file FILE: up to 10 s
wait_for_file() {
    for _ in $(seq 1 200); do
        [ -s "$1" ] || [ -S "$1" ] && return 0
        sleep 0.05
    done
    return 1
}

export XDG_RUNTIME_DIR="$workdir/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS

# Session buses that start nothing by themselves.
start_bus() {
    local name=$1
    mkdir -p "$workdir/$name-services"
    cat >"$workdir/$name.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$workdir/$name-socket</listen>
  <servicedir>$workdir/$name-services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
    dbus-daemon --config-file="$workdir/$name.conf" --nofork --print-address=3 \
        3>"$workdir/$name-address" >"$workdir/$name.log" 2>&1 &
    pids+=($!)
    wait_for_file "$workdir/$name-address" || fail "dbus-daemon did not start"
}
start_bus bus
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$workdir/bus-address")
start_bus empty-bus
export TINQUA_TEST_EMPTY_BUS=$(head -n1 "$workdir/empty-bus-address")

socket="tinqua-wayland-$$"
if [ $want_pointer -eq 1 ]; then
    exec 3>"$workdir/display"
    # One pixel wider and taller than weston's window: the pointer can leave it (below).
    Xvfb -displayfd 3 -screen 0 1025x769x24 -nolisten tcp -noreset >"$workdir/xvfb.log" 2>&1 &
    pids+=($!)
    exec 3>&-
    wait_for_file "$workdir/display" || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$workdir/display")"
    weston --no-config --backend=x11-backend.so --use-pixman --width=1024 --height=768 \
        --socket="$socket" --idle-time=0 >"$workdir/weston.log" 2>&1 &
    pids+=($!)
else
    weston --no-config --backend=headless-backend.so --socket="$socket" --idle-time=0 \
        >"$workdir/weston.log" 2>&1 &
    pids+=($!)
fi
wait_for_file "$XDG_RUNTIME_DIR/$socket" || fail "weston did not start"
export WAYLAND_DISPLAY="$socket"
if [ $want_pointer -eq 1 ]; then
    # Weston's X11 backend takes the pointer's place from the X events that tell
    # it the pointer entered its window, and after that follows only the moves.
    # Its window opens under the pointer, and whether that counts as entering
    # depends on timing: the pointer leaves and enters once, so that weston's
    # pointer is where xdotool puts it.
    # The window must show first: crossings of a window not yet mapped are not
    # reported. Weston names it only in _NET_WM_NAME, which xdotool's --name
    # does not read: it is found by its class.
    shown=0
    for _ in $(seq 1 200); do
        window=$(xdotool search --class '^Weston Compositor$' 2>/dev/null | head -n1)
        if [ -n "$window" ] && xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'; then
            shown=1
            break
        fi
        sleep 0.05
    done
    [ $shown -eq 1 ] || fail "weston's window did not show"
    xdotool mousemove 1024 768 && sleep 0.1 && xdotool mousemove 512 384 && sleep 0.1 ||
        fail "could not move the pointer"
fi

if [ -n "$portal_backend" ]; then
    "$portal_backend" --ready "$workdir/backend-ready" >"$workdir/backend.log" 2>&1 &
    pids+=($!)
    wait_for_file "$workdir/backend-ready" || fail "the test portal backend did not start"
    mkdir -p "$workdir/portals"
    cat >"$workdir/portals/tinquatest.portal" <<PORTAL
[portal]
DBusName=org.tinqua.TestPortal
Interfaces=org.freedesktop.impl.portal.Access;org.freedesktop.impl.portal.Screenshot;
UseIn=tinquatest
PORTAL
    XDG_DESKTOP_PORTAL_DIR="$workdir/portals" XDG_CURRENT_DESKTOP=tinquatest \
        /usr/libexec/xdg-desktop-portal >"$workdir/portal.log" 2>&1 &
    pids+=($!)
    "$portal_backend" --wait-for org.freedesktop.portal.Desktop || fail "no portal on the bus"
fi

"$@"
status=$?
exit $status
