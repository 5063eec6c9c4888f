#!/usr/bin/env bash
# The preview engine playing 10 s H.264/AAC clips of 1080p30 and 2160p30 in real
# time (headless, dummy sound driver), against ffmpeg decoding the same clip to
# RGB as fast as it can. Prints the pictures shown and dropped, the largest
# distance between a shown picture and the sound clock, and the ratio of the
# engine's CPU time to ffmpeg's.
# Then the offscreen main window playing the 1080p clip, painting included,
# against the engine alone on that clip (CPU ratio), and the time from a
# release of the position slider to the seek's picture painted in the preview
# area (median of 20 seeks across the clip, against a target of 150 ms).
#   bench/preview_engine.sh       (build first with ./test or cmake)
set -euo pipefail
source "$(dirname "$0")/common.sh"
driver=$(bench_driver enginebench)
window_driver=$(bench_driver previewbench)
require_built "$app/mrqenc"

mkdir -p "$work/home"
# A key picture every second, as in common camera and web files, so that seeks land near their target.
for size in 1920x1080 3840x2160; do
    ff -f lavfi -i "testsrc2=size=$size:rate=30:duration=10" -f lavfi -i "sine=frequency=440:duration=10" \
        -c:v libx264 -preset veryfast -g 30 -pix_fmt yuv420p -c:a aac -b:a 128k -shortest "$work/$size.mp4"
done

# User plus system CPU seconds of a command, as "time" reports them.
cpu_ms() {
    local TIMEFORMAT='%U %S'
    { time "$@" >/dev/null 2>&1; } 2>&1 | awk '{printf "%d", ($1 + $2) * 1000}'
}
headless() { QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$@"; }

for size in 1920x1080 3840x2160; do
    clip="$work/$size.mp4"
    report=$(headless "$driver" "$clip")
    engine_cpu=$(awk '{print $8}' <<<"$report")
    [[ $size == 1920x1080 ]] && engine_1080_cpu=$engine_cpu
    ffmpeg_cpu=$(cpu_ms ffmpeg -hide_banner -nostdin -i "$clip" -pix_fmt rgb24 -f null -)
    awk -v size="$size" -v e="$engine_cpu" -v f="$ffmpeg_cpu" -v r="$report" 'BEGIN {
        split(r, v, " ");
        printf "%-10s shown %4d  dropped %3d  largest offset %5.1f ms  cpu engine %6d ms  ffmpeg %6d ms  ratio %.2f\n",
            size, v[2], v[4], v[6], e, f, e / f }'
done

report=$(APP_DIR="$app" HOME="$work/home" headless "$window_driver" "$work/1920x1080.mp4" 2>/dev/null)
awk -v e="$engine_1080_cpu" -v r="$report" 'BEGIN {
    split(r, v, " ");
    printf "window 1080p  shown %4d  dropped %3d  cpu window %6d ms  engine alone %6d ms  ratio %.2f\n",
        v[6], v[8], v[2], e, v[2] / e;
    printf "slider release to picture  median %6.1f ms  slowest %6.1f ms  target 150 ms  ratio %.2f\n",
        v[10], v[12], v[10] / 150 }'
