#!/bin/bash
# SPDX-FileCopyrightText: The Tinqua authors
# SPDX-License-Identifier: MIT
# Before/after table of every benchmark in bench/, from one run on one machine:
# two builds (say, of main and of a branch) measured in turn, so that both see
# the same machine load.
#
# usage: bench/compare-builds.sh [options] BEFORE_BUILD AFTER_BUILD
#   -p PASSES    Google Benchmark passes (default 5). Each pass runs every
#                benchmark binary once per build, before and after alternating
#                which goes first; each invocation gives one sample per benchmark.
#   -r REPS      --benchmark_repetitions per invocation (default 1; samples = PASSES x REPS)
#   -m MIN_TIME  --benchmark_min_time in seconds (default: Google Benchmark's own, 0.5)
#   -n ROUNDS    start-up rounds (default 11); 0 skips the start-up part
#   -x           start-up: also RSS after 2 s and idle CPU over 3 s (adds ~5 s per launch)
#   -s MOVES,HIST soak_main_window arguments (default 100000,10000); "0" skips the soak
#   -S SOAKRUNS  soak runs per build, alternating (default 1)
#   -o DIR       keep the raw JSON and logs there (default: a temporary folder, removed)
#   -b LIST      comma list of benchmark binaries (default: all four)
#
# Both builds need: tinqua, bench/{bench_picker,bench_sampling,bench_settings,
# bench_history,soak_main_window}; the after build also bench/{startup_floor,map_probe}
# (the one floor and probe serve both programs).
#
# Everything runs on one private Xvfb with openbox (the tests' run-on-xvfb.sh), a
# private session bus and a private HOME, so nothing outside is touched and Qt starts
# no dbus-launch. Prints a markdown table on stdout; progress goes to stderr.
set -u
if [ -z "${TINQUA_COMPARE_ON_XVFB:-}" ]; then
    TINQUA_COMPARE_ON_XVFB=1 exec "$(dirname "$0")/../tests/support/run-on-xvfb.sh" --wm -- \
        "$0" "$@"
fi
passes=5
reps=1
min_time=
rounds=11
extra=0
soak_args=100000,10000
soak_runs=1
keep=
binaries=bench_picker,bench_sampling,bench_settings,bench_history
while getopts p:r:m:n:xs:S:o:b: opt; do
    case $opt in
    p) passes=$OPTARG ;;
    r) reps=$OPTARG ;;
    m) min_time=$OPTARG ;;
    n) rounds=$OPTARG ;;
    x) extra=1 ;;
    s) soak_args=$OPTARG ;;
    S) soak_runs=$OPTARG ;;
    o) keep=$OPTARG ;;
    b) binaries=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
[ $# -eq 2 ] || { sed -n '6,18p' "$0" >&2; exit 2; }
A=$(cd "$1" && pwd) || exit 2
B=$(cd "$2" && pwd) || exit 2
floor=$B/bench/startup_floor
probe=$B/bench/map_probe

missing=0
for build in "$A" "$B"; do
    soak=bench/soak_main_window
    [ "$soak_args" = 0 ] && soak=
    for f in tinqua $soak $(echo "$binaries" | tr , ' ' | sed 's|\([^ ]*\)|bench/\1|g'); do
        [ -x "$build/$f" ] || { echo "missing $build/$f" >&2; missing=1; }
    done
done
if [ "$rounds" != 0 ]; then
    for f in "$floor" "$probe"; do [ -x "$f" ] || { echo "missing $f" >&2; missing=1; }; done
fi
[ $missing = 0 ] || exit 2

if [ -n "$keep" ]; then
    mkdir -p "$keep" && work=$(cd "$keep" && pwd)
else
    work=$(mktemp -d)
fi
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    for p in "${pids[@]}"; do wait "$p" 2>/dev/null; done
    [ -n "$keep" ] || rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
log() { echo "[$(date -u +%H:%M:%S)] $*" >&2; }
started=$(date +%s)

# --- private session bus and HOME (the display is run-on-xvfb.sh's) --------
export QT_QPA_PLATFORM=xcb
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 --nopidfile)
export DBUS_SESSION_BUS_ADDRESS=$(echo "$bus" | sed -n 1p)
pids+=("$(echo "$bus" | sed -n 2p)")
log "display $DISPLAY, work $work"

# --- Google Benchmark binaries ----------------------------------------------
gb_args=(--benchmark_format=json --benchmark_repetitions="$reps")
[ -n "$min_time" ] && gb_args+=(--benchmark_min_time="$min_time")
run_gb() { # side build binary pass
    local out="$work/gb/$3.$1.$4.json"
    mkdir -p "$work/gb"
    "$2/bench/$3" "${gb_args[@]}" >"$out" 2>"$work/gb/$3.$1.$4.err" ||
        log "  $3 ($1) exited $? (see $work/gb/$3.$1.$4.err)"
}
for bin in $(echo "$binaries" | tr , ' '); do
    for pass in $(seq 1 "$passes"); do
        log "$bin pass $pass/$passes"
        if [ $((pass % 2)) = 1 ]; then
            run_gb before "$A" "$bin" "$pass"; run_gb after "$B" "$bin" "$pass"
        else
            run_gb after "$B" "$bin" "$pass"; run_gb before "$A" "$bin" "$pass"
        fi
    done
done

# --- start-up: floor, before and after in the same rounds --------------------
startup_run() { # name program
    local h="$work/startup-home/$1"
    mkdir -p "$h/.config"
    # each program its own settings; the same environment otherwise
    if [ $extra = 1 ]; then
        HOME=$h XDG_CONFIG_HOME=$h/.config "$probe" -s 2 -i 3 -- "$2"
    else
        HOME=$h XDG_CONFIG_HOME=$h/.config "$probe" -- "$2"
    fi
}
if [ "$rounds" != 0 ]; then
    log "start-up: warm-up"
    startup_run floor "$floor" >/dev/null
    startup_run before "$A/tinqua" >/dev/null
    startup_run after "$B/tinqua" >/dev/null
    : >"$work/startup.rounds"
    orders=("floor before after" "before after floor" "after floor before"
        "floor after before" "after before floor" "before floor after")
    for r in $(seq 1 "$rounds"); do
        # rotate the order so that none always follows another
        line="$r"
        declare -A got=()
        for who in ${orders[$(((r - 1) % 6))]}; do
            case $who in
            floor) prog=$floor ;;
            before) prog=$A/tinqua ;;
            after) prog=$B/tinqua ;;
            esac
            got[$who]=$(startup_run "$who" "$prog")
        done
        echo "$r|${got[floor]}|${got[before]}|${got[after]}" >>"$work/startup.rounds"
        log "start-up round $r/$rounds: floor ${got[floor]} | before ${got[before]} | after ${got[after]}"
        unset got
    done
fi

# --- soak ----------------------------------------------------------------------
if [ "$soak_args" != 0 ]; then
    IFS=, read -r soak_moves soak_hist <<<"$soak_args"
    for s in $(seq 1 "$soak_runs"); do
        for side in $([ $((s % 2)) = 1 ] && echo before after || echo after before); do
            build=$A; [ $side = after ] && build=$B
            log "soak $side run $s/$soak_runs ($soak_moves moves, $soak_hist history changes)"
            t0=$(date +%s.%N)
            "$build/bench/soak_main_window" "$soak_moves" "$soak_hist" >"$work/soak.$side.$s.out" 2>"$work/soak.$side.$s.err"
            rc=$?
            t1=$(date +%s.%N)
            echo "exit=$rc wall_s=$(awk "BEGIN { print $t1 - $t0 }")" >>"$work/soak.$side.$s.out"
        done
    done
fi

log "measuring done in $(($(date +%s) - started)) s"

# --- the table ----------------------------------------------------------------
python3 - "$work" "$passes" "$reps" "${min_time:-default}" "$rounds" "$A" "$B" "$extra" <<'EOF'
import glob, json, os, re, statistics, sys
work, passes, reps, min_time, rounds, A, B, extra = sys.argv[1:9]
med = statistics.median
UNIT = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}

def fmt_ns(ns):
    for unit, f in (("s", 1e9), ("ms", 1e6), ("us", 1e3)):
        if ns >= f:
            return f"{ns / f:.3g} {unit}" if ns / f < 100 else f"{ns / f:.0f} {unit}"
    return f"{ns:.3g} ns"

def load(bin_, side):
    """{pass: {name: [cpu_ns...]}}, {name: {counter: [values]}}"""
    runs, counters, order = {}, {}, []
    for path in sorted(glob.glob(f"{work}/gb/{bin_}.{side}.*.json")):
        p = int(path.rsplit(".", 2)[1])
        try:
            data = json.load(open(path))
        except Exception:
            continue
        for b in data.get("benchmarks", []):
            if b.get("run_type", "iteration") != "iteration" or "error_occurred" in b:
                continue
            name = b.get("run_name", b["name"])
            if name not in order:
                order.append(name)
            f = UNIT.get(b.get("time_unit", "ns"), 1.0)
            runs.setdefault(p, {}).setdefault(name, []).append(b["cpu_time"] * f)
            for k, v in b.items():
                if k in ("name", "run_name", "run_type", "family_index", "per_family_instance_index",
                         "repetitions", "repetition_index", "threads", "iterations", "real_time",
                         "cpu_time", "time_unit", "bytes_per_second", "items_per_second", "label",
                         "aggregate_name", "aggregate_unit", "error_occurred", "error_message"):
                    continue
                if isinstance(v, (int, float)):
                    counters.setdefault(name, {}).setdefault(k, []).append(v)
    return runs, counters, order

def samples(runs, name):
    return [t for p in runs.values() for t in p.get(name, [])]

def memset_ratio(runs, name, ref):
    # median over the invocations of (median in that run) / (memset in that run)
    r = [med(p[name]) / med(p[ref]) for p in runs.values() if p.get(name) and p.get(ref)]
    return med(r) if r else None

print(f"## Benchmarks: before `{A}` vs after `{B}`\n")
print(f"Google Benchmark: {passes} passes x {reps} repetitions, before/after alternating per "
      f"binary, min_time {min_time}; CPU time, median of all samples.\n")
bins = sorted({os.path.basename(p).split(".")[0] for p in glob.glob(f"{work}/gb/*.json")},
              key=lambda b: ["bench_picker", "bench_sampling", "bench_settings", "bench_history"].index(b)
              if b in ["bench_picker", "bench_sampling", "bench_settings", "bench_history"] else 9)
for bin_ in bins:
    ra, ca, oa = load(bin_, "before")
    rb, cb, ob = load(bin_, "after")
    picker = bin_ == "bench_picker"
    print(f"### {bin_}\n")
    head = "| benchmark | before | after | after/before |"
    sep = "|---|---:|---:|---:|"
    if picker:
        head += " before / memset | after / memset |"
        sep += "---:|---:|"
    head += " n (b/a) | notes |"
    sep += "---:|---|"
    print(head)
    print(sep)
    for name in ob + [n for n in oa if n not in ob]:
        sa, sb = samples(ra, name), samples(rb, name)
        ma = med(sa) if sa else None
        mb = med(sb) if sb else None
        row = [name, fmt_ns(ma) if ma else "—", fmt_ns(mb) if mb else "—",
               f"{mb / ma:.3f}" if ma and mb else "—"]
        if picker:
            ref = None
            if name.startswith(("BM_FieldBuild", "BM_FieldPlace")):
                ref = "BM_Memset192K"
            elif name.startswith("BM_StripBuild"):
                ref = "BM_Memset12K"
            for runs in (ra, rb):
                v = memset_ratio(runs, name, ref) if ref else None
                row.append(f"{v:.1f}x" if v else "")
        row.append(f"{len(sa)}/{len(sb)}")
        notes = []
        num = lambda v: "—" if not v else (f"{med(v):.0f}" if float(med(v)).is_integer() else f"{med(v):.4g}")
        for k in sorted(set(ca.get(name, {})) | set(cb.get(name, {}))):
            notes.append(f"{k}: {num(ca.get(name, {}).get(k))} → {num(cb.get(name, {}).get(k))}")
        row.append("; ".join(notes))
        print("| " + " | ".join(str(c) for c in row) + " |")
    if bin_ == "bench_sampling":
        print("\n(BM_MagnifierStillPointer runs one 1 s iteration in real time; its CPU time is "
              "the main thread's over that second, and redraws_in_1s is its real figure.)")
    if picker:
        print("\n(/ memset: fields against BM_Memset192K, strips against BM_Memset12K of the same "
              "invocation; median over the invocations.)")
    for side in ("before", "after"):
        errs = [p for p in glob.glob(f"{work}/gb/{bin_}.{side}.*.err") if os.path.getsize(p)]
        for p in errs[:1]:
            tail = open(p, errors="replace").read().strip().splitlines()[-3:]
            print(f"\n{side} stderr ({os.path.basename(p)}): " + " / ".join(tail))
    print()

# start-up
path = f"{work}/startup.rounds"
if os.path.exists(path) and os.path.getsize(path):
    def kv(s):
        return {k: float(v) for k, v in re.findall(r"(\w+)=(-?[\d.]+)", s)}
    rows = []
    for line in open(path):
        r, f, b, a = line.rstrip("\n").split("|")
        rows.append((kv(f), kv(b), kv(a)))
    rows = [x for x in rows if all("map_ms" in d for d in x)]
    n = len(rows)
    print(f"### start-up (map_probe; floor = bench/startup_floor; {n} rounds, the three in "
          "rotating order each round, after one warm-up each)\n")
    print("| median | floor | before | after | before/floor | after/floor | after/before |")
    print("|---|---:|---:|---:|---:|---:|---:|")
    for key, label, scale in (("map_ms", "exec to mapped, ms", 1), ("cpu_ms", "CPU by then, ms", 1),
                              ("rss_kb", "RSS after 2 s, MB" if extra == "1" else "RSS at mapping, MB", 1 / 1024),
                              ("idle_cpu_ms", "idle CPU over 3 s, ms", 1),
                              ("idle_switches", "idle context switches", 1)):
        if not all(key in d for x in rows for d in x) or rows[0][0][key] < 0:
            continue
        f, b, a = ([x[i][key] for x in rows] for i in range(3))
        ratios = ""
        if key in ("map_ms", "cpu_ms"):
            ratios = " | ".join(f"{med([p / q for p, q in zip(u, v) if q > 0]):.3f}"
                                for u, v in ((b, f), (a, f), (a, b)))
        else:
            ratios = " | | "
        print(f"| {label} | {med(f) * scale:.1f} | {med(b) * scale:.1f} | {med(a) * scale:.1f} | {ratios} |")
    print("\n(ratios: median of the per-round ratios)\n")

# soak
outs = sorted(glob.glob(f"{work}/soak.*.out"))
if outs:
    print("### soak_main_window (RelWithDebInfo: resident size only; the heap figure is printed "
          "only by a sanitizer build)\n")
    print("| build | run | resident after warm-up KiB | after the moves KiB | at the end KiB | growth KiB | heap growth KiB | exit | wall s |")
    print("|---|---:|---:|---:|---:|---:|---:|---:|---:|")
    for side in ("before", "after"):
        for p in sorted(glob.glob(f"{work}/soak.{side}.*.out")):
            t = open(p).read()
            pats = (r"resident after warm-up (\d+)", r"resident after the moves (\d+)",
                    r"at the end (\d+) KiB, growth",
                    r"resident after warm-up \d+ KiB, at the end \d+ KiB, growth (-?\d+)",
                    r"heap after warm-up \d+ KiB, at the end \d+ KiB, growth (-?\d+)",
                    r"exit=(\d+)", r"wall_s=([\d.]+)")
            vals = [(re.search(rx, t) or [None, "—"])[1] for rx in pats]
            try:
                vals[-1] = f"{float(vals[-1]):.1f}"
            except ValueError:
                pass
            print(f"| {side} | {p.rsplit('.', 2)[1]} | " + " | ".join(vals) + " |")
    m = re.search(r"(\d+ sampled moves, \d+ history adds with deletes)", open(outs[0]).read())
    print(f"\n(soak: {m[1] if m else '?'}; exits non-zero when the resident size grew by 1 MB or more)")
EOF
