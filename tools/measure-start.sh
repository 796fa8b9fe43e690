#!/bin/sh
# Start-up and memory of the built game, headless, on one core:
#  - wall time from process start to the title's first drawn frame (written as a PNG),
#    best and median of RUNS runs, and the same of the CPU time (user + system), which
#    a busy machine disturbs less;
#  - peak resident memory over TITLE_FRAMES frames, every one drawn.
# usage: tools/measure-start.sh [BINARY]   (default build/bin/velmora)
# The title is first on screen at frame TITLE_FRAME (14) after the loading screen.
set -eu
BIN=${1:-build/bin/velmora}
RUNS=${RUNS:-7}
TITLE_FRAME=${TITLE_FRAME:-14}
TITLE_FRAMES=${TITLE_FRAMES:-300}
CORE=${CORE:-0}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/storage"
times=""
cpus=""
i=0
while [ "$i" -lt "$RUNS" ]; do
    rm -rf "$work/storage" && mkdir -p "$work/storage"
    /usr/bin/time -o "$work/time" -f "%e %U %S" taskset -c "$CORE" "$BIN" --headless --storage "$work/storage" \
        --frames "$TITLE_FRAME" --screenshot "$work/title.png" >/dev/null 2>&1
    t=$(tail -1 "$work/time" | awk '{print $1}')
    c=$(tail -1 "$work/time" | awk '{print $2 + $3}')
    times="$times $t"
    cpus="$cpus $c"
    i=$((i + 1))
done
echo "start to title frame $TITLE_FRAME (s, $RUNS runs, core $CORE):$times"
echo "$times" | tr ' ' '\n' | grep . | sort -n | awk '{a[NR]=$1} END {printf "  wall: best %.0f ms, median %.0f ms\n", a[1]*1000, a[int((NR+1)/2)]*1000}'
echo "$cpus" | tr ' ' '\n' | grep . | sort -n | awk '{a[NR]=$1} END {printf "  cpu:  best %.0f ms, median %.0f ms\n", a[1]*1000, a[int((NR+1)/2)]*1000}'
rm -rf "$work/storage" && mkdir -p "$work/storage"
at=$(seq -s, 1 "$TITLE_FRAMES")
/usr/bin/time -o "$work/time" -f "%M" taskset -c "$CORE" "$BIN" --headless --storage "$work/storage" \
    --frames "$TITLE_FRAMES" --screenshot-at "$at" --screenshot-dir "$work/shots" >/dev/null 2>&1
kb=$(tail -1 "$work/time")
echo "peak memory over $TITLE_FRAMES drawn frames: $((kb / 1024)) MiB ($kb KiB)"
