#!/usr/bin/env bash
# The cost of going through mrqenc: a probe and a short conversion, each run
# through build/app/mrqenc and as the same ffmpeg command run directly.
# Prints the median times of several interleaved runs and their ratio (mrqenc / ffmpeg).
#   bench/mrqenc.sh [runs]      (default 9; build first with ./test or cmake)
set -euo pipefail
source "$(dirname "$0")/common.sh"
encoder="$app/mrqenc"
runs="${1:-9}"
require_built "$encoder"

cd "$work"
mkdir x264 && cp "$root/data/x264/libx264-superfast.ffpreset" x264/
ff -f lavfi -i testsrc=size=320x240:rate=25:duration=3 \
    -f lavfi -i sine=duration=3 -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac -shortest input.mp4

# Wall time of one run in milliseconds.
run_ms() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

# Runs the two commands (separated by "--") in turn, so that both see the same
# load on the machine, and prints the medians and their ratio.
compare() {
    local name="$1"
    shift
    local through=() direct=()
    while [[ "$1" != "--" ]]; do through+=("$1"); shift; done
    shift
    direct=("$@")
    local through_times=() direct_times=()
    for ((i = 0; i < runs; i++)); do
        through_times+=("$(run_ms "${through[@]}")")
        direct_times+=("$(run_ms "${direct[@]}")")
    done
    local t d
    t=$(printf '%s\n' "${through_times[@]}" | median)
    d=$(printf '%s\n' "${direct_times[@]}" | median)
    awk -v n="$name" -v t="$t" -v d="$d" \
        'BEGIN {printf "%-10s mrqenc %6d ms   ffmpeg %6d ms   ratio %.3f\n", n, t, d, t / d}'
}

compare probe "$encoder" -i input.mp4 -- ffmpeg -hide_banner -nostdin -i input.mp4

compare convert "$encoder" -i input.mp4 -vf scale=320:240,mp=eq2=1.0:1:0:1 -y -b:v 500K \
    -vcodec libx264 -fpre x264/libx264-superfast.ffpreset -threads 0 -acodec libfaac -ab 96K out1.mp4 -- \
    ffmpeg -hide_banner -nostdin -y -i input.mp4 -vf scale=320:240 -b:v 500k \
    -vcodec libx264 -preset superfast -threads 0 -acodec aac -b:a 96k -map '0:V:0?' -map '0:a:0?' out2.mp4
