#!/usr/bin/env bash
# The cost of adding files as jobs: media files dropped on the main window
# (offscreen; each probed by mrqenc and listed with its argument list) against
# direct "ffmpeg -i" runs of the same files one after another, all on two cores.
# Prints the median times of several interleaved runs and their ratio (add road / ffmpeg).
#   bench/add_files.sh [runs] [files]      (default 3 runs of 1000 files; build first with ./test or cmake)
set -euo pipefail
bench_on_two_cores=1
source "$(dirname "$0")/common.sh"
driver=$(bench_driver addbench)
runs="${1:-3}"
files="${2:-1000}"
require_built "$driver" "$app/mrqenc"

mkdir -p "$work/fixtures" "$work/files" "$work/home"
cd "$work/fixtures"
video="testsrc=size=320x240:rate=25:duration=3"
tone="sine=frequency=440:sample_rate=44100:duration=3"
ff -f lavfi -i "$video" -f lavfi -i "$tone" -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac -shortest clip.mp4
ff -f lavfi -i "$video" -f lavfi -i "$tone" -c:v mpeg4 -c:a libmp3lame -shortest clip.avi
ff -f lavfi -i "$tone" -c:a libmp3lame sound.mp3
ff -f lavfi -i "$tone" -c:a pcm_s16le sound.wav
fixtures=(clip.mp4 clip.avi sound.mp3 sound.wav)
for ((i = 0; i < files; i++)); do
    fixture="${fixtures[i % 4]}"
    cp "$fixture" "$work/files/$(printf 'file%03d' "$i").${fixture##*.}"
done

# The add road as the driver times it (the window's construction is left out);
# every one of the files must have become a job.
road_ms() {
    local ms
    ms=$(APP_DIR="$app" HOME="$work/home" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
        "$driver" "$work/files" 2>/dev/null | awk -v n="$files" '/^add_files_ms/ && $4 == n && $6 == 0 {print $2}')
    [[ -n "$ms" ]] || { echo "the driver did not add all $files files" >&2; exit 1; }
    echo "$ms"
}

ffmpeg_ms() {
    local start end file
    start=$(date +%s%N)
    for file in "$work"/files/*; do
        ffmpeg -hide_banner -nostdin -i "$file" >/dev/null 2>&1 || true
    done
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

road_times=() direct_times=()
run_road() { road_times+=("$(road_ms)"); }
run_ffmpeg() { direct_times+=("$(ffmpeg_ms)"); }
take_turns "$runs" run_road run_ffmpeg
road=$(printf '%s\n' "${road_times[@]}" | median)
direct=$(printf '%s\n' "${direct_times[@]}" | median)
awk -v r="$road" -v d="$direct" -v n="$files" \
    'BEGIN {printf "add %d files   road %6d ms   ffmpeg -i %6d ms   ratio %.3f (target <= 0.6)\n", n, r, d, r / d}'
