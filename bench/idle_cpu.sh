#!/usr/bin/env bash
# What the idle main window costs: CPU time per minute of the window left alone
# (skin loaded) with 0, 1 and 1000 jobs listed, offscreen and on a virtual X
# display (Xvfb), with the wake-ups per second of its main thread and the CPU
# time per wake-up. The reference of the same invocation is a bare process
# that only wakes every 100 ms on a Qt timer, as the idle poll does: the
# floor of any window that keeps that poll. Each figure is printed with its
# ratio to that floor. The window is measured once its start-up work is over,
# including the update check it runs once some seconds after the start.
# Last, the offscreen window with one job before its preview played and after
# the preview played the job's clip to its end, measured in turns several
# times: the medians, with the ratio of after to before.
#   bench/idle_cpu.sh [seconds] [runs]    (time measured per case, default 30; runs of the
#                                          playback case, default 3; build first with ./test or cmake)
set -euo pipefail
source "$(dirname "$0")/common.sh"
driver=$(bench_driver idlebench)
floor_driver=$(bench_driver timerfloorbench)
seconds="${1:-30}"
runs="${2:-3}"
require_built "$driver" "$floor_driver" "$app/mrqenc"

mkdir -p "$work/home"
ff -f lavfi -i testsrc=size=320x240:rate=25:duration=3 \
    -f lavfi -i sine=frequency=440:duration=3 -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac \
    -shortest "$work/clip.mp4"

# Prints "CPU_MS_PER_MINUTE WAKEUPS_PER_SECOND" of one case; "played" plays
# the first job's clip to its end first.
idle_figures() { # JOBS PLATFORM [played]
    local figures run=()
    [[ $2 == xcb ]] && run=(xvfb-run -a -s "-screen 0 1366x768x24")
    figures=$(APP_DIR="$app" HOME="$work/home" QT_QPA_PLATFORM="$2" SDL_AUDIODRIVER=dummy \
        "${run[@]}" "$driver" "$work/clip.mp4" "$1" "$seconds" ${3:+"$3"} 2>/dev/null |
        awk -v jobs="$1" '/^idle_cpu_ms_per_minute/ && $4 == jobs {print $2, $6}')
    [[ -n "$figures" ]] || { echo "the driver did not list $1 jobs" >&2; exit 1; }
    echo "$figures"
}

report() { # LABEL CPU_MS_PER_MINUTE WAKEUPS_PER_SECOND FLOOR_MS
    awk -v l="$1" -v m="$2" -v w="$3" -v f="$4" 'BEGIN {
        printf "%-26s %7.1f ms CPU per minute   %5.2f %% of a core   %5.1f wake-ups/s   %4.0f us each   ratio %.2f\n",
            l, m, m / 600, w, (w > 0 ? m * 1000 / 60 / w : 0), m / f }'
}

figures=$("$floor_driver" "$seconds" | awk '/^idle_cpu_ms_per_minute/ {print $2, $4}')
read -r floor floor_wakeups <<<"$figures"
report "bare 100 ms timer" "$floor" "$floor_wakeups" "$floor"
for platform in offscreen xcb; do
    for jobs in 0 1 1000; do
        figures=$(idle_figures "$jobs" "$platform")
        read -r ms wakeups <<<"$figures"
        report "idle, $platform $jobs jobs" "$ms" "$wakeups" "$floor"
    done
done

before_playing=()
after_playing=()
idle_before_playing() { before_playing+=("$(idle_figures 1 offscreen | cut -d' ' -f1)"); }
idle_after_playing() { after_playing+=("$(idle_figures 1 offscreen played | cut -d' ' -f1)"); }
take_turns "$runs" idle_before_playing idle_after_playing
before=$(printf '%s\n' "${before_playing[@]}" | median)
after=$(printf '%s\n' "${after_playing[@]}" | median)
awk -v b="$before" -v a="$after" -v n="$runs" -v bs="${before_playing[*]}" -v as="${after_playing[*]}" 'BEGIN {
    printf "idle, offscreen 1 job   before a playback %6.1f ms CPU per minute (%.2f %% of a core)   after its end %6.1f ms (%.2f %%)   ratio %.2f   medians of %d runs (before: %s; after: %s)\n",
        b, b / 600, a, a / 600, (b > 0 ? a / b : a), n, bs, as }'
