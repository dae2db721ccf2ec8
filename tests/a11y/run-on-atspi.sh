#!/bin/bash
# SPDX-FileCopyrightText: The Tinqua authors
# SPDX-License-Identifier: MIT
# Runs one command with a private session bus and AT-SPI bus (accessibility
# switched on), on the X display already set, and stops both afterwards.
# Bounded: gives up when the buses do not come up, and the command runs
# under TINQUA_A11Y_TIMEOUT seconds (default 90). Exit status: the command's.
set -u
limit=${TINQUA_A11Y_TIMEOUT:-90}
workdir=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
    rm -rf "$workdir"
}
trap cleanup EXIT

launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || launcher=$(command -v at-spi-bus-launcher || true)
if [ -z "$launcher" ] || ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    echo "run-on-atspi: at-spi2-core and python3-pyatspi are needed" >&2
    exit 1
fi

exec 3>"$workdir/bus"
dbus-daemon --session --nofork --nopidfile --print-address=3 >"$workdir/dbus.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do
    [ -s "$workdir/bus" ] && break
    sleep 0.05
done
exec 3>&-
if [ ! -s "$workdir/bus" ]; then
    echo "run-on-atspi: the session bus did not start" >&2
    exit 1
fi
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$workdir/bus")
export XDG_RUNTIME_DIR="$workdir"
export NO_AT_BRIDGE=0

"$launcher" --launch-immediately >"$workdir/atspi.log" 2>&1 &
pids+=($!)
up=0
for _ in $(seq 1 100); do
    if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1; then
        up=1
        break
    fi
    sleep 0.05
done
if [ $up -eq 0 ]; then
    echo "run-on-atspi: the AT-SPI bus did not start" >&2
    cat "$workdir/atspi.log" >&2
    exit 1
fi
dbus-send --session --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true

timeout --kill-after=5 "$limit" "$@"
status=$?
[ $status -eq 124 ] && echo "run-on-atspi: timed out after $limit s" >&2
exit $status
