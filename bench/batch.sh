#!/usr/bin/env bash
# The cost of converting through the program's batch: a 60 s clip converted by
# the main window (offscreen, through mrqenc) against the very ffmpeg command
# that mrqenc ran, started directly. Prints the median wall times of interleaved
# runs, their ratio (program / ffmpeg) and the program's own CPU use while the
# encoder runs, in percent of one core.
#   bench/batch.sh [runs]      (default 7; build first with ./test or cmake)
set -euo pipefail
source "$(dirname "$0")/common.sh"
runs="${1:-7}"
require_built "$app/mrqenc"
driver=$(bench_driver batchbench)
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy

export HOME="$work/home"
mkdir -p "$HOME" "$work/out" "$work/app/tmp"
# A private program folder: the built one's items, its own settings and tmp.
for item in "$app"/*; do
    case "$(basename "$item")" in zozidezor.ini | tmp) ;; *) ln -s "$item" "$work/app/" ;; esac
done
ff -f lavfi -i testsrc=size=640x360:rate=25:duration=60 \
    -f lavfi -i sine=duration=60 -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac -shortest "$work/clip60.mp4"
cd "$work/app"

program_times=() direct_times=() cpu_percents=()
run_program() {
    rm -f "$work/out"/*
    local wall cpu state
    read -r _ wall _ cpu _ state < <("$driver" "$work/clip60.mp4" "$work/out" "$work/command" 2>/dev/null)
    [[ "$state" == finished ]] || { echo "the batch did not finish its job ($state)" >&2; exit 1; }
    program_times+=("$wall")
    cpu_percents+=("$(awk -v c="$cpu" -v w="$wall" 'BEGIN {printf "%.2f", 100 * c / w}')")
}
run_direct() {
    rm -f "$work/out"/*
    local start end
    start=$(date +%s%N)
    xargs -0 -a "$work/command" sh -c '"$@" >/dev/null 2>&1' direct
    end=$(date +%s%N)
    direct_times+=($(((end - start) / 1000000)))
}

# The first program run records the command.
take_turns "$runs" run_program run_direct

p=$(printf '%s\n' "${program_times[@]}" | median)
d=$(printf '%s\n' "${direct_times[@]}" | median)
c=$(printf '%s\n' "${cpu_percents[@]}" | median)
echo "encoder command: $(tr '\0' ' ' <"$work/command")"
awk -v p="$p" -v d="$d" -v c="$c" 'BEGIN {
    printf "batch   program %6d ms   ffmpeg %6d ms   ratio %.3f (target <= 1.05)\n", p, d, p / d
    printf "program CPU while the encoder runs: %.2f %% of one core (target < 2 %%)\n", c
}'
