#!/usr/bin/env bash
# The preview engine playing 10 s H.264/AAC clips in real time (headless, dummy
# sound driver, pictures rendered for the main window's preview area), against
# ffmpeg decoding the same clip as fast as it can: 1080p30 and 2160p30, each in
# 8 and 10 bits. Prints the pictures shown and dropped, the largest distance
# between a shown picture and the sound clock (ahead and behind), and the ratio
# of the engine's CPU time to ffmpeg's, against the targets: CPU at most 1.2 x
# ffmpeg's, no picture dropped on two free cores, pictures at most 45 ms ahead
# of their sound and 125 ms behind. Each clip is played and decoded several
# times in turn, as the CPU time of one run varies by a fifth on a shared
# machine: the CPU times are medians, the pictures dropped and the distances
# the worst of the runs, followed by the ratio of each run. The engine and
# ffmpeg run on two cores of their own (BENCH_CORES, default the last two of
# the machine). Then each clip plays again with two busy loops on those two
# cores, as on a machine busy with other work: the pictures then keep within
# 125 ms of their sound by dropping, and the engine's CPU is set against its
# CPU on the free cores.
# Then the offscreen main window playing the 1080p clip, painting included,
# against the engine alone on that clip (CPU ratio); the time from a release of
# the position slider to the seek's picture painted in the preview area (median
# of 20 seeks across the clip, against a target of 150 ms); the window's CPU
# over 5 s after the preview played to its end against 5 s before it played;
# and the time a selection change away from a playing preview keeps the window
# from its event loop (median and slowest of 10, against a target of 50 ms),
# beside the same change without a preview.
#   bench/preview_engine.sh [runs]      (default 3; build first with ./test or cmake)
set -euo pipefail
source "$(dirname "$0")/common.sh"
runs="${1:-3}"
driver=$(bench_driver enginebench)
window_driver=$(bench_driver previewbench)
require_built "$app/mrqenc"

mkdir -p "$work/home"
clips=(1080p:1920x1080:yuv420p 1080p-10bit:1920x1080:yuv420p10le 2160p:3840x2160:yuv420p 2160p-10bit:3840x2160:yuv420p10le)
# A key picture every second, as in common camera and web files, so that seeks land near their target.
for clip in "${clips[@]}"; do
    IFS=: read -r name size format <<<"$clip"
    ff -f lavfi -i "testsrc2=size=$size:rate=30:duration=10" -f lavfi -i "sine=frequency=440:duration=10" \
        -c:v libx264 -preset veryfast -g 30 -pix_fmt "$format" -c:a aac -b:a 128k -shortest "$work/$name.mp4"
done

last_cpu=$(($(nproc) - 1))
cores="${BENCH_CORES:-$((last_cpu > 0 ? last_cpu - 1 : 0)),$last_cpu}"
on_cores() { taskset -c "$cores" "$@"; }

# Runs a command with one busy loop on each of the benchmark's cores.
busy_loops=()
with_busy_cores() {
    local core
    for core in ${cores//,/ }; do
        taskset -c "$core" bash -c 'while :; do :; done' &
        busy_loops+=($!)
    done
    "$@"
    kill "${busy_loops[@]}"
    wait "${busy_loops[@]}" 2>/dev/null || true
    busy_loops=()
}
trap 'if ((${#busy_loops[@]})); then kill "${busy_loops[@]}" 2>/dev/null || true; fi; rm -rf "$work"' EXIT

# User plus system CPU seconds of a command, as "time" reports them.
cpu_ms() {
    local TIMEFORMAT='%U %S'
    { time "$@" >/dev/null 2>&1; } 2>&1 | awk '{printf "%d", ($1 + $2) * 1000}'
}
headless() { QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy on_cores "$@"; }

declare -A free_cpu
for clip in "${clips[@]}"; do
    name=${clip%%:*}
    engine_runs=()
    ffmpeg_cpus=()
    for ((run = 0; run < runs; run++)); do
        engine_runs+=("$(headless "$driver" "$work/$name.mp4")")
        ffmpeg_cpus+=("$(cpu_ms on_cores ffmpeg -hide_banner -nostdin -i "$work/$name.mp4" -f null -)")
    done
    engine_cpu=$(printf '%s\n' "${engine_runs[@]}" | awk '{print $8}' | median)
    ffmpeg_cpu=$(printf '%s\n' "${ffmpeg_cpus[@]}" | median)
    [[ $name == 1080p ]] && engine_1080_cpu=$engine_cpu
    free_cpu[$name]=$engine_cpu
    ratios=$(for ((run = 0; run < runs; run++)); do
        awk -v r="${engine_runs[run]}" -v f="${ffmpeg_cpus[run]}" 'BEGIN { split(r, v, " "); printf "%.2f ", v[8] / f }'
    done)
    printf '%s\n' "${engine_runs[@]}" | awk -v name="$name" -v e="$engine_cpu" -v f="$ffmpeg_cpu" -v ratios="$ratios" '
        { if (NR == 1 || $2 < shown) shown = $2; if ($4 > dropped) dropped = $4; if ($12 > ahead) ahead = $12; if ($14 > behind) behind = $14 }
        END {
            printf "%-12s shown %4d  dropped %3d (target 0)  ahead %5.1f ms (45)  behind %5.1f ms (125)  cpu engine %6d ms  ffmpeg decode %6d ms  ratio %.2f (1.2)  runs %s\n",
                name, shown, dropped, ahead, behind, e, f, e / f, ratios }'
done

for clip in "${clips[@]}"; do
    name=${clip%%:*}
    busy_runs=()
    for ((run = 0; run < runs; run++)); do
        busy_runs+=("$(with_busy_cores headless "$driver" "$work/$name.mp4")")
    done
    busy_cpu=$(printf '%s\n' "${busy_runs[@]}" | awk '{print $8}' | median)
    printf '%s\n' "${busy_runs[@]}" | awk -v name="$name busy" -v e="$busy_cpu" -v f="${free_cpu[$name]}" '
        { if (NR == 1 || $2 < shown) shown = $2; if ($4 > dropped) dropped = $4; if ($12 > ahead) ahead = $12; if ($14 > behind) behind = $14
          if (NR == 1 || $4 < fewest) fewest = $4 }
        END {
            printf "%-12s shown %4d  dropped %3d-%3d  ahead %5.1f ms (45)  behind %5.1f ms (125) ratio %.2f  cpu engine %6d ms  on free cores %6d ms  ratio %.2f\n",
                name, shown, fewest, dropped, ahead, behind, behind / 125, e, f, e / f }'
done

report=$(APP_DIR="$app" HOME="$work/home" headless "$window_driver" "$work/1080p.mp4" "$work/2160p.mp4" 2>/dev/null)
awk -v e="$engine_1080_cpu" -v r="$report" 'BEGIN {
    split(r, v, " ");
    printf "window 1080p  shown %4d  dropped %3d  cpu window %6d ms  engine alone %6d ms  ratio %.2f\n",
        v[6], v[8], v[2], e, v[2] / e;
    printf "slider release to picture  median %6.1f ms  slowest %6.1f ms  target 150 ms  ratio %.2f\n",
        v[10], v[12], v[10] / 150;
    printf "window left alone 5 s  before playing %5d ms CPU (%.1f %% of a core)  after the end %5d ms (%.1f %%)  ratio %.2f\n",
        v[14], v[14] / 50, v[16], v[16] / 50, (v[14] > 0 ? v[16] / v[14] : v[16]);
    printf "selection change while playing  median %6.1f ms  slowest %6.1f ms  target 50 ms  ratio %.2f\n",
        v[18], v[20], v[18] / 50;
    printf "selection change without a preview  median %6.1f ms  (the teardown costs the window %.1f ms)\n",
        v[22], v[18] - v[22] }'
