#!/usr/bin/env bash
# The cost of a batch of short jobs: 20 jobs, each the sound of a 0.5 s clip
# written as MP3, converted by the main window's batch (offscreen, through
# mrqenc) against the first job's ffmpeg command run 20 times in a row.
# Both run on two cores, in turns; prints the medians and their ratio
# (program / ffmpeg).
#   bench/short_jobs.sh [runs]      (default 7; build first with ./test or cmake)
set -euo pipefail
bench_on_two_cores=1
source "$(dirname "$0")/common.sh"
runs="${1:-7}"
jobs=20
require_built "$app/mrqenc"
driver=$(bench_driver batchbench)
private_program_folder
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
mkdir -p "$work/out"
ff -f lavfi -i testsrc=size=320x240:rate=25:duration=0.5 -f lavfi -i sine=duration=0.5 \
    -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac -shortest "$work/clip.mp4"
cd "$work/app"

program_times=() direct_times=()
run_program() {
    rm -f "$work/out"/*
    local wall state
    read -r _ wall _ _ _ state < <("$driver" "$work/clip.mp4" "$work/out" "$work/command" "$jobs" mp3 2>/dev/null)
    [[ "$state" == finished ]] || { echo "the batch did not finish its jobs ($state)" >&2; exit 1; }
    program_times+=("$wall")
}
run_direct() {
    rm -f "$work/out"/*
    local start end
    start=$(date +%s%N)
    for ((job = 0; job < jobs; job++)); do
        xargs -0 -a "$work/command" sh -c '"$@" >/dev/null 2>&1' direct
    done
    end=$(date +%s%N)
    direct_times+=($(((end - start) / 1000000)))
}

# The first program run records the command.
take_turns "$runs" run_program run_direct

p=$(printf '%s\n' "${program_times[@]}" | median)
d=$(printf '%s\n' "${direct_times[@]}" | median)
echo "encoder command: $(tr '\0' ' ' <"$work/command")"
awk -v p="$p" -v d="$d" -v n="$jobs" 'BEGIN {
    printf "%d short MP3 jobs   program %6d ms   ffmpeg %6d ms   ratio %.3f (target <= 1.15)\n", n, p, d, p / d
}'
