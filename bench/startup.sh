#!/bin/sh
# SPDX-FileCopyrightText: The Tinqua authors
# SPDX-License-Identifier: MIT
# Start-up benchmark: starts the program and a bare Qt Widgets window in turn,
# N rounds after a warm-up, on a private X server (with openbox when present)
# and a private session bus, and times each from exec to its first mapped
# top-level window. Prints both medians and the median of the per-round
# ratios program / floor; with -r also the resident size after 2 s and the
# CPU time and context switches over a 3 s idle period.
#
# usage: bench/startup.sh [-n ROUNDS] [-r] [-p PROGRAM] [BUILD_DIR]
#        (default: 15 rounds, ./build, BUILD_DIR/tinqua)
set -eu
rounds=15
extra=0
program=
while getopts n:rp: opt; do
    case $opt in
    p) program=$(realpath "$OPTARG") ;;
    n) rounds=$OPTARG ;;
    r) extra=1 ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
build=$(cd "${1:-build}" && pwd)
program=${program:-$build/tinqua}
floor=$build/bench/startup_floor
probe=$build/bench/map_probe
for f in "$program" "$floor" "$probe"; do
    [ -x "$f" ] || { echo "missing $f (build the targets tinqua startup_floor map_probe)" >&2; exit 2; }
done

work=$(mktemp -d)
xpid=
wmpid=
buspid=
cleanup() {
    for p in $wmpid $buspid $xpid; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# A free display number.
n=50
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xpid=$!
export DISPLAY=":$n"
i=0
until xdpyinfo >/dev/null 2>&1 || [ $i -ge 100 ]; do sleep 0.05; i=$((i + 1)); done

# Own settings, session bus and window manager: nothing outside is touched.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 --nopidfile)
DBUS_SESSION_BUS_ADDRESS=$(echo "$bus" | sed -n 1p)
buspid=$(echo "$bus" | sed -n 2p)
export DBUS_SESSION_BUS_ADDRESS
if command -v openbox >/dev/null 2>&1; then
    openbox >/dev/null 2>&1 &
    wmpid=$!
    sleep 1
fi
export QT_QPA_PLATFORM=xcb

run() {
    if [ $extra = 1 ]; then "$probe" -s 2 -i 3 -- "$@"; else "$probe" -- "$@"; fi
}

# Warm-up: page cache, font cache, the program's first-run settings.
run "$program" >/dev/null
run "$floor" >/dev/null
r=1
while [ $r -le "$rounds" ]; do
    # Alternate which one goes first, so neither always follows the other.
    if [ $((r % 2)) = 1 ]; then
        p=$(run "$program"); f=$(run "$floor")
    else
        f=$(run "$floor"); p=$(run "$program")
    fi
    echo "round $r program $p"
    echo "round $r floor   $f"
    echo "$r $p $f" >>"$work/rounds"
    r=$((r + 1))
done

awk '
function field(s, name,   a, n, i, kv) {
    n = split(s, a, " ")
    for (i = 1; i <= n; i++) { split(a[i], kv, "="); if (kv[1] == name) return kv[2] }
    return ""
}
function median(arr, n,   i, j, t) {
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (arr[j] < arr[i]) { t = arr[i]; arr[i] = arr[j]; arr[j] = t }
    return n % 2 ? arr[(n + 1) / 2] : (arr[n / 2] + arr[n / 2 + 1]) / 2
}
{
    n++
    split($0, parts, " map_ms=")
    p = "map_ms=" parts[2]; f = "map_ms=" parts[3]
    pm[n] = field(p, "map_ms"); fm[n] = field(f, "map_ms")
    pc[n] = field(p, "cpu_ms"); fc[n] = field(f, "cpu_ms")
    pr[n] = field(p, "rss_kb"); fr[n] = field(f, "rss_kb")
    pi[n] = field(p, "idle_cpu_ms"); fi[n] = field(f, "idle_cpu_ms")
    ps[n] = field(p, "idle_switches"); fs[n] = field(f, "idle_switches")
    rm[n] = pm[n] / fm[n]; rc[n] = pc[n] / fc[n]
}
END {
    printf "rounds: %d\n", n
    printf "%-28s %10s %10s %10s\n", "median", "program", "floor", "ratio"
    printf "%-28s %10.1f %10.1f %10.3f\n", "exec to mapped, ms", median(pm, n), median(fm, n), median(rm, n)
    printf "%-28s %10.1f %10.1f %10.3f\n", "CPU by then, ms", median(pc, n), median(fc, n), median(rc, n)
    if (pi[1] >= 0) {
        printf "%-28s %10.1f %10.1f\n", "RSS after 2 s, MB", median(pr, n) / 1024, median(fr, n) / 1024
        printf "%-28s %10.2f %10.2f\n", "idle CPU over 3 s, ms", median(pi, n), median(fi, n)
        printf "%-28s %10d %10d\n", "idle context switches", median(ps, n), median(fs, n)
    }
    print "(ratio: median of the per-round ratios program / floor)"
}' "$work/rounds"
