#!/usr/bin/env bash
# Start-up and steady-state figures of the desktop build under a virtual X server:
#   - time from exec to the first presented frame (the game logs it once: "first frame presented
#     N ms after the process started"),
#   - peak RSS of the process over the run,
#   - heap allocations per steady frame of the whole process (ours and the driver's), counted
#     between two presented frames on the home screen by a preloaded probe.
# Each figure is the median of RUNS runs (default 7); the machine may be busy, so look at the
# spread too. Usage:
#   bench/startup.sh [BIN] [RUNS] [extra game arguments...]
# With --headless among the game arguments the headless build's first frame and peak RSS are
# measured (it presents nothing, so there are no steady-frame figures).
# Environment: SDL_RENDER_DRIVER (software, opengl, ...) is passed on to the game; FRAMES
# (default 600) is the length of a run; FG_PROBE_FROM / FG_PROBE_TO (default 350 / 550) are the
# presents between which a steady frame is counted (the frames before the first one with
# something to show are not presented). At present FG_PROBE_TO the memory is split into the
# mapped files (libraries, the driver's among them), the anonymous memory and, of that, the heap
# in use (our sprites' textures and sounds, and whatever the libraries allocate).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-build/ci/fangsgears}
runs=${2:-7}
shift $(( $# > 2 ? 2 : $# )) || true
frames=${FRAMES:-600}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -shared -fPIC -o "$work/probe.so" "$here/startup/FrameProbe.c" -ldl

# One X server for every run, so its start-up is not counted.
display=:$(( 90 + RANDOM % 400 ))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

median() { sort -g | awk '{a[NR]=$1} END {if (NR == 0) print "nan"; else if (NR % 2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }

data="$work/data"
run() {  # one run; appends the probe's lines and the first-frame figure to $work/run.txt
    : > "$work/run.txt"
    DISPLAY=$display SDL_AUDIODRIVER=dummy FG_PROBE_OUT="$work/run.txt" LD_PRELOAD="$work/probe.so" \
        "$bin" --data-dir "$data" --frames "$frames" "$@" > "$work/out.txt" 2>&1 || {
            echo "the game failed:"; tail -20 "$work/out.txt"; exit 1; }
    sed -n 's/.*first frame presented \([0-9.]*\) ms.*/first_frame_ms=\1/p' "$work/out.txt" | head -1 >> "$work/run.txt"
    sed -n 's/.*with the \(.*\) renderer.*/renderer=\1/p' "$work/out.txt" | head -1 >> "$work/run.txt"
}

run "$@"  # warm-up: file cache, and the save exists as on any later launch
: > "$work/all.txt"
for i in $(seq "$runs"); do
    run "$@"
    cat "$work/run.txt" >> "$work/all.txt"
    printf 'run %d: %s\n' "$i" "$(grep -v '^frames=\|^steady_' "$work/run.txt" | tr '\n' ' ')"
done

field() { sed -n "s/^$1=//p" "$work/all.txt"; }
echo "binary:            $bin ($(field renderer | sort -u | tr '\n' ' ' | grep . || echo 'no ')renderer)"
echo "first frame (ms):  median $(field first_frame_ms | median)  (min $(field first_frame_ms | sort -g | head -1), max $(field first_frame_ms | sort -g | tail -1))"
echo "peak RSS (MiB):    median $(field peak_rss_kib | median | awk '{printf "%.1f", $1/1024}')"
if field allocs_per_frame | grep -qv nan; then
    echo "allocs per frame:  median $(field allocs_per_frame | median)  (presents ${FG_PROBE_FROM:-350}-${FG_PROBE_TO:-550}, whole process)"
    mib() { median | awk '{printf "%.1f", $1/1024}'; }
    echo "steady memory:     RSS $(field steady_rss_kib | mib) MiB = mapped files $(field steady_file_kib | mib) + anonymous $(field steady_anon_kib | mib) (heap in use $(field steady_heap_kib | mib))"
else
    # --headless presents nothing to a window: only the first frame and the peak are measured.
    echo "allocs per frame:  not measured (nothing presented to a window)"
fi
