#!/usr/bin/env bash
# The game's window left alone under a virtual X server (Xvfb, no GPU): the share of one core
# its process uses over a span of seconds, on the title and on the scene of play.
#   bench/window_idle_cpu.sh [BINARY] [SECONDS]
# Each run starts on a fresh save, waits for the screen to settle, then reads the process's
# CPU time (user + system, /proc/PID/stat) at both ends of the span.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/release/bin/velmora}
span=${2:-10}
settle=${SETTLE:-6}
command -v Xvfb >/dev/null || { echo "window_idle_cpu: Xvfb is not installed (Debian package xvfb)" >&2; exit 1; }
display=:$((90 + RANDOM % 800))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1
ticks=$(getconf CLK_TCK)

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

measure() {  # name, then the game's arguments
    local name=$1
    shift
    mkdir -p "$work/$name"
    DISPLAY=$display SDL_AUDIODRIVER=dummy "$bin" --storage "$work/$name" "$@" >"$work/$name.log" 2>&1 &
    local pid=$!
    sleep "$settle"
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "window_idle_cpu: the game stopped: $(tail -3 "$work/$name.log")" >&2
        return 1
    fi
    local t0 c0 t1 c1
    t0=$(date +%s.%N)
    c0=$(cpu_ticks "$pid")
    sleep "$span"
    c1=$(cpu_ticks "$pid")
    t1=$(date +%s.%N)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v n="$name" -v c="$((c1 - c0))" -v hz="$ticks" -v t0="$t0" -v t1="$t1" \
        'BEGIN { printf "%-14s %5.1f %% of a core over %.1f s\n", n, 100 * c / hz / (t1 - t0), t1 - t0 }'
}

measure title
measure scene --field 1
