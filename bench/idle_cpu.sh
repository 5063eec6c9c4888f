#!/usr/bin/env bash
# What the idle main window costs: CPU time per minute of the window left alone
# (skin loaded) with 0, 1 and 1000 jobs listed, offscreen and on a virtual X
# display (Xvfb), and each figure as a ratio against the empty offscreen window
# of the same invocation.
#   bench/idle_cpu.sh [seconds]    (time measured per case, default 30; build first with ./test or cmake)
set -euo pipefail
source "$(dirname "$0")/common.sh"
driver=$(bench_driver idlebench)
seconds="${1:-30}"
require_built "$driver" "$app/mrqenc"

mkdir -p "$work/home"
ff -f lavfi -i testsrc=size=320x240:rate=25:duration=3 \
    -f lavfi -i sine=frequency=440:duration=3 -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac \
    -shortest "$work/clip.mp4"

idle_ms() { # JOBS PLATFORM
    local ms run=()
    [[ $2 == xcb ]] && run=(xvfb-run -a -s "-screen 0 1366x768x24")
    ms=$(APP_DIR="$app" HOME="$work/home" QT_QPA_PLATFORM="$2" SDL_AUDIODRIVER=dummy \
        "${run[@]}" "$driver" "$work/clip.mp4" "$1" "$seconds" 2>/dev/null |
        awk -v jobs="$1" '/^idle_cpu_ms_per_minute/ && $4 == jobs {print $2}')
    [[ -n "$ms" ]] || { echo "the driver did not list $1 jobs" >&2; exit 1; }
    echo "$ms"
}

empty=$(idle_ms 0 offscreen)
for platform in offscreen xcb; do
    for jobs in 0 1 1000; do
        ms=$([[ $jobs -eq 0 && $platform == offscreen ]] && echo "$empty" || idle_ms "$jobs" "$platform")
        awk -v p="$platform" -v j="$jobs" -v m="$ms" -v e="$empty" 'BEGIN {
            printf "idle, %-9s %4d jobs   %7.1f ms CPU per minute   %5.2f %% of a core   ratio %.2f\n", p, j, m, m / 600, m / e }'
    done
done
